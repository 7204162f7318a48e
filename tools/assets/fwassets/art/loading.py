"""Loading screen: night village background, the rising title, the word
Loading and the gold dot that appears three times beside it."""
from .. import draw as d
from ..registry import picture
from . import scenery


def draw_background(ctx, w, h):
    scenery.village(ctx, w, h, "loading")


def title_logo(ctx, w, h):
    """The game's name on a snow-capped sign with holly, used while loading."""
    d.rrect(ctx, 20, 50, w - 40, h - 80, 40)
    d.paint(ctx, d.BERRY, d.INK, 6)
    d.rrect(ctx, 34, 64, w - 68, h - 108, 30)
    d.paint(ctx, None, d.GOLD, 4)
    # snow cap along the top edge
    ctx.move_to(26, 80)
    x = 26
    bumps = 9
    step = (w - 52) / bumps
    for i in range(bumps):
        ctx.curve_to(x + step * 0.2, 30, x + step * 0.8, 30, x + step, 80 if i % 2 else 70)
        x += step
    ctx.line_to(w - 26, 92)
    ctx.line_to(26, 92)
    ctx.close_path()
    d.paint(ctx, d.SNOW, d.INK, 4)
    # both lines inside the gold border, which runs 44 above the bottom
    inner_top, inner_bottom = 92, h - 44
    d.text(ctx, "Frostwick", w / 2, inner_top + 0.4 * (inner_bottom - inner_top), h * 0.32, d.SNOW, lw=10,
           max_width=w - 110)
    d.text(ctx, "Christmas Fun", w / 2, inner_bottom - 28 * h / 300, h * 0.11, d.GOLD_LIGHT, lw=5)
    holly(ctx, 58, 90, 1.0)
    holly(ctx, w - 58, 90, 1.0)


def holly(ctx, cx, cy, s):
    for sx in (-1, 1):
        ctx.move_to(cx, cy)
        ctx.curve_to(cx + sx * 20 * s, cy - 26 * s, cx + sx * 50 * s, cy - 16 * s, cx + sx * 56 * s, cy + 4 * s)
        ctx.curve_to(cx + sx * 40 * s, cy + 16 * s, cx + sx * 18 * s, cy + 14 * s, cx, cy)
        d.paint(ctx, d.HOLLY, d.INK, 3)
    for i, (dx, dy) in enumerate(((-8, 8), (8, 8), (0, -4))):
        d.circle(ctx, cx + dx * s, cy + dy * s, 10 * s)
        d.paint(ctx, d.BERRY, d.INK, 3)


# The word's picture is centred at (436, 339); its three dots appear at x 603, 631 and 659,
# y 326, in front of it. The sign is drawn round the word and the dots together, centred on
# the dots' line, so that the dots sit inside it at its right end and the word and the dots
# stand in the middle of it; the rest of the picture is clear. The rising title passes in
# front of it: on a sign of its own, the part that shows under the passing title is a
# sign's edge rather than the bottoms of loose letters.
LOADING_CENTRE = (436, 339)
LOADING_W, LOADING_H = 540, 110
DOTS_X = (603, 659)
DOTS_Y = 326
DOT_R = 11


def word_loading(ctx, w, h):
    left = LOADING_CENTRE[0] - w / 2          # the picture's left edge on the screen
    top = LOADING_CENTRE[1] + h / 2           # and its top
    cy = top - DOTS_Y                          # the dots' line in the picture
    size = 46
    word_w = d.text_width("Loading", size)
    gap, pad, sign_h = 16, 26, 74
    word_right = DOTS_X[0] - DOT_R - gap - left
    x0 = word_right - word_w - pad
    x1 = DOTS_X[1] + DOT_R + pad - left
    d.rrect(ctx, x0, cy - sign_h / 2, x1 - x0, sign_h, sign_h / 2)
    d.paint(ctx, d.NIGHT, d.INK, 5)
    d.rrect(ctx, x0 + 7, cy - sign_h / 2 + 7, x1 - x0 - 14, sign_h - 14, sign_h / 2 - 7)
    d.paint(ctx, None, d.GOLD, 3)
    d.text(ctx, "Loading", word_right - word_w / 2, cy, size, d.GOLD, lw=6)


def dot(ctx, w, h):
    d.circle(ctx, w / 2, h / 2, w / 2 - 2)
    d.paint(ctx, d.GOLD, d.INK, 2.5)
    d.shine(ctx, w * 0.4, h * 0.36, w * 0.14, h * 0.1, 0.8)


def register():
    picture("loading_LandScape_background.png", 1024, 768, draw_background, group="Loading")
    picture("Loading_Potrait_bachkground.png", 768, 1024, draw_background, group="Loading")
    picture("Loading_Landscape_Title.png", 700, 300, title_logo, group="Loading")
    picture("Loading_Potrait_Title.png", 600, 260, title_logo, group="Loading")
    picture("Loading_loading.png", LOADING_W, LOADING_H, word_loading, group="Loading")
    picture("Loading_dot_animation.png", 22, 22, dot, group="Loading")
