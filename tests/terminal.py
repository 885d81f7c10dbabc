#!/usr/bin/env python3
"""The built game on a pseudo-terminal, typed at as a player would: what stands on the screen
before each wait, and how Return and Ctrl-D end the program."""

import os
import pty
import select
import time
import sys
import unittest

# Nothing a test runs writes into the source tree, not even the compiled spielablauf.
sys.dont_write_bytecode = True
from spielablauf import GETROFFEN, HINWEIS, HOCH, TIEF, aufforderung, programm

PROGRAMM = programm()
FRIST = 30  # seconds for anything to appear


def bildschirm(text: bytes) -> bytes:
    return text.replace(b"\n", b"\r\n")  # the terminal's own line discipline adds the CR


class Terminal(unittest.TestCase):
    def setUp(self):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execvp(PROGRAMM[0], PROGRAMM)
        self.gesehen = b""

    def tearDown(self):
        os.close(self.fd)

    def warten_auf(self, erwartet: bytes):
        """Reads the screen until it ends with `erwartet`; without any typing, so what is
        there was written before the game began to wait."""
        frist = time.monotonic() + FRIST
        while not self.gesehen.endswith(erwartet):
            rest = frist - time.monotonic()
            self.assertGreater(rest, 0, f"screen so far: {self.gesehen!r}")
            if select.select([self.fd], [], [], rest)[0]:
                try:
                    self.gesehen += os.read(self.fd, 4096)
                except OSError:  # the program ended and the terminal hung up
                    break
        self.assertTrue(self.gesehen.endswith(erwartet), self.gesehen)

    def tippen(self, tasten: bytes):
        os.write(self.fd, tasten)

    def status(self) -> int:
        return os.waitstatus_to_exitcode(os.waitpid(self.pid, 0)[1])

    def test_partie_bis_return(self):
        erwartet = aufforderung(1)
        self.warten_auf(erwartet)
        tipps = [b"50", b"75", b"62", b"68", b"71", b"73"]
        for anzahl, (tipp, antwort) in enumerate(zip(tipps, [TIEF, HOCH, TIEF, TIEF, TIEF, HOCH])):
            self.tippen(tipp + b"\r")
            erwartet += tipp + bildschirm(b"\n" + antwort) + aufforderung(anzahl + 2)
            self.warten_auf(erwartet)
        self.tippen(b"72\r")
        erwartet += b"72" + bildschirm(b"\n" + GETROFFEN + HINWEIS)
        self.warten_auf(erwartet)
        self.assertEqual(os.waitpid(self.pid, os.WNOHANG), (0, 0), "must wait for Return")
        self.tippen(b"\r")
        self.assertEqual(self.status(), 0)
        self.assertEqual(self.gesehen, erwartet)

    def test_strg_d_beendet_das_spiel(self):
        self.warten_auf(aufforderung(1))
        self.tippen(b"50\r")
        self.warten_auf(aufforderung(2))
        self.tippen(b"\x04")
        self.warten_auf(aufforderung(2) + b"\r\n")
        self.assertEqual(self.status(), 1)
        self.assertEqual(self.gesehen, aufforderung(1) + b"50\r\n" + bildschirm(TIEF) + aufforderung(2) + b"\r\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
