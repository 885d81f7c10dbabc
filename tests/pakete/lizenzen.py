# The licence that a package names for its program, as its tools read it: the Debian copyright's
# paragraph for the program's path (python3-debian), the RPM's License, the Arch package's
# license. A program linked statically holds the C library, libstdc++ and libgcc: its licence
# names theirs beside the game's own; one linked dynamically holds only the game's code.
# lizenzen.py PACKAGE PROGRAM: PACKAGE a .deb, .rpm or .pkg.tar.* (a glob pattern that matches
# one), PROGRAM the program's path in it, as usr/games/mogelPartie.
import glob, io, re, struct, subprocess, sys, tarfile

gefunden = glob.glob(sys.argv[1])
if len(gefunden) != 1:
    sys.exit(f"not one package {sys.argv[1]}, but {len(gefunden)}: packed yet?")
paket, programm = gefunden[0], sys.argv[2]


def ausgabe(*befehl):
    return subprocess.run(befehl, check=True, stdout=subprocess.PIPE).stdout


def statisch(elf):
    """Whether the program has no interpreter, the dynamic linker, named in its program headers."""
    if elf[:4] != b"\x7fELF":
        sys.exit(f"{programm} is no ELF program")
    breit, ordnung = elf[4] == 2, "<" if elf[5] == 1 else ">"
    (phoff,) = struct.unpack_from(ordnung + ("Q" if breit else "I"), elf, 32 if breit else 28)
    phentsize, phnum = struct.unpack_from(ordnung + "HH", elf, 54 if breit else 42)
    return all(struct.unpack_from(ordnung + "I", elf, phoff + i * phentsize)[0] != 3 for i in range(phnum))  # PT_INTERP


# Each package's dialect: Debian's short names, joined by "and"; SPDX, by AND.
if paket.endswith(".deb"):
    try:
        from debian.copyright import Copyright
    except ImportError:
        sys.exit("python3-debian is not installed (Debian: apt-get install python3-debian), so the copyright goes unchecked")
    with tarfile.open(fileobj=io.BytesIO(ausgabe("dpkg-deb", "--fsys-tarfile", paket))) as archiv:
        elf = archiv.extractfile("./" + programm).read()
        (datei,) = [n for n in archiv.getnames() if re.fullmatch(r"\./usr/share/doc/[^/]+/copyright", n)]
        copyright = Copyright(io.StringIO(archiv.extractfile(datei).read().decode("utf-8")))
    absatz = copyright.find_files_paragraph(programm)
    lizenz = absatz.license.synopsis if absatz else "(none)"
    und = " and "
    eigene, eingebaut = ["Expat"], ["LGPL-2.1+", "GPL-3+ with GCC-Runtime-3.1 exception"]
else:
    if paket.endswith(".rpm"):
        lizenz = ausgabe("rpm", "-qp", "--queryformat", "%{LICENSE}", paket).decode("utf-8")
    else:
        pkginfo = ausgabe("bsdtar", "-xOf", paket, ".PKGINFO").decode("utf-8")
        lizenz = " AND ".join(re.findall(r"^license = (.*)$", pkginfo, re.MULTILINE))
    elf = ausgabe("bsdtar", "-xOf", paket, programm)
    und = " AND "
    eigene, eingebaut = ["MIT"], ["LGPL-2.1-or-later", "GPL-3.0-or-later WITH GCC-exception-3.1"]

erwartet, art = (eigene + eingebaut, "statically") if statisch(elf) else (eigene, "dynamically")
if sorted(lizenz.split(und)) != sorted(erwartet):
    sys.exit(f"{paket}: {programm}, linked {art}, is under {lizenz!r}, not {und.join(erwartet)!r}")
print(f"{paket}: {programm}, linked {art}, is under {lizenz}")
