"""Every language but English, as a folder that overlays the English assets:

    assets/lang/languages.tsv       code, own name, espeak-ng voice (English first)
    assets/lang/names.tsv           every name that has a version per language
    assets/lang/<code>/index.tsv    that language's files, as assets/index.tsv
    assets/lang/<code>/{sounds,pictures,data}/
    and the translations in dist/'s desktop entry and AppStream metadata

Only this folder is written: the English files stay as they are."""
import multiprocessing
import os
import re
import shutil
import tempfile

import cairo

from . import draw, paths, stories, translations as tr

LANG_DIR = os.path.join(paths.ASSETS, "lang")
TEXTS = "Texts.plist"
SANTA = "santa-ho-ho-ho.mp3"

# Pictures in a language whose letters the title font lacks (Cherry Bomb has
# Latin with Polish, no Cyrillic) are drawn in this one instead.  In the game
# itself the engine's fallback fonts draw such letters, at the game font's size.
STAND_IN_TITLE_FONT = {"ru": "Noto Sans"}
# The book's page holds as many lines as the English pages use.
PAGE_LINES = 4


def other_codes():
    return [c for c in tr.codes() if c != "en"]


def picture_fonts(code):
    """cairo font substitutions for a language's pictures."""
    return {draw.TITLE_FONT: STAND_IN_TITLE_FONT[code]} if code in STAND_IN_TITLE_FONT else {}


def _words_of(name):
    from .registry import load_all
    pic = load_all()[name]
    draw.WORDS_SEEN = set()
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, pic.w, pic.h)
    pic.fn(cairo.Context(surf), pic.w, pic.h, *pic.args)
    seen, draw.WORDS_SEEN = draw.WORDS_SEEN, None
    return name, sorted(s for s in seen if re.search(r"[A-Za-z]", s) and s not in tr.KEEP)


def pictures_with_words(jobs):
    """name -> the English words it draws, for every picture that draws any."""
    from .registry import load_all
    names = list(load_all())
    with multiprocessing.Pool(jobs) as pool:
        found = dict(pool.imap_unordered(_words_of, names, chunksize=16))
    return {n: w for n, w in sorted(found.items()) if w}


def _render(job):
    name, code, out = job
    from .registry import load_all
    from .render import render
    draw.WORDS = tr.TABLE[code]["pictures"]
    draw.FONT_FOR = picture_fonts(code)
    render(load_all()[name], out)
    return name


def wrap_page(text, code, width=stories.PAGE_MAX_WIDTH - 40):
    """Greedy line breaks at spaces, measured with the font the book shows that language in."""
    font = picture_fonts(code).get(draw.TITLE_FONT, draw.TITLE_FONT)
    lines = []
    for word in text.split(" "):
        if lines and draw.text_width(lines[-1] + " " + word, stories.PAGE_SIZE, font) <= width:
            lines[-1] += " " + word
        else:
            lines.append(word)
    return "\n".join(lines)


def story_plist(code):
    book = [(title, [wrap_page(p, code) for p in pages]) for title, pages in tr.TABLE[code]["stories"]]
    return stories.plist(book)


def texts_plist(code):
    from xml.sax.saxutils import escape
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', "<dict>"]
    for english in tr.ENGLISH_TEXTS:
        out.append("\t<key>%s</key>" % escape(english))
        out.append("\t<string>%s</string>" % escape(tr.TABLE[code]["texts"][english]))
    out += ["</dict>", "</plist>", ""]
    return "\n".join(out)


def _voice(job):
    from . import sounds as snd
    name, code, out_dir = job
    tmp = tempfile.mkdtemp(prefix="fwlang")
    try:
        voice = tr.voice_of(code)
        if name == SANTA:
            snd.make_ho_ho_ho(name, out_dir, tmp, voice.split("+")[0] + "+m3", tr.TABLE[code]["voice"]["santa-ho-ho-ho"])
        else:
            snd.make_voice(name, out_dir, tmp, voice, tr.TABLE[code]["voice"][name[:-4]])
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return name


def problems():
    """Keys a language lacks or has too many of, against English."""
    from . import sounds as snd
    found = []
    english_voice = {n[:-4] for n in snd.VOICE_LINES} | {"santa-ho-ho-ho"}
    for code in other_codes():
        block = tr.TABLE.get(code)
        if block is None:
            found.append("%s: no block in the table" % code)
            continue
        for part, want in (("voice", english_voice), ("texts", set(tr.ENGLISH_TEXTS))):
            have = set(block[part])
            found += ["%s: %s lacks %r" % (code, part, k) for k in sorted(want - have)]
            found += ["%s: %s has unknown %r" % (code, part, k) for k in sorted(have - want)]
        if [len(p) for _, p in block["stories"]] != [len(p) for _, p in stories.STORIES]:
            found.append("%s: stories differ in number or pages from the English ones" % code)
        for i, (title, pages) in enumerate(block["stories"], 1):
            font = picture_fonts(code).get(draw.TITLE_FONT, draw.TITLE_FONT)
            if draw.text_width(title, stories.TITLE_SIZE, font) > stories.TITLE_MAX_WIDTH:
                found.append("%s: Story%d title %r is too wide" % (code, i, title))
            for p, page in enumerate(pages, 1):
                if wrap_page(page, code).count("\n") + 1 > PAGE_LINES:
                    found.append("%s: Story%d Page%d needs more than %d lines" % (code, i, p, PAGE_LINES))
    return found


def write(jobs, log):
    from . import sounds as snd
    from .registry import load_all
    if os.path.isdir(LANG_DIR):
        shutil.rmtree(LANG_DIR)
    os.makedirs(LANG_DIR)
    worded = pictures_with_words(jobs)
    words = sorted({w for ws in worded.values() for w in ws})
    for code in other_codes():
        missing = [w for w in words if w not in tr.TABLE[code]["pictures"]]
        if missing:
            raise SystemExit("%s: pictures' words without a translation: %s" % (code, ", ".join(missing)))
    for p in problems():
        log("WARNING " + p)
    voice_names = list(snd.VOICE_LINES) + [SANTA]
    sizes = {n: (load_all()[n].w, load_all()[n].h) for n in worded}
    names = ([(n, "sound") for n in voice_names] + [(n, "picture") for n in worded] +
             [("Story.plist", "data"), (TEXTS, "data")])
    picture_jobs, voice_jobs = [], []
    for code in other_codes():
        root = os.path.join(LANG_DIR, code)
        for sub in ("sounds", "pictures", "data"):
            os.makedirs(os.path.join(root, sub))
        picture_jobs += [(n, code, os.path.join(root, "pictures", n)) for n in worded]
        voice_jobs += [(n, code, os.path.join(root, "sounds")) for n in voice_names]
        with open(os.path.join(root, "data", "Story.plist"), "w") as f:
            f.write(story_plist(code))
        with open(os.path.join(root, "data", TEXTS), "w") as f:
            f.write(texts_plist(code))
        rows = [(n, kind, str(sizes[n][0]) if kind == "picture" else "-",
                 str(sizes[n][1]) if kind == "picture" else "-",
                 "lang/%s/%s/%s" % (code, {"sound": "sounds", "picture": "pictures", "data": "data"}[kind], n))
                for n, kind in names]
        write_index(os.path.join(root, "index.tsv"), rows, code)
    with multiprocessing.Pool(jobs) as pool:
        for i, _ in enumerate(pool.imap_unordered(_render, picture_jobs, chunksize=4), 1):
            if i % 100 == 0 or i == len(picture_jobs):
                log("  lang pictures %d/%d" % (i, len(picture_jobs)))
        for i, _ in enumerate(pool.imap_unordered(_voice, voice_jobs), 1):
            if i % 40 == 0 or i == len(voice_jobs):
                log("  lang voices %d/%d" % (i, len(voice_jobs)))
    with open(os.path.join(LANG_DIR, "languages.tsv"), "w") as f:
        f.write("# The game's languages, written by tools/assets/generate: code, own name, espeak-ng voice.\n")
        f.write("# English is the base in assets/; every other code has its folder here.\n")
        for code, name, voice in tr.LANGUAGES:
            f.write("%s\t%s\t%s\n" % (code, name, voice))
    with open(os.path.join(LANG_DIR, "names.tsv"), "w") as f:
        f.write("# Every name with a version per language, written by tools/assets/generate.\n")
        f.write("# A language that lacks one of them falls back to the English file, saying so.\n")
        for n, kind in sorted(names, key=lambda r: (r[1], r[0].lower())):
            f.write("%s\t%s\n" % (n, kind))
    write_dist(log)
    log("lang: %s; %d pictures with words, %d voice lines, 2 data files each" %
        (", ".join(other_codes()), len(worded), len(voice_names)))


def write_index(path, rows, code):
    with open(path, "w") as f:
        f.write("# Frostwick asset index for the language %s, written by tools/assets/generate.\n" % code)
        f.write("# name<TAB>kind<TAB>width<TAB>height<TAB>path; path is relative to assets/.\n")
        for r in sorted(rows, key=lambda r: (r[1], r[0].lower())):
            f.write("\t".join(r) + "\n")


DIST = os.path.join(paths.ROOT, "dist")
DESKTOP = os.path.join(DIST, "com.tinselworks.Frostwick.desktop")
METAINFO = os.path.join(DIST, "com.tinselworks.Frostwick.metainfo.xml.in")


def desktop_entry(text):
    """The menu entry with a GenericName[code] and Comment[code] after each English one."""
    out = []
    for line in text.splitlines():
        key = line.split("=", 1)[0] if "=" in line else ""
        if "[" in key:
            continue  # a translation of an earlier run
        out.append(line)
        if key in ("GenericName", "Comment"):
            out += ["%s[%s]=%s" % (key, code, tr.TABLE[code]["desktop"][key]) for code in other_codes()]
    return "\n".join(out) + "\n"


def metainfo(text):
    """The AppStream text with each language's summary, description paragraphs and list."""
    from xml.sax.saxutils import escape
    out, paragraph, item = [], 0, 0
    for line in text.splitlines():
        if 'xml:lang="' in line:
            continue  # a translation of an earlier run
        out.append(line)
        indent = line[:len(line) - len(line.lstrip())]
        blocks = []
        if line.strip().startswith("<summary>"):
            blocks = [("summary", code, tr.TABLE[code]["desktop"]["summary"]) for code in other_codes()]
        elif line.strip() == "</p>" and paragraph < 2:
            key = ("description", "privacy")[paragraph]
            paragraph += 1
            blocks = [("p", code, tr.TABLE[code]["desktop"][key]) for code in other_codes()]
        elif line.strip().startswith("<li>") and item < 6:
            blocks = [("li", code, tr.TABLE[code]["desktop"]["activities"][item]) for code in other_codes()]
            item += 1
        out += ['%s<%s xml:lang="%s">%s</%s>' % (indent, tag, code, escape(words), tag) for tag, code, words in blocks]
    return "\n".join(out) + "\n"


def write_dist(log):
    for path, fn in ((DESKTOP, desktop_entry), (METAINFO, metainfo)):
        with open(path) as f:
            text = f.read()
        new = fn(text)
        if new != text:
            with open(path, "w") as f:
                f.write(new)
        log("lang: %s" % os.path.relpath(path, paths.ROOT))
