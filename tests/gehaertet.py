"""Checks built programs for the hardening that the build gives them: read-only relocations in
every program; in a dynamically linked one also every symbol bound before it starts, and the C
library's canary check called. Where _FORTIFY_SOURCE is on, one of them at least calls the
C library's fortified functions (the game itself calls none that the compiler can check). A
statically linked program holds the C library's own canary checks, so it proves nothing there;
at least one program must be linked dynamically.

gehaertet.py READELF BEFESTIGT PROGRAMM...; BEFESTIGT is 1 where _FORTIFY_SOURCE is on.
"""
import re
import subprocess
import sys

readelf, befestigt, programme = sys.argv[1], sys.argv[2] == "1", sys.argv[3:]


def ausgabe(*argumente):
    return subprocess.run([readelf, "-W", *argumente], capture_output=True, text=True, check=True,
                          env={"LC_ALL": "C"}).stdout


fehler = []
dynamische = 0
befestigteAufrufe = set()
for programm in programme:
    segmente = ausgabe("-l", programm)
    if not re.search(r"^\s*GNU_RELRO\s", segmente, re.M):
        fehler.append(f"{programm}: no read-only relocations (-z relro)")
    if not re.search(r"^\s*DYNAMIC\s", segmente, re.M):
        print(f"{programm}: linked statically")
        continue
    dynamische += 1
    if not re.search(r"\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b", ausgabe("-d", programm)):
        fehler.append(f"{programm}: its symbols are bound lazily (-z now)")
    # What the program takes from shared libraries, less their symbol versions.
    geholt = set(re.findall(r"\sUND\s+([^@\s]+)", ausgabe("--dyn-syms", programm)))
    if "__stack_chk_fail" not in geholt:
        fehler.append(f"{programm}: checks no canary (-fstack-protector-strong)")
    eigene = sorted(name for name in geholt - {"__stack_chk_fail"} if re.fullmatch(r"__\w+_chk", name))
    befestigteAufrufe.update(eigene)
    print(f"{programm}: linked dynamically; fortified calls:", " ".join(eigene) or "none")
if dynamische == 0:
    fehler.append("no program linked dynamically, which alone shows canaries and fortified calls")
elif befestigt and not befestigteAufrufe:
    fehler.append("no program calls a fortified function of the C library (_FORTIFY_SOURCE)")
if fehler:
    print("\n".join(fehler))
    sys.exit(1)
