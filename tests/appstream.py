# The game's AppStream metainfo as software centres read it: the file alone, and the installed
# tree around it (its desktop entry, icon and program), with every pedantic note on.
# appstream.py ROOT: ROOT the game installed there.
import os, pathlib, re, shutil, subprocess, sys

wurzel = pathlib.Path(sys.argv[1])
if not shutil.which("appstreamcli"):
    sys.exit("appstreamcli is not installed (Debian: apt-get install appstream), so the metainfo goes unchecked")
metainfo = list(wurzel.glob("share/metainfo/*.metainfo.xml"))
if len(metainfo) != 1:
    sys.exit(f"not one metainfo file in {wurzel}/share/metainfo: {metainfo}")

# The one note allowed: the id is the reverse of the maintainers' domain, whose top level,
# .example, is reserved and so missing from AppStream's list of top-level domains.
# validate-tree heads its notes with the file's name.
erlaubt = re.compile(r" *(I: [^ ]+ cid-maybe-not-rdns example\..*|[^ ]+\.metainfo\.xml|✔ Validation was successful.*|)")
# appstreamcli words its verdict by the locale, and LANGUAGE outranks a UTF-8 one: both pinned,
# to a locale that every Debian has.
umgebung = {k: v for k, v in os.environ.items() if k != "LANGUAGE"} | {"LC_ALL": "C.UTF-8"}
for art, ziel in (("validate", metainfo[0]), ("validate-tree", wurzel)):
    lauf = subprocess.run(["appstreamcli", art, "--pedantic", "--no-net", str(ziel)], env=umgebung,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, encoding="utf-8")
    rest = [zeile for zeile in lauf.stdout.splitlines() if not erlaubt.fullmatch(zeile)]
    if lauf.returncode != 0 or rest:
        sys.exit(lauf.stdout)
print(f"appstreamcli: nothing to say on {metainfo[0].name}, alone and installed")
