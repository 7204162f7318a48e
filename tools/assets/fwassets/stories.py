"""The story book's texts: five short Christmas stories, written for
Frostwick.  Pages are a few short lines so that they fit the page at the
book's text size; ``too_wide`` measures them with the book's font."""
from xml.sax.saxutils import escape

STORIES = [
    ("Pip's First Snow", [
        "Pip the penguin\nwoke up early.\nThe sky was full\nof tiny snowflakes!",
        "He ran outside\nand opened his beak.\nA snowflake landed\non his tongue. Cold!",
        "Pip rolled a ball,\nthen another one.\nSoon he had made\na fine snowman.",
        "He gave it a scarf\nand a carrot nose.\nThe snowman looked\nvery happy.",
        "Pip hugged his\nnew friend and said,\n\"Merry Christmas!\"",
    ]),
    ("The Lost Mitten", [
        "Mia lost her red\nmitten in the snow.\nShe looked and\nlooked for it.",
        "A little fox came by.\nThe mitten was\non his nose!\nIt kept him warm.",
        "Mia laughed. She\nknitted the fox his\nvery own mittens\nfor Christmas.",
    ]),
    ("Sleepy Reindeer", [
        "Dasher was so\nsleepy on\nChristmas Eve.\nHe yawned and yawned.",
        "The elves brought\nhim warm cocoa\nand a big, soft\nblanket.",
        "Dasher felt strong\nagain. Up he flew\nwith Santa into\nthe starry sky!",
    ]),
    ("The Star on Top", [
        "Leo wanted to put\nthe star on top\nof the tree, but\nhe was too small.",
        "Grandpa lifted him\nup high, higher,\nhighest of all!",
        "Leo placed the star.\nIt sparkled so\nbrightly that the\nwhole room smiled.",
    ]),
    ("Santa's Cookies", [
        "Emma and Sam baked\ncookies for Santa.\nThey mixed butter,\nsugar and flour.",
        "They cut out stars,\ntrees and hearts,\nthen put them in\nthe warm oven.",
        "Ding! The cookies\nwere golden brown.\nThe kitchen smelled\nso sweet.",
        "They set a plate\nby the fireplace\nwith a glass of\nmilk and a note.",
        "In the morning,\nonly crumbs were left.\n\"Thank you!\"",
    ]),
]

PAGE_SIZE, TITLE_SIZE = 65, 40
PAGE_MAX_WIDTH, TITLE_MAX_WIDTH = 820, 330     # the page's inside and a title button's inside
PAGE_MAX_LINES = 5


def plist(book=None):
    """Story.plist of `book` ([(title, [pages])]), the English stories by default."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', "<dict>"]
    for i, (title, pages) in enumerate(book or STORIES, 1):
        out.append("\t<key>Story%d</key>" % i)
        out.append("\t<dict>")
        out.append("\t\t<key>Title</key>")
        out.append("\t\t<string>%s</string>" % escape(title))
        for p, text in enumerate(pages, 1):
            out.append("\t\t<key>Page%d</key>" % p)
            out.append("\t\t<string>%s</string>" % escape(text))
        out.append("\t</dict>")
    out += ["</dict>", "</plist>", ""]
    return "\n".join(out)


def too_wide(font_file):
    """Lines that would not fit, measured with the font the book uses."""
    import cairo
    from . import draw
    problems = []
    for i, (title, pages) in enumerate(STORIES, 1):
        if draw.text_width(title, TITLE_SIZE) > TITLE_MAX_WIDTH:
            problems.append("Story%d title %r" % (i, title))
        for p, text in enumerate(pages, 1):
            lines = text.split("\n")
            if len(lines) > PAGE_MAX_LINES:
                problems.append("Story%d Page%d has %d lines" % (i, p, len(lines)))
            for line in lines:
                if draw.text_width(line, PAGE_SIZE) > PAGE_MAX_WIDTH:
                    problems.append("Story%d Page%d line %r" % (i, p, line))
    return problems
