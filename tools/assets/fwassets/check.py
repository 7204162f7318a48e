"""Checks assets/ against its index and the names the game asks for.

    tools/assets/check [--names FILE.md ...]

1. index.tsv is well formed: five tab-separated fields, a known kind,
   pixel sizes for pictures, unique names.
2. Every listed file exists and decodes: PNGs through cairo with the listed
   size, MP3s through lame's decoder with some sound in them, plists
   through the XML parser, fonts by their header.
3. Every quoted file name in the given documents (default: the Markdown
   files in the shared/ folder beside the repository), with its %d pattern
   expanded over the numbers the game uses, is in the index.
"""
import argparse
import glob
import os
import plistlib
import re
import struct
import subprocess
import sys
import tempfile

from . import paths

KINDS = {"picture", "sound", "particle", "font", "data"}
# Files the game writes itself, not assets it reads.
WRITTEN_BY_GAME = {"SantaPhoto.png"}
NAME_RE = re.compile(r'"([^"\n]+?\.(?:png|mp3|plist|ttf|otf))"')


def read_index(path):
    rows, errors, seen = [], [], set()
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 5:
                errors.append("index line %d: %d fields, not 5" % (n, len(fields)))
                continue
            name, kind, w, h, rel = fields
            if kind not in KINDS:
                errors.append("index line %d: unknown kind %r" % (n, kind))
            if kind == "picture" and not (w.isdigit() and h.isdigit()):
                errors.append("index line %d: picture %s without a pixel size" % (n, name))
            if kind != "picture" and (w, h) != ("-", "-"):
                errors.append("index line %d: %s has a size but is not a picture" % (n, name))
            if name in seen:
                errors.append("index line %d: %s listed twice" % (n, name))
            seen.add(name)
            rows.append((name, kind, w, h, rel))
    return rows, errors


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_picture(path, w, h):
    import cairo
    size = png_size(path)
    if size is None:
        return "not a PNG"
    if size != (int(w), int(h)):
        return "is %dx%d, index says %sx%s" % (size[0], size[1], w, h)
    try:
        img = cairo.ImageSurface.create_from_png(path)
    except Exception as e:       # cairo raises its own error type for broken files
        return "does not decode: %s" % e
    if (img.get_width(), img.get_height()) != size:
        return "decodes to another size"
    return None


def check_sound(path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as tmp:
        r = subprocess.run(["lame", "--quiet", "--decode", path, tmp.name], capture_output=True)
        if r.returncode != 0:
            return "does not decode as MP3"
        data = open(tmp.name, "rb").read()
    pcm = data[44:]
    if len(pcm) < 2000:
        return "is too short"
    samples = struct.unpack("<%dh" % (len(pcm) // 2), pcm[:len(pcm) // 2 * 2])
    if max(abs(s) for s in samples) < 1000:
        return "is silent"
    return None


def check_plist(path, name, index_names):
    try:
        with open(path, "rb") as f:
            value = plistlib.load(f)
    except Exception as e:       # plistlib reports bad XML with several error types
        return "does not parse: %s" % e
    if not isinstance(value, dict):
        return "root is not a dictionary"
    if name == "Story.plist":
        for i in range(1, 6):
            story = value.get("Story%d" % i)
            if not isinstance(story, dict) or not story.get("Title") or not story.get("Page1"):
                return "Story%d lacks a title or a first page" % i
            pages = 5 if i in (1, 5) else 3
            if not all(story.get("Page%d" % p) for p in range(1, pages + 1)):
                return "Story%d has fewer than %d pages" % (i, pages)
    elif "textureFileName" in value:
        if value["textureFileName"] not in index_names:
            return "texture %s is not in the index" % value["textureFileName"]
        if not isinstance(value.get("duration"), (int, float)):
            return "has no duration"
    else:
        return "is neither a story file nor a particle definition"
    return None


def check_font(path):
    with open(path, "rb") as f:
        magic = f.read(4)
    if magic not in (b"OTTO", b"\x00\x01\x00\x00", b"true"):
        return "is not a TrueType/OpenType font"
    return None


def wanted_names(docs):
    """Quoted asset names in the documents, with %d expanded."""
    from .registry import load_all, PATTERNS
    load_all()
    names, unknown = set(), set()
    for doc in docs:
        text = open(doc, encoding="utf-8").read()
        for name in NAME_RE.findall(text):
            if name in WRITTEN_BY_GAME:
                continue
            if "%d" in name:
                if name not in PATTERNS:
                    unknown.add(name)
                    continue
                names.update(name % n for n in PATTERNS[name])
            else:
                names.add(name)
    return names, unknown


def check_languages(index_names):
    """Every language folder: each name with language versions there as a good file, and the
    table's own problems (missing keys, a title or page that would not fit)."""
    from . import languages
    rows, errors = [], ["language table: " + p for p in languages.problems()]
    names_path = os.path.join(languages.LANG_DIR, "names.tsv")
    if not os.path.isfile(names_path):
        return rows, errors + ["lang/names.tsv is missing: run tools/assets/generate --only lang"]
    names = [l.split("\t")[0] for l in open(names_path, encoding="utf-8") if l.strip() and not l.startswith("#")]
    for code in languages.other_codes():
        lang_rows, lang_errors = read_index(os.path.join(languages.LANG_DIR, code, "index.tsv"))
        errors += ["%s: %s" % (code, e) for e in lang_errors]
        own = {r[0]: r for r in lang_rows}
        for name in names:
            if name not in own:
                errors.append("%s: no version of %s" % (code, name))
                continue
            _, kind, w, h, rel = own[name]
            rows.append(own[name])
            path = os.path.join(paths.ASSETS, rel)
            if not os.path.isfile(path):
                errors.append("%s: %s: missing file %s" % (code, name, rel))
            elif kind == "picture":
                err = check_picture(path, w, h)
                if err:
                    errors.append("%s: %s: %s" % (code, name, err))
            elif kind == "sound" and check_sound(path):
                errors.append("%s: %s: %s" % (code, name, check_sound(path)))
    print("languages: %s, %d names each" % (", ".join(languages.other_codes()), len(names)))
    return rows, errors


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--names", nargs="*", help="documents whose quoted file names must all be in the index")
    args = ap.parse_args(argv)
    from . import deps
    if not deps.ensure():
        return 1
    index_path = os.path.join(paths.ASSETS, "index.tsv")
    rows, errors = read_index(index_path)
    index_names = {r[0] for r in rows}
    for name, kind, w, h, rel in rows:
        path = os.path.join(paths.ASSETS, rel)
        if not os.path.isfile(path):
            errors.append("%s: missing file %s" % (name, rel))
            continue
        if kind == "picture":
            err = check_picture(path, w, h)
        elif kind == "sound":
            err = check_sound(path)
        elif kind in ("particle", "data"):
            err = check_plist(path, name, index_names)
        else:
            err = check_font(path)
        if err:
            errors.append("%s (%s): %s" % (name, rel, err))
    lang_rows, lang_errors = check_languages(index_names)
    rows += lang_rows
    errors += lang_errors
    docs = args.names
    if docs is None:
        docs = sorted(glob.glob(os.path.join(paths.ROOT, "..", "shared", "*.md")))
    if docs:
        wanted, unknown = wanted_names(docs)
        for pattern in sorted(unknown):
            errors.append("pattern %s: no known numbers for it" % pattern)
        for name in sorted(wanted - index_names):
            errors.append("%s: asked for by the game, not in the index" % name)
        print("names: %d asked for in %s, all checked against the index" % (len(wanted), ", ".join(
            os.path.basename(d) for d in docs)))
    else:
        print("names: no documents found, only the index was checked")
    for e in errors:
        print("FAIL " + e)
    print("%d passed, %d failed" % (len(rows) + (1 if docs else 0) - len(errors), len(errors)))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
