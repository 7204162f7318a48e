"""Snowman dress-up: eight backgrounds, the snowman's body and nine families
of things to put on it, each with its picker thumbnail.

Every part is drawn in the design coordinates of the body (head centre
(490, 488), middle ball (495, 350), bottom ball (497, 205)) and mapped into
its own picture, so parts sit on the body wherever the game places them."""
import math

from .. import draw as d
from ..registry import picture, family
from . import characters as ch
from . import picker, scenery
from .kitchen import Local

HEAD, HEAD_R = (490, 488), 62
MIDDLE, MIDDLE_R = (495, 350), 95
BOTTOM, BOTTOM_R = (497, 205), 120
SLOTS = 19

# category: (thumb pattern, use pattern, count, use size, use position)
CATEGORIES = [
    ("SnowmanView_BGThumb%d.png", "SnowmanView_Bg%d.png", 8, (1024, 768), (511, 392)),
    ("SnowmanView_ObjectThumb%d.png", "SnowmanView_ObjectUse%d.png", 8, (160, 190), None),
    ("SnowmanView_EyeThumb%d.png", "SnowmanView_EyeUse%d.png", 19, (96, 44), (485, 508)),
    ("SnowmanView_NoseThumb%d.png", "SnowmanView_NoseUse%d.png", 16, (76, 36), (516, 484)),
    ("SnowmanView_MouthThumb%d.png", "SnowmanView_MouthUse%d.png", 19, (84, 52), (491, 465)),
    ("SnowmanView_ScarfThumb%d.png", "SnowmanView_ScarfUse%d.png", 19, (200, 220), (499, 337)),
    ("SnowmanView_HandThumb%d.png", "SnowmanView_HandUse%d.png", 16, (420, 220), (493, 498)),
    ("SnowmanView_ClothThumb%d.png", "SnowmanView_ClothUse%d.png", 16, (200, 200), (489, 357)),
    ("SnowmanView_HatThumb%d.png", "SnowmanView_HatUse%d.png", 8, (170, 120), (492, 594)),
]


# ---------------------------------------------------------------- backgrounds

SKIES = [(d.NIGHT_DEEP, d.NIGHT_LIGHT), ((0.35, 0.62, 0.92), (0.78, 0.9, 1.0)), ((0.95, 0.55, 0.5), (1.0, 0.85, 0.6)),
         ((0.05, 0.15, 0.25), (0.2, 0.6, 0.5)), ((0.3, 0.2, 0.5), (0.75, 0.55, 0.85)), (d.NIGHT, d.SKY),
         ((0.55, 0.75, 0.95), (1.0, 1.0, 1.0)), ((0.95, 0.7, 0.85), (1.0, 0.95, 0.8))]


def background(ctx, w, h, n):
    top, bottom = SKIES[n - 1]
    d.night_sky(ctx, w, h, "sm%d" % n, stars=60 if n in (1, 4, 5, 6) else 0, top=top, bottom=bottom,
                moon=n in (1, 4, 6))
    if n == 2 or n == 7:
        d.circle(ctx, w * 0.8, h * 0.15, 50)
        d.paint(ctx, d.GOLD_LIGHT, None, 0)
    if n == 4:      # northern lights
        for i in range(3):
            ctx.move_to(0, h * (0.2 + 0.06 * i))
            ctx.curve_to(w * 0.3, h * 0.05, w * 0.6, h * 0.4, w, h * (0.15 + 0.05 * i))
            ctx.set_source_rgba(0.3, 1.0, 0.6, 0.3)
            ctx.set_line_width(30)
            ctx.stroke()
    if n == 6:      # mountains
        for i in range(5):
            x = i * w / 4 - 60
            d.poly(ctx, [(x, h * 0.62), (x + 160, h * 0.25), (x + 320, h * 0.62)])
            d.paint(ctx, d.ICE_DARK, d.INK, 3)
            d.poly(ctx, [(x + 120, h * 0.33), (x + 160, h * 0.25), (x + 200, h * 0.33), (x + 160, h * 0.36)])
            d.paint(ctx, d.SNOW, None, 0)
    if n == 8:      # candy canes and lollipops
        for i in range(6):
            d.candy_cane(ctx, 60 + i * 170, h * 0.35, 160)
    d.hills(ctx, w, h, h * 0.58, d.ICE, 40, "smh%d" % n, outline=False)
    r = d.rng("smtrees", n)
    for i in range(14):
        d.tree(ctx, r.uniform(0, w), h * 0.6 + r.uniform(-10, 20), 70, 130,
               d.HOLLY_DARK if n != 8 else d.PINK, 2.5)
    if n in (1, 3, 5):
        for i in range(3):
            d.house(ctx, 80 + i * 360, h * 0.63, 110, 120, d.variant_colour(i + n))
    d.hills(ctx, w, h, h * 0.66, d.SNOW, 20, "smn%d" % n)


def foreground(ctx, w, h):
    d.hills(ctx, w, h, h * 0.35, d.SNOW, 22, "smfront")
    r = d.rng("front")
    for i in range(40):
        d.circle(ctx, r.uniform(0, w), r.uniform(h * 0.4, h), r.uniform(2, 5))
        ctx.set_source_rgba(*d.ICE, 0.9)
        ctx.fill()


# ---------------------------------------------------------------- body and parts

def body(ctx, w, h):
    L = Local(496, 367, w, h)
    for (cx, cy), r in ((BOTTOM, BOTTOM_R), (MIDDLE, MIDDLE_R), (HEAD, HEAD_R)):
        x, y = L(cx, cy)
        d.circle(ctx, x, y, r)
        d.paint(ctx, d.SNOW, d.INK, 4)
        d.ellipse(ctx, x + r * 0.25, y + r * 0.3, r * 0.62, r * 0.45)
        ctx.set_source_rgba(*d.ICE, 0.55)
        ctx.fill()


def eyes(ctx, w, h, n):
    style = (n - 1) % 7
    c = d.variant_colour(n)
    for sx in (-1, 1):
        x, y = w / 2 + sx * 20, h / 2
        if style == 0:      # coal
            d.circle(ctx, x, y, 9)
            d.paint(ctx, d.INK, None, 0)
        elif style == 1:    # big cartoon eyes
            d.ellipse(ctx, x, y, 13, 16)
            d.paint(ctx, d.WHITE, d.INK, 2.5)
            d.circle(ctx, x + 2, y + 2, 7)
            d.paint(ctx, c, d.INK, 1.5)
            d.circle(ctx, x + 3, y + 3, 3)
            d.paint(ctx, d.INK, None, 0)
        elif style == 2:    # happy closed arcs
            ctx.new_path()
            ctx.arc(x, y + 5, 10, math.pi + 0.3, 2 * math.pi - 0.3)
            d.paint(ctx, None, d.INK, 4)
        elif style == 3:    # stars
            d.star(ctx, x, y, 12, c, 2)
        elif style == 4:    # hearts
            d.heart_path(ctx, x, y, 10)
            d.paint(ctx, d.BERRY, d.INK, 2)
        elif style == 5:    # buttons
            d.circle(ctx, x, y, 11)
            d.paint(ctx, c, d.INK, 2.5)
            for k in range(4):
                d.circle(ctx, x + (k % 2 - 0.5) * 7, y + (k // 2 - 0.5) * 7, 1.8)
                d.paint(ctx, d.INK, None, 0)
        else:               # winking
            if sx < 0:
                d.circle(ctx, x, y, 9)
                d.paint(ctx, d.INK, None, 0)
            else:
                d.line(ctx, [(x - 10, y), (x + 10, y - 3)], d.INK, 4)
    if n > 7:               # glasses or lashes on the later ones
        if n % 2 == 0:
            for sx in (-1, 1):
                d.circle(ctx, w / 2 + sx * 20, h / 2, 17)
                d.paint(ctx, None, variant_dark(n), 3)
            d.line(ctx, [(w / 2 - 4, h / 2), (w / 2 + 4, h / 2)], variant_dark(n), 3)
        else:
            for sx in (-1, 1):
                for k in range(3):
                    x0 = w / 2 + sx * 20 + (k - 1) * 6
                    d.line(ctx, [(x0, h / 2 - 12), (x0 + sx * 2, h / 2 - 19)], d.INK, 2)


def variant_dark(n):
    return d.darker(d.variant_colour(n), 0.2)


def nose(ctx, w, h, n):
    """Carrots (1-10) that differ in length, thickness, shade and leaves,
    then coloured noses and two round button noses."""
    mid = h / 2 - 2          # a little above the picture's middle: clear of the mouth below
    if n in (13, 14):
        d.circle(ctx, 22, mid, 14)
        d.paint(ctx, d.BERRY if n == 13 else d.GOLD, d.INK, 3)
        d.shine(ctx, 18, mid - 5, 4, 3, 0.8)
        return
    length = [44, 52, 62, 38, 48, 58, 66, 42, 54, 60, 50, 56, 0, 0, 58, 46][n - 1]
    half = 8 + (n % 3) * 2.5
    if n <= 10:
        colour = d.mix(d.ORANGE, [d.BERRY, d.GOLD, d.ORANGE][n % 3], 0.35)
    else:
        colour = [d.BERRY, d.GOLD, None, None, d.SKY, d.PURPLE][n - 11]
    base_x = 8
    tip_y = mid + (n % 3 - 1) * 3
    d.poly(ctx, [(base_x, mid - half), (base_x + length, tip_y), (base_x, mid + half)])
    d.paint(ctx, colour, d.INK, 3)
    for k in range(1 + n % 3):
        x = base_x + 8 + k * 11
        d.line(ctx, [(x, mid - half * 0.6), (x + 4, mid - half * 0.2)], d.darker(colour, 0.3), 2)
    if n % 2 == 0:
        for da in (-6, 0, 6):
            d.line(ctx, [(base_x, mid), (base_x - 5 + da * 0.3, mid - 12 + abs(da))], d.HOLLY, 3)


MOUTH_H = 32


def mouth(ctx, w, h, n):
    # drawn at the foot of the picture, clear of the nose above it
    ctx.save()
    ctx.translate(0, h - MOUTH_H)
    h = MOUTH_H
    mouth_shape(ctx, w, h, n)
    ctx.restore()


def mouth_shape(ctx, w, h, n):
    style = (n - 1) % 6
    c = d.variant_colour(n)
    if style == 0 or style == 5:      # a smile of coal or coloured pebbles, wider each round
        round_ = (n - 1) // 6
        dots = 5 + round_
        rad = 22 + 4 * round_
        for k in range(dots):
            a = math.radians(20 + k * 140 / (dots - 1))
            d.circle(ctx, w / 2 + rad * math.cos(a), h * 0.05 + 20 * math.sin(a), 3.5 + round_ * 0.5)
            d.paint(ctx, d.INK if n == 1 else c, None, 0)
    elif style == 1:                  # open smile with tongue
        ctx.new_path()
        ctx.arc(w / 2, h * 0.25, 24, 0.15, math.pi - 0.15)
        ctx.close_path()
        d.paint(ctx, d.BERRY_DARK, d.INK, 3)
        d.ellipse(ctx, w / 2, h * 0.7, 9, 5)
        d.paint(ctx, d.PINK, None, 0)
    elif style == 2:                  # o-mouth
        d.ellipse(ctx, w / 2, h * 0.6, 9, 12)
        d.paint(ctx, d.BERRY_DARK, d.INK, 3)
    elif style == 3:                  # wide grin line
        ctx.new_path()
        ctx.arc(w / 2, h * 0.1, 28, 0.4, math.pi - 0.4)
        d.paint(ctx, None, d.INK, 4)
    else:                             # smile with teeth
        ctx.new_path()
        ctx.arc(w / 2, h * 0.2, 24, 0.2, math.pi - 0.2)
        ctx.close_path()
        d.paint(ctx, d.WHITE, d.INK, 3)
    if n > 12 and style != 0:         # a candy stick in the corner
        d.line(ctx, [(w * 0.75, h * 0.55), (w - 4, h * 0.35)], d.INK, 6)
        d.line(ctx, [(w * 0.75, h * 0.55), (w - 4, h * 0.35)], c, 3.5)


def scarf(ctx, w, h, n):
    L = Local(499, 337, w, h)
    c = d.variant_colour(n + 5 * ((n - 1) // 16))
    stripe = [d.SNOW, d.GOLD, d.BERRY][n % 3] if c != d.BERRY else d.SNOW
    x, y = L(HEAD[0] + 4, 432)
    ctx.save()
    d.rrect(ctx, x - 78, y - 16, 156, 32, 14)
    d.paint(ctx, c, d.INK, 3.5)
    side = 1 if n % 2 else -1
    tx = x + side * 36
    d.rrect(ctx, tx - 16, y + 4, 32, 150 + (n % 4) * 12, 10)
    d.paint(ctx, c, d.INK, 3.5)
    ctx.restore()
    # pattern on both parts
    for k in range(4):
        yy = y + 30 + k * 34
        ctx.rectangle(tx - 14, yy, 28, 8)
        d.paint(ctx, stripe, None, 0)
    for k in range(-3, 4):
        if n % 4 == 0:
            d.circle(ctx, x + k * 20, y, 4)
            d.paint(ctx, stripe, None, 0)
        else:
            d.line(ctx, [(x + k * 20, y - 12), (x + k * 20 + 6, y + 12)], stripe, 3)
    fy = y + 4 + 150 + (n % 4) * 12
    for k in range(5):
        d.line(ctx, [(tx - 12 + k * 6, fy - 2), (tx - 12 + k * 6, fy + 12)], d.INK, 4)
        d.line(ctx, [(tx - 12 + k * 6, fy - 2), (tx - 12 + k * 6, fy + 12)], c, 2)


def arms(ctx, w, h, n):
    L = Local(493, 498, w, h)
    style = (n - 1) % 4
    c = d.variant_colour(n)
    raise_ = (n % 3) * 30
    for sx in (-1, 1):
        root = L(MIDDLE[0] + sx * 80, 392)
        hand = L(MIDDLE[0] + sx * 168, 515 + (raise_ if sx > 0 else 0) - (n % 2) * 40)
        if style == 3:      # a candy cane arm
            d.line(ctx, [root, hand], d.INK, 14)
            d.line(ctx, [root, hand], d.WHITE, 9)
            ctx.save()
            ctx.set_dash([8, 8])
            d.line(ctx, [root, hand], d.BERRY, 9)
            ctx.restore()
        else:
            d.line(ctx, [root, hand], d.INK, 15)
            d.line(ctx, [root, hand], d.WOOD if style != 2 else d.WOOD_DARK, 10)
        a = math.atan2(hand[1] - root[1], hand[0] - root[0])
        if style == 1 or n > 8:     # mittens
            d.circle(ctx, hand[0], hand[1], 20)
            d.paint(ctx, c, d.INK, 3)
            d.ellipse(ctx, hand[0] - sx * 14, hand[1] + 6, 8, 10)
            d.paint(ctx, c, d.INK, 2.5)
        else:                       # twig fingers
            for da in (-40, 0, 40):
                b = a + math.radians(da)
                tip = (hand[0] + 28 * math.cos(b), hand[1] + 28 * math.sin(b))
                d.line(ctx, [hand, tip], d.INK, 9)
                d.line(ctx, [hand, tip], d.WOOD, 5)
            if style == 2:          # leaves on the branch
                mx, my = (root[0] + hand[0]) / 2, (root[1] + hand[1]) / 2
                d.ellipse(ctx, mx, my - 10, 10, 6)
                d.paint(ctx, d.HOLLY, d.INK, 2)


def cloth(ctx, w, h, n):
    L = Local(489, 357, w, h)
    cx, cy = L(*MIDDLE)
    r = MIDDLE_R
    c = d.variant_colour(n)
    style = (n - 1) % 6
    if style == 0:          # a row of buttons: coal first, then coloured and more of them
        count = 3 + (n - 1) // 6
        for k in range(count):
            y = cy - 55 + k * 110 / max(1, count - 1)
            d.circle(ctx, cx, y, 10)
            d.paint(ctx, d.INK if n == 1 else c, d.INK, 2)
    elif style == 1:        # a vest
        ctx.save()
        d.circle(ctx, cx, cy, r - 2)
        ctx.clip()
        for sx in (-1, 1):
            d.poly(ctx, [(cx + sx * 12, cy - r), (cx + sx * r, cy - r), (cx + sx * r, cy + r),
                         (cx + sx * 12, cy + r), (cx + sx * 30, cy)])
            d.paint(ctx, c, d.INK, 3)
        ctx.restore()
        for k in range(3):
            d.circle(ctx, cx + 22, cy - 30 + k * 30, 5)
            d.paint(ctx, d.GOLD, d.INK, 1.5)
    elif style == 2:        # bow tie and buttons
        for sx in (-1, 1):
            d.poly(ctx, [(cx, cy - r + 14), (cx + sx * 34, cy - r - 2), (cx + sx * 34, cy - r + 30)])
            d.paint(ctx, c, d.INK, 3)
        d.circle(ctx, cx, cy - r + 14, 8)
        d.paint(ctx, d.darker(c, 0.2), d.INK, 2.5)
        for k in range(3):
            d.circle(ctx, cx, cy - 20 + k * 35, 8)
            d.paint(ctx, d.GOLD, d.INK, 2)
    elif style == 3:        # a jumper with a star
        ctx.save()
        d.circle(ctx, cx, cy, r - 2)
        ctx.clip()
        ctx.rectangle(cx - r, cy - r, 2 * r, 2 * r)
        d.paint(ctx, c, None, 0)
        for k in range(-1, 2):
            ctx.rectangle(cx - r, cy + 40 + k * 16, 2 * r, 6)
            d.paint(ctx, d.WHITE, None, 0)
        ctx.restore()
        d.circle(ctx, cx, cy, r - 2)
        d.paint(ctx, None, d.INK, 3)
        d.star(ctx, cx, cy - 10, 26, d.GOLD, 3)
    elif style == 4:        # a belt
        ctx.save()
        d.circle(ctx, cx, cy, r - 2)
        ctx.clip()
        ctx.rectangle(cx - r, cy + 20, 2 * r, 24)
        d.paint(ctx, c, d.INK, 3)
        ctx.restore()
        d.rrect(ctx, cx - 16, cy + 16, 32, 32, 4)
        d.paint(ctx, d.GOLD, d.INK, 3)
        for k in range(2):
            d.circle(ctx, cx, cy - 40 + k * 30, 8)
            d.paint(ctx, d.INK, None, 0)
    else:                   # an apron with a heart pocket
        d.rrect(ctx, cx - 55, cy - 50, 110, 130, 20)
        d.paint(ctx, c, d.INK, 3)
        d.heart_path(ctx, cx, cy + 20, 18)
        d.paint(ctx, d.WHITE, d.INK, 2.5)


def hat(ctx, w, h, n):
    c = d.variant_colour(n)
    bx, by = w / 2, h - 12       # centre of the brim, resting on the head
    style = (n - 1) % 8
    if style == 0:      # top hat
        d.rrect(ctx, bx - 70, by - 10, 140, 18, 8)
        d.paint(ctx, d.BLACK, d.INK, 3)
        d.rrect(ctx, bx - 44, by - 90, 88, 84, 6)
        d.paint(ctx, d.BLACK, d.INK, 3)
        ctx.rectangle(bx - 44, by - 30, 88, 14)
        d.paint(ctx, d.BERRY, d.INK, 2.5)
        d.ellipse(ctx, bx + 30, by - 28, 8, 8)
        d.paint(ctx, d.HOLLY, d.INK, 2)
    elif style == 1:    # Santa hat
        ctx.move_to(bx - 62, by - 6)
        ctx.curve_to(bx - 40, by - 100, bx + 40, by - 110, bx + 66, by - 60)
        ctx.line_to(bx + 62, by - 6)
        ctx.close_path()
        d.paint(ctx, d.BERRY, d.INK, 3)
        d.circle(ctx, bx + 64, by - 62, 14)
        d.paint(ctx, d.SNOW, d.INK, 3)
        d.rrect(ctx, bx - 68, by - 20, 136, 26, 12)
        d.paint(ctx, d.SNOW, d.INK, 3)
    elif style in (2, 5):   # bobble beanie
        ctx.new_path()
        ctx.arc(bx, by - 10, 60, math.pi, 2 * math.pi)
        ctx.close_path()
        d.paint(ctx, c, d.INK, 3)
        for k in range(-2, 3):
            d.line(ctx, [(bx + k * 22, by - 16), (bx + k * 18, by - 60)], d.darker(c, 0.2), 3)
        d.rrect(ctx, bx - 64, by - 24, 128, 26, 10)
        d.paint(ctx, d.SNOW if style == 2 else d.GOLD, d.INK, 3)
        d.circle(ctx, bx, by - 76, 16)
        d.paint(ctx, d.SNOW, d.INK, 3)
    elif style == 3:    # crown
        d.poly(ctx, [(bx - 56, by), (bx - 60, by - 70), (bx - 30, by - 40), (bx, by - 84), (bx + 30, by - 40),
                     (bx + 60, by - 70), (bx + 56, by)])
        d.paint(ctx, d.GOLD, d.INK, 3)
        for k in range(3):
            d.circle(ctx, bx - 30 + k * 30, by - 16, 7)
            d.paint(ctx, [d.BERRY, d.SKY, d.HOLLY][k], d.INK, 2)
    elif style == 4:    # earmuffs
        ctx.new_path()
        ctx.arc(bx, by + 10, 58, math.pi, 2 * math.pi)
        d.paint(ctx, None, d.INK, 12)
        ctx.new_path()
        ctx.arc(bx, by + 10, 58, math.pi, 2 * math.pi)
        d.paint(ctx, None, c, 7)
        for sx in (-1, 1):
            d.circle(ctx, bx + sx * 58, by - 8, 18)
            d.paint(ctx, d.SNOW, d.INK, 3)
    elif style == 6:    # cowboy-style winter hat
        d.ellipse(ctx, bx, by - 4, 72, 14)
        d.paint(ctx, d.WOOD, d.INK, 3)
        d.rrect(ctx, bx - 40, by - 62, 80, 60, 22)
        d.paint(ctx, d.WOOD, d.INK, 3)
        ctx.rectangle(bx - 40, by - 20, 80, 10)
        d.paint(ctx, d.BERRY, d.INK, 2)
    else:               # elf hat
        d.poly(ctx, [(bx - 58, by - 8), (bx + 58, by - 8), (bx + 66, by - 96)])
        d.paint(ctx, d.HOLLY, d.INK, 3)
        d.circle(ctx, bx + 66, by - 96, 10)
        d.paint(ctx, d.GOLD, d.INK, 2.5)
        d.rrect(ctx, bx - 64, by - 22, 128, 22, 8)
        d.paint(ctx, d.BERRY, d.INK, 3)


def thing(ctx, w, h, n):
    """Objects that can stand beside the snowman."""
    if n == 1:      # broom
        d.line(ctx, [(w / 2, 8), (w / 2, h * 0.6)], d.INK, 12)
        d.line(ctx, [(w / 2, 8), (w / 2, h * 0.6)], d.WOOD, 8)
        d.poly(ctx, [(w / 2 - 20, h * 0.6), (w / 2 + 20, h * 0.6), (w / 2 + 46, h - 6), (w / 2 - 46, h - 6)])
        d.paint(ctx, d.GOLD, d.INK, 3)
    elif n == 2:    # shovel, its blade pushed into a heap of snow, leaning away from him
        ctx.save()
        ctx.translate(w * 0.62, h - 22)
        ctx.rotate(math.radians(14))
        top = -(h - 40)
        d.line(ctx, [(0, top + 8), (0, -50)], d.INK, 12)
        d.line(ctx, [(0, top + 8), (0, -50)], d.WOOD, 8)
        d.rrect(ctx, -20, top, 40, 14, 6)
        d.paint(ctx, d.BLACK, d.INK, 3)
        d.poly(ctx, [(-30, -54), (30, -54), (26, 6), (-26, 6)])
        d.paint(ctx, d.BERRY, d.INK, 3)
        ctx.restore()
        # the heap it stands in hides the blade's foot
        ctx.move_to(w * 0.62 - 52, h - 4)
        ctx.curve_to(w * 0.62 - 40, h - 34, w * 0.62 + 40, h - 38, w * 0.62 + 56, h - 4)
        ctx.close_path()
        d.paint(ctx, d.SNOW, d.ICE_DARK, 2.5)
    elif n == 3:    # lantern
        d.rrect(ctx, w / 2 - 34, h * 0.3, 68, h * 0.55, 10)
        d.paint(ctx, d.GOLD_LIGHT, d.INK, 4)
        d.ellipse(ctx, w / 2, h * 0.58, 14, 22)
        d.paint(ctx, d.ORANGE, None, 0)
        d.poly(ctx, [(w / 2 - 44, h * 0.3), (w / 2, h * 0.14), (w / 2 + 44, h * 0.3)])
        d.paint(ctx, d.HOLLY, d.INK, 3)
        ctx.new_path()
        ctx.arc(w / 2, h * 0.12, 14, math.pi, 2 * math.pi)
        d.paint(ctx, None, d.INK, 4)
        d.rrect(ctx, w / 2 - 40, h * 0.84, 80, 16, 5)
        d.paint(ctx, d.HOLLY, d.INK, 3)
    elif n == 4:    # presents stack
        d.gift_box(ctx, 14, h * 0.5, w - 28, h * 0.48, d.BERRY, d.GOLD, 3)
        d.gift_box(ctx, 34, h * 0.16, w - 68, h * 0.36, d.HOLLY, d.SNOW, 3, pattern="dots")
    elif n == 5:    # sled
        d.rrect(ctx, 10, h * 0.55, w - 20, 26, 8)
        d.paint(ctx, d.BERRY, d.INK, 3)
        d.line(ctx, [(10, h * 0.86), (w - 30, h * 0.86)], d.INK, 9)
        d.line(ctx, [(10, h * 0.86), (w - 30, h * 0.86)], d.GOLD, 5)
        ctx.new_path()
        ctx.arc(w - 30, h * 0.76, 22, -math.pi / 2, math.pi / 2)
        d.paint(ctx, None, d.GOLD, 6)
        for x in (40, w - 60):
            d.line(ctx, [(x, h * 0.62), (x, h * 0.86)], d.GOLD, 5)
    elif n == 6:    # small fir tree
        d.tree(ctx, w / 2, h - 6, w - 20, h - 30, d.HOLLY, 3)
        d.star(ctx, w / 2, 24, 16, lw=2.5)
    elif n == 7:    # bird house with a robin
        d.line(ctx, [(w / 2, h * 0.5), (w / 2, h - 6)], d.INK, 12)
        d.line(ctx, [(w / 2, h * 0.5), (w / 2, h - 6)], d.WOOD, 8)
        d.rrect(ctx, w / 2 - 40, h * 0.24, 80, h * 0.3, 6)
        d.paint(ctx, d.SKY, d.INK, 3)
        d.poly(ctx, [(w / 2 - 52, h * 0.26), (w / 2, h * 0.08), (w / 2 + 52, h * 0.26)])
        d.paint(ctx, d.BERRY, d.INK, 3)
        d.circle(ctx, w / 2, h * 0.38, 12)
        d.paint(ctx, d.INK, None, 0)
        ch.robin(ctx, w / 2 + 30, h * 0.05, 0.8)
    else:           # giant candy cane
        d.candy_cane(ctx, w * 0.25, 10, h - 20)


PART_DRAW = [None, background, thing, eyes, nose, mouth, scarf, arms, cloth, hat]

ICON_DRAW = [(lambda ctx, w, h: (d.vgradient(ctx, 0, 0, w, h, d.NIGHT, d.SKY),
                                 d.hills(ctx, w, h, h * 0.65, d.SNOW, 8, "icon")), 100, 80),
             (lambda ctx, w, h: thing(ctx, w, h, 4), 160, 190),
             (lambda ctx, w, h: eyes(ctx, w, h, 2), 96, 44),
             (lambda ctx, w, h: nose(ctx, w, h, 1), 76, 36),
             (lambda ctx, w, h: mouth(ctx, w, h, 2), 84, 52),
             (lambda ctx, w, h: scarf(ctx, w, h, 1), 200, 220),
             (lambda ctx, w, h: arms(ctx, w, h, 2), 420, 220),
             (lambda ctx, w, h: cloth(ctx, w, h, 3), 200, 200),
             (lambda ctx, w, h: hat(ctx, w, h, 1), 170, 120)]


def use_picture(ctx, w, h, n, c):
    if c == 1:
        background(ctx, w, h, n)
    elif c == 3:
        PART_DRAW[c](ctx, w, h, n)
    else:
        PART_DRAW[c](ctx, w, h, n)


def body_under(ctx, L):
    """The snowman's balls in the coordinates of a part's picture, so a
    thumbnail shows the part where it sits on the body."""
    for (cx, cy), r in ((BOTTOM, BOTTOM_R), (MIDDLE, MIDDLE_R), (HEAD, HEAD_R)):
        x, y = L(cx, cy)
        d.circle(ctx, x, y, r)
        d.paint(ctx, d.SNOW, d.INK, 3)


def thumb_picture(ctx, w, h, n, c):
    count = CATEGORIES[c - 1][2]
    uw, uh = CATEGORIES[c - 1][3]
    if n > count:
        picker.blank(ctx, w, h)
        return
    if c == 1:
        picker.thumb(ctx, w, h, background, uw, uh, n, margin=12)
    elif c in (3, 4, 5):    # small face parts read better on a snowy face
        def on_face(ctx2, ww, hh, k):
            d.ellipse(ctx2, ww / 2, hh / 2, ww * 0.6, hh * 0.9)
            d.paint(ctx2, d.SNOW, None, 0)
            PART_DRAW[c](ctx2, ww, hh, k)
        picker.thumb(ctx, w, h, on_face, uw, uh, n)
    elif c in (6, 7, 8):
        _, _, _, (pw, ph), (px, py) = CATEGORIES[c - 1]

        def on_body(ctx2, ww, hh, k):
            body_under(ctx2, Local(px, py, ww, hh))
            PART_DRAW[c](ctx2, ww, hh, k)
        picker.thumb(ctx, w, h, on_body, uw, uh, n)
    else:
        picker.thumb(ctx, w, h, PART_DRAW[c], uw, uh, n)


def main_thumb(ctx, w, h, c):
    fn, nw, nh = ICON_DRAW[c - 1]
    picker.category_button(ctx, w, h, fn, nw, nh, fill=d.variant_colour(c))


def register():
    for c, (thumb_pat, use_pat, count, (uw, uh), _) in enumerate(CATEGORIES, 1):
        family(use_pat, range(1, count + 1), uw, uh, use_picture, c, group="SnowmanView_" + str(c))
        # the game re-textures all nineteen slots from each pattern, so the
        # numbers past the category's count exist too, as empty slots
        family(thumb_pat, range(1, SLOTS + 1), d.THUMB, d.THUMB, thumb_picture, c, group="SnowmanView_T%d" % c)
    picture("SnowmanView_BgFront.png", 1024, 390, foreground, group="SnowmanView")
    picture("SnowmanView_Snowman.png", 300, 570, body, group="SnowmanView")
    family("SnowmanView_MainThumb%d.png", range(1, 10), 100, 100, main_thumb, group="SnowmanView")
    picture("CrystalBallView_Lpanel.png", 150, 640, lambda ctx, w, h: picker.side_panel(ctx, w, h),
            group="Picker")
    picture("CrystalBallView_Rpanel.png", 150, 640, lambda ctx, w, h: picker.side_panel(ctx, w, h),
            group="Picker")
