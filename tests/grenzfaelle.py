#!/usr/bin/env python3
"""The helper's test program at the edges of what a system gives, with its standard output on
a pipe: the same bytes on every system, and the program still there after each edge."""

import os
import select
import subprocess
import sys
import unittest

# Nothing a test runs writes into the source tree, not even the compiled spielablauf.
sys.dont_write_bytecode = True
from spielablauf import programm

PROGRAMM = programm()
FRIST = 120  # seconds; a hang fails instead of stalling the suite
WARTEN = 10  # seconds for a prompt that is due at once, and never comes if it is held back
UEBERSPRUNGEN = 77


def fall(name: str) -> subprocess.CompletedProcess:
    return subprocess.run(PROGRAMM + [name], capture_output=True, timeout=FRIST, check=False)


class Grenzfaelle(unittest.TestCase):
    def test_felder_breiter_als_ein_stapel(self):
        lauf = fall("breit")
        erwartet = (b" " * 2099999 + b"1\n"
                    + b"0" * 2099999 + b"1\n"
                    + b"7" + b" " * 2099999 + b"|\n"
                    + b" " * 2999998 + b"ff\n"
                    + b"1 1099511627776 2.5 s c 9 0.50 " + b" " * 2099999 + b"3\n"
                    + b"weiter\n")
        self.assertEqual(lauf.returncode, 0)
        self.assertEqual(len(lauf.stdout), len(erwartet))
        self.assertEqual(lauf.stdout, erwartet)
        self.assertEqual(lauf.stderr, b"")

    def test_ein_mebibyte_in_einem_schreiben(self):
        lauf = fall("megabyte")
        self.assertEqual(lauf.returncode, 0)
        self.assertEqual(lauf.stdout, b"m" * (1 << 20))

    def test_ohne_speicher_geht_es_weiter(self):
        lauf = fall("ohneSpeicher")
        if lauf.returncode == UEBERSPRUNGEN:
            self.skipTest("no limit on the address space here")
        self.assertEqual((lauf.returncode, lauf.stdout, lauf.stderr), (0, b"-1 -1\nweiter\n", b""))

    def test_aufforderungen_von_printf_und_cout_stehen_vor_dem_warten(self):
        # The prompt must come while the program waits; the answer is given only after it.
        with subprocess.Popen(PROGRAMM + ["aufforderung"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE) as lauf:
            erwartet = b"Name: und Alter: "
            gelesen = b""
            while len(gelesen) < len(erwartet):
                bereit, _, _ = select.select([lauf.stdout], [], [], WARTEN)
                block = os.read(lauf.stdout.fileno(), 4096) if bereit else b""
                if not block:
                    break
                gelesen += block
            lauf.stdin.write(b"Ada\n")
            lauf.stdin.close()
            gelesen += lauf.stdout.read()
            self.assertEqual(lauf.wait(timeout=FRIST), 0)
        self.assertEqual(gelesen, erwartet + b"[Ada]\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
