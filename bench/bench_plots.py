"""The pictures of scripts/bench, drawn from the figures of the run (matplotlib, without a
display)."""

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402 (the backend is chosen first)

TARGET_LATENCY_MS = 16


def _save(figure, axes, path):
    """Grid, legend and layout alike in every picture, then the file."""
    axes.grid(True, alpha=0.3)
    axes.legend(fontsize="small")
    figure.tight_layout()
    figure.savefig(path, dpi=100)
    plt.close(figure)


def cpu_by_move_rate(series, path):
    """One line per program or build and surface: CPU share (program + Wine server) against the
    rate at which the pointer moved, 0 being the still pointer. A build keeps its colour; its line
    over one colour is dashed."""
    figure, axes = plt.subplots(figsize=(8, 5))
    colours = {}
    for label, points in series.items():
        rates, shares = zip(*sorted(points))
        program = label.split(",")[0]
        colour = colours.setdefault(program, f"C{len(colours)}")
        style = "--" if "one colour" in label else "-"
        axes.plot(rates, shares, style, color=colour, marker="o", label=label)
    axes.set_xlabel("pointer moves a second (0: still)")
    axes.set_ylabel("CPU, % of one core (program + Wine server)")
    axes.set_title("What following the pointer costs")
    axes.set_ylim(bottom=0)
    _save(figure, axes, path)


def latency_distribution(series, path):
    """The share of moves shown within each time, one line per build and kind of move."""
    figure, axes = plt.subplots(figsize=(8, 5))
    for label, values in series.items():
        if not values:
            continue
        ordered = sorted(values)
        shares = [(i + 1) / len(ordered) for i in range(len(ordered))]
        style = "--" if "busy" in label else "-"
        axes.step(ordered, shares, style, where="post", label=f"{label} ({len(ordered)})")
    axes.axvline(TARGET_LATENCY_MS, color="grey", linestyle=":", label=f"{TARGET_LATENCY_MS} ms")
    axes.set_xlabel("milliseconds from a pointer move to the new hex code on screen")
    axes.set_ylabel("share of moves shown")
    axes.set_title("Readout latency")
    axes.set_xlim(left=0)
    _save(figure, axes, path)
