"""The desktop release's own pictures: the game's icon in the sizes of the icon
theme (the menu entry and the window), and the cards of the stand-in breaks that
the desktop host shows for a rewarded video and an interstitial."""
import math

from .. import draw as d
from ..registry import family, picture
from . import characters

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
COUNTDOWN = [1, 2, 3]        # the video counts down from 3 s, the interstitial from 2


# The 16-pixel icon, pixel by pixel: at that size any outline or curve smears into grey, so
# the same snowman in his hat is laid on the pixel grid by hand. One letter a pixel.
ICON_16 = [
    "..nnnnnnnnnnnn..",
    ".nLLLLLLLLLLLLn.",
    "nLLYLLLLLLLLLWWn",
    "nLYYYLLLLRRRRWWn",
    "nNNYNNNNRRRRRRNn",
    "nNNNNNNRRRRRRRNn",
    "nNNNNRRRRRRRRNNn",
    "nNNNRRRRRRRRRNNn",
    "nDDDWWWWWWWWWDDn",
    "nDDWWKWWWWKWWWDn",
    "nDDWWWWWWWWWWWDn",
    "nDDWWWWWOOWWWWDn",
    "nDDWWWWWWOOOWWDn",
    "nIIIWWWWWWWWWIIn",
    ".nIIIIWWWWWIIIn.",
    "..nnnnnnnnnnnn..",
]
ICON_16_COLOURS = {
    "n": d.INK, "L": d.NIGHT_LIGHT, "N": d.NIGHT, "D": d.NIGHT_DEEP, "Y": d.GOLD, "R": d.BERRY,
    "W": d.SNOW, "K": d.INK, "O": d.ORANGE, "I": d.ICE,
}


def icon_pixels(ctx, rows, colours):
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c in colours:
                ctx.rectangle(x, y, 1, 1)
                ctx.set_source_rgb(*colours[c])
                ctx.fill()


def icon_32(ctx, w, h):
    """The 32-pixel icon: the large one's shapes, fewer and bolder, on whole pixels, with
    one-pixel outlines that stay sharp; no snowflakes, dots of a mouth or shine."""
    d.rrect(ctx, 1, 1, 30, 30, 6)
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    d.vgradient(ctx, 0, 0, w, h, d.NIGHT_LIGHT, d.NIGHT_DEEP)
    ctx.rectangle(1, 25, 30, 6)
    ctx.set_source_rgb(*d.ICE)
    ctx.fill()
    ctx.restore()
    # the head, the eyes and the carrot
    d.circle(ctx, 16, 21, 9)
    d.paint(ctx, d.SNOW, d.INK, 1)
    for x in (12, 19):
        ctx.rectangle(x, 19, 2, 2)
        ctx.set_source_rgb(*d.INK)
        ctx.fill()
    d.poly(ctx, [(15, 22), (23, 24), (15, 25)])
    d.paint(ctx, d.ORANGE, None, 0)
    # the hat, its band and bobble
    ctx.move_to(7, 14)
    ctx.curve_to(9, 5, 19, 3, 26, 7)
    ctx.line_to(24, 14)
    ctx.close_path()
    d.paint(ctx, d.BERRY, d.INK, 1)
    ctx.rectangle(6.5, 13.5, 19, 3)
    d.paint(ctx, d.SNOW, d.INK, 1)
    d.circle(ctx, 26, 7, 3)
    d.paint(ctx, d.SNOW, d.INK, 1)
    d.star(ctx, 7, 6.5, 4.5, d.GOLD, 1, shiny=False)
    d.rrect(ctx, 1, 1, 30, 30, 6)
    d.paint(ctx, None, d.INK, 1)


def icon(ctx, w, h, size):
    """A snowman's head in a red bobble hat on a night tile, with a gold star:
    shapes big enough to read at 16 pixels, details only where there is room. The
    smallest two are drawn for their size."""
    if size == 16:
        return icon_pixels(ctx, ICON_16, ICON_16_COLOURS)
    if size == 32:
        return icon_32(ctx, w, h)
    k = size / 128.0
    lw = max(1.0, 3.5 * k)
    small = size <= 24
    d.rrect(ctx, 4 * k, 4 * k, w - 8 * k, h - 8 * k, 26 * k)
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    d.vgradient(ctx, 0, 0, w, h, d.NIGHT_LIGHT, d.NIGHT_DEEP)
    ctx.restore()
    d.rrect(ctx, 4 * k, 4 * k, w - 8 * k, h - 8 * k, 26 * k)
    d.paint(ctx, None, d.INK, lw)
    # snow drift along the bottom
    ctx.move_to(4 * k, 100 * k)
    ctx.curve_to(40 * k, 88 * k, 80 * k, 110 * k, 124 * k, 94 * k)
    ctx.line_to(124 * k, 110 * k)
    ctx.curve_to(124 * k, 120 * k, 118 * k, 124 * k, 104 * k, 124 * k)
    ctx.line_to(24 * k, 124 * k)
    ctx.curve_to(10 * k, 124 * k, 4 * k, 118 * k, 4 * k, 104 * k)
    ctx.close_path()
    d.paint(ctx, d.SNOW, d.INK if not small else None, lw)
    # the head
    cx, cy, r = 64 * k, 78 * k, 34 * k
    d.circle(ctx, cx, cy, r)
    d.paint(ctx, d.SNOW, d.INK, lw)
    for sx in (-1, 1):
        d.circle(ctx, cx + sx * 12 * k, cy - 4 * k, max(1.0, 4.5 * k))
        d.paint(ctx, d.INK, None, 0)
    d.poly(ctx, [(cx - 2 * k, cy + 4 * k), (cx + 26 * k, cy + 9 * k), (cx - 2 * k, cy + 13 * k)])
    d.paint(ctx, d.ORANGE, d.INK if not small else None, lw * 0.8)
    if not small:
        for i in range(5):
            a = math.radians(30 + i * 30)
            d.circle(ctx, cx + 15 * k * math.cos(a) - 2 * k, cy + 14 * k + 6 * k * math.sin(a), 2.2 * k)
            d.paint(ctx, d.INK, None, 0)
    # the hat: a red cone bending to the right, a white band and a bobble
    ctx.move_to(cx - 36 * k, cy - 22 * k)
    ctx.curve_to(cx - 26 * k, cy - 62 * k, cx + 12 * k, cy - 72 * k, cx + 40 * k, cy - 52 * k)
    ctx.curve_to(cx + 26 * k, cy - 46 * k, cx + 30 * k, cy - 36 * k, cx + 36 * k, cy - 22 * k)
    ctx.close_path()
    d.paint(ctx, d.BERRY, d.INK, lw)
    d.rrect(ctx, cx - 40 * k, cy - 28 * k, 80 * k, 14 * k, 7 * k)
    d.paint(ctx, d.SNOW, d.INK, lw)
    d.circle(ctx, cx + 42 * k, cy - 52 * k, 9 * k)
    d.paint(ctx, d.SNOW, d.INK, lw)
    d.star(ctx, 26 * k, 28 * k, 15 * k, d.GOLD, lw, shiny=not small)
    if not small:
        for x, y, r in ((104, 22, 5), (94, 46, 3.5), (16, 60, 3.5)):
            d.snowflake(ctx, x * k, y * k, r * k * 1.6, outline=False)


def card(ctx, w, h, kind):
    """The card in the middle of a break: a friendly scene and the words, with room at the
    bottom for the countdown badge and the progress bar the host draws over it."""
    d.rrect(ctx, 8, 8, w - 16, h - 16, 36)
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    d.vgradient(ctx, 0, 0, w, h, d.NIGHT_LIGHT, d.NIGHT)
    d.snow_dots(ctx, w, h, "break" + kind, n=70, alpha=0.7)
    d.hills(ctx, w, h, h * 0.62, d.SNOW, amp=18, seed="break" + kind)
    ctx.restore()
    d.rrect(ctx, 8, 8, w - 16, h - 16, 36)
    d.paint(ctx, None, d.GOLD, 8)
    d.rrect(ctx, 8, 8, w - 16, h - 16, 36)
    d.paint(ctx, None, d.INK, 3)
    d.text(ctx, "A short break\u2026", w / 2, 58, 52, d.SNOW, lw=8, max_width=w - 80)
    if kind == "video":
        d.text(ctx, "then your surprise opens", w / 2, 112, 30, d.GOLD_LIGHT, lw=5, max_width=w - 120)
        characters.snowman(ctx, w * 0.22, h * 0.70, 0.38)
        d.gift_box(ctx, w * 0.64, h * 0.42, 110, 90, d.BERRY, d.GOLD)
        d.star(ctx, w * 0.88, h * 0.40, 20, d.GOLD, 3)
    else:
        d.text(ctx, "back to the game in a moment", w / 2, 112, 30, d.GOLD_LIGHT, lw=5, max_width=w - 120)
        characters.snowman(ctx, w * 0.78, h * 0.70, 0.38, scarf=d.HOLLY)
        d.tree(ctx, w * 0.24, h * 0.68, 120, 150)
    # the plate the countdown badge sits on
    d.rrect(ctx, w / 2 - 230, h - 118, 460, 92, 30)
    d.paint(ctx, d.NIGHT_DEEP, d.INK, 3, alpha=0.85)


def count_badge(ctx, w, h, n):
    d.circle(ctx, w / 2, h / 2, w / 2 - 4)
    d.paint(ctx, d.GOLD, d.INK, 4)
    d.shine(ctx, w * 0.36, h * 0.3, w * 0.14, h * 0.08, 0.6)
    d.text(ctx, str(n), w / 2, h / 2 + 2, h * 0.58, d.BERRY, lw=6)


def saved_card(ctx, w, h):
    """The card that says where a photo went: a night pill with a camera and a tick on the
    left; the host writes the words beside them."""
    d.rrect(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2)
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    d.vgradient(ctx, 0, 0, w, h, d.NIGHT_LIGHT, d.NIGHT_DEEP)
    d.snow_dots(ctx, w, h, "saved", n=14, alpha=0.5, rmax=2.5)
    ctx.restore()
    d.rrect(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2)
    d.paint(ctx, None, d.GOLD, 5)
    d.rrect(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2)
    d.paint(ctx, None, d.INK, 2)
    # the camera
    cx, cy = 50, h / 2
    d.rrect(ctx, cx - 24, cy - 14, 48, 32, 7)
    d.paint(ctx, d.SNOW, d.INK, 3)
    d.rrect(ctx, cx - 9, cy - 20, 18, 8, 3)
    d.paint(ctx, d.SNOW, d.INK, 3)
    d.circle(ctx, cx, cy + 2, 10)
    d.paint(ctx, d.SKY, d.INK, 3)
    d.circle(ctx, cx, cy + 2, 4)
    d.paint(ctx, d.NIGHT, None, 0)
    # the tick on a green badge
    d.circle(ctx, cx + 22, cy + 16, 11)
    d.paint(ctx, d.HOLLY, d.INK, 2.5)
    d.line(ctx, [(cx + 16, cy + 16), (cx + 21, cy + 21), (cx + 28, cy + 10)], d.SNOW, 3.5)


def register():
    family("FrostwickIcon_%d.png", ICON_SIZES, lambda n: n, lambda n: n, icon, group="FrostwickIcon")
    picture("AdBreak_Video.png", 680, 440, card, "video", group="AdBreak")
    picture("AdBreak_Pause.png", 680, 440, card, "pause", group="AdBreak")
    family("AdBreak_Count%d.png", COUNTDOWN, 84, 84, count_badge, group="AdBreak")
    picture("Desktop_SavedCard.png", 500, 76, saved_card, group="Desktop")
