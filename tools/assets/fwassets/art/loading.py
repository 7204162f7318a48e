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


# The word sits at (436, 339), its three dots just right of it at x 603-659,
# and the rising title passes in front of it.  On a sign of its own, the part
# that shows under the passing title is a sign's edge rather than the
# bottoms of loose letters.
LOADING_W, LOADING_H = 300, 84


def word_loading(ctx, w, h):
    d.rrect(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2)
    d.paint(ctx, d.NIGHT, d.INK, 5)
    d.rrect(ctx, 11, 11, w - 22, h - 22, (h - 22) / 2)
    d.paint(ctx, None, d.GOLD, 3)
    d.text(ctx, "Loading", w / 2, h / 2, h * 0.6, d.GOLD, lw=6, max_width=w - 60)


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
