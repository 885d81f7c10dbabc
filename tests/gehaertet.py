"""Checks built programs for the hardening that the build gives them: canaries in their own
functions, fortified calls of the C library where its checks are on, read-only relocations,
and in a dynamically linked program every symbol bound before it starts.

gehaertet.py OBJDUMP READELF BEFESTIGT PROGRAMM...; BEFESTIGT is 1 where _FORTIFY_SOURCE is on.
"""
import re
import subprocess
import sys

objdump, readelf, befestigt, programme = sys.argv[1], sys.argv[2], sys.argv[3] == "1", sys.argv[4:]
umgebung = {"LC_ALL": "C", "PATH": "/usr/bin:/bin"}
# The helper's functions and the game's; the C library's own, linked statically, prove nothing.
eigen = re.compile(r"einUndAusgabe::|^main$|^mogelPartie\(")
kanarie = re.compile(r"<__stack_chk_fail(_local)?(@plt)?>")
befestigtAufruf = re.compile(r"<(_+[a-z0-9_]+_chk)(@plt)?>")


def ausgabe(*befehl):
    return subprocess.run(befehl, capture_output=True, text=True, check=True, env=umgebung).stdout


fehler = []
befestigteAufrufe = set()
for programm in programme:
    kanarienIn = set()
    funktion = None
    for zeile in ausgabe(objdump, "-d", "-C", "--no-show-raw-insn", programm).splitlines():
        kopf = re.match(r"^[0-9a-f]+ <(.*)>:$", zeile)
        if kopf:
            funktion = kopf.group(1) if eigen.search(kopf.group(1)) else None
        elif funktion:
            if kanarie.search(zeile):
                kanarienIn.add(funktion)
            elif aufruf := befestigtAufruf.search(zeile):
                befestigteAufrufe.add(aufruf.group(1))
    if not kanarienIn:
        fehler.append(f"{programm}: no function of its own checks a canary (-fstack-protector-strong)")
    segmente = ausgabe(readelf, "-lW", programm)
    if not re.search(r"^\s*GNU_RELRO\s", segmente, re.M):
        fehler.append(f"{programm}: no read-only relocations (-z relro)")
    gebunden = re.search(r"\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b", ausgabe(readelf, "-dW", programm))
    if re.search(r"^\s*DYNAMIC\s", segmente, re.M) and not gebunden:
        fehler.append(f"{programm}: linked dynamically, but its symbols are bound lazily (-z now)")
    print(f"{programm}: canaries in {len(kanarienIn)} functions of its own")
if befestigt and not befestigteAufrufe:
    fehler.append("no function of their own calls a fortified function (_FORTIFY_SOURCE)")
print("fortified calls:", " ".join(sorted(befestigteAufrufe)) or "none")
if fehler:
    print("\n".join(fehler))
    sys.exit(1)
