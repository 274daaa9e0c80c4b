#!/usr/bin/env python3
"""Runs Quorvel's benchmarks, prints one table and draws its pictures. scripts/bench calls it once
it has built what is measured and started a private display and the Wine prefix; see
docs/PERFORMANCE.md.

Everything is measured in one run, so that the builds compared, Quorvel and its peer gpick, and
Quorvel and a one-window program meet the same machine at the same moment:
  - Quorvel as shipped (build/win64-plain, without the test build's traps);
  - "change off" (build/win64-change-off, QUORVEL_READOUT_PER_FRAME=OFF): a readout at every
    pass of the busy loop and every field written each time, as before that change;
  - "unpaced" (build/win64-unpaced, QUORVEL_LOOP_PACING=OFF): the loop spinning as the idle hook
    asks.
CPU time comes from /proc (the sum of every thread's run time in /proc/PID/task/*/schedstat, in
nanoseconds); the Wine server's share is its own CPU time over the same span. Nothing is judged:
the figures are printed, and the targets stand beside them.
"""

import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import bench_plots

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
PARK = (900, 700)  # away from every window the benchmarks put up

BUILDS = {"Quorvel": "win64-plain", "change off": "win64-change-off", "unpaced": "win64-unpaced"}

# The moving scenes: moves a second asked of the driver, and what the pointer moves over.
MOVING = [(100, "colours"), (100, "one"), (1000, "colours"), (1000, "one")]
SURFACES = {"colours": "a new colour each move", "one": "one colour"}

# After a short stroke, CPU time is taken over these windows (seconds after the stroke ended):
# the first where a busy spell begun anew by the stroke's last moves would fall, the second at
# rest. The mean and the largest of STROKES strokes: a second busy spell comes after some strokes
# only, as the mouse's reports and the loop's waits happen to meet.
AFTER_STROKE = [(0.60, 0.95), (1.60, 1.95)]
STROKES = 10
STROKE_MS = 150

# A move after a pause at least this long meets the loop at rest (its busy spell lasts 500 ms
# after the last move); one after a pause at most BUSY_PAUSE_MS meets it busy.
REST_PAUSE_MS = 600
BUSY_PAUSE_MS = 450


def log(text):
    print(f"== {text}", file=sys.stderr, flush=True)


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def cpu_ns(pid):
    """CPU time of every live thread of `pid`, in nanoseconds."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return total


def memory_kib(pid, field):
    """A field of /proc/PID/status such as VmRSS (resident) or VmHWM (resident peak), in KiB."""
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    raise KeyError(field)


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def moving_scene(rate, surface):
    return f"moving {rate}/s, {SURFACES[surface]}"


class WinePrefix:
    """The prefix's server and the programs run in it."""

    def __init__(self):
        self.env = dict(os.environ, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")

    def __enter__(self):
        # One server for the whole run: by default it ends with the last program, and the next
        # program could meet it on its way out.
        subprocess.run([WINESERVER, "-p"], env=self.env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return self

    def __exit__(self, *exc):
        subprocess.run([WINESERVER, "-k"], env=self.env)

    def server_pid(self):
        """The wineserver of this prefix: its working folder is named after the prefix's device
        and inode."""
        info = os.stat(self.env["WINEPREFIX"])
        folder = f"server-{info.st_dev:x}-{info.st_ino:x}"
        for proc in Path("/proc").iterdir():
            if not proc.name.isdigit():
                continue
            try:
                if (proc / "comm").read_text().startswith("wineserver") and os.path.basename(
                    os.readlink(proc / "cwd")) == folder:
                    return int(proc.name)
            except (FileNotFoundError, PermissionError, ProcessLookupError):
                continue
        raise RuntimeError("no wineserver for " + self.env["WINEPREFIX"])

    def start(self, exe):
        """Starts a Windows program from its own folder; the Unix process is the program."""
        return subprocess.Popen([WINE, exe.name], cwd=exe.parent, env=self.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self, process):
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def run_windows(prefix, command, timeout):
    """Runs a Windows program to its end and returns what it printed. Its output goes through
    files, not pipes: Wine's own services, started with the first program, inherit the output
    and would hold a pipe open long after the program has ended."""
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        returncode = subprocess.run([WINE, *command], env=prefix.env, stdout=out, stderr=err,
                                    timeout=timeout).returncode
        out.seek(0)
        err.seek(0)
        if returncode != 0:
            raise RuntimeError(f"{' '.join(command)}: {err.read().strip()}")
        return out.read()


class Driver:
    """bench/quorvel_bench_driver.exe of one Windows build."""

    def __init__(self, prefix, build):
        self.prefix = prefix
        self.exe = build / "bench" / "quorvel_bench_driver.exe"

    def run(self, *args, timeout=120):
        return run_windows(self.prefix, [str(self.exe), *map(str, args)], timeout)

    def sweep(self, span, rate, surface):
        """Starts moving the pointer for a little longer than a CPU measurement of `span`
        seconds."""
        return Sweep(self, int(span * 1000) + 1500, rate, surface)


class Sweep:
    """The driver moving the pointer in the background (see bench/scenes.h)."""

    def __init__(self, driver, milliseconds, rate, surface):
        self.out = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen(
            [WINE, str(driver.exe), "sweep", str(milliseconds), str(rate), surface],
            env=driver.prefix.env, stdout=self.out, stderr=subprocess.DEVNULL)

    def moves_per_second(self):
        """The rate the moves reached; waits for the sweep to end."""
        self.process.wait()
        self.out.seek(0)
        fields = self.out.read().split()
        return float(fields[1]) if fields[:1] == ["moves"] else 0.0


def cpu_share(pids, span):
    """Each process's CPU time over the next `span` seconds as a share of one core, in per
    cent."""
    before = {pid: cpu_ns(pid) for pid in pids}
    start = time.monotonic()
    time.sleep(span)
    after = {pid: cpu_ns(pid) for pid in pids}
    elapsed = time.monotonic() - start
    return [100 * (after[pid] - before[pid]) / (elapsed * 1e9) for pid in pids]


class Results:
    def __init__(self):
        self.rows = []

    def section(self, title):
        self.rows.append((title,))

    def add(self, what, figure, note=""):
        self.rows.append((what, figure, note))

    def print(self):
        width = max(len(r[0]) for r in self.rows if len(r) == 3) + 2
        fig = max(len(r[1]) for r in self.rows if len(r) == 3) + 2
        for row in self.rows:
            if len(row) == 1:
                print(f"\n{row[0]}")
                print("-" * len(row[0]))
            else:
                print(f"  {row[0]:<{width}}{row[1]:>{fig}}  {row[2]}".rstrip())


def measure_costs(prefix, build, span):
    """CPU shares (program, wineserver) of one build with the pointer still, minimised, with the
    About box open and in the moving scenes; the rates the moves reached; the program's resident
    memory, now and at its peak."""
    driver = Driver(prefix, build)
    program = prefix.start(build / "app" / "Quorvel.exe")
    try:
        driver.run("ready")
        pids = [program.pid, prefix.server_pid()]
        shares, rates = {}, {}
        driver.run("park", *PARK)
        time.sleep(2)  # past the pacer's busy spell after the last move
        shares["pointer still"] = cpu_share(pids, span)
        driver.run("minimise")
        time.sleep(2)
        shares["minimised"] = cpu_share(pids, span)
        driver.run("restore")
        driver.run("about-open")
        time.sleep(2)
        shares["About box open"] = cpu_share(pids, span)
        driver.run("about-close")
        for rate, surface in MOVING:
            sweep = driver.sweep(span, rate, surface)
            shares[moving_scene(rate, surface)] = cpu_share(pids, span)
            rates[moving_scene(rate, surface)] = sweep.moves_per_second()
        strokes = after_strokes(driver, pids)
        resident, peak = memory_kib(program.pid, "VmRSS"), memory_kib(program.pid, "VmHWM")
    finally:
        prefix.stop(program)
    return {"shares": shares, "rates": rates, "after strokes": strokes, "resident": resident,
            "peak": peak}


def after_strokes(driver, pids):
    """CPU time, program plus wineserver, in milliseconds, in each window of AFTER_STROKE after
    each of a few short strokes over changing colours."""
    times = {window: [] for window in AFTER_STROKE}
    for _ in range(STROKES):
        driver.run("sweep", STROKE_MS, 1000, "colours")
        ended = time.monotonic()
        for start, end in AFTER_STROKE:
            time.sleep(max(0.0, ended + start - time.monotonic()))
            before = sum(cpu_ns(pid) for pid in pids)
            time.sleep(max(0.0, ended + end - time.monotonic()))
            times[(start, end)].append((sum(cpu_ns(pid) for pid in pids) - before) / 1e6)
    return times


def wine_floor(prefix, build, span):
    """The Wine server's share while only the one-window program runs in the prefix."""
    program = prefix.start(build / "bench" / "minimal_window.exe")
    try:
        time.sleep(3)
        own, server = cpu_share([program.pid, prefix.server_pid()], span)
        resident = memory_kib(program.pid, "VmRSS")
    finally:
        prefix.stop(program)
    return own, server, resident


def moves_floor(prefix, build, span):
    """The Wine server's share while only the driver moves the pointer, over its strip of
    changing colours, at each rate: what the moves cost the server before any program follows
    them."""
    driver = Driver(prefix, build)
    shares, rates = {}, {}
    for rate in sorted({rate for rate, _ in MOVING}):
        sweep = driver.sweep(span, rate, "colours")
        time.sleep(1)  # the driver's start, which is not part of the moves
        shares[rate] = cpu_share([prefix.server_pid()], span)[0]
        rates[rate] = sweep.moves_per_second()
    return {"shares": shares, "rates": rates}


def measure_latency(prefix, build, moves):
    """(milliseconds, pause before the move) of each move, and how many moves timed out."""
    output = Driver(prefix, build).run(
        "latency", windows_path(build / "app" / "Quorvel.exe"), moves, timeout=3600)
    samples, timeouts = [], 0
    for line in output.splitlines():
        fields = line.split()
        if fields[:1] != ["move"]:
            continue
        if fields[1] == "timeout":
            timeouts += 1
        else:
            samples.append((float(fields[1]), int(fields[2])))
    return samples, timeouts


def after_rest(samples):
    return [ms for ms, pause in samples if pause >= REST_PAUSE_MS]


def while_busy(samples):
    return [ms for ms, pause in samples if pause <= BUSY_PAUSE_MS]


def latency_figure(values):
    if not values:
        return "no moves"
    return (f"median {statistics.median(values):.1f}, p95 {percentile(values, 0.95):.1f}, "
            f"max {max(values):.1f} ms")


def measure_startup(prefix, build, runs):
    """Median milliseconds to the first readout of each build's program and to the one-window
    program's window, started in turns."""
    driver = Driver(prefix, build / BUILDS["Quorvel"])
    programs = {name: windows_path(build / folder / "app" / "Quorvel.exe")
                for name, folder in BUILDS.items() if name != "unpaced"}
    minimal = windows_path(build / BUILDS["Quorvel"] / "bench" / "minimal_window.exe")
    times = {name: [] for name in [*programs, "one-window program"]}
    for name, exe in programs.items():
        for line in driver.run("startup", exe, minimal, runs).splitlines():
            kind, program, ms = line.split()
            if kind == "startup" and float(ms) >= 0:
                times[name if program == "quorvel" else "one-window program"].append(float(ms))
    return {name: statistics.median(values) for name, values in times.items()}


def program_lines(prefix, exe, prefix_word, runs=1):
    """Each "WORD NUMBER TEXT" line that `exe` prints, over `runs` runs: {TEXT: [NUMBER...]}."""
    found = {}
    for _ in range(runs):
        for line in run_windows(prefix, [str(exe)], 600).splitlines():
            word, number, text = line.split(" ", 2)
            if word == prefix_word:
                found.setdefault(text, []).append(float(number))
    return found


def readout_profile(prefix, build):
    """Microseconds of each step of a readout (bench/readout_profile)."""
    steps = program_lines(prefix, build / "bench" / "readout_profile.exe", "profile")
    return {step: values[0] for step, values in steps.items()}


def startup_phases(prefix, build, runs):
    """Median milliseconds of each start-up phase over `runs` fresh processes
    (bench/startup_profile)."""
    phases = program_lines(prefix, build / "bench" / "startup_profile.exe", "phase", runs)
    return {phase: statistics.median(values) for phase, values in phases.items()}


def measure_gpick(prefix, driver_build, span):
    """gpick's CPU share with the pointer still and moving at each rate (moved by the same driver
    that moves it for Quorvel, but over gpick's window and with no window of the driver's, since
    gpick follows the pointer only while it has the focus), and its resident memory."""
    home = tempfile.mkdtemp(prefix="quorvel-gpick-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, NO_AT_BRIDGE="1")
    gpick = subprocess.Popen(["gpick"], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    driver = Driver(prefix, driver_build)
    try:
        time.sleep(5)
        shares = {"pointer still": cpu_share([gpick.pid], span)[0]}
        rates = {}
        for rate in sorted({rate for rate, _ in MOVING}):
            sweep = driver.sweep(span, rate, "bare")
            shares[f"moving {rate}/s"] = cpu_share([gpick.pid], span)[0]
            rates[f"moving {rate}/s"] = sweep.moves_per_second()
        resident = memory_kib(gpick.pid, "VmRSS")
    finally:
        gpick.terminate()
        gpick.wait(timeout=10)
    return {"shares": shares, "rates": rates, "resident": resident}


def markup_throughput(bench_build):
    result = subprocess.run(
        [str(bench_build / "bench" / "markup_parse_bench"), "--benchmark_min_time=0.5",
         "--benchmark_format=csv"], capture_output=True, text=True, check=True)
    rates = []
    for line in result.stdout.splitlines():
        match = re.match(r'"ParseMarkup/(\w+)/(\d+)",(?:[^,]*,){3}[^,]*,([\d.e+]+),', line)
        if match:
            rates.append((f"{match[1]}, {int(match[2]) >> 20} MiB", float(match[3]) / 1e6))
    return rates


def draw_times(prefix, build):
    times = []
    for line in run_windows(prefix, [str(build / "bench" / "draw_bench.exe")], 600).splitlines():
        match = re.match(r"(.+?)\s+(\d+)\s+([\d.]+)\s+([\d.]+)", line)
        if match:
            times.append((match[1], int(match[2]), float(match[3])))
    return times


def measure_everything(prefix, args):
    builds = {name: args.build / folder for name, folder in BUILDS.items()}
    m = {"latency": {}, "costs": {}, "profile": {}}
    for name, build in builds.items():
        log(f"latency: {name}")
        m["latency"][name] = measure_latency(prefix, build, args.moves)
    log("CPU: Wine's floor, with only the one-window program, and with only the moves")
    m["floor"] = wine_floor(prefix, builds["Quorvel"], args.span)
    m["moves floor"] = moves_floor(prefix, builds["Quorvel"], args.span)
    for name, build in builds.items():
        log(f"CPU: {name}")
        m["costs"][name] = measure_costs(prefix, build, args.span)
    log("gpick")
    m["gpick"] = measure_gpick(prefix, builds["Quorvel"], args.span)
    log("start-up")
    m["start-up"] = measure_startup(prefix, args.build, args.starts)
    m["start-up phases"] = startup_phases(prefix, builds["Quorvel"], args.starts)
    for name in ("Quorvel", "change off"):
        log(f"readout profile: {name}")
        m["profile"][name] = readout_profile(prefix, builds[name])
    log("markup parsing and drawing")
    m["parsing"] = markup_throughput(args.build / "bench")
    m["drawing"] = draw_times(prefix, builds["Quorvel"])
    return m


def total(share):
    own, server = share
    return own + server


def report_latency(results, m, args):
    results.section(f"Readout latency, pointer move to new hex code on screen ({args.moves} moves "
                    f"a build, after pauses of 20 to 1200 ms)")
    for name, (samples, timeouts) in m["latency"].items():
        note = "target: p95 < 16 ms" if name == "Quorvel" else ""
        if timeouts:
            note = f"{timeouts} timed out; {note}"
        results.add(f"{name}, after a rest (pause >= {REST_PAUSE_MS} ms)",
                    latency_figure(after_rest(samples)), note)
        results.add(f"{name}, in a busy spell (pause <= {BUSY_PAUSE_MS} ms)",
                    latency_figure(while_busy(samples)))


def report_costs(results, m, args):
    costs = m["costs"]
    results.section(f"CPU, share of one core over {args.span:g} s (program + wineserver)")
    for scene in costs["Quorvel"]["shares"]:
        off = total(costs["change off"]["shares"][scene])
        rate = costs["Quorvel"]["rates"].get(scene)
        for name in BUILDS:
            own, server = costs[name]["shares"][scene]
            note = f"{own:.2f} + {server:.2f}"
            if name != "change off":
                note += f"; x{(own + server) / off:.2f} the change off"
            if name == "Quorvel" and rate is not None:
                note += f"; moves reached {rate:.0f}/s"
            results.add(f"{scene}, {name}", f"{own + server:.2f} %", note)
    floor_own, floor_server, _ = m["floor"]
    results.add("one-window program (Wine's floor)", f"{floor_own + floor_server:.2f} %",
                f"{floor_own:.2f} + {floor_server:.2f}")
    for rate, share in m["moves floor"]["shares"].items():
        results.add(f"the moves alone, {rate}/s (wineserver)", f"{share:.2f} %",
                    f"no program following; moves reached {m['moves floor']['rates'][rate]:.0f}/s")
    shares = costs["Quorvel"]["shares"]
    for surface, name in SURFACES.items():
        fast, slow = (total(shares[moving_scene(rate, surface)]) for rate in (1000, 100))
        results.add(f"Quorvel, 1000/s against 100/s, {name}", f"x{fast / slow:.2f}")
    results.add("targets", "", "moving 100/s: x0.6 the change off over new colours, x0.3 over "
                "one colour; at 1000/s no more than at 100/s; still <= 0.50 %")
    results.section(f"CPU after a stroke of {STROKE_MS} ms at 1000 moves/s, ms (program + "
                    f"wineserver; mean and largest of {STROKES})")
    for name in BUILDS:
        for (start, end), values in costs[name]["after strokes"].items():
            results.add(f"{name}, {start:.2f} to {end:.2f} s after",
                        f"{statistics.mean(values):.1f} ms", f"largest {max(values):.1f} ms")
    results.add("target", "", "a busy spell ends 500 ms after the last move: the two windows alike")


def report_peer(results, m):
    gpick = m["gpick"]
    quorvel = m["costs"]["Quorvel"]
    results.section("Peer: gpick on the same display")
    results.add("gpick, pointer still", f"{gpick['shares']['pointer still']:.2f} %",
                f"Quorvel {total(quorvel['shares']['pointer still']):.2f} %")
    for scene, share in gpick["shares"].items():
        if scene == "pointer still":
            continue
        rate = int(scene.split()[1].split("/")[0])
        ours = total(quorvel["shares"][moving_scene(rate, "colours")])
        results.add(f"gpick, {scene}", f"{share:.2f} %",
                    f"moves reached {gpick['rates'][scene]:.0f}/s; Quorvel {ours:.2f} % over new "
                    "colours")
    _, _, minimal_rss = m["floor"]
    results.add("gpick, resident memory", f"{gpick['resident'] / 1024:.1f} MiB",
                f"Quorvel {quorvel['resident'] / 1024:.1f} MiB, one-window program "
                f"{minimal_rss / 1024:.1f}")


def report_profile(results, m):
    results.section("One readout under Wine, step by step (bench/readout_profile, microseconds)")
    after, before = m["profile"]["Quorvel"], m["profile"]["change off"]
    for step, us in after.items():
        results.add(step, f"{us:.0f} us", f"change off {before.get(step, 0):.0f} us")


def report_startup(results, m, args):
    startup = m["start-up"]
    minimal = startup["one-window program"]
    results.section(f"Start-up to the first readout (median of {args.starts})")
    for name, ms in startup.items():
        note = f"x{ms / minimal:.2f} the one-window program" if name != "one-window program" else ""
        results.add(name, f"{ms:.0f} ms", note)
    results.add("target", "", "Quorvel at most x1.25 the one-window program")
    for phase, ms in m["start-up phases"].items():
        results.add(f"  {phase}", f"{ms:.1f} ms")


def shipped_size(build, arch):
    """The bytes of the build's Quorvel.exe as the download holds it: stripped, as scripts/package
    strips it."""
    with tempfile.TemporaryDirectory() as scratch:
        stripped = Path(scratch) / "Quorvel.exe"
        subprocess.run([f"{arch}-w64-mingw32-strip", "-o", str(stripped),
                        str(build / "app" / "Quorvel.exe")], check=True)
        return stripped.stat().st_size


def report_markup_and_size(results, m, args):
    results.section("Markup")
    for name, rate in m["parsing"]:
        results.add(f"parse, {name}", f"{rate:.0f} MB/s")
    for name, size, ms in m["drawing"]:
        results.add(f"Draw, {name}", f"{ms:.3f} ms", f"{size} bytes")
    results.section("Size")
    for name, arch, folder in (("32-bit", "i686", "win32"), ("64-bit", "x86_64", "win64-plain")):
        size = shipped_size(args.build / folder, arch)
        results.add(f"Quorvel.exe, {name}", f"{size / 1024:.0f} KiB",
                    f"{size} bytes, stripped as shipped" + (", target: < 1024 KiB"
                                                            if name == "32-bit" else ""))
    results.add("peak working set, 64-bit under Wine",
                f"{m['costs']['Quorvel']['peak'] / 1024:.1f} MiB",
                "resident peak over the CPU measurements, About box included")


def cpu_series(m):
    """For the picture of cost against move rate: a line of (moves a second, per cent) points
    for each program or build and surface, starting from the still pointer."""
    series = {}
    for name in BUILDS:
        costs = m["costs"][name]
        for surface, surface_name in SURFACES.items():
            points = [(0, total(costs["shares"]["pointer still"]))]
            for rate, moved_over in MOVING:
                if moved_over == surface:
                    scene = moving_scene(rate, surface)
                    points.append((costs["rates"][scene], total(costs["shares"][scene])))
            series[f"{name}, {surface_name}"] = points
    floor = m["moves floor"]
    series["Wine server, the moves alone"] = [(0, m["floor"][1])] + [
        (floor["rates"][rate], share) for rate, share in floor["shares"].items()]
    gpick = m["gpick"]
    series["gpick, over its own window"] = [(0, gpick["shares"]["pointer still"])] + [
        (gpick["rates"][scene], share) for scene, share in gpick["shares"].items()
        if scene != "pointer still"]
    return series


def latency_series(m):
    """For the picture of latency: the moves of each build, after a rest and in a busy spell."""
    series = {}
    for name, (samples, _) in m["latency"].items():
        series[f"{name}, after a rest"] = after_rest(samples)
        series[f"{name}, in a busy spell"] = while_busy(samples)
    return series


def report(m, args):
    results = Results()
    report_latency(results, m, args)
    report_costs(results, m, args)
    report_peer(results, m)
    report_profile(results, m)
    report_startup(results, m, args)
    report_markup_and_size(results, m, args)
    results.print()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, required=True, help="the build/ folder")
    parser.add_argument("--span", type=float, default=20, help="seconds per CPU measurement")
    parser.add_argument("--moves", type=int, default=200, help="pointer moves per latency run")
    parser.add_argument("--starts", type=int, default=10, help="starts per program")
    parser.add_argument("--images", type=Path, help="where to draw the pictures (default: "
                        "bench-images/ in the build folder)")
    args = parser.parse_args()
    with WinePrefix() as prefix:
        measurements = measure_everything(prefix, args)
    report(measurements, args)
    images = args.images or args.build / "bench-images"
    images.mkdir(parents=True, exist_ok=True)
    bench_plots.cpu_by_move_rate(cpu_series(measurements), images / "cpu-by-move-rate.png")
    bench_plots.latency_distribution(latency_series(measurements), images / "readout-latency.png")
    log(f"pictures: {images}")


if __name__ == "__main__":
    main()
