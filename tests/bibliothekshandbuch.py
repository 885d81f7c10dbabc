# The console helper's manual pages as installed: every page lints clean under mandoc and groff,
# every function of the header has a page that declares it as the header does, and every example
# compiles against the installed helper and writes what its page shows.
# bibliothekshandbuch.py ROOT HEADER PAGES: ROOT the helper installed there, PAGES the folder of
# the pages as the build writes them.
import os, pathlib, re, shlex, shutil, subprocess, sys, tempfile

wurzel, kopf, seiten = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sorted(map(str, pathlib.Path(sys.argv[3]).glob("*.3")))
man3 = wurzel / "share/man/man3"
kopftext = " ".join(kopf.read_text().split())
fehler = []

werkzeuge = {"g++": "g++", "mandoc": "mandoc", "groff": "groff-base", "man": "man-db", "mandb": "man-db", "pkg-config": "pkg-config"}
fehlen = [f"{programm} (Debian: apt-get install {paket})" for programm, paket in werkzeuge.items() if not shutil.which(programm)]
if fehlen:
    sys.exit("not installed, so the pages go unchecked: " + ", ".join(fehlen))

befund = subprocess.run(["mandoc", "-T", "lint", "-W", "warning", *seiten], capture_output=True, text=True)
befund = befund.stdout + befund.stderr
lauf = subprocess.run(["groff", "-man", "-ww", "-z", *seiten], capture_output=True, text=True)
befund += lauf.stdout + lauf.stderr
if befund:
    sys.exit(befund)
print(f"mandoc and groff: nothing to say on {len(seiten)} pages")

def klartext(zeile):
    for roff, text in (("\\fB", ""), ("\\fP", ""), ("\\fI", ""), ("\\e", "\\"), ("\\-", "-"),
                       ("\\(aq", "'"), ("\\(dq", '"'), ("\\ ", " "), ("\\&", ""),
                       ("\\(:u", "\u00fc"), ("\\(ss", "\u00df")):
        zeile = zeile.replace(roff, text)
    return zeile

def abschnitte(text):
    teile, name = {}, None
    for zeile in text.splitlines():
        if zeile.startswith(".SH "):
            name = zeile[4:].strip('"')
            teile[name] = []
        elif name:
            teile[name].append(zeile)
    return teile

def beispiele(zeilen):
    bloecke, block = [], None
    for zeile in zeilen:
        if zeile == ".EX":
            block = []
        elif zeile == ".EE":
            bloecke.append(block)
            block = None
        elif block is not None:
            block.append(klartext(zeile))
    return bloecke

# Every function the header declares, constructors aside, has a page of its own name.
namen = set(re.findall(r"^\s*(?:\[\[nodiscard\]\]\s+)?(?:(?:static|constexpr)\s+)*(?!return\b)[\w:<>]+\s+([A-Z]\w*)\(",
                       kopf.read_text(), re.M)) - {"EinUndAusgabe"}
for name in sorted(namen):
    if not (man3 / f"{name}.3.gz").exists():
        fehler.append(f"{name}: no page in {man3}")

for seite in seiten:
    text = pathlib.Path(seite).read_text()
    name = pathlib.Path(seite).stem
    teile = abschnitte(text)
    for noetig in ("NAME", "SYNOPSIS", "DESCRIPTION", "RETURN VALUE", "ATTRIBUTES", "EXAMPLES", "SEE ALSO"):
        if noetig not in teile:
            fehler.append(f"{name}: no section {noetig}")
    # Each name a page lists leads to it; each declaration is the header's own.
    for anderer in teile["NAME"][0].split(" \\- ")[0].split(", "):
        ziel = man3 / f"{anderer}.3.gz"
        if not ziel.exists() or ziel.resolve().name != f"{name}.3.gz":
            fehler.append(f"{name}: {ziel} does not lead to this page")
    for zeile in teile["SYNOPSIS"]:
        if not zeile.startswith((".B ", ".BI ")):
            continue
        makro, argumente = zeile.split(" ", 1)
        woerter = shlex.split(klartext(argumente))
        deklaration = (" " if makro == ".B" else "").join(woerter).strip()
        if deklaration.endswith(";") and "(" in deklaration:
            if not re.search(re.escape(deklaration[:-1]) + r"\s*(\{|;|EINUNDAUSGABE_)", kopftext):
                fehler.append(f"{name}: the header does not declare {deklaration}")
    # The first example is a program; the commands of the next one, run beside it, write
    # what stands under them.
    bloecke = beispiele(teile["EXAMPLES"])
    with tempfile.TemporaryDirectory() as ordner:
        programm = os.path.join(ordner, "gruss.cpp")
        pathlib.Path(programm).write_text("\n".join(bloecke[0]) + "\n", encoding="utf-8")
        umgebung = dict(os.environ, PKG_CONFIG_PATH=str(next(wurzel.glob("lib*/**/pkgconfig"))))
        # pkg-config escapes the path's spaces and each byte of a letter beyond ASCII, as a shell reads them.
        flaggen = shlex.split(os.fsdecode(subprocess.run(["pkg-config", "--cflags", "--libs", "einUndAusgabe"],
                                                         env=umgebung, capture_output=True, check=True).stdout))
        uebersetzt = subprocess.run(["g++", "-std=c++20", "-Wall", "-Wextra", "-Werror", "-o",
                                     os.path.join(ordner, "a.out"), programm, *flaggen],
                                    capture_output=True, text=True)
        if uebersetzt.returncode != 0:
            fehler.append(f"{name}: its example does not compile:\n{uebersetzt.stderr}")
            continue
        for block in bloecke[1:]:
            befehl, erwartet = None, []
            for zeile in block + ["$ "]:
                if zeile.startswith("$ "):
                    if befehl and befehl.strip():
                        lauf = subprocess.run(["bash", "-c", befehl], cwd=ordner, env=umgebung,
                                              capture_output=True, encoding="utf-8")
                        if lauf.stdout != "".join(z + "\n" for z in erwartet):
                            fehler.append(f"{name}: {befehl} wrote {lauf.stdout!r}, the page shows {erwartet!r}")
                    befehl, erwartet = zeile[2:], []
                elif befehl is not None:
                    erwartet.append(zeile)

# man itself finds and renders every name from the installed tree; in a locale every Debian has,
# since it warns on stderr of one it cannot set.
manUmgebung = {k: v for k, v in os.environ.items() if k != "LANGUAGE"} | {"MANWIDTH": "80", "LC_ALL": "C.UTF-8"}
for eintrag in sorted(man3.iterdir()):
    gerendert = subprocess.run(["man", "-l", "-P", "cat", str(eintrag)], capture_output=True, text=True,
                               env=manUmgebung)
    if gerendert.returncode != 0 or "SYNOPSIS" not in gerendert.stdout or gerendert.stderr:
        fehler.append(f"{eintrag.name}: man -l does not render it: {gerendert.stderr}")

# man -k einUndAusgabe finds every name, once mandb has indexed the tree, as after an install;
# indexed in a copy, so that the installed tree keeps only what the package holds.
with tempfile.TemporaryDirectory() as kopie:
    mandir = pathlib.Path(kopie) / "man"
    shutil.copytree(man3.parent, mandir, symlinks=True)
    subprocess.run(["mandb", "-q", str(mandir)], check=True, capture_output=True)
    gefunden = subprocess.run(["man", "-k", "einUndAusgabe"], capture_output=True, text=True,
                              env=dict(os.environ, MANPATH=str(mandir))).stdout
gefunden = {zeile.split(" (")[0] for zeile in gefunden.splitlines()}
for eintrag in sorted(man3.iterdir()):
    if eintrag.name.removesuffix(".3.gz") not in gefunden:
        fehler.append(f"{eintrag.name}: man -k einUndAusgabe does not find it")

if fehler:
    print("\n".join(fehler))
    sys.exit(1)
print(f"{len(namen)} functions, {len(seiten)} pages, {len(list(man3.iterdir()))} names: each declared as the header does, every example as shown, all found by man -k")
