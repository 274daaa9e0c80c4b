#!/usr/bin/env python3
"""run_gtest.py on tests that end in each way it tells apart, each picked by a filter.

    run_gtest_test.py RUN_GTEST OUTCOMES_PROGRAM
"""
import os
import subprocess
import sys
import unittest

RUN_GTEST, PROGRAM = sys.argv[1:3]
SKIPPED = 77
# The rounds each case asks for are its own.
ENVIRONMENT = {name: value for name, value in os.environ.items() if name != "GTEST_REPEAT"}

SECOND_ROUND_CUT_SHORT = ("run_gtest: 1 of 2 rounds ended: the program ended with status 0 in the "
                         "next, and the report is an earlier one's")
# (what run_gtest.py is given before the program, the program's arguments, extra environment,
#  the status run_gtest.py ends with, the line it says that in, or None).
CASES = [
    ([], ["--gtest_filter=Outcome.Passes"], {}, 0, None),
    ([], ["--gtest_filter=Outcome.Fails"], {}, 1, "run_gtest: failed: Outcome.Fails"),
    ([], ["--gtest_filter=Outcome.EndsTheProgramWithStatusZero"], {}, 1,
     "run_gtest: no report: the program ended with status 0 before writing it"),
    ([], ["--gtest_filter=Outcome.NoSuchTest"], {}, 1,
     "run_gtest: no test ran: the filter matches none"),
    ([], ["--gtest_filter=Outcome.PassesAndTheProgramEndsWithStatusThree"], {}, 1,
     "run_gtest: the program ended with status 3 though its tests passed"),
    ([], ["--gtest_filter=Outcome.Skips"], {}, SKIPPED, "run_gtest: skipped: Outcome.Skips"),
    ([], ["--gtest_filter=Outcome.Passes:Outcome.Skips"], {}, 0,
     "run_gtest: skipped: Outcome.Skips"),
    ([], ["--gtest_filter=Outcome.EndsTheProgramInItsSecondRound"], {}, 0, None),
    ([], ["--gtest_filter=Outcome.EndsTheProgramInItsSecondRound", "--gtest_repeat=2"], {}, 1,
     SECOND_ROUND_CUT_SHORT),
    ([], ["--gtest_filter=Outcome.EndsTheProgramInItsSecondRound"], {"GTEST_REPEAT": "2"}, 1,
     SECOND_ROUND_CUT_SHORT),
    ([], ["--gtest_filter=Outcome.Passes", "--gtest_repeat=2"], {}, 0, None),
    (["--sequence", "Outcome.EndsTheProgramInItsSecondRound"], [], {"GTEST_REPEAT": "2"}, 0,
     None),
    (["--sequence", "Outcome.Passes", "Outcome.NoSuchTest", "Outcome.Skips"], [], {}, 1,
     "run_gtest: not passed in the sequence: Outcome.NoSuchTest (no such test), "
     "Outcome.Skips (skipped)"),
    (["--sequence", "Outcome.Passes", "Outcome.EndsTheProgramInItsSecondRound"], [], {}, 0, None),
    (["--sequence", "Outcome.EndsTheProgramInItsSecondRound", "Outcome.Passes"], [], {}, 1,
     "run_gtest: the sequence ran in another order than named: Outcome.Passes, "
     "Outcome.EndsTheProgramInItsSecondRound"),
]


def run_gtest(options, arguments, environment):
    command = [RUN_GTEST, *options, "--", PROGRAM, *arguments]
    return subprocess.run(command, env=dict(ENVIRONMENT, **environment), stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True)


class RunGtest(unittest.TestCase):
    def test_each_ending_gives_its_status_and_says_why(self):
        for options, arguments, environment, status, line in CASES:
            with self.subTest(options=options, arguments=arguments, environment=environment):
                result = run_gtest(options, arguments, environment)
                self.assertEqual(status, result.returncode, result.stdout + result.stderr)
                lines = result.stderr.splitlines()
                if line is None:
                    self.assertFalse([text for text in lines if text.startswith("run_gtest:")],
                                     result.stderr)
                else:
                    self.assertIn(line, lines)

    def test_the_programs_own_output_comes_through(self):
        result = run_gtest([], ["--gtest_filter=Outcome.Passes"], {})
        self.assertIn("[       OK ] Outcome.Passes", result.stdout)


if __name__ == "__main__":
    # unittest passes a run that found no test; a renamed test would leave this run green.
    result = unittest.main(argv=sys.argv[:1], verbosity=2, exit=False).result
    if not result.testsRun:
        print("no test ran", file=sys.stderr)
    sys.exit(0 if result.testsRun and result.wasSuccessful() else 1)
