#!/usr/bin/env python3
"""The helper's console program in wine's console window, as a German Windows user meets it:
code page 850, keys typed by xdotool. What the window shows and the bytes of every line read
come back in the program's log. It runs itself on a virtual X display of its own (xvfb-run -a),
and has a wine prefix of its own, linked from a template next to the program, so that runs
may go side by side."""

import fcntl
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

# Nothing a test runs writes into the source tree, not even the compiled spielablauf.
sys.dont_write_bytecode = True
from spielablauf import programm

# The same script, run again by itself on the display that xvfb-run made.
AUF_ANZEIGE = sys.argv[1:2] == ["--auf-anzeige"]
del sys.argv[1:1 + AUF_ANZEIGE]
ARGUMENTE = sys.argv[1:]
WINE, EXE = programm()
GESCHEITERT = 3  # the tests ran and failed; any other status but 0 is xvfb-run's or the display's
FRIST = 120  # seconds for any one step; a hang fails instead of stalling the suite
FENSTERFRIST = 30  # seconds for the console window to show
DEUTSCH = "de_DE.UTF-8"  # wine gives its console the code page of the locale, here 850

# Texts the program writes, whole and byte by byte; the window must show what Python reads
# from them, a broken sequence as one U+FFFD as far as it went.
TEXTE = [
    "Grüße! Wie heißt du? ".encode(),
    "€ und \U0001F600".encode(),
    b"a\xffb",
    b"\xe2\x82x",
    b"\xf0\x9f\x98!",
    b"\xc0\xaf \xe0\x80\x80 \xed\xa0\x80 \xf4\x90\x80\x80 \xc3",
]


def umgebung(prefix: str, anzeige: bool = True) -> dict:
    env = {k: v for k, v in os.environ.items() if not k.startswith(("LC_", "LANG", "WINE"))}
    env.update(WINEPREFIX=prefix, WINEDEBUG="-all", LC_ALL=DEUTSCH, LANG=DEUTSCH,
               # no menu entries, and no offer to fetch .NET or a browser engine
               WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d")
    if not anzeige:
        env.pop("DISPLAY", None)
    return env


def vorlage() -> str:
    """The template prefix, made once: the first of several runs makes it, the others wait."""
    pfad = os.path.join(os.path.dirname(os.path.abspath(EXE)), "wineKonsole")
    with open(pfad + ".sperre", "w", encoding="ascii") as sperre:
        fcntl.flock(sperre, fcntl.LOCK_EX)
        if not os.path.exists(os.path.join(pfad, "fertig")):
            shutil.rmtree(pfad, ignore_errors=True)
            env = umgebung(pfad, anzeige=False)
            subprocess.run([WINE, "wineboot", "-i"], env=env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600, check=True)
            # The server writes the registry out as it ends.
            subprocess.run(["wineserver", "-w"], env=env, timeout=FRIST, check=True)
            open(os.path.join(pfad, "fertig"), "w", encoding="ascii").close()
    return pfad


def xdotool(*argumente: str) -> str:
    # xdotool reads the keys it types in the locale's encoding: UTF-8, whatever the caller's.
    env = {k: v for k, v in os.environ.items() if not k.startswith(("LC_", "LANG"))}
    lauf = subprocess.run(["xdotool", *argumente], capture_output=True, text=True, timeout=FRIST,
                          env=dict(env, LC_ALL="C.UTF-8"), check=False)
    if lauf.returncode != 0:
        raise AssertionError(f"xdotool {' '.join(argumente)}: {lauf.returncode} {lauf.stderr}")
    return lauf.stdout


def tastatur():
    """The German letters where a German keyboard has them, so that xdotool never remaps a
    key while wine still reads the one before. Only while a client holds the display: the
    server forgets the keyboard when its last client goes."""
    for belegung in ["keycode 34 = udiaeresis Udiaeresis", "keycode 20 = ssharp question",
                     "keycode 26 = e E EuroSign"]:
        subprocess.run(["xmodmap", "-e", belegung], check=True)


def lesen(protokoll: str) -> list:
    eintraege = []
    with open(protokoll, "rb") as datei:
        for zeile in datei.read().decode("ascii").splitlines():
            art, hex_, rest = zeile.split(" ", 2)
            inhalt = bytes.fromhex(hex_)
            if art in ("ganz", "einzeln", "echo"):
                inhalt = inhalt.decode("utf-16-be", "surrogatepass")
            eintraege.append((art, inhalt, rest))
    return eintraege


def kurz(zeile: bytes):
    """A long line by its length and a digest, so that a failure shows in a few lines."""
    return zeile if len(zeile) <= 40 else (len(zeile), hashlib.sha256(zeile).hexdigest()[:16])


def einmalWiederholt(test):
    """Keys typed by xdotool into wine's window under heavy load now and then arrive without
    their modifier (AltGr+E as "e"): a failure is tried once more, after it is shown. A fault of
    the helper's fails both times."""
    def wiederholt(self):
        try:
            test(self)
        except AssertionError as erster:
            print(f"{test.__name__} failed once, tried again: {erster}", file=sys.stderr)
            test(self)
    return wiederholt


class Konsolenfenster(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ordner = tempfile.mkdtemp(dir=os.path.dirname(vorlage()), prefix="lauf.")
        cls.prefix = os.path.join(cls.ordner, "wine")
        subprocess.run(["cp", "-al", vorlage(), cls.prefix], check=True)
        cls.env = umgebung(cls.prefix)

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["wineserver", "-k"], env=cls.env, check=False)
        shutil.rmtree(cls.ordner)

    def warten_auf(self, protokoll: str, marke: bytes):
        frist = time.monotonic() + FRIST
        gesehen = b""
        while True:
            if os.path.exists(protokoll):
                with open(protokoll, "rb") as datei:
                    gesehen = datei.read()
                if marke in gesehen.splitlines():
                    return
            self.assertGreater(frist, time.monotonic(), f"no {marke!r} in the log: {gesehen[-300:]!r}")
            time.sleep(0.05)

    @staticmethod
    def fenster():
        """The console window, or None when wine has shown none in time: under load, a console
        of wine's now and then starts without a window, its program running all the same."""
        frist = time.monotonic() + FENSTERFRIST
        while time.monotonic() < frist:
            gefunden = subprocess.run(["xdotool", "search", "--name", "konsolenfenster"],
                                      capture_output=True, text=True, check=False).stdout.split()
            if gefunden:
                return gefunden[0]
            time.sleep(0.1)
        return None

    def im_fenster(self, name: str, argumente: list, tasten: list) -> list:
        """Runs the program in a console window of its own, types `tasten` (text, or keys
        after "+") once it waits for input, and gives its log."""
        protokoll = os.path.join(self.ordner, name)
        programm_ = "Z:" + os.path.abspath(EXE).replace("/", "\\")
        for _ in range(3):
            if os.path.exists(protokoll):
                os.remove(protokoll)  # that of a try without a window
            with subprocess.Popen([WINE, "wineconsole", programm_, name, *argumente], cwd=self.ordner,
                                  env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL) as konsole:
                try:
                    self.warten_auf(protokoll, b"bereit  ")
                    fenster = self.fenster()
                    if fenster is None:
                        print("no console window shown, once more", file=sys.stderr)
                        subprocess.run(["wineserver", "-k"], env=self.env, check=False)
                        continue
                    tastatur()
                    xdotool("windowfocus", "--sync", fenster)
                    for taste in tasten:
                        if taste.startswith("+"):
                            xdotool("key", taste[1:])
                        else:
                            xdotool("type", taste)
                    self.warten_auf(protokoll, b"fertig  ")
                    konsole.wait(timeout=FRIST)
                    return lesen(protokoll)
                except BaseException:
                    # No window of this run may stay for the next to type into.
                    subprocess.run(["wineserver", "-k"], env=self.env, check=False)
                    raise
                finally:
                    konsole.kill()
        return self.fail("no console window in three tries")

    def pruefen_zeilen(self, eintraege: list, erwartet: list):
        zeilen = [(kurz(inhalt), rest) for art, inhalt, rest in eintraege if art == "zeile"]
        self.assertEqual(zeilen, [(kurz(z), "") for z in erwartet] + [(b"", "beendet")])
        echos = [inhalt for art, inhalt, _ in eintraege if art == "echo"]
        self.assertEqual(echos, [z.decode() for z in erwartet if len(z) <= 40])
        vorher_nachher = next(rest for art, _, rest in eintraege if art == "zustand").split()
        self.assertEqual(vorher_nachher[:2], ["850", "850"], "the console's code pages")
        self.assertEqual(vorher_nachher[:4], vorher_nachher[4:], "code pages and modes after")

    @einmalWiederholt
    def test_deutsch_geschrieben_und_getippt(self):
        with open(os.path.join(self.ordner, "texte"), "w", encoding="ascii") as texte:
            texte.write("".join(text.hex() + "\n" for text in TEXTE))
        eintraege = self.im_fenster("deutsch", ["texte", "lang"], [
            "Grüße", "+Return", "heißt €", "+Return", "Ende", "+ctrl+z", "rest", "+Return"])
        gezeigt = [(art, inhalt) for art, inhalt, _ in eintraege if art in ("ganz", "einzeln")]
        erwartet = [(art, text.decode("utf-8", "replace")) for text in TEXTE for art in ("ganz", "einzeln")]
        # The last text ends on the start of a character, which shows once it is whole.
        erwartet[-2:] = [(art, inhalt[:-1]) for art, inhalt in erwartet[-2:]]
        self.assertEqual(gezeigt, erwartet)
        # One write of the layer is at most 32,768 bytes of UTF-16, one unit for each "m".
        stueck = int(next(rest for art, _, rest in eintraege if art == "stueck"))
        self.assertTrue(0 < 2 * stueck <= 32768, stueck)
        # A read of one byte leaves the rest of its line for the next.
        self.assertIn(("stuecke", b"ab\r\n", "1"), eintraege)
        # Return gives a carriage return and a line feed; the carriage return counts.
        euro = "€".encode() * 21844 + b"xx"
        self.assertEqual(len(euro + b"\r"), 65535)
        self.pruefen_zeilen(eintraege, [euro, b"", ("x" + "\U0001F600" * 3000).encode(),
                                        "\ufffda\ufffd\ufffd\ufffd".encode(), "Grüße".encode(),
                                        "heißt €".encode(), b"Ende"])

    @einmalWiederholt
    def test_strg_z_am_zeilenanfang(self):
        eintraege = self.im_fenster("strgZ", [], ["Hallo", "+Return", "+ctrl+z", "+Return"])
        self.pruefen_zeilen(eintraege, [b"Hallo"])

    def test_rohre_und_dateien_unveraendert(self):
        """Without a console, every byte passes as it is: code page 850, Ctrl-Z, broken UTF-8."""
        eingabe = b"Gr\x81\xe1e\n\x1a\nabc\x1adef\n\xc3\n\xbc\xff\n" + "Grüße €\n".encode()
        with open(os.path.join(self.ordner, "eingabe"), "w+b") as datei, \
                open(os.path.join(self.ordner, "ausgabe"), "w+b") as ausgabe:
            datei.write(eingabe)
            datei.seek(0)
            subprocess.run([WINE, EXE], stdin=datei, stdout=ausgabe, env=self.env, timeout=FRIST, check=True)
            ausgabe.seek(0)
            self.assertEqual(ausgabe.read(), eingabe)
        lauf = subprocess.run([WINE, EXE], input=eingabe, capture_output=True, env=self.env,
                              timeout=FRIST, check=True)
        self.assertEqual(lauf.stdout, eingabe)


def auf_eigener_anzeige() -> int:
    """xvfb-run -a may give two runs that start at once the same display number, and one of
    them a server it cannot open, or fail before it runs anything; then it is tried again."""
    for _ in range(5):
        lauf = subprocess.run(["xvfb-run", "-a", sys.executable, __file__, "--auf-anzeige", *ARGUMENTE],
                              check=False)
        if lauf.returncode in (0, GESCHEITERT):
            return lauf.returncode
        print(f"xvfb-run: exit status {lauf.returncode}, once more", file=sys.stderr)
    return 1


if __name__ == "__main__":
    if not AUF_ANZEIGE:
        sys.exit(auf_eigener_anzeige())
    probe = subprocess.run(["xdotool", "getmouselocation"], capture_output=True, text=True, check=False)
    if probe.returncode:
        sys.exit(f"display {os.environ.get('DISPLAY')}: {probe.stderr.strip()}")
    sys.exit(0 if unittest.main(verbosity=2, exit=False).result.wasSuccessful() else GESCHEITERT)
