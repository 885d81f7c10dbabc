"""The game's texts and the transcript of a game, for the tests that run the built program."""

import os
import sys

AUFFORDERUNG = "{}. Versuch: Zahl raten: "
TIEF, HOCH = b"zu tief\n", b"zu hoch\n"
TIEF_BEKANNT, HOCH_BEKANNT = b"zu tief, sollte bekannt sein\n", b"zu hoch, sollte bekannt sein\n"
GETROFFEN = b"Bravo, getroffen"
HINWEIS = (
    b"\nDamit sich dieses Fenster nicht sofort schliesst"
    b"\nmuss anders als bei Ihrem Java-Programm die "
    b"\n<Return>-Taste zum Beenden und Schliessen des Fensters"
    b"\ngedrueckt werden.\n"
)


def aufforderung(anzahl: int) -> bytes:
    return AUFFORDERUNG.format(anzahl).encode()


def mitschrift(antworten: list[bytes], gewonnen: bool) -> bytes:
    """What the game writes for these answers: the notice after a win, else the line feed
    at the prompt where input ended."""
    text = b"".join(aufforderung(i + 1) + antwort for i, antwort in enumerate(antworten))
    if gewonnen:
        return text + aufforderung(len(antworten) + 1) + GETROFFEN + HINWEIS
    return text + aufforderung(len(antworten) + 1) + b"\n"


def programm() -> list[str]:
    """The command that starts the game, after "--" (a runner or an emulator may come first);
    what stands before it is left for unittest, such as -k to pick tests."""
    if "--" not in sys.argv[1:-1]:
        sys.exit(f"usage: {os.path.basename(sys.argv[0])} [UNITTEST OPTION ...] -- PROGRAM [ARG ...]")
    trenner = sys.argv.index("--")
    befehl = sys.argv[trenner + 1:]
    del sys.argv[trenner:]
    return befehl
