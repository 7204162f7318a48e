"""Postcard to Santa: the table, the card with address lines and stamp, the
side panel with four kinds of decoration (borders, lettering, characters,
cliparts), their thumbnails, and the text pop-up."""
import math

from .. import draw as d
from ..registry import picture, family
from . import characters as ch
from . import picker
from .tree import decoration
from .loading import holly

# Wide enough that the message line's box (710-970) stays inside the frame.
CARD = (780, 480)
LETTERING = (330, 110)
CHARACTER = (240, 290)
CLIPART = (130, 90)
GREETINGS = ["Merry Christmas", "Dear Santa", "Happy Holidays", "Ho Ho Ho!", "Season's Greetings",
             "Joy to All", "Let it Snow", "Love & Joy", "Happy New Year"]


def background(ctx, w, h):
    # a wooden table seen from above with a tablecloth edge
    ctx.rectangle(0, 0, w, h)
    ctx.set_source_rgb(*d.WOOD_LIGHT)
    ctx.fill()
    for y in range(0, h, 64):
        d.line(ctx, [(0, y), (w, y + 6)], d.WOOD, 2)
    ctx.rectangle(0, 0, w, 36)
    d.paint(ctx, d.BERRY, d.INK, 3)
    for x in range(0, w, 40):
        d.circle(ctx, x + 20, 36, 12)
        d.paint(ctx, d.BERRY, None, 0)
    for i, (x, y) in enumerate([(960, 700), (980, 120), (200, 720)]):
        holly(ctx, x, y, 1.2)
    d.star(ctx, 200, 60, 22)


def card(ctx, w, h):
    d.rrect(ctx, 10, 14, w - 16, h - 20, 18)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    d.rrect(ctx, 6, 6, w - 16, h - 20, 18)
    d.paint(ctx, d.SNOW, d.INK, 4)
    d.line(ctx, [(w * 0.55, 40), (w * 0.55, h - 50)], d.ICE_DARK, 3)


def lines(ctx, w, h):
    for i in range(3):
        y = 20 + i * 40
        d.line(ctx, [(10, y), (w - 10, y)], d.ICE_DARK, 3)


def stamp(ctx, w, h):
    ctx.rectangle(8, 8, w - 16, h - 16)
    d.paint(ctx, d.WHITE, d.INK, 3)
    for x in range(8, w - 6, 10):
        for y in (8, h - 8):
            d.circle(ctx, x, y, 3)
            d.paint(ctx, d.WOOD_LIGHT, None, 0)
    ctx.rectangle(18, 18, w - 36, h - 36)
    d.paint(ctx, d.SKY, d.INK, 2)
    d.tree(ctx, w / 2, h - 24, w - 50, h - 50, d.HOLLY, 2)


def border(ctx, w, h, n):
    """A frame around the card: nine styles."""
    colours = [d.BERRY, d.HOLLY, d.GOLD, d.SKY, d.PURPLE, d.BERRY, d.HOLLY, d.GOLD, d.NIGHT_LIGHT]
    c = colours[n - 1]
    style = (n - 1) % 5
    d.rrect(ctx, 14, 14, w - 28, h - 28, 16)
    d.paint(ctx, None, c, 14)
    d.rrect(ctx, 30, 30, w - 60, h - 60, 10)
    d.paint(ctx, None, d.lighter(c, 0.4), 3)
    # Motifs keep their size whatever the card's: a smaller card (a thumbnail's)
    # gets fewer of them, so they stay bold and apart.
    k = w / CARD[0]
    per = lambda count: (lambda c: [(14 + (w - 28) * i / c, 14) for i in range(c + 1)] +
                         [(14 + (w - 28) * i / c, h - 14) for i in range(c + 1)])(max(2, round(count * k)))
    if style == 0:      # candy cane stripes
        ctx.save()
        ctx.set_dash([18, 18])
        d.rrect(ctx, 14, 14, w - 28, h - 28, 16)
        d.paint(ctx, None, d.WHITE, 8)
        ctx.restore()
    elif style == 1:    # holly all round
        for x, y in per(8):
            holly(ctx, x, y, 0.5)
    elif style == 2:    # stars
        for x, y in per(10):
            d.star(ctx, x, y, 12, d.GOLD_LIGHT, 2)
    elif style == 3:    # snowflakes
        for x, y in per(9):
            d.snowflake(ctx, x, y, 12, d.WHITE, 2.5)
    else:               # baubles
        for i, (x, y) in enumerate(per(9)):
            d.circle(ctx, x, y, 10)
            d.paint(ctx, d.variant_colour(i), d.INK, 2)
    if n > 5:           # corner trees on the second round of styles
        t = max(k, 0.6)
        for x, y in ((46 * t, 60 * t), (w - 46 * t, 60 * t), (46 * t, h - 30 * t), (w - 46 * t, h - 30 * t)):
            d.tree(ctx, x, y, 40 * t, 60 * t, d.HOLLY, 2, snow=False, tiers=2)


# A border's thumbnail is the border round a small card, not the card-sized
# border shrunk: at a thumbnail's size that would be a hairline in a pale colour.
BORDER_THUMB_CARD = (180, 124)


def border_thumb(ctx, w, h, n):
    picker.thumb(ctx, w, h, lambda c2, ww, hh, nn: (c2.rectangle(14, 14, ww - 28, hh - 28),
                                                    d.paint(c2, d.WHITE, None, 0), border(c2, ww, hh, nn)),
                 BORDER_THUMB_CARD[0], BORDER_THUMB_CARD[1], n, fill=d.SNOW, margin=8)


def lettering(ctx, w, h, n):
    colours = [d.BERRY, d.HOLLY, d.GOLD, d.BERRY, d.SKY, d.PURPLE, d.SKY, d.PINK, d.GOLD]
    d.text(ctx, GREETINGS[n - 1], w / 2, h / 2, h * 0.42, colours[n - 1], lw=5, max_width=w - 20)


# Every figure keeps 8 px clear at the top and 24 at the bottom: the game
# sets the picture low on the card, and feet on the picture's edge stood on
# the card's own border.
SANTA_ARMS = ([(68, 130), (50, 172), (46, 206)],        # hanging at his side
              [(172, 130), (204, 116), (212, 78)])      # waving


def character(ctx, w, h, n):
    if n == 1:
        s = 0.58
        ch.santa_body(ctx, w / 2, 168, s, 3, arms=False)
        for pts in SANTA_ARMS:
            ch.santa_arm(ctx, pts, s, 3)
        ch.santa_head(ctx, w / 2, 76, s, 3)
    elif n in (2, 9):
        hat, scarf = (d.BLACK, d.BERRY) if n == 2 else (d.BERRY, d.GOLD)
        ch.snowman(ctx, w / 2, h - 24, 0.553, 3, hat=hat, scarf=scarf)
    elif n == 3:
        ch.reindeer(ctx, w / 2 - 10, h * 0.4 - 12, 0.62, 3)
    elif n == 4:
        ch.penguin(ctx, w / 2, h * 0.25, 0.9, 3)
    elif n == 5:
        ch.gingerbread(ctx, w / 2, h * 0.2, 0.9, 3)
    elif n in (6, 7):
        # from the hat's pompom (79 above the eyes) to the shoes (176 below)
        s, cx, eye_y = 1.0, w / 2 - 8, 88
        coat = d.HOLLY if n == 6 else d.BERRY
        # arms in sleeves, drawn first so the coat covers the shoulders
        for sx in (-1, 1):
            pts = [(cx + sx * 22 * s, eye_y + 52 * s), (cx + sx * 40 * s, eye_y + 80 * s),
                   (cx + sx * 44 * s, eye_y + 104 * s)]
            d.line(ctx, pts, d.INK, 16 * s + 6)
            d.line(ctx, pts, coat, 16 * s)
            d.circle(ctx, pts[-1][0], pts[-1][1] + 6 * s, 8 * s)
            d.paint(ctx, d.SKIN, d.INK, 2.5)
        ch.elf(ctx, cx, eye_y, s, 3, coat)
    else:
        # the whole robin, tail to beak, inside the picture, on its own legs
        s, cx, eye_y = 3.0, w / 2 + 18, h * 0.45
        for dx in (-8, 4):
            d.line(ctx, [(cx + dx * s, eye_y + 28 * s), (cx + (dx - 2) * s, eye_y + 40 * s)], d.WOOD_DARK, 5)
        ch.robin(ctx, cx, eye_y, s, 3)


def clipart(ctx, w, h, n):
    if n == 1:
        d.star(ctx, w / 2, h / 2, h * 0.42)
    elif n == 2:
        decoration(ctx, w, h, 43)
    elif n == 3:
        d.candy_cane(ctx, w * 0.38, 6, h - 12)
    elif n == 4:
        holly(ctx, w / 2, h / 2, 1.1)
    elif n == 5:
        d.ornament(ctx, w / 2, h / 2 + 6, h * 0.34, d.BERRY, 4)
    else:
        from .giftview import bell
        bell(ctx, w, h)


def lettering_thumb(ctx, w, h, n):
    """The greeting in two big lines, so it can be read in a small slot."""
    d.thumb_frame(ctx, w, h, d.SNOW)
    words = d.tr(GREETINGS[n - 1]).split(" ")
    half = (len(words) + 1) // 2
    lines = [" ".join(words[:half]), " ".join(words[half:])] if len(words) > 1 else words
    colours = [d.BERRY, d.HOLLY, d.GOLD, d.BERRY, d.SKY, d.PURPLE, d.SKY, d.PINK, d.GOLD]
    for i, line in enumerate(lines):
        y = h / 2 + (i - (len(lines) - 1) / 2) * 30
        d.text(ctx, line, w / 2, y, 26, colours[n - 1], lw=3, max_width=w - 24, translate=False)


def thumb_of(fn, size):
    def draw_thumb(ctx, w, h, n):
        picker.thumb(ctx, w, h, fn, size[0], size[1], n, fill=d.SNOW, margin=12)
    return draw_thumb


def kind_icon(ctx, w, h, n):
    if n == 1:      # a little card with a fat frame
        def framed(ctx2, ww, hh):
            d.rrect(ctx2, 4, 4, ww - 8, hh - 8, 8)
            d.paint(ctx2, d.SNOW, d.BERRY, 10)
            for x, y in ((12, 12), (ww - 12, 12), (12, hh - 12), (ww - 12, hh - 12)):
                d.star(ctx2, x, y, 9, lw=2)
        picker.category_button(ctx, w, h, framed, 90, 64, fill=d.variant_colour(n))
    elif n == 2:    # letters
        picker.category_button(ctx, w, h, lambda c2, ww, hh: d.text(c2, "Abc", ww / 2, hh / 2, 40, d.BERRY, lw=4),
                               90, 64, fill=d.variant_colour(n))
    else:
        fn, size = [(character, CHARACTER), (clipart, CLIPART)][n - 3]
        picker.category_button(ctx, w, h, fn, size[0], size[1], 1, fill=d.variant_colour(n))


# The game centres the panel at y 388 from the top, so the picture's top is
# at 38, under the settings toggle (down to y 93): the panel starts lower.
PANEL_TOP = 58


def panel(ctx, w, h):
    ctx.save()
    ctx.translate(0, PANEL_TOP)
    picker.side_panel(ctx, w, h - PANEL_TOP, d.BERRY_DARK)
    ctx.restore()


def popup(ctx, w, h):
    d.rrect(ctx, 8, 8, w - 16, h - 16, 30)
    d.paint(ctx, d.SNOW, d.INK, 5)
    d.rrect(ctx, 20, 20, w - 40, h - 40, 22)
    d.paint(ctx, None, d.BERRY, 4)
    # the two text boxes the fields sit in (name at (483, 480), 470 x 70 and
    # message at (543, 268), 470 x 170, with the pop-up centred at (554, 412))
    ox, oy = 554 - w / 2, 412 + h / 2
    for (cx, cy, bw, bh, label) in ((483, 480, 470, 70, "Name"), (543, 268, 470, 170, "Message")):
        x, y = cx - bw / 2 - ox, oy - cy - bh / 2
        d.rrect(ctx, x, y, bw, bh, 14)
        d.paint(ctx, d.mix(d.ICE, d.WHITE, 0.5), d.INK, 3)
        d.text(ctx, label, x + 40, y - 14, 20, d.BERRY, outline=None, font=d.TEXT_FONT, bold=True)


def iv_sock(ctx, w, h, n):
    d.sock(ctx, 6, 6, w - 12, h - 12, d.BERRY if n == 1 else d.HOLLY, d.SNOW, n + 2, lw=3)


def register():
    picture("InvitationView_Bg.png", 1024, 768, background, group="Invitation")
    picture("bg_card.png", CARD[0], CARD[1], card, group="Invitation")
    picture("IV_Lines.png", 300, 110, lines, group="Invitation")
    picture("IV_Stamps.png", 110, 120, stamp, group="Invitation")
    picture("Invitation_panel.png", 160, 700, panel, group="Invitation")
    family("IV_Icon%d.png", range(1, 5), 100, 100, kind_icon, group="Invitation")
    family("border_%d.png", range(1, 10), CARD[0], CARD[1], border, group="border")
    family("text_%d.png", range(1, 10), LETTERING[0], LETTERING[1], lettering, group="text")
    family("char_%d.png", range(1, 10), CHARACTER[0], CHARACTER[1], character, group="char")
    family("clipart_%d.png", range(1, 7), CLIPART[0], CLIPART[1], clipart, group="clipart")
    family("thumbborder_%d.png", range(1, 10), d.THUMB, d.THUMB, border_thumb, group="thumb")
    family("thumbtext_%d.png", range(1, 10), d.THUMB, d.THUMB, lettering_thumb, group="thumb")
    family("thumbchar_%d.png", range(1, 10), d.THUMB, d.THUMB, thumb_of(character, CHARACTER), group="thumb")
    family("thumbclipart_%d.png", range(1, 7), d.THUMB, d.THUMB, thumb_of(clipart, CLIPART), group="thumb")
    picture("AddText_Popup.png", 660, 490, popup, group="Invitation")
    family("IV_sock%d.png", (1, 2), 80, 100, iv_sock, group="Invitation")
