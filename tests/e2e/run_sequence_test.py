#!/usr/bin/env python3
"""Tests run_sequence.py with a stand-in for a GoogleTest program: a script that starts the tests
it is told to, in the order told, prints GoogleTest's lines for them and writes its XML report.

    run_sequence_test.py RUN_SEQUENCE
"""
import os
import subprocess
import sys
import tempfile

STAND_IN = r'''
import os, sys
ran = [entry.split("=") for entry in os.environ["STAND_IN_RAN"].split(",") if entry]
report = next((a.split(":", 1)[1] for a in sys.argv if a.startswith("--gtest_output=xml:")), None)
if os.environ.get("STAND_IN_CRASH"):
    sys.exit(3)
cases = []
for name, outcome in ran:
    print("[ RUN      ] " + name, flush=True)
    suite, test = name.rsplit(".", 1)
    failure = "<failure message='x'/>" if outcome == "failed" else ""
    cases.append(f"<testcase name='{test}' classname='{suite}' status='run' "
                 f"result='completed'>{failure}</testcase>")
with open(report, "w") as xml:
    xml.write("<testsuites><testsuite>" + "".join(cases) + "</testsuite></testsuites>")
sys.exit(1 if any(outcome == "failed" for _, outcome in ran) else 0)
'''

NAMED = ["First.Test", "Second.Test", "Third/Row.Test/0"]

# What the program ran (name=outcome, in its order), whether it crashed first, and the status
# run_sequence.py must end with.
CASES = [
    ("all named, in order, passed", "First.Test=passed,Second.Test=passed,Third/Row.Test/0=passed",
     False, 0),
    ("all passed, in another order", "Second.Test=passed,First.Test=passed,Third/Row.Test/0=passed",
     False, 1),
    ("one named test missing", "First.Test=passed,Third/Row.Test/0=passed", False, 1),
    ("one failed", "First.Test=passed,Second.Test=failed,Third/Row.Test/0=passed", False, 1),
    ("ended before any test", "", True, 1),
]


def main():
    run_sequence = os.path.abspath(sys.argv[1])
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        stand_in = os.path.join(scratch, "stand_in.py")
        with open(stand_in, "w") as script:
            script.write(STAND_IN)
        for description, ran, crash, expected in CASES:
            environment = dict(os.environ, STAND_IN_RAN=ran)
            if crash:
                environment["STAND_IN_CRASH"] = "1"
            status = subprocess.run([sys.executable, run_sequence, *NAMED, "--", sys.executable,
                                     stand_in], env=environment, cwd=scratch,
                                    capture_output=True).returncode
            if status != expected:
                print(f"{description}: status {status}, expected {expected}")
                failures += 1
    print(f"{len(CASES) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
