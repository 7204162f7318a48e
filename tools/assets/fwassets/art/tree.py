"""The Christmas tree: the cut scene (car bringing the tree) and tree
decorating with 115 decorations in nine categories, their thumbnails,
category buttons and the edit bar."""
import math

from .. import draw as d
from ..registry import picture, family
from . import characters as ch
from . import picker, scenery
from .kitchen import cookie
from .common import icon_button

# category: (first number, count, native size, button name)
CATEGORIES = [(1, 24, (64, 80), "icon_balls.png"), (25, 9, (60, 96), "icon_candies.png"),
              (34, 9, (74, 74), "icon_cookie.png"), (43, 27, (88, 88), "icon_gift.png"),
              (70, 11, (66, 92), "icon_gingerbread.png"), (81, 7, (520, 620), "icon_lights.png"),
              (88, 14, (66, 96), "icon_socks.png"), (102, 6, (48, 104), "icon_candle.png"),
              (108, 8, (96, 96), "icon_star.png")]
TREE_W, TREE_H = 520, 620
# taller than the screen part they hold: the flakes the game sets near their
# ends (one 7 px above the bottom) stay covered
PANEL_H = 740
BLANK_FIRST, BLANK_LAST = 116, 142


def category_of(number):
    for c, (first, count, size, _) in enumerate(CATEGORIES, 1):
        if first <= number < first + count:
            return c, number - first + 1, size
    raise ValueError(number)


# ---------------------------------------------------------------- the tree

def big_tree(ctx, w, h):
    d.rrect(ctx, w / 2 - 70, h - 70, 140, 64, 12)
    d.paint(ctx, d.BERRY, d.INK, 4)
    d.rrect(ctx, w / 2 - 80, h - 80, 160, 20, 8)
    d.paint(ctx, d.GOLD, d.INK, 3)
    d.tree(ctx, w / 2, h - 74, w - 20, h - 110, d.HOLLY, 4, trunk=True, tiers=4)


def lights(ctx, w, h, k):
    """String lights over the whole tree, each set in its own colours."""
    sets = [[d.BERRY, d.GOLD, d.SKY, d.HOLLY_LIGHT, d.PINK], [d.GOLD, d.GOLD_LIGHT], [d.BERRY, d.HOLLY_LIGHT],
            [d.SKY, d.WHITE], [d.BERRY, d.ORANGE, d.GOLD, d.HOLLY_LIGHT, d.SKY, d.PURPLE], [d.WHITE, d.BERRY],
            [d.PINK, d.PURPLE]]
    cols = sets[(k - 1) % len(sets)]
    top, base = 50, h - 110
    for row in range(6):
        y0 = top + (base - top) * (0.12 + row * 0.15)
        half = (w / 2 - 16) * (0.16 + row * 0.15)
        pts = []
        for i in range(13):
            t = i / 12
            pts.append((w / 2 - half + 2 * half * t, y0 + 26 * math.sin(t * math.pi) + t * 30))
        d.line(ctx, pts, d.INK, 2.5)
        for i, (x, y) in enumerate(pts[1:-1:2] if row < 2 else pts[1:-1]):
            c = cols[(i + row) % len(cols)]
            d.circle(ctx, x, y + 6, 12)
            ctx.set_source_rgba(*c, 0.35)
            ctx.fill()
            d.ellipse(ctx, x, y + 6, 5, 7)
            d.paint(ctx, c, d.INK, 1.5)


# ---------------------------------------------------------------- decorations

def decoration(ctx, w, h, number):
    c, k, _ = category_of(number)
    col = d.variant_colour(k)
    if c == 1:
        # pattern repeats every 8 and colour every 16: shift the colour each
        # round of patterns so no two balls look alike
        d.line(ctx, [(w / 2, 2), (w / 2, 12)], d.GOLD_DARK, 2)
        d.ornament(ctx, w / 2, h / 2 + 10, min(w, h) * 0.38, d.variant_colour(k + 3 * ((k - 1) // 8)), k, 3)
    elif c == 2:
        style = (k - 1) % 3
        if style == 0:
            d.candy_cane(ctx, w * 0.2, 6, h - 12, stripe=[d.BERRY, d.HOLLY, d.SKY][(k - 1) // 3 % 3])
        elif style == 1:     # lollipop
            d.line(ctx, [(w / 2, h * 0.5), (w / 2, h - 4)], d.INK, 7)
            d.line(ctx, [(w / 2, h * 0.5), (w / 2, h - 4)], d.WHITE, 4)
            d.circle(ctx, w / 2, h * 0.32, w * 0.36)
            d.paint(ctx, col, d.INK, 3)
            ctx.new_path()
            for i in range(3):
                ctx.arc(w / 2, h * 0.32, 4 + i * 6, i, i + 4.5)
            d.paint(ctx, None, d.WHITE, 3)
        else:                # wrapped sweet
            d.ellipse(ctx, w / 2, h / 2, w * 0.26, h * 0.16)
            d.paint(ctx, col, d.INK, 3)
            for sy in (-1, 1):
                d.poly(ctx, [(w / 2, h / 2 + sy * h * 0.14), (w * 0.2, h / 2 + sy * h * 0.42),
                             (w * 0.8, h / 2 + sy * h * 0.42)])
                d.paint(ctx, col, d.INK, 3)
            d.line(ctx, [(w * 0.3, h / 2), (w * 0.7, h / 2)], d.WHITE, 3)
    elif c == 3:
        cookie(ctx, w / 2, h / 2, w * 0.4, k)
        ctx.new_path()
        ctx.arc(w / 2, h / 2, w * 0.2, 0.5, 5.2)
        d.paint(ctx, None, [d.SNOW, d.PINK, d.HOLLY_LIGHT][k % 3], 3)
    elif c == 4:
        ribbons = [d.GOLD, d.SNOW, d.BERRY]
        patterns = [None, "dots", "stripes", "stars"]
        body = d.variant_colour(k + (k - 1) // 16)
        d.gift_box(ctx, 6, 10, w - 12, h - 14, body, ribbons[k % 3], 3, pattern=patterns[(k - 1) % 4])
    elif c == 5:
        s, eye_y = 0.3, h * 0.2
        ch.gingerbread(ctx, w / 2, eye_y, s, 2.5)
        for i in range(3):      # icing buttons in this one's colour
            d.circle(ctx, w / 2, eye_y + (80 + i * 24) * s, 7 * s)
            d.paint(ctx, col, d.INK, 1.5)
        extra = k % 4
        neck = eye_y + 44 * s
        if extra == 1:          # scarf
            d.rrect(ctx, w / 2 - 16, neck - 4, 32, 8, 3)
            d.paint(ctx, col, d.INK, 2)
            d.rrect(ctx, w / 2 + 4, neck, 7, 16, 2)
            d.paint(ctx, col, d.INK, 2)
        elif extra == 2:        # bow tie
            for sx in (-1, 1):
                d.poly(ctx, [(w / 2, neck), (w / 2 + sx * 10, neck - 6), (w / 2 + sx * 10, neck + 6)])
                d.paint(ctx, col, d.INK, 2)
        elif extra == 3:        # Santa hat
            d.poly(ctx, [(w / 2 - 15, eye_y - 8), (w / 2 + 15, eye_y - 8), (w / 2 + 20, eye_y - 26)])
            d.paint(ctx, d.BERRY, d.INK, 2)
            d.circle(ctx, w / 2 + 20, eye_y - 26, 4)
            d.paint(ctx, d.SNOW, d.INK, 1.5)
            d.rrect(ctx, w / 2 - 16, eye_y - 11, 32, 6, 3)
            d.paint(ctx, d.SNOW, d.INK, 1.5)
        else:                   # a little gift in its arms
            d.gift_box(ctx, w / 2 - 10, eye_y + 62 * s, 20, 18, col, d.GOLD, 1.5, bow=False)
    elif c == 6:
        lights(ctx, w, h, k)
    elif c == 7:
        d.line(ctx, [(w * 0.62, 2), (w * 0.62, 10)], d.GOLD_DARK, 2)
        d.sock(ctx, 6, 8, w - 12, h - 14, col, d.SNOW if k % 2 else d.GOLD_LIGHT, k, lw=2.5)
    elif c == 8:
        ctx.move_to(w / 2, 6)
        ctx.curve_to(w / 2 + 14, 22, w / 2 + 8, 34, w / 2, 36)
        ctx.curve_to(w / 2 - 8, 34, w / 2 - 14, 22, w / 2, 6)
        d.paint(ctx, d.GOLD, d.INK, 2)
        d.rrect(ctx, w / 2 - 12, 38, 24, h - 56, 5)
        d.paint(ctx, col, d.INK, 3)
        for i in range(3):
            d.line(ctx, [(w / 2 - 10, 50 + i * 14), (w / 2 + 10, 56 + i * 14)], d.WHITE, 2.5)
        d.ellipse(ctx, w / 2, h - 14, w / 2 - 4, 8)
        d.paint(ctx, d.GOLD_DARK, d.INK, 3)
    else:
        points = [5, 5, 6, 8, 5, 4, 6, 5][k - 1]
        inner = [0.45, 0.6, 0.5, 0.55, 0.35, 0.4, 0.42, 0.5][k - 1]
        fill = [d.GOLD, d.SNOW, d.GOLD_LIGHT, d.SKY, d.BERRY, d.GOLD, d.PINK, d.HOLLY_LIGHT][k - 1]
        d.star(ctx, w / 2, h / 2, w * 0.45, fill, 3.5, points, inner)
        if k % 2 == 0:
            d.star_path(ctx, w / 2, h / 2, w * 0.22, points, inner)
            d.paint(ctx, d.WHITE, None, 0)


def decoration_thumb(ctx, w, h, number):
    if number >= BLANK_FIRST:
        picker.blank(ctx, w, h)
        return
    c, k, (nw, nh) = category_of(number)
    if c == 6:   # a small tree wearing these lights
        def lit_tree(ctx2, ww, hh, kk):
            big_tree(ctx2, ww, hh)
            lights(ctx2, ww, hh, kk)
        picker.thumb(ctx, w, h, lit_tree, TREE_W, TREE_H, k, margin=10)
    else:
        picker.thumb(ctx, w, h, decoration, nw, nh, number)


def category_icon(ctx, w, h, c):
    first, count, (nw, nh), _ = CATEGORIES[c - 1]
    if c == 6:
        def lit(ctx2, ww, hh):
            big_tree(ctx2, ww, hh)
            lights(ctx2, ww, hh, 1)
        picker.category_button(ctx, w, h, lit, TREE_W, TREE_H, fill=d.variant_colour(c))
    else:
        picker.category_button(ctx, w, h, lambda ctx2, ww, hh: decoration(ctx2, ww, hh, first + (c == 4) * 1),
                               nw, nh, fill=d.variant_colour(c))


# ---------------------------------------------------------------- scene pictures

def decor_background(ctx, w, h):
    # the village without its big foreground firs: those stood right behind
    # the decorated tree's pot; two small ones keep to the sides instead
    d.night_sky(ctx, w, h, "decor")
    r = d.rng("village", "decor")
    ground = h * 0.74
    d.hills(ctx, w, h, ground - h * 0.12, d.ICE, 40, "decorfar", outline=False)
    for i in range(11):
        d.tree(ctx, r.uniform(0, w), ground - h * 0.06 + r.uniform(-10, 10), 60, 110, d.HOLLY_DARK, 2.5)
    d.hills(ctx, w, h, ground, d.SNOW, 26, "decornear")
    d.ellipse(ctx, 487, h - 120, 330, 40)       # the decorated tree's shadow
    ctx.set_source_rgba(*d.ICE_DARK, 0.6)
    ctx.fill()
    for x, base in ((196, 700), (806, 708)):
        d.tree(ctx, x, base, 84, 150, d.HOLLY, 3)
    d.snow_dots(ctx, w, h, "decor", int(w * h / 6000))


# The far edge of the snowy bank between the hills and the road; the cut
# scene's tree comes to rest on the bank, by the road (FALL_LANDED, below).
TIP_REST_Y = 300


def fall_background(ctx, w, h):
    d.night_sky(ctx, w, h, "fall")
    d.hills(ctx, w, h, 228, d.ICE, 30, "fallfar", outline=False)
    r = d.rng("forest", "fall")
    for i in range(16):
        x = r.uniform(0, w)
        if 300 < x < 680:       # the clearing the tree lands in stays open
            continue
        d.tree(ctx, x, 250 + r.uniform(-12, 12), 64, 120, d.HOLLY_DARK, 2.5)
    # the snowy bank beside the road
    ctx.move_to(-10, h)
    ctx.line_to(-10, TIP_REST_Y + 14)
    ctx.curve_to(150, TIP_REST_Y - 14, 250, TIP_REST_Y, 480, TIP_REST_Y)
    ctx.curve_to(700, TIP_REST_Y, 850, TIP_REST_Y - 24, w + 10, TIP_REST_Y + 6)
    ctx.line_to(w + 10, h)
    ctx.close_path()
    d.paint(ctx, d.SNOW, d.INK, 3)
    # the shadow the fallen tree lies on, under its lower side
    d.ellipse(ctx, FALL_LANDED[0], FALL_LANDED[1] - 4, 160, 9)
    ctx.set_source_rgba(*d.ICE_DARK, 0.55)
    ctx.fill()
    d.snow_dots(ctx, w, h, "fall", int(w * h / 7000))
    for x, base in ((80, 410), (190, 380), (930, 470)):
        d.tree(ctx, x, base, 100, 180, d.HOLLY, 3)
    # the road the car drives along: in from the left, down to the right,
    # under the car's wheels all the way
    top = [(-10, 420), (487, 470), (1034, 600)]
    bottom = [(1034, 720), (487, 580), (-10, 520)]
    ctx.move_to(*top[0])
    ctx.curve_to(200, 430, 350, 450, *top[1])
    ctx.curve_to(650, 495, 850, 540, *top[2])
    ctx.line_to(*bottom[0])
    ctx.curve_to(850, 660, 650, 610, *bottom[1])
    ctx.curve_to(350, 560, 200, 530, *bottom[2])
    ctx.close_path()
    d.paint(ctx, d.GREY, d.INK, 3)
    ctx.save()
    ctx.set_dash([30, 30])
    ctx.move_to(-10, 470)
    ctx.curve_to(200, 480, 350, 505, 487, 525)
    ctx.curve_to(650, 552, 850, 600, 1034, 660)
    d.paint(ctx, None, d.SNOW, 5)
    ctx.restore()


def fall_car(ctx, w, h):
    """An estate car: its long roof rack carries the tree from the moment
    the car comes into view until it stops, though the tree drifts back
    along it on the way (the game moves the two apart by 200)."""
    d.rrect(ctx, 10, h * 0.42, w - 20, h * 0.36, 18)
    d.paint(ctx, d.BERRY, d.INK, 4)
    d.poly(ctx, [(w * 0.08, h * 0.44), (w * 0.12, h * 0.12), (w * 0.68, h * 0.12), (w * 0.8, h * 0.44)])
    d.paint(ctx, d.BERRY, d.INK, 4)
    d.poly(ctx, [(w * 0.15, h * 0.42), (w * 0.17, h * 0.2), (w * 0.46, h * 0.2), (w * 0.46, h * 0.42)])
    d.paint(ctx, d.ICE, d.INK, 3)
    d.poly(ctx, [(w * 0.51, h * 0.42), (w * 0.51, h * 0.2), (w * 0.65, h * 0.2), (w * 0.74, h * 0.42)])
    d.paint(ctx, d.ICE, d.INK, 3)
    ch.elf(ctx, w * 0.6, h * 0.3, 0.28, 2, d.HOLLY)
    for x in (w * 0.16, w * 0.42, w * 0.64):            # roof rack and its feet
        d.line(ctx, [(x, h * 0.08), (x, h * 0.13)], d.INK, 4)
    d.rrect(ctx, w * 0.1, h * 0.06, w * 0.62, 10, 4)
    d.paint(ctx, d.GREY_DARK, d.INK, 3)
    for x in (w * 0.24, w * 0.76):
        d.circle(ctx, x, h * 0.8, h * 0.15)
        d.paint(ctx, d.BLACK, d.INK, 3)
        d.circle(ctx, x, h * 0.8, h * 0.06)
        d.paint(ctx, d.STEEL, None, 0)
    d.circle(ctx, w - 16, h * 0.52, 8)
    d.paint(ctx, d.GOLD_LIGHT, d.INK, 2)
    ctx.rectangle(14, h * 0.56, w - 28, 8)
    d.paint(ctx, d.SNOW, None, 0)


# The game keeps the tree's centre 258 above the car's centre, whose roof
# rack is 75 above its own centre, so the trunk ends 188 below the picture's
# centre. The game lets the tree drift back along the car from 50 ahead of
# the car's centre to 150 behind it, then turns it a quarter turn
# anticlockwise about the picture's centre and sets that centre at (443, 496):
# a tree drawn at the centre would land far up on the hills. Drawn 40 left of
# the centre and broad, it rides on the rack, hangs off the car's back as the
# car slows, and lands lying on the bank just behind the car, its lower side
# near the road (design y about 361).
FALL_TREE_W, FALL_TREE_H = 300, 390
FALL_TRUNK_DX, FALL_TRUNK_DY = -40, 188
FALL_TREE_SIZE = (190, 300)
# The middle of the fallen tree's lower side, from the top.
FALL_LANDED = (443 + (FALL_TRUNK_DY - (FALL_TREE_SIZE[1] - FALL_TRUNK_DY)) / 2,
               768 - (496 + FALL_TRUNK_DX - FALL_TREE_SIZE[0] / 2))


def fall_tree(ctx, w, h):
    d.tree(ctx, w / 2 + FALL_TRUNK_DX, h / 2 + FALL_TRUNK_DY, *FALL_TREE_SIZE, d.HOLLY, 4, tiers=4)


def sleigh(ctx, w, h):
    """Santa's sleigh with one reindeer, flying left."""
    ch.reindeer(ctx, 36, 40, 0.28, 2.5)
    d.line(ctx, [(60, 70), (120, 74)], d.WOOD_DARK, 3)
    ctx.move_to(110, 40)
    ctx.line_to(w - 10, 36)
    ctx.curve_to(w, 70, w - 20, 90, w - 60, 90)
    ctx.line_to(120, 90)
    ctx.curve_to(100, 80, 100, 50, 110, 40)
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.line(ctx, [(104, h - 6), (w - 30, h - 6)], d.GOLD, 4)
    ch.santa_head(ctx, 170, 30, 0.2, 2)
    d.gift_box(ctx, w - 56, 8, 36, 32, d.HOLLY, d.GOLD, 2)


def snowflake_sprite(ctx, w, h):
    # the game sets nine of the 22 flakes under or against the side panels:
    # drawn this small, they stay hidden there instead of peeking out
    d.snowflake(ctx, w / 2, h / 2, 13, d.SNOW, 2.5)


def buttons_panel(ctx, w, h):
    d.rrect(ctx, 4, 4, w - 8, h - 8, h / 2 - 4)
    d.paint(ctx, d.NIGHT, d.INK, 4)
    d.rrect(ctx, 10, 10, w - 20, h - 20, h / 2 - 10)
    d.paint(ctx, None, d.GOLD, 2.5)


def edit_button(ctx, w, h, n):
    d.round_button(ctx, w, h, [d.HOLLY, d.BERRY, d.SKY, d.SKY, d.GREY_DARK][n - 1], d.GOLD, 3)
    cx, cy, r = w / 2, h / 2, w * 0.24
    if n in (1, 2):
        d.line(ctx, [(cx - r, cy), (cx + r, cy)], d.INK, 9)
        d.line(ctx, [(cx - r, cy), (cx + r, cy)], d.WHITE, 5)
        if n == 1:
            d.line(ctx, [(cx, cy - r), (cx, cy + r)], d.INK, 9)
            d.line(ctx, [(cx, cy - r), (cx, cy + r)], d.WHITE, 5)
    elif n in (3, 4):
        sgn = 1 if n == 3 else -1
        ctx.new_path()
        ctx.arc(cx, cy, r, math.radians(200 if sgn > 0 else -20), math.radians(-20 if sgn > 0 else 200))
        d.paint(ctx, None, d.WHITE, 4)
        tip_a = math.radians(-20 if sgn > 0 else 200)
        tx, ty = cx + r * math.cos(tip_a), cy + r * math.sin(tip_a)
        d.poly(ctx, [(tx - 6, ty - 4), (tx + 6, ty - 4), (tx, ty + 7)])
        d.paint(ctx, d.WHITE, None, 0)
    else:
        d.rrect(ctx, cx - r * 0.8, cy - r * 0.5, r * 1.6, r * 1.5, 3)
        d.paint(ctx, d.WHITE, d.INK, 2)
        d.rrect(ctx, cx - r, cy - r * 0.8, r * 2, 5, 2)
        d.paint(ctx, d.WHITE, d.INK, 2)


def register():
    picture("TreeFallView_Bg.png", 1024, 768, fall_background, group="TreeFallView")
    picture("TreeFallView_Car.png", 300, 170, fall_car, group="TreeFallView")
    picture("TreeFallView_Tree.png", FALL_TREE_W, FALL_TREE_H, fall_tree, group="TreeFallView")
    picture("DecorView_Bg.png", 1024, 768, decor_background, group="DecorView")
    picture("DV_Tree.png", TREE_W, TREE_H, big_tree, group="DecorView")
    picture("snowflakes.png", 32, 32, snowflake_sprite, group="DecorView")
    picture("santa_sleigh.png", 240, 110, sleigh, group="DecorView")
    picture("DecorView_Lpanel.png", 130, PANEL_H, lambda ctx, w, h: picker.side_panel(ctx, w, h, d.HOLLY_DARK),
            group="DecorView")
    picture("DecorView_Rpanel.png", 150, PANEL_H, lambda ctx, w, h: picker.side_panel(ctx, w, h, d.HOLLY_DARK),
            group="DecorView")
    family("DV_AllDecorUse%d.png", range(1, 116), lambda n: category_of(n)[2][0], lambda n: category_of(n)[2][1],
           decoration, group="DV_Use")
    family("DV_AllThumbs%d.png", range(1, BLANK_LAST + 1), d.THUMB, d.THUMB, decoration_thumb, group="DV_Thumbs")
    for c, (_, _, _, name) in enumerate(CATEGORIES, 1):
        picture(name, 96, 96, category_icon, c, group="icon")
    picture("buttons_panel.png", 272, 72, buttons_panel, group="DecorView")
    family("panel_btn%d.png", range(1, 6), 54, 54, edit_button, group="DecorView")
