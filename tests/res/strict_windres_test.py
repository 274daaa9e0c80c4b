#!/usr/bin/env python3
"""The strict resource compile: for each kind of resource the project's scripts hold, two of
different identifiers compile, and two of the same identifier fail. windres is asked in English,
or in French as a user's locale could ask it, so that the duplicate is seen whatever language
windres would warn in. The French half needs binutils' French translation: where windres still
warns in English, it cannot show anything, and says so with status 77 (skipped).

    strict_windres_test.py WRAPPER WINDRES RESOURCE_DIR en|fr
"""
import os
import subprocess
import sys
import tempfile
import unittest

WRAPPER, WINDRES, RESOURCE_DIR, LANGUAGE = sys.argv[1:5]
SKIPPED = 77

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
ENVIRONMENTS = {
    "en": dict(os.environ, LC_ALL="C"),
    # The C locale underneath, since a locale that is not installed would leave windres in English.
    "fr": dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="fr"),
}
ENVIRONMENT = ENVIRONMENTS[LANGUAGE]
ENGLISH_WARNING = "duplicate value"


def compile_script(text, wrapped=True):
    with tempfile.TemporaryDirectory() as scratch:
        script = os.path.join(scratch, "test.rc")
        with open(script, "w") as file:
            file.write(text)
        command = [WINDRES, "-O", "coff", "-I", RESOURCE_DIR, script,
                   os.path.join(scratch, "test.res.obj")]
        if wrapped:
            command.insert(0, WRAPPER)
        return subprocess.run(command, stderr=subprocess.PIPE, text=True, env=ENVIRONMENT)


def duplicate_warning():
    """What windres itself says of two bitmaps of one identifier."""
    resource = KINDS["bitmap"].format(1)
    return compile_script(HEADER + resource + resource, wrapped=False).stderr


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
    if LANGUAGE == "fr" and ENGLISH_WARNING in duplicate_warning():
        print("skipped: windres warns in English where French is asked, so binutils' French "
              "translation (fr/LC_MESSAGES/binutils.mo, from binutils-common) is not installed "
              "and a translated warning cannot be shown here")
        sys.exit(SKIPPED)
    # unittest passes a run that found no test; a renamed test would leave this run green.
    result = unittest.main(argv=sys.argv[:1], verbosity=2, exit=False).result
    if not result.testsRun:
        print("no test ran", file=sys.stderr)
    sys.exit(0 if result.testsRun and result.wasSuccessful() else 1)
