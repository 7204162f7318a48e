"""The list of every picture the game loads, with its size and how to draw it.

Art modules call ``picture`` for single files and ``family`` for numbered
files ("SnowmanView_HatUse%d.png" over 1..8).  ``family`` also records the
pattern and its numbers, so the check can expand the same patterns when it
compares the index with the names the game asks for.
"""
import collections

Picture = collections.namedtuple("Picture", "name w h fn args group")

PICTURES = collections.OrderedDict()
PATTERNS = collections.OrderedDict()     # "Name%d.png" -> [numbers]


def picture(name, w, h, fn, *args, group=None):
    if name in PICTURES:
        raise ValueError("picture registered twice: " + name)
    PICTURES[name] = Picture(name, int(w), int(h), fn, args, group or _group_of(name))


def family(pattern, numbers, w, h, fn, *args, group=None):
    """Register pattern % n for every n; ``fn`` gets n as its first argument.

    ``w``/``h`` may be callables of n for families whose members differ."""
    numbers = list(numbers)
    PATTERNS.setdefault(pattern, [])
    for n in numbers:
        ww = w(n) if callable(w) else w
        hh = h(n) if callable(h) else h
        picture(pattern % n, ww, hh, fn, n, *args, group=group or _group_of(pattern))
        if n not in PATTERNS[pattern]:
            PATTERNS[pattern].append(n)


def note_pattern(pattern, numbers):
    """Record numbers of a pattern whose files are registered one by one."""
    PATTERNS.setdefault(pattern, [])
    PATTERNS[pattern].extend(n for n in numbers if n not in PATTERNS[pattern])


def _group_of(name):
    base = name.split("%")[0].rstrip("_")
    for sep in ("_", "-"):
        if sep in base:
            return base.split(sep)[0]
    return base.rstrip("0123456789.png") or "misc"


def load_all():
    from .art import modules
    if not PICTURES:
        for m in modules():
            m.register()
    return PICTURES
