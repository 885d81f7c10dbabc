"""Every relative link of README.md and docs/ names a file of the tree, and its #anchor a heading there."""
import pathlib, re, sys
wurzel = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
anker = lambda d: {re.sub(r"[^\w\- ]", "", z.lstrip("#").strip().lower()).replace(" ", "-") for z in d.read_text(encoding="utf-8").splitlines() if z.startswith("#")}
fehler = [f"{s}: {v}" for s in [wurzel / "README.md", *sorted((wurzel / "docs").glob("*.md"))] for v in re.findall(r"\]\(([^)\s]+)\)", s.read_text(encoding="utf-8")) if not re.match(r"\w+:", v) for d in [(s.parent / v.split("#")[0]).resolve() if v.split("#")[0] else s] if not d.exists() or ("#" in v and d.is_file() and v.split("#")[1] not in anker(d))]
print("\n".join(fehler) or "every link resolves"); sys.exit(1 if fehler else 0)
