#!/usr/bin/env python3
"""The built game with its standard streams on pipes: every byte it writes and its exit status."""

import subprocess
import unittest

from spielablauf import GETROFFEN, HINWEIS, HOCH, HOCH_BEKANNT, TIEF, TIEF_BEKANNT
from spielablauf import aufforderung, mitschrift, programm

PROGRAMM = programm()
FRIST = 60  # seconds; a hang fails instead of stalling the suite

BESTE_TIPPS = b"50\n75\n62\n68\n71\n73\n72\n"
BESTE_ANTWORTEN = [TIEF, HOCH, TIEF, TIEF, TIEF, HOCH]


def spielen(eingabe: bytes) -> subprocess.CompletedProcess:
    return subprocess.run(PROGRAMM, input=eingabe, capture_output=True, timeout=FRIST, check=False)


class Mitschriften(unittest.TestCase):
    FAELLE = [
        # name, input, answers before the end, won, exit status
        ("gewonnen, der Rest der Eingabe bleibt liegen",
         BESTE_TIPPS + b"\nnoch mehr\n", BESTE_ANTWORTEN, True, 0),
        ("gewonnen mit CR LF, das Warten findet das Ende der Eingabe",
         b"51\r\n26\r\n14\r\n8\r\n5\r\n3\r\n2", [HOCH] * 6, True, 0),
        ("unlesbare Zeilen zaehlen und verschieben nichts",
         b"\nabc\n 50\n50 \n99999999999\n-1\n1\n100\n",
         [TIEF_BEKANNT] * 7 + [HOCH_BEKANNT], False, 1),
        ("keine Eingabe", b"", [], False, 1),
        ("Ende mitten in der Partie, die letzte Zeile ohne Zeilenvorschub zaehlt",
         b"50\n75", [TIEF, HOCH], False, 1),
        ("ueberlange Zeilen zaehlen einmal",
         b"0" * 65533 + b"50\n" + b"0" * 65534 + b"75\n" + b"9" * 300000 + b"\n"
         + BESTE_TIPPS[3:] + b"\n",
         [TIEF, TIEF_BEKANNT, TIEF_BEKANNT] + BESTE_ANTWORTEN[1:], True, 0),
    ]

    def test_mitschriften(self):
        for name, eingabe, antworten, gewonnen, status in self.FAELLE:
            with self.subTest(name):
                lauf = spielen(eingabe)
                self.assertEqual(lauf.stdout, mitschrift(antworten, gewonnen))
                self.assertEqual(lauf.returncode, status)
                self.assertEqual(lauf.stderr, b"")

    def test_tausende_versuche(self):
        lauf = spielen(b"1\n" * 20000 + BESTE_TIPPS + b"\n")
        self.assertEqual(lauf.stdout, mitschrift([TIEF_BEKANNT] * 20000 + BESTE_ANTWORTEN, True))
        self.assertEqual(lauf.returncode, 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
