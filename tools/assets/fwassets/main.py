"""Regenerates every asset of the game into assets/ and writes the index.

    tools/assets/generate [--only pictures,sounds,...] [--jobs N]
    tools/assets/generate --pictures 'LS_LvlNumber*.png,Loading_dot_animation.png'
"""
import argparse
import fnmatch
import multiprocessing
import os
import shutil
import sys
import time

from . import deps, paths

FONTS = [
    # (name the game uses, Debian file, file name in assets, licence file)
    ("DancingScript-Regular.otf", "/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf",
     "DancingScript-Regular.otf", "/usr/share/doc/fonts-dancingscript/copyright"),
    ("crackregular.ttf", "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf",
     "CherryBomb-Regular.otf", "/usr/share/doc/fonts-cherrybomb/copyright"),
    # The engine's fallback for letters the two game fonts lack (Latin, Greek, Cyrillic, symbols).
    ("DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "DejaVuSans.ttf", "/usr/share/doc/fonts-dejavu-core/copyright"),
    # And for emoji, in colour: a part of Noto Color Emoji (fwassets/emoji.py says which).
    ("NotoColorEmoji-Frostwick.ttf", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
     "NotoColorEmoji-Frostwick.ttf", "/usr/share/doc/fonts-noto-color-emoji/copyright"),
]
STEPS = ["pictures", "sounds", "particles", "fonts", "data", "lang"]


def log(msg):
    print(msg, flush=True)


def clean(sub):
    d = os.path.join(paths.ASSETS, sub)
    if os.path.isdir(d):
        shutil.rmtree(d)
    os.makedirs(d)
    return d


def pictures(jobs, names=None):
    """Every picture, or only those whose names match one of the `names` patterns (the
    others are left as they are)."""
    from .registry import load_all
    from .render import render_name
    pics = load_all()
    part_dir = os.path.join(paths.ASSETS, "particles")
    if names:
        pic_dir = os.path.join(paths.ASSETS, "pictures")
        chosen = [n for n in pics if any(fnmatch.fnmatchcase(n, pattern) for pattern in names)]
        unknown = [p for p in names if not any(fnmatch.fnmatchcase(n, p) for n in pics)]
        if unknown:
            raise SystemExit("no picture is named " + ", ".join(unknown))
        pics = {n: pics[n] for n in chosen}
    else:
        pic_dir = clean("pictures")
        os.makedirs(part_dir, exist_ok=True)
        for f in os.listdir(part_dir):
            if f.endswith(".png"):
                os.remove(os.path.join(part_dir, f))
    work = [(name, part_dir if p.group == "particle" else pic_dir) for name, p in pics.items()]
    t = time.time()
    done = 0
    with multiprocessing.Pool(jobs) as pool:
        for _ in pool.imap_unordered(render_name, work, chunksize=4):
            done += 1
            if done % 100 == 0 or done == len(work):
                log("  pictures %d/%d" % (done, len(work)))
    log("pictures: %d in %.1f s" % (len(work), time.time() - t))


def sounds(jobs):
    from . import sounds as snd
    out = clean("sounds")
    names = snd.all_names()
    t = time.time()
    with multiprocessing.Pool(jobs) as pool:
        for i, name in enumerate(pool.imap_unordered(snd.make, [(n, out) for n in names]), 1):
            if i % 10 == 0 or i == len(names):
                log("  sounds %d/%d" % (i, len(names)))
    log("sounds: %d in %.1f s" % (len(names), time.time() - t))


def particles(jobs):
    from . import particles as pt
    out = os.path.join(paths.ASSETS, "particles")
    os.makedirs(out, exist_ok=True)
    for f in os.listdir(out):
        if f.endswith(".plist"):
            os.remove(os.path.join(out, f))
    names = pt.write_all(out)
    log("particles: " + ", ".join(names))


def fonts(jobs):
    from . import emoji
    out = clean("fonts")
    for game_name, src, file_name, licence in FONTS:
        if src == emoji.SOURCE:
            count = emoji.make(os.path.join(out, file_name))
            log("fonts: %d emoji of %s -> %s" % (count, os.path.basename(src), file_name))
        else:
            shutil.copyfile(src, os.path.join(out, file_name))
            log("fonts: %s -> %s" % (game_name, file_name))
        shutil.copyfile(licence, os.path.join(out, os.path.splitext(file_name)[0] + "-LICENSE.txt"))


def data(jobs):
    from . import stories
    out = clean("data")
    with open(os.path.join(out, "Story.plist"), "w") as f:
        f.write(stories.plist())
    problems = stories.too_wide(None)
    for p in problems:
        log("WARNING story text too wide: " + p)
    log("data: Story.plist (%d stories)" % len(stories.STORIES))


def lang(jobs):
    from . import languages
    languages.write(jobs, log)


def write_index():
    """assets/index.tsv: name, kind, width, height, path (relative to assets/)."""
    from .registry import load_all
    from . import sounds as snd, particles as pt
    rows = []
    for name, p in load_all().items():
        sub = "particles" if p.group == "particle" else "pictures"
        rows.append((name, "picture", str(p.w), str(p.h), sub + "/" + name))
    for name in snd.all_names():
        rows.append((name, "sound", "-", "-", "sounds/" + name))
    for name in pt.EFFECTS:
        rows.append((name, "particle", "-", "-", "particles/" + name))
    for game_name, _, file_name, _ in FONTS:
        rows.append((game_name, "font", "-", "-", "fonts/" + file_name))
    rows.append(("Story.plist", "data", "-", "-", "data/Story.plist"))
    rows.sort(key=lambda r: (r[1], r[0].lower()))
    with open(os.path.join(paths.ASSETS, "index.tsv"), "w") as f:
        f.write("# Frostwick asset index, written by tools/assets/generate.\n")
        f.write("# name<TAB>kind<TAB>width<TAB>height<TAB>path\n")
        f.write("# kind: picture sound particle font data; sizes in pixels for pictures, '-' otherwise;\n")
        f.write("# path is relative to assets/. A name that differs from its path's file name is an alias.\n")
        for r in rows:
            f.write("\t".join(r) + "\n")
    log("index: %d entries" % len(rows))
    return rows


CREDITS = """# Frostwick assets: credits

Every picture, sound, particle definition and the story texts in this folder
are made by `tools/assets/generate` from Debian packages; nothing is copied
from elsewhere except the fonts below.

## Tools
- Pictures: drawn as vector art with cairo (Debian `python3-cairo`, LGPL-2.1 / MPL-1.1).
- Voice lines: spoken by espeak-ng (Debian `espeak-ng`, GPL-3+), voice `en-us+f3`.
- Music and effects: synthesized with SoX (Debian `sox`, GPL-2+ / LGPL-2+).
  The music is "Jingle Bells" by James Lord Pierpont (1857), in the public domain.
- MP3 encoding: LAME (Debian `lame`, LGPL-2+).

## Fonts
- `fonts/DancingScript-Regular.otf`: Dancing Script by Pablo Impallari, SIL Open Font
  License 1.1 (Debian `fonts-dancingscript`); licence in `fonts/DancingScript-Regular-LICENSE.txt`.
- `fonts/CherryBomb-Regular.otf`: Cherry Bomb One by Satsuyako, SIL Open Font License 1.1
  (Debian `fonts-cherrybomb`); licence in `fonts/CherryBomb-Regular-LICENSE.txt`.
  The game asks for "crackregular.ttf"; `index.tsv` maps that name to this file.
- `fonts/DejaVuSans.ttf`: DejaVu Sans by the DejaVu fonts team, after Bitstream Vera: Bitstream
  Vera Fonts Copyright (free, with the condition that modified fonts are renamed), DejaVu changes
  in the public domain (Debian `fonts-dejavu-core`); licence in `fonts/DejaVuSans-LICENSE.txt`.
  Not named by the game: the engine draws with it the letters and symbols that the two fonts
  above lack (Latin letters such as Ł ą ę ő, Greek, Cyrillic), so that every typed character shows.
- `fonts/NotoColorEmoji-Frostwick.ttf`: a part of Noto Color Emoji by Google, SIL Open Font
  License 1.1 (Debian `fonts-noto-color-emoji`); licence in
  `fonts/NotoColorEmoji-Frostwick-LICENSE.txt`. The 317 emoji listed in
  `tools/assets/fwassets/emoji.py` (faces, hearts, animals, food, weather, Christmas), cut from
  the whole font by fontTools (Debian `python3-fonttools`) to keep the game small; the engine
  draws them in colour where a typed emoji stands. Emoji left out are refused when typed.

## Texts
- `data/Story.plist`: five short stories written for Frostwick.

## Languages
- `lang/`: the game in German, French, Spanish, Italian, Portuguese, Polish and Russian,
  made from the translation table `tools/assets/fwassets/translations.py` (written for
  Frostwick). Voice lines spoken by espeak-ng with each language's own voice: `de+f3`,
  `fr-fr+f3`, `es+f3`, `it+f3`, `pt-br+f3`, `pl+f3`, `ru+f3` (Santa with `+m3`).
  The Russian pictures' titles are drawn in Noto Sans (Debian `fonts-noto-core`, SIL Open
  Font License 1.1), as Cherry Bomb has no Cyrillic letters.
"""


def main(argv=None):
    ap = argparse.ArgumentParser(description="Regenerate all of Frostwick's assets.")
    ap.add_argument("--only", help="comma-separated steps: " + ",".join(STEPS))
    ap.add_argument("--pictures", help="comma-separated picture names (shell patterns allowed): redraw only "
                    "these, then write the index; nothing else is touched")
    ap.add_argument("--jobs", type=int, default=min(15, os.cpu_count() or 2))
    args = ap.parse_args(argv)
    if not deps.ensure():
        return 1
    start = time.time()
    os.makedirs(paths.ASSETS, exist_ok=True)
    if args.pictures:
        pictures(args.jobs, args.pictures.split(","))
    else:
        for step in args.only.split(",") if args.only else STEPS:
            globals()[step](args.jobs)
    rows = write_index()
    with open(os.path.join(paths.ASSETS, "CREDITS.md"), "w") as f:
        f.write(CREDITS)
    kinds = {}
    for r in rows:
        kinds[r[1]] = kinds.get(r[1], 0) + 1
    size = sum(os.path.getsize(os.path.join(dp, f)) for dp, _, fs in os.walk(paths.ASSETS) for f in fs)
    log("made %s; assets/ is %.1f MB; %.0f s" % (", ".join("%d %s" % (n, k) for k, n in sorted(kinds.items())),
                                                 size / 1e6, time.time() - start))
    return 0


if __name__ == "__main__":
    sys.exit(main())
