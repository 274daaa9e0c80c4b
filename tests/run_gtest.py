#!/usr/bin/env python3
"""Runs a GoogleTest program and passes it on the word of its own report, not of its exit status
alone: a program that ends early with status 0 (an exit inside a test, or a crash under Wine,
which reports a process killed by a signal as status 0) and a filter that matches nothing both
end with status 0. The run passes only if the program wrote its XML report at its end, ran at
least one test, every test it ran passed, and it ended with status 0; otherwise it fails and says
why in one line starting "run_gtest: ". When every test that ran was skipped it ends with 77,
which CTest lists as skipped; skipped tests among passing ones are named.

With --sequence, one start of the program runs the tests named, unshuffled and in one round, and
the run fails unless every one of them ran, in the order named, and passed: GoogleTest drops a name
that matches no test, and runs a filter's tests in the order they were registered, not named.

    run_gtest.py [--sequence NAME...] -- PROGRAM [ARGUMENTS...]
"""
import ctypes
import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SKIPPED = 77
# GoogleTest prints this at the end of each round, after it has written that round's report.
ROUND_END = re.compile(rb"\[==========\] .*\bran\.")
TEST_START = re.compile(rb"^\[ RUN      \] (\S+)")
PR_SET_PDEATHSIG = 1


class Failure(Exception):
    """Why a run fails, said in one line."""


def status_text(status):
    return f"signal {-status}" if status < 0 else f"status {status}"


def rounds_asked(arguments):
    """How many rounds the program runs: its last --gtest_repeat, else GTEST_REPEAT, else one."""
    value = os.environ.get("GTEST_REPEAT", "1")
    for argument in arguments:
        if argument.startswith("--gtest_repeat="):
            value = argument.split("=", 1)[1]
    try:
        return int(value)
    except ValueError:
        raise Failure(f"the number of rounds is not a whole number: {value}") from None


def end_with_this_process():
    # CTest stops a hung test by killing this script outright; the program it ran must not live
    # on without it, holding the display.
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, int(signal.SIGKILL))


def run(command):
    """Runs the program, passing its output through as it comes. Returns its exit status, how
    many rounds it ended and the tests it started, in its order. Once the program has ended, what
    a process it left behind still writes is not waited for."""
    try:
        program = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                   preexec_fn=end_with_this_process)
    except OSError as error:
        raise Failure(f"cannot start {command[0]}: {error.strerror}") from None
    rounds_ended = 0
    started = []
    line = b""
    output = program.stdout.fileno()
    while True:
        if select.select([output], [], [], 0.1)[0]:
            chunk = os.read(output, 65536)
            if not chunk:
                break
            sys.stdout.buffer.write(chunk)
            sys.stdout.buffer.flush()
            *lines, line = (line + chunk).split(b"\n")
            rounds_ended += sum(1 for text in lines if ROUND_END.search(text))
            started += [start.group(1).decode(errors="replace") for start in
                        map(TEST_START.match, lines) if start]
        elif program.poll() is not None:
            break
    rounds_ended += 1 if ROUND_END.search(line) else 0
    return program.wait(), rounds_ended, started


def outcomes(report):
    """Each test of the report by its full name: "passed", "skipped", "failed" or "not run"."""
    try:
        suites = ElementTree.parse(report).iter("testsuite")
    except ElementTree.ParseError as error:
        raise Failure(f"unreadable report: {error}") from None
    results = {}
    for suite in suites:
        for case in suite.iter("testcase"):
            name = f'{suite.get("name")}.{case.get("name")}'
            if case.get("status") != "run":
                results[name] = "not run"
            elif case.find("failure") is not None:
                results[name] = "failed"
            elif case.get("result") == "skipped":
                results[name] = "skipped"
            else:
                results[name] = "passed"
    return results


def named(results, outcome):
    return [name for name, result in results.items() if result == outcome]


def judge(results, sequence, started, status):
    """The run's exit status from the last round's results, or the Failure that ends it."""
    if not any(result != "not run" for result in results.values()):
        raise Failure("no test ran: the filter matches none")
    failed = named(results, "failed")
    if failed:
        raise Failure("failed: " + ", ".join(failed))
    unfinished = [f"{name} ({results.get(name, 'no such test')})" for name in sequence
                  if results.get(name) != "passed"]
    if unfinished:
        raise Failure("not passed in the sequence: " + ", ".join(unfinished))
    if sequence and started != sequence[:len(started)]:
        raise Failure("the sequence ran in another order than named: " + ", ".join(started))
    if status != 0:
        raise Failure(f"the program ended with {status_text(status)} though its tests passed")
    skipped = named(results, "skipped")
    if skipped:
        print("run_gtest: skipped: " + ", ".join(skipped), file=sys.stderr)
    return 0 if named(results, "passed") else SKIPPED


def run_and_judge(sequence, program):
    if sequence:
        program = program + ["--gtest_shuffle=0", "--gtest_repeat=1",
                             "--gtest_filter=" + ":".join(sequence)]
    rounds = rounds_asked(program)
    # A relative path, which a Windows program under Wine writes to as a native one would.
    with tempfile.TemporaryDirectory(prefix="run_gtest-", dir=".") as scratch:
        report = os.path.join(os.path.relpath(scratch), "report.xml")
        status, rounds_ended, started = run(program + ["--gtest_output=xml:" + report])
        if not os.path.exists(report):
            raise Failure(f"no report: the program ended with {status_text(status)} before "
                          "writing it")
        # Each round writes over the report; one that never ended left an earlier round's.
        if rounds_ended < rounds:
            raise Failure(f"{rounds_ended} of {rounds} rounds ended: the program ended with "
                          f"{status_text(status)} in the next, and the report is an earlier one's")
        return judge(outcomes(report), sequence, started, status)


def main():
    arguments = sys.argv[1:]
    if "--" not in arguments or arguments[-1] == "--":
        print(__doc__, file=sys.stderr)
        return 2
    split = arguments.index("--")
    options, program = arguments[:split], arguments[split + 1:]
    sequence = options[1:]
    if options and (options[0] != "--sequence" or not sequence):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        return run_and_judge(sequence, program)
    except Failure as failure:
        print(f"run_gtest: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
