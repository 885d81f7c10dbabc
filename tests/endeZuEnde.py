#!/usr/bin/env python3
"""The built game with its standard streams on pipes: every byte it writes and its exit status."""

import fcntl
import os
import subprocess
import threading
import time
import sys
import unittest

# Nothing a test runs writes into the source tree, not even the compiled spielablauf.
sys.dont_write_bytecode = True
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


def nicht_blockierend(fd: int):
    fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) | os.O_NONBLOCK)


class Stroeme(unittest.TestCase):
    """Standard streams that are closed, full, non-blocking or abandoned."""

    def test_eingabe_geschlossen(self):
        lauf = subprocess.run(PROGRAMM, stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=FRIST, preexec_fn=lambda: os.close(0), check=False)
        self.assertEqual(lauf.stdout, mitschrift([], False))
        self.assertEqual(lauf.returncode, 1)

    def test_ausgabe_geschlossen_oder_voll(self):
        for name, vorher in [("geschlossen", lambda: os.close(1)), ("/dev/full", None)]:
            for eingabe, status in [(BESTE_TIPPS + b"\n", 0), (b"50\n", 1)]:
                with self.subTest(name, status=status), open("/dev/full", "wb") as voll:
                    lauf = subprocess.run(PROGRAMM, input=eingabe, stdout=voll, timeout=FRIST,
                                          preexec_fn=vorher, check=False)
                    self.assertEqual(lauf.returncode, status)

    def test_eingabe_nicht_blockierend(self):
        lesen, schreiben = os.pipe()
        nicht_blockierend(lesen)
        with subprocess.Popen(PROGRAMM, stdin=lesen, stdout=subprocess.PIPE) as spiel:
            os.close(lesen)
            for zeile in BESTE_TIPPS.splitlines(keepends=True) + [b"\n"]:
                time.sleep(0.02)  # the game finds the pipe empty in between
                os.write(schreiben, zeile)
            os.close(schreiben)
            self.assertEqual(spiel.stdout.read(), mitschrift(BESTE_ANTWORTEN, True))
        self.assertEqual(spiel.returncode, 0)

    def test_ausgabe_nicht_blockierend(self):
        lesen, schreiben = os.pipe()
        nicht_blockierend(schreiben)
        eingabe = b"1\n" * 20000 + BESTE_TIPPS + b"\n"
        with subprocess.Popen(PROGRAMM, stdin=subprocess.PIPE, stdout=schreiben) as spiel:
            os.close(schreiben)
            threading.Thread(target=spiel.communicate, args=(eingabe,), daemon=True).start()
            time.sleep(0.3)  # the pipe fills up long before anything is read
            with os.fdopen(lesen, "rb") as ausgabe:
                self.assertEqual(ausgabe.read(),
                                 mitschrift([TIEF_BEKANNT] * 20000 + BESTE_ANTWORTEN, True))
            self.assertEqual(spiel.wait(timeout=FRIST), 0)

    def test_leser_geht_weg(self):
        """Endless input and a reader that stops after 100 bytes: the game must end, killed by
        SIGPIPE, or, where SIGPIPE is ignored as in this test's own process, on EPIPE. Windows
        has no such signal, so there the game always ends on the failed write."""
        ohne_signal = bool(os.environ.get("OHNE_SIGPIPE"))
        for sigpipe_ignoriert, status in [(False, 1 if ohne_signal else -13), (True, 1)]:
            with self.subTest(sigpipe_ignoriert=sigpipe_ignoriert), subprocess.Popen(
                    PROGRAMM, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                    restore_signals=not sigpipe_ignoriert, bufsize=0) as spiel:
                threading.Thread(target=endlos_fuettern, args=(spiel.stdin,), daemon=True).start()
                gelesen = b""
                while len(gelesen) < 100:
                    gelesen += spiel.stdout.read(100 - len(gelesen))
                spiel.stdout.close()
                self.assertEqual(spiel.wait(timeout=FRIST), status)


def endlos_fuettern(eingabe):
    try:
        while True:
            eingabe.write(b"50\n" * 1000)
    except (BrokenPipeError, ValueError, OSError):
        pass


if __name__ == "__main__":
    unittest.main(verbosity=2)
