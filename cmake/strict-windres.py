#!/usr/bin/env python3
"""Runs windres, and fails where it would keep one of two resources of the same identifier.

windres only warns ("duplicate value") when two resources share a type, a name and a language,
keeps the later one and exits 0; two strings of the same identifier it merges without a word. The
32-bit unit-test program compiles the test programs' scripts as one, where such a clash would let
one test's dialog or string silently replace another's, so either one fails the compile here.

    strict-windres.py WINDRES ARGUMENTS...   (as CMake would call windres)
"""
import os
import re
import subprocess
import sys

# The tokens of a preprocessed script: quoted strings (with "" or \" inside) and the rest.
TOKEN = re.compile(r'"(?:[^"\\]|\\.|"")*"|[^\s",]+')
NUMBER_SUFFIX = re.compile(r"(?<=[0-9a-fA-F])[uUlL]+\b")
ARITHMETIC = re.compile(r"^[0-9a-fA-FxX()+\-*|&~<> ]+$")


def run_windres(command):
    # The warning is recognised by its English text, which a translated locale would change.
    english = dict(os.environ, LC_ALL="C")
    result = subprocess.run(command, stderr=subprocess.PIPE, text=True, env=english)
    sys.stderr.write(result.stderr)
    if result.returncode != 0:
        return result.returncode
    if "duplicate value" in result.stderr:
        print("strict-windres: a resource above is defined twice", file=sys.stderr)
        return 1
    return 0


def preprocessor_command(windres, arguments):
    """The C preprocessor windres runs, with the definitions and include folders it is given."""
    command = [re.sub(r"windres$", "gcc", windres), "-E", "-xc", "-DRC_INVOKED"]
    source = None
    pending = None
    for argument in arguments:
        if pending:
            command += [pending, argument]
            pending = None
        elif argument in ("-I", "-D", "--include-dir", "--define"):
            pending = "-I" if argument in ("-I", "--include-dir") else "-D"
        elif argument.startswith(("-I", "-D")):
            command.append(argument)
        elif argument.endswith(".rc"):
            source = argument
    return command + [source] if source else None


def string_identifiers(text):
    """Each string's identifier in the string tables of preprocessed `text`, in order."""
    identifiers = []
    tokens = iter(TOKEN.findall(text))
    for token in tokens:
        if token != "STRINGTABLE":
            continue
        for token in tokens:  # options up to the table's start
            if token in ("BEGIN", "{"):
                break
        expression = []
        for token in tokens:
            if token in ("END", "}"):
                break
            if token.startswith('"'):
                if expression:
                    identifiers.append(evaluate(" ".join(expression)))
                expression = []
            else:
                expression.append(token)
    return identifiers


def evaluate(expression):
    expression = NUMBER_SUFFIX.sub("", expression)
    if not ARITHMETIC.match(expression):
        return expression
    try:
        return eval(expression, {"__builtins__": {}})  # digits and operators only, checked above
    except (SyntaxError, ValueError, TypeError):
        return expression


def check_strings(windres, arguments):
    command = preprocessor_command(windres, arguments)
    if command is None:
        return 0
    result = subprocess.run(command, stdout=subprocess.PIPE, text=True)
    if result.returncode != 0:
        return result.returncode
    lines = [line for line in result.stdout.splitlines() if not line.startswith("#")]
    seen = set()
    for identifier in string_identifiers("\n".join(lines)):
        if identifier in seen:
            print(f"strict-windres: string {identifier} is defined twice", file=sys.stderr)
            return 1
        seen.add(identifier)
    return 0


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    return run_windres(sys.argv[1:]) or check_strings(sys.argv[1], sys.argv[2:])


if __name__ == "__main__":
    sys.exit(main())
