#!/usr/bin/env python3
"""Runs a program with the bytes of one file on its standard input and checks that it writes
exactly the bytes of another and exits with 0: vergleichen.py EINGABE ERWARTET -- PROGRAMM..."""

import subprocess
import sys


def main():
    eingabe, erwartet, trenner, *programm = sys.argv[1:]
    assert trenner == "--" and programm, __doc__
    with open(eingabe, "rb") as datei:
        lauf = subprocess.run(programm, stdin=datei, capture_output=True, timeout=60, check=False)
    with open(erwartet, "rb") as datei:
        soll = datei.read()
    if lauf.stdout != soll or lauf.returncode != 0:
        sys.stderr.write(f"exit {lauf.returncode}\nwritten:  {lauf.stdout!r}\nexpected: {soll!r}\n"
                         f"stderr: {lauf.stderr!r}\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
