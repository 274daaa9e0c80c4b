#!/usr/bin/env python3
"""Runs the tests named in one start of a GoogleTest program, unshuffled, and fails unless every
one of them ran, in the order named, and passed. GoogleTest alone drops a name that matches no
test and passes a run that matched none, so a renamed test would leave its sequence green while
running nothing; and it runs a filter's tests in the order they were registered, not named, so a
sequence whose tests were linked in another order would run in that order unnoticed.

    run_sequence.py NAME... -- PROGRAM [ARGUMENTS...]
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def outcomes(report):
    """Each test of the report by its full name: "passed", "skipped", "failed" or "not run"."""
    results = {}
    for case in ElementTree.parse(report).iter("testcase"):
        name = f'{case.get("classname")}.{case.get("name")}'
        if case.get("status") != "run":
            results[name] = "not run"
        elif case.find("failure") is not None:
            results[name] = "failed"
        elif case.get("result") == "skipped":
            results[name] = "skipped"
        else:
            results[name] = "passed"
    return results


def started(output):
    """The full names of the tests the program started, in its order, from GoogleTest's output."""
    return re.findall(r"^\[ RUN      \] (\S+)", output, re.MULTILINE)


def run_passing_output_on(command):
    """Runs `command`, its output shown as it comes; returns its status and that output."""
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True, errors="replace") as program:
        lines = []
        for line in program.stdout:
            sys.stdout.write(line)
            sys.stdout.flush()
            lines.append(line)
    return program.returncode, "".join(lines)


def run(names, program):
    # A relative path, which a Windows program under Wine writes to as a native one would.
    with tempfile.TemporaryDirectory(dir=".") as scratch:
        report = os.path.join(os.path.relpath(scratch), "report.xml")
        command = program + ["--gtest_shuffle=0", "--gtest_filter=" + ":".join(names),
                             "--gtest_output=xml:" + report]
        status, output = run_passing_output_on(command)
        if not os.path.exists(report):
            print(f"run_sequence: no report: the program ended with {status} before its tests",
                  file=sys.stderr)
            return 1
        results = outcomes(report)
    missing = [name for name in names if results.get(name, "not run") != "passed"]
    for name in missing:
        print(f"run_sequence: {name}: {results.get(name, 'no such test')}", file=sys.stderr)
    order = started(output)
    out_of_order = order != names[:len(order)]
    if out_of_order:
        print("run_sequence: the tests ran in another order than named: " + ", ".join(order),
              file=sys.stderr)
    return 1 if missing or out_of_order or status != 0 else 0


def main():
    arguments = sys.argv[1:]
    if "--" not in arguments or arguments.index("--") in (0, len(arguments) - 1):
        print(__doc__, file=sys.stderr)
        return 2
    split = arguments.index("--")
    return run(arguments[:split], arguments[split + 1:])


if __name__ == "__main__":
    sys.exit(main())
