"""Snow globe: glass balls, stands and the figures inside, with thumbnails
and the three category buttons.  The ball sits on the stand and the figure
inside the ball at the game's positions (521, 405), (517, 184), (524, 440)."""
import math

from .. import draw as d
from ..registry import picture, family
from . import characters as ch
from . import picker, scenery
from .tree import decoration

BALL = (320, 320)
STAND = (300, 150)
# The figure's picture is centred above the ball's centre; it is tall so the
# figure can stand on the snow at the bottom of the globe.
FIGURE = (200, 320)


BALL_SKIES = [(d.SKY, d.ICE), (d.NIGHT, d.NIGHT_LIGHT), (d.PINK, d.CREAM), (d.HOLLY_LIGHT, d.WHITE),
              (d.PURPLE, d.PINK), (d.GOLD, d.WHITE), (d.NIGHT_DEEP, d.PURPLE), (d.BERRY_LIGHT, d.GOLD_LIGHT),
              (d.ICE_DARK, d.SNOW), ((0.2, 0.7, 0.7), d.ICE), (d.ORANGE, d.WHITE), (d.NIGHT_LIGHT, d.SKY)]
# Green, gold and orange glass over the room's blue-lilac wall turns khaki or
# grey-green: those skies are nearly opaque and fade to white instead.
OPAQUE_SKIES = {4, 6, 11}


def ball(ctx, w, h, n):
    """Glass globes: each has its own sky colour inside and its own kind of
    flakes (dots, stars, hearts or snowflakes)."""
    import cairo
    top, bottom = BALL_SKIES[(n - 1) % 12]
    r = w / 2 - 8
    g = cairo.LinearGradient(0, 8, 0, h - 8)
    opaque = (n - 1) % 12 + 1 in OPAQUE_SKIES
    g.add_color_stop_rgba(0, *top, 0.92 if opaque else 0.7)
    g.add_color_stop_rgba(1, *bottom, 0.88 if opaque else 0.5)
    d.circle(ctx, w / 2, h / 2, r)
    ctx.set_source(g)
    ctx.fill()
    ctx.save()
    d.circle(ctx, w / 2, h / 2, r)
    ctx.clip()
    d.ellipse(ctx, w / 2, h * 0.9, r, r * 0.28)
    d.paint(ctx, d.SNOW, None, 0)
    rr = d.rng("globe", n)
    kind = n % 4
    flake = [d.WHITE, d.GOLD_LIGHT, d.PINK, d.WHITE][kind]
    for i in range(22):
        x, y = rr.uniform(0.1, 0.9) * w, rr.uniform(0.1, 0.75) * h
        if kind == 1:
            d.star_path(ctx, x, y, 7, 5)
            ctx.set_source_rgba(*flake, 0.95)
            ctx.fill()
        elif kind == 2:
            d.heart_path(ctx, x, y, 5)
            ctx.set_source_rgba(*flake, 0.95)
            ctx.fill()
        elif kind == 3:
            d.snowflake(ctx, x, y, 7, flake, 1.5, outline=False)
        else:
            d.circle(ctx, x, y, rr.uniform(2, 4.5))
            ctx.set_source_rgba(*flake, 0.95)
            ctx.fill()
    ctx.restore()
    d.circle(ctx, w / 2, h / 2, r)
    d.paint(ctx, None, d.INK, 5)
    ctx.new_path()
    ctx.arc(w / 2, h / 2, r - 12, math.radians(200), math.radians(250))
    d.paint(ctx, None, d.WHITE, 10)
    ctx.new_path()
    ctx.arc(w / 2, h / 2, r - 5, math.radians(25), math.radians(155))
    ctx.set_source_rgba(*d.variant_colour(n), 0.9)
    ctx.set_line_width(8)
    ctx.stroke()


def stand(ctx, w, h, n):
    c = d.variant_colour(n + 4)
    style = (n - 1) % 4
    if style == 0:
        d.poly(ctx, [(w * 0.22, 18), (w * 0.78, 18), (w - 12, h - 24), (12, h - 24)])
    elif style == 1:
        d.rrect(ctx, 20, 18, w - 40, h - 42, 14)
    elif style == 2:
        d.ellipse(ctx, w / 2, h * 0.5, w / 2 - 12, h * 0.38)
    else:
        d.poly(ctx, [(w * 0.15, 18), (w * 0.85, 18), (w * 0.78, h - 24), (w * 0.22, h - 24)])
    d.paint(ctx, c, d.INK, 4)
    d.rrect(ctx, 6, h - 30, w - 12, 24, 10)
    d.paint(ctx, d.darker(c, 0.25), d.INK, 4)
    d.rrect(ctx, w * 0.2, 8, w * 0.6, 18, 8)
    d.paint(ctx, d.GOLD, d.INK, 3)
    deco = (n - 1) // 4
    for i in range(3):
        x = w * (0.3 + 0.2 * i)
        if deco == 0:
            d.star(ctx, x, h * 0.5, 12, d.GOLD, 2.5)
        else:
            d.heart_path(ctx, x, h * 0.5, 10)
            d.paint(ctx, d.SNOW, d.INK, 2)


def figure(ctx, w, h, n):
    """What stands inside the globe: 26 little scenes, standing on the snow."""
    ctx.save()
    ctx.translate((w - 180) / 2, h - 180 - 16)
    figure_scene(ctx, 180, 180, n)
    ctx.restore()


def figure_scene(ctx, w, h, n):
    k = (n - 1) % 13
    s = w / 180
    if k == 0:
        ch.snowman(ctx, w / 2, h - 6, 0.36 * s, 3)
    elif k == 1:
        d.tree(ctx, w / 2, h - 6, w * 0.7, h * 0.85, d.HOLLY, 3)
        d.star(ctx, w / 2, h * 0.16, 12, lw=2)
    elif k == 2:
        d.house(ctx, w * 0.18, h - 8, w * 0.64, h * 0.7, d.BERRY, d.SNOW)
    elif k == 3:
        ch.penguin(ctx, w / 2, h * 0.3, 0.55 * s, 3)
    elif k == 4:
        ch.reindeer(ctx, w / 2, h * 0.42, 0.4 * s, 3)
    elif k == 5:
        ch.santa_body(ctx, w / 2, h * 0.66, 0.35 * s, 2.5)
        ch.santa_head(ctx, w / 2, h * 0.3, 0.35 * s, 2.5)
    elif k == 6:
        ch.gingerbread(ctx, w / 2, h * 0.22, 0.55 * s, 3)
    elif k == 7:
        ch.elf(ctx, w / 2, h * 0.34, 0.9 * s, 3)
    elif k == 8:
        decoration(ctx, w, h, 43)                      # a present
    elif k == 9:
        d.star(ctx, w / 2, h / 2, w * 0.4, d.GOLD, 3)
    elif k == 10:
        ch.robin(ctx, w / 2, h * 0.5, 2.2 * s)
    elif k == 11:
        for i in range(3):
            d.tree(ctx, w * (0.25 + 0.25 * i), h - 6, w * 0.35, h * (0.55 + 0.15 * (i % 2)), d.HOLLY, 2.5)
    else:
        d.candy_cane(ctx, w * 0.3, 10, h - 20)
    if n > 13:     # the second round of figures stands on a little gift or wears gold
        d.rrect(ctx, w * 0.3, h - 14, w * 0.4, 10, 4)
        d.paint(ctx, d.GOLD, d.INK, 2)
        d.star(ctx, w * 0.85, h * 0.15, 10, d.variant_colour(n), 2)


def main_thumb(ctx, w, h, c):
    fn, size, arg = [(ball, BALL, 3), (stand, STAND, 1), (figure_scene, (180, 180), 1)][c - 1]
    picker.category_button(ctx, w, h, fn, size[0], size[1], arg, fill=d.variant_colour(c + 3))


def use_ball(ctx, w, h, n):
    ball(ctx, w, h, n)


def background(ctx, w, h):
    d.wall_and_floor(ctx, w, h, 560, (0.30, 0.36, 0.62), d.WOOD, stripes=True)
    d.window(ctx, 120, 120, 220, 260, d.WHITE, "globewin")
    d.window(ctx, 690, 120, 220, 260, d.WHITE, "globewin2")
    d.garland(ctx, -10, w + 10, 20, 50, "globe")
    # a round table the globe stands on
    d.ellipse(ctx, 517, 640, 260, 50)
    d.paint(ctx, d.WOOD_LIGHT, d.INK, 4)


def register():
    picture("CrystalBallView_Bg.png", 1024, 768, background, group="CrystalBall")
    family("CBV_BallUse%d.png", range(1, 13), BALL[0], BALL[1], use_ball, group="CBV_Ball")
    family("CBV_BallThumb%d.png", range(1, 11), d.THUMB, d.THUMB,
           lambda ctx, w, h, n: picker.thumb(ctx, w, h, ball, BALL[0], BALL[1], n, margin=10), group="CBV_Ball")
    family("CBV_BottomsUse%d.png", range(1, 9), STAND[0], STAND[1], stand, group="CBV_Bottoms")
    family("CBV_BottomsThumb%d.png", range(1, 9), d.THUMB, d.THUMB,
           lambda ctx, w, h, n: picker.thumb(ctx, w, h, stand, STAND[0], STAND[1], n), group="CBV_Bottoms")
    family("CBV_InsideObjectUse%d.png", range(1, 27), FIGURE[0], FIGURE[1], figure, group="CBV_Inside")
    family("CBV_InsideObjectThumb%d.png", range(1, 27), d.THUMB, d.THUMB,
           lambda ctx, w, h, n: picker.thumb(ctx, w, h, figure_scene, 180, 180, n), group="CBV_Inside")
    family("CrystalBView_MainThumb%d.png", (1, 2, 3), 100, 100, main_thumb, group="CrystalBall")
