#!/usr/bin/env python3
"""The strict resource compile: for each kind of resource the project's scripts hold, two of
different identifiers compile, and two of the same identifier fail. windres is asked in French
where its translations are installed, as a user's locale could, so that the duplicate is seen
whatever language windres would warn in.

    strict_windres_test.py WRAPPER WINDRES RESOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile
import unittest

WRAPPER, WINDRES, RESOURCE_DIR = sys.argv[1:4]

# One resource of each kind, named by the identifier in {0}.
KINDS = {
    "dialog": "{0} DIALOG 0, 0, 20, 10\nBEGIN\nEND\n",
    "extended dialog": "{0} DIALOGEX 0, 0, 20, 10\nBEGIN\nEND\n",
    "icon": '{0} ICON "quorvel.ico"\n',
    "cursor": '{0} CURSOR "linkhand.cur"\n',
    "bitmap": '{0} BITMAP "about-banner.bmp"\n',
    "string": 'STRINGTABLE\nBEGIN\n    {0} "text"\nEND\n',
    "version": "{0} VERSIONINFO\nFILEVERSION 1, 0, 0, 0\nBEGIN\nEND\n",
    "manifest": '{0} RT_MANIFEST "quorvel.manifest"\n',
    "colour table": '{0} RT_COLOR_TABLE "colornames.txt"\n',
}
HEADER = '#include <winuser.rh>\n#include "resource_ids.h"\n'
# The C locale underneath, since a locale that is not installed would leave windres in English.
TRANSLATED = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="fr")


def compile_script(text):
    with tempfile.TemporaryDirectory() as scratch:
        script = os.path.join(scratch, "test.rc")
        with open(script, "w") as file:
            file.write(text)
        command = [WRAPPER, WINDRES, "-O", "coff", "-I", RESOURCE_DIR, script,
                   os.path.join(scratch, "test.res.obj")]
        return subprocess.run(command, stderr=subprocess.PIPE, text=True, env=TRANSLATED)


class StrictWindres(unittest.TestCase):
    def test_two_of_a_kind_with_different_identifiers_compile(self):
        for kind, resource in KINDS.items():
            with self.subTest(kind):
                result = compile_script(HEADER + resource.format(1) + resource.format(2))
                self.assertEqual(0, result.returncode, result.stderr)

    def test_two_of_a_kind_with_one_identifier_fail(self):
        for kind, resource in KINDS.items():
            with self.subTest(kind):
                result = compile_script(HEADER + resource.format(1) + resource.format(1))
                self.assertEqual(1, result.returncode, result.stderr)
                self.assertIn("strict-windres:", result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
