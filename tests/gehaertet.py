"""Checks the build for its hardening. The compiled code, the helper's archive and the game's
objects, calls the C library's canary check in each, and where _FORTIFY_SOURCE is on, a
fortified function of the C library (the game itself calls none that the compiler can check).
Every program has read-only relocations, and one linked dynamically has every symbol bound
before it starts. The objects, not the programs, show the first two: a static program holds
the C library's own canary checks, and only objects name the functions they call on every
machine.

gehaertet.py READELF BEFESTIGT OBJEKTE PROGRAMM...; BEFESTIGT is 1 where _FORTIFY_SOURCE is on,
OBJEKTE a list of archives and object files split by semicolons, as CMake gives it.
"""
import re
import subprocess
import sys

readelf, befestigt, objekte, programme = sys.argv[1], sys.argv[2] == "1", sys.argv[3].split(";"), sys.argv[4:]


def ausgabe(*argumente):
    return subprocess.run([readelf, "-W", *argumente], capture_output=True, text=True, check=True,
                          env={"LC_ALL": "C"}).stdout


fehler = []
befestigteAufrufe = set()
for objekt in objekte:
    # The functions it calls in the C library, less their symbol versions.
    geholt = set(re.findall(r"\sUND\s+([^@\s]+)", ausgabe("-s", objekt)))
    if not geholt & {"__stack_chk_fail", "__stack_chk_fail_local"}:
        fehler.append(f"{objekt}: checks no canary (-fstack-protector-strong)")
    befestigteAufrufe |= {name for name in geholt if re.fullmatch(r"__\w+_chk", name)} - {"__stack_chk_fail"}
if befestigt and not befestigteAufrufe:
    fehler.append("no object calls a fortified function of the C library (_FORTIFY_SOURCE)")
print("fortified calls:", " ".join(sorted(befestigteAufrufe)) or "none")

for programm in programme:
    segmente = ausgabe("-l", programm)
    if not re.search(r"^\s*GNU_RELRO\s", segmente, re.M):
        fehler.append(f"{programm}: no read-only relocations (-z relro)")
    if not re.search(r"^\s*DYNAMIC\s", segmente, re.M):
        print(f"{programm}: linked statically")
    elif re.search(r"\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b", ausgabe("-d", programm)):
        print(f"{programm}: linked dynamically, every symbol bound at its start")
    else:
        fehler.append(f"{programm}: its symbols are bound lazily (-z now)")
if fehler:
    print("\n".join(fehler))
    sys.exit(1)
