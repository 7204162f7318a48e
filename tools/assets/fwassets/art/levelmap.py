"""The level map: a 2048-wide winter landscape, twelve picture groups that
stand for the ten activities, number badges, and four walking characters.

Group pictures are sized so that neighbouring groups and badges keep apart
at the map positions the game uses."""
import math

import cairo

from .. import draw as d
from ..registry import picture, family, note_pattern
from . import characters as ch

MAP_W, MAP_H = 2048, 768
BADGES = [(132, 431), (693, 265), (603, 475), (987, 462), (1313, 606), (1814, 406), (1616, 151),
          (1372, 263), (1183, 127), (1191, 387)]
SKATER_PATHS = [
    [(1600, 766), (1607, 693), (1558, 647), (1607, 595), (1567, 563), (1524, 516), (1529, 466), (1588, 420),
     (1607, 346), (1701, 295), (1786, 232), (1803, 145), (1622, -200)],
    [(1588, 420), (1601, 340), (1484, 266), (1439, 244), (1481, 189), (1463, 126), (1509, 102), (1480, -200)],
    [(1607, 595), (1571, 543), (1505, 541), (1508, 493), (1438, 434), (1342, 446), (1274, 423), (1297, 371),
     (1262, 310), (1302, 278), (1258, 236), (1342, 213), (1327, 171), (1374, 114), (1319, -200)],
]
GROUP_SPOTS = [(128, 541), (351, 500), (134, 447), (301, 463), (270, 516), (833, 362), (859, 246),
               (751, 243), (811, 263), (954, 288), (603, 615), (944, 640), (955, 567), (1200, 664),
               (1429, 650), (1654, 520), (1899, 400), (1950, 333), (1620, 245), (1450, 411),
               (1174, 210), (1100, 440)]


# Centres of the picture groups of levels 4-10 (their dark copies' middles).
LOCKED_SPOTS = [(930, 655), (1190, 680), (1429, 667), (1654, 518), (1905, 385), (1620, 245), (1450, 411),
                (1174, 212), (1100, 430)]


def smooth(ctx, pts):
    ctx.move_to(*pts[0])
    for i in range(1, len(pts) - 1):
        mx = (pts[i][0] + pts[i + 1][0]) / 2
        my = (pts[i][1] + pts[i + 1][1]) / 2
        ctx.curve_to(pts[i][0], pts[i][1], pts[i][0], pts[i][1], mx, my)
    ctx.line_to(*pts[-1])


def background(ctx, w, h):
    H = h
    d.night_sky(ctx, w, h, "map", stars=140)
    d.hills(ctx, w, h, 150, d.ICE, 40, "mapfar", outline=False)
    r = d.rng("maptrees-far")
    for i in range(40):
        d.tree(ctx, r.uniform(0, w), 175 + r.uniform(-15, 15), 60, 110, d.HOLLY_DARK, 2.5)
    d.hills(ctx, w, h, 205, d.SNOW, 20, "mapnear")
    # frozen trails where the skater glides
    for path in SKATER_PATHS:
        pts = [(x, H - y) for x, y in path]
        smooth(ctx, pts)
        ctx.set_source_rgb(*d.ICE_DARK)
        ctx.set_line_width(78)
        ctx.set_line_cap(1)
        ctx.set_line_join(1)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*d.ICE)
        ctx.set_line_width(64)
        ctx.stroke()
    # a dotted footpath from badge to badge in level order
    pts = [(x, H - y) for x, y in BADGES]
    smooth(ctx, pts)
    ctx.save()
    ctx.set_dash([2, 26])
    ctx.set_line_cap(1)
    ctx.set_source_rgba(*d.WOOD, 0.7)
    ctx.set_line_width(14)
    ctx.stroke()
    ctx.restore()
    # scattered trees that keep clear of the groups, badges and ice
    r = d.rng("maptrees")
    placed = 0
    tries = 0
    while placed < 26 and tries < 3000:
        tries += 1
        x, y = r.uniform(20, w - 20), r.uniform(40, 540)
        if any(abs(x - bx) < 110 and abs(y - by) < 120 for bx, by in BADGES + GROUP_SPOTS):
            continue
        if any(abs(x - px) < 90 and abs(y - py) < 90 for p in SKATER_PATHS for px, py in p):
            continue
        d.tree(ctx, x, H - y + 45, 60, 100, d.HOLLY if r.random() < 0.7 else d.HOLLY_DARK, 2.5)
        placed += 1
    # Warm glows and sparkles behind the groups a video opens: their dark
    # copies then read as presents waiting to be lit, not as gloom.
    r = d.rng("mapglow")
    for x, y in LOCKED_SPOTS:
        cy = H - y
        g = cairo.RadialGradient(x, cy, 10, x, cy, 125)
        g.add_color_stop_rgba(0, *d.GOLD_LIGHT, 0.55)
        g.add_color_stop_rgba(0.6, *d.GOLD_LIGHT, 0.22)
        g.add_color_stop_rgba(1, *d.GOLD_LIGHT, 0)
        d.circle(ctx, x, cy, 125)
        ctx.set_source(g)
        ctx.fill()
        for k in range(5):
            a = r.uniform(0, 2 * math.pi)
            rr = r.uniform(70, 105)
            d.star(ctx, x + rr * math.cos(a), cy + rr * math.sin(a) * 0.8, r.uniform(7, 11), d.GOLD_LIGHT, 2,
                   4, 0.4, shiny=False)
    d.snow_dots(ctx, w, h, "map", 400)


# ---------------------------------------------------------------- group pictures

def bakery(ctx, w, h):
    d.house(ctx, 14, h - 6, w - 28, h - 10, d.PINK, d.SNOW)
    # sign over the door
    d.rrect(ctx, w * 0.28, h * 0.42, w * 0.44, 26, 8)
    d.paint(ctx, d.CREAM, d.INK, 3)
    d.text(ctx, "SHOP", w / 2, h * 0.42 + 13, 18, d.BERRY, outline=None)


def jumping_cookie(ctx, w, h):
    ch.gingerbread(ctx, w / 2, h * 0.25, 0.26, 2.5)


def counter(ctx, w, h):
    d.rrect(ctx, 6, h * 0.45, w - 12, h * 0.5, 8)
    d.paint(ctx, d.WOOD_LIGHT, d.INK, 3)
    for i, c in enumerate([d.BERRY, d.GOLD, d.HOLLY_LIGHT, d.SKY]):
        x = 18 + i * (w - 36) / 3.6
        if abs(x + 12 - w / 2) < 30:
            continue
        d.circle(ctx, x + 12, h * 0.38, 13)
        d.paint(ctx, c, d.INK, 2.5)


def cookie_jar(ctx, w, h):
    d.rrect(ctx, 8, 18, w - 16, h - 24, 14)
    d.paint(ctx, d.ICE, d.INK, 3)
    for i in range(3):
        d.circle(ctx, w * (0.32 + 0.18 * i), h * (0.7 - 0.12 * (i % 2)), w * 0.14)
        d.paint(ctx, d.COOKIE, d.INK, 2)
    d.rrect(ctx, 4, 6, w - 8, 16, 6)
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.shine(ctx, w * 0.3, h * 0.4, 5, 12, 0.5)


def flour_bag(ctx, w, h):
    ctx.move_to(10, h - 4)
    ctx.line_to(6, 20)
    ctx.line_to(w / 2, 8)
    ctx.line_to(w - 6, 20)
    ctx.line_to(w - 10, h - 4)
    ctx.close_path()
    d.paint(ctx, d.CREAM, d.INK, 3)
    d.text(ctx, "FLOUR", w / 2, h * 0.62, 11, d.WOOD_DARK, outline=None, font=d.TEXT_FONT, bold=True)


def clean_house(ctx, w, h):
    d.house(ctx, 16, h - 4, w - 32, h - 8, d.SKY, d.SNOW)


def laundry_basket(ctx, w, h):
    for i, c in enumerate([d.BERRY, d.GOLD, d.HOLLY_LIGHT]):
        d.ellipse(ctx, w * (0.3 + 0.2 * i), h * 0.35, w * 0.16, h * 0.16)
        d.paint(ctx, c, d.INK, 2)
    d.poly(ctx, [(6, h * 0.35), (w - 6, h * 0.35), (w - 16, h - 4), (16, h - 4)])
    d.paint(ctx, d.WOOD_LIGHT, d.INK, 3)
    for i in range(1, 5):
        d.line(ctx, [(8 + i * (w - 16) / 5, h * 0.38), (12 + i * (w - 24) / 5, h - 6)], d.WOOD, 2)


def trash_can(ctx, w, h):
    d.poly(ctx, [(8, 16), (w - 8, 16), (w - 14, h - 4), (14, h - 4)])
    d.paint(ctx, d.GREY, d.INK, 3)
    for i in range(1, 4):
        d.line(ctx, [(8 + i * (w - 16) / 4, 22), (10 + i * (w - 20) / 4, h - 10)], d.GREY_DARK, 2)
    d.rrect(ctx, 3, 6, w - 6, 12, 5)
    d.paint(ctx, d.GREY_DARK, d.INK, 3)


def broom_small(ctx, w, h):
    d.line(ctx, [(w / 2, 4), (w / 2, h * 0.62)], d.INK, 9)
    d.line(ctx, [(w / 2, 4), (w / 2, h * 0.62)], d.WOOD, 6)
    d.poly(ctx, [(w * 0.3, h * 0.6), (w * 0.7, h * 0.6), (w - 4, h - 4), (4, h - 4)])
    d.paint(ctx, d.GOLD, d.INK, 3)
    for i in range(1, 6):
        d.line(ctx, [(w * 0.3 + i * w * 0.08, h * 0.64), (4 + i * (w - 8) / 6, h - 6)], d.GOLD_DARK, 1.5)


def bucket(ctx, w, h):
    d.poly(ctx, [(8, h * 0.3), (w - 8, h * 0.3), (w - 14, h - 4), (14, h - 4)])
    d.paint(ctx, d.SKY, d.INK, 3)
    ctx.new_path()
    ctx.arc(w / 2, h * 0.3, w * 0.36, math.pi, 2 * math.pi)
    d.paint(ctx, None, d.INK, 3)
    d.ellipse(ctx, w / 2, h * 0.3, w / 2 - 8, 6)
    d.paint(ctx, d.ICE, d.INK, 2)
    for i in range(3):
        d.circle(ctx, w * (0.35 + 0.15 * i), h * 0.2 - i * 3, 5)
        d.paint(ctx, d.WHITE, d.INK, 1.5)


def clothesline(ctx, w, h):
    for x in (6, w - 6):
        d.line(ctx, [(x, 6), (x, h - 4)], d.INK, 7)
        d.line(ctx, [(x, 6), (x, h - 4)], d.WOOD, 4)
    d.line(ctx, [(6, 14), (w / 2, 22), (w - 6, 14)], d.INK, 2)
    for i, c in enumerate([d.BERRY, d.HOLLY, d.GOLD]):
        x = 18 + i * (w - 36) / 3
        d.rrect(ctx, x, 18, (w - 48) / 3, h * 0.42, 4)
        d.paint(ctx, c, d.INK, 2.5)


def shovel(ctx, w, h):
    d.ellipse(ctx, w / 2, h - 12, w / 2 - 4, 12)
    d.paint(ctx, d.SNOW, d.INK, 3)
    d.line(ctx, [(w * 0.7, 4), (w * 0.45, h * 0.6)], d.INK, 7)
    d.line(ctx, [(w * 0.7, 4), (w * 0.45, h * 0.6)], d.WOOD, 4)
    d.poly(ctx, [(w * 0.28, h * 0.55), (w * 0.62, h * 0.6), (w * 0.55, h - 14), (w * 0.2, h - 18)])
    d.paint(ctx, d.BERRY, d.INK, 3)


def snowman_small(ctx, w, h):
    ch.snowman(ctx, w / 2, h - 4, 0.3, 2.5)        # hat and all inside the picture


# The plane's centre is at (944, 679), just under the more-apps button in the
# corner: the plane is drawn left of the centre of a wider picture, its tail
# at the centre, where the parcels drop out of it.
PLANE_W, PLANE_H = 176, 64


def plane(ctx, w, h, scale=1.0):
    """A little red propeller plane flying left."""
    s = scale
    d.ellipse(ctx, w * 0.52, h * 0.55, w * 0.4, h * 0.24)
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.poly(ctx, [(w * 0.82, h * 0.5), (w - 4, h * 0.12), (w - 4, h * 0.6)])
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.rrect(ctx, w * 0.3, h * 0.48, w * 0.46, h * 0.16, 5)
    d.paint(ctx, d.GOLD, d.INK, 3)
    d.ellipse(ctx, w * 0.45, h * 0.36, w * 0.08, h * 0.1)
    d.paint(ctx, d.ICE, d.INK, 2.5)
    d.circle(ctx, w * 0.12, h * 0.55, h * 0.1)
    d.paint(ctx, d.GREY, d.INK, 2.5)
    d.ellipse(ctx, w * 0.08, h * 0.55, w * 0.025, h * 0.34)
    d.paint(ctx, d.GREY_DARK, d.INK, 2)


def map_plane(ctx, w, h):
    """The plane just left of the centre, its tail at the centre: clear of
    the more-apps button on its right and of the walking penguin at
    (829, 627) on its left."""
    ctx.save()
    ctx.translate(w / 2 - 82, 18)
    plane(ctx, 88, 44)
    ctx.restore()


def sled_cart(ctx, w, h):
    d.rrect(ctx, 10, h * 0.2, w - 20, h * 0.5, 8)
    d.paint(ctx, d.WOOD_LIGHT, d.INK, 3)
    d.line(ctx, [(4, h * 0.8), (w - 20, h * 0.8)], d.INK, 7)
    d.line(ctx, [(4, h * 0.8), (w - 20, h * 0.8)], d.GOLD, 4)
    ctx.new_path()
    ctx.arc(w - 20, h * 0.62, h * 0.18, -math.pi / 2, math.pi / 2)
    d.paint(ctx, None, d.GOLD, 4)


def small_gift(ctx, w, h, n):
    cols = [d.BERRY, d.HOLLY, d.SKY, d.PURPLE]
    d.gift_box(ctx, 4, 6, w - 8, h - 10, cols[(n - 3) % 4], d.GOLD, 2.5)


def car(ctx, w, h):
    """A green car driving right; its cabin sits at the left, under the tree
    tied on the roof (the tree's picture is centred 31 left of the car's)."""
    d.rrect(ctx, 6, h * 0.4, w - 12, h * 0.38, 12)
    d.paint(ctx, d.HOLLY, d.INK, 3)
    d.poly(ctx, [(w * 0.1, h * 0.42), (w * 0.16, h * 0.12), (w * 0.56, h * 0.12), (w * 0.68, h * 0.42)])
    d.paint(ctx, d.HOLLY, d.INK, 3)
    d.poly(ctx, [(w * 0.17, h * 0.42), (w * 0.21, h * 0.2), (w * 0.35, h * 0.2), (w * 0.35, h * 0.42)])
    d.paint(ctx, d.ICE, d.INK, 2)
    d.poly(ctx, [(w * 0.4, h * 0.42), (w * 0.4, h * 0.2), (w * 0.53, h * 0.2), (w * 0.61, h * 0.42)])
    d.paint(ctx, d.ICE, d.INK, 2)
    for x in (w * 0.25, w * 0.75):
        d.circle(ctx, x, h * 0.8, h * 0.16)
        d.paint(ctx, d.BLACK, d.INK, 3)
        d.circle(ctx, x, h * 0.8, h * 0.06)
        d.paint(ctx, d.GREY, None, 0)
    d.circle(ctx, w - 10, h * 0.52, 5)
    d.paint(ctx, d.GOLD_LIGHT, d.INK, 2)


def lying_tree(ctx, w, h):
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(-math.pi / 2)
    d.tree(ctx, 0, w / 2 - 4, h - 6, w - 8, d.HOLLY, 2.5, snow=False)
    ctx.restore()
    d.line(ctx, [(w * 0.3, 4), (w * 0.3, h - 4)], d.BERRY, 3)
    d.line(ctx, [(w * 0.7, 4), (w * 0.7, h - 4)], d.BERRY, 3)


def decorated_tree(ctx, w, h):
    d.tree(ctx, w / 2, h - 4, w - 10, h - 30, d.HOLLY, 3)
    for i, (x, y) in enumerate([(0.4, 0.45), (0.62, 0.55), (0.35, 0.7), (0.6, 0.78), (0.5, 0.35), (0.28, 0.82),
                                (0.72, 0.84)]):
        d.circle(ctx, w * x, h * y, 7)
        d.paint(ctx, d.variant_colour(i + 1), d.INK, 2)
    d.star(ctx, w / 2, 20, 17, lw=2.5)


def big_gift(ctx, w, h):
    d.gift_box(ctx, 6, 20, w - 12, h - 24, d.BERRY, d.GOLD, 3, pattern="dots")


# Santa stands right of his picture's middle, his arms close to his sides: the
# number star of level 6 stands just left of the picture.
SANTA_SHIFT = 12


def santa_small_body(ctx, w, h):
    """Santa with his arms at his sides, one hand reaching for the sack on
    his left: sleeves that fit the picture instead of cut-off blobs."""
    s, cx, cy = 0.4, w / 2 + SANTA_SHIFT, h * 0.42
    ch.santa_body(ctx, cx, cy, s, 2.5, arms=False)
    ch.santa_arm(ctx, [(cx - 34, cy - 22), (cx - 40, cy + 4), (cx - 36, cy + 24)], s, 2.5)
    ch.santa_arm(ctx, [(cx + 34, cy - 22), (cx + 44, cy + 2), (cx + 40, cy + 22)], s, 2.5)


def santa_small_head(ctx, w, h):
    ch.santa_head(ctx, w / 2 - 8 + SANTA_SHIFT, h * 0.52, 0.33, 2.5)


def sack(ctx, w, h):
    ctx.move_to(w * 0.3, h * 0.25)
    ctx.curve_to(-w * 0.05, h * 0.5, 0, h - 4, w / 2, h - 4)
    ctx.curve_to(w, h - 4, w * 1.05, h * 0.5, w * 0.7, h * 0.25)
    ctx.close_path()
    d.paint(ctx, d.WOOD_LIGHT, d.INK, 3)
    d.gift_box(ctx, w * 0.22, 4, w * 0.3, h * 0.26, d.HOLLY, d.GOLD, 2, bow=False)
    d.gift_box(ctx, w * 0.5, 8, w * 0.28, h * 0.22, d.SKY, d.BERRY, 2, bow=False)
    d.line(ctx, [(w * 0.28, h * 0.3), (w * 0.72, h * 0.3)], d.BERRY, 5)


def snow_globe(ctx, w, h, inner=None):
    d.rrect(ctx, w * 0.12, h * 0.74, w * 0.76, h * 0.24, 8)
    d.paint(ctx, d.WOOD, d.INK, 3)
    d.circle(ctx, w / 2, h * 0.45, w * 0.42)
    d.paint(ctx, (0.75, 0.88, 1.0), d.INK, 3)
    ch.snowman(ctx, w / 2, h * 0.72, w * 0.0017, 2)     # the whole snowman inside the glass
    d.shine(ctx, w * 0.33, h * 0.28, w * 0.08, h * 0.05, 0.7)


def storybook(ctx, w, h):
    for sx in (-1, 1):
        ctx.move_to(w / 2, h * 0.22)
        ctx.curve_to(w / 2 + sx * w * 0.2, h * 0.1, w / 2 + sx * w * 0.35, h * 0.12, w / 2 + sx * (w / 2 - 4), h * 0.16)
        ctx.line_to(w / 2 + sx * (w / 2 - 4), h * 0.86)
        ctx.curve_to(w / 2 + sx * w * 0.35, h * 0.82, w / 2 + sx * w * 0.2, h * 0.8, w / 2, h * 0.92)
        ctx.close_path()
        d.paint(ctx, d.CREAM, d.INK, 3)
        for i in range(4):
            y = h * (0.32 + 0.12 * i)
            d.line(ctx, [(w / 2 + sx * 10, y), (w / 2 + sx * (w / 2 - 16), y - 4)], d.GREY, 2)
    d.rrect(ctx, w / 2 - 5, h * 0.84, 10, h * 0.14, 3)
    d.paint(ctx, d.BERRY, d.INK, 2)


def hanging_socks(ctx, w, h):
    d.line(ctx, [(2, 8), (w - 2, 8)], d.INK, 3)
    d.sock(ctx, 8, 10, w - 16, h - 14, d.BERRY, d.SNOW, 1, d.WHITE, 2.5)


def mailbox(ctx, w, h):
    """Post at the anchor (0.9 of the width), box to its left.  The picture
    rocks 20 degrees about that anchor, so the box is small enough to stay on
    screen.  The picture reaches further left than the box: the video icon of
    its dark copy sits by the picture's middle, and a wide picture keeps that
    icon on the box, clear of the number star right of the post."""
    px = w * 0.9
    box_x = px - 61            # the box is 66 wide and ends just past the post
    ctx.rectangle(px - 5, h * 0.42, 10, h * 0.58 - 2)
    d.paint(ctx, d.WOOD, d.INK, 3)
    d.rrect(ctx, box_x, h * 0.2, 66, h * 0.28, 12)
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.rrect(ctx, box_x + 6, h * 0.26, 20, h * 0.16, 4)
    d.paint(ctx, d.BERRY_DARK, d.INK, 2)
    d.poly(ctx, [(px - 8, h * 0.22), (px - 8, h * 0.03), (px + 5, h * 0.06), (px - 2, h * 0.11)])
    d.paint(ctx, d.GOLD, d.INK, 2.5)
    # a letter peeking out
    x, y, lw_, lh = box_x + 21, h * 0.1, 26, 18
    d.rrect(ctx, x, y, lw_, lh, 3)
    d.paint(ctx, d.SNOW, d.INK, 2.5)
    d.line(ctx, [(x, y), (x + lw_ / 2, y + lh / 2), (x + lw_, y)], d.INK, 2)


def badge(ctx, w, h, n):
    d.star_path(ctx, w / 2, h / 2 + 2, w / 2 - 3, 5, 0.72)
    d.paint(ctx, d.GOLD, d.INK, 3.5)
    d.circle(ctx, w / 2, h / 2 + 3, w * 0.27)
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.text(ctx, str(n), w / 2, h / 2 + 3, w * (0.36 if n < 10 else 0.3), d.SNOW, lw=4)


# ---------------------------------------------------------------- map characters

def walker(ctx, n, frame, w, h):
    """Two frames each: the pose changes enough between them to read as a
    step, a waddle, a glide or a nod."""
    sway = -7 if frame == 1 else 7
    if n == 1:        # a child in red, stepping
        ctx.save()
        ctx.translate(w / 2, h)
        ctx.rotate(math.radians(sway * 0.6))
        ch.elf(ctx, 0, -74, 0.4, 2.5, d.BERRY, frame - 1)       # shoes and hat inside the picture
        ctx.restore()
    elif n == 2:      # a waddling penguin
        ctx.save()
        ctx.translate(w / 2, h)
        ctx.rotate(math.radians(sway * 1.3))
        ch.penguin(ctx, 0, -80, 0.34, 2.5)
        ctx.restore()
    elif n == 3:      # the skater, leaning into each push
        ctx.save()
        ctx.translate(w / 2, h - 8)
        ctx.rotate(math.radians(sway * 1.4))
        ch.elf(ctx, 0, -66, 0.38, 2.5, d.SKY, frame - 1)
        ctx.restore()
        for sx in (-1, 1):
            lift = 8 if (sx > 0) == (frame == 2) else 0
            d.line(ctx, [(w / 2 + sx * 10 - 12, h - 4 - lift), (w / 2 + sx * 10 + 12, h - 4 - lift)], d.STEEL, 4)
    else:             # a reindeer nodding
        ctx.save()
        ctx.translate(w * 0.45, h)
        ctx.rotate(math.radians(sway * 0.8))
        ch.reindeer(ctx, 0, -73 + (3 if frame == 2 else 0), 0.245, 2.5)     # antlers to hooves inside
        ctx.restore()


def register():
    picture("LevelScreen_Bg.png", MAP_W, MAP_H, background, group="LS")
    parts1 = [(190, 160, bakery), (64, 80, jumping_cookie), (170, 60, counter), (64, 80, cookie_jar),
              (60, 76, flour_bag)]
    for i, (w, h, fn) in enumerate(parts1, 1):
        picture("LS_Lvl1_%d.png" % i, w, h, fn, group="LS")
    parts2 = [(200, 170, clean_house), (90, 60, laundry_basket), (56, 70, trash_can), (50, 110, broom_small),
              (60, 70, bucket), (120, 80, clothesline), (70, 60, shovel)]
    for i, (w, h, fn) in enumerate(parts2, 1):
        picture("LS_Lvl2_%d.png" % i, w, h, fn, group="LS")
    picture("LS_Lvl3.png", 110, 150, snowman_small, group="LS")
    picture("LS_Lvl4_1.png", PLANE_W, PLANE_H, map_plane, group="LS")
    picture("LS_Lvl4_2.png", 120, 64, sled_cart, group="LS")
    for i in range(3, 7):
        picture("LS_Lvl4_%d.png" % i, 38, 38, small_gift, i, group="LS")
    picture("LS_Lvl5_1.png", 150, 80, car, group="LS")
    picture("LS_Lvl5_2.png", 100, 48, lying_tree, group="LS")
    picture("LS_Lvl6.png", 140, 170, decorated_tree, group="LS")
    picture("LS_Lvl7.png", 110, 110, big_gift, group="LS")
    picture("LS_Lvl8_1.png", 110, 110, santa_small_body, group="LS")
    picture("LS_Lvl8_2.png", 90, 84, santa_small_head, group="LS")
    picture("LS_Lvl8_3.png", 44, 44, small_gift, 3, group="LS")
    picture("LS_Lvl8_4.png", 80, 80, sack, group="LS")
    picture("LS_Lvl9.png", 100, 120, snow_globe, group="LS")
    picture("LS_Lvl10.png", 130, 100, storybook, group="LS")
    picture("LS_Lvl11.png", 80, 110, hanging_socks, group="LS")
    picture("LS_Lvl12.png", 120, 104, mailbox, group="LS")
    family("LS_LvlNumber%d.png", range(1, 11), 72, 72, badge, group="LS")
    for pattern, count in (("LS_Lvl1_%d.png", 5), ("LS_Lvl2_%d.png", 7), ("LS_Lvl4_%d.png", 6),
                           ("LS_Lvl5_%d.png", 2), ("LS_Lvl8_%d.png", 4)):
        note_pattern(pattern, range(1, count + 1))
    for n in range(1, 5):
        family("LS_Char%d_%%d.png" % n, (1, 2), 80, 110, walker_frame(n), group="LS")


def walker_frame(n):
    def fn(ctx, w, h, frame):
        walker(ctx, n, frame, w, h)
    fn.__name__ = "walker%d" % n
    return fn
