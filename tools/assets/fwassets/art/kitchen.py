"""Cookie kitchen: the mixing bowl in two layers, eight ingredient tools with
what each pours and leaves in the bowl, the hand mixer, eggs, baking tray,
spoon, oven, serving plate, spatula and the finale's icing tools.

The game places the bowl's two layers, the batter and the eight bowl
contents at slightly different points; all of them are drawn here from one
bowl geometry in design coordinates so the layers meet exactly."""
import math

from .. import draw as d
from ..registry import picture, family
from . import characters as ch

# The mixing bowl in design coordinates (origin bottom left, y up).
RIM_X, RIM_Y, RIM_RX, RIM_RY = 175, 290, 150, 34
BOWL_BASE = 140
BOWL = d.mix(d.SKY, d.WHITE, 0.15)

# Cookie spots on the baking tray and the serving plate, relative to the
# plate's centre (both plates carry the all-cookies pictures at their centre).
COOKIE_OFFSETS = [(-138, 60), (-54, 60), (48, 63), (150, 62), (-138, -48), (-48, -63), (46, -54), (142, -55)]
COOKIE_SHAPES = ["round", "star", "heart", "tree", "round", "bell", "star", "heart"]


class Local:
    """Maps design points into a picture centred at (cx, cy) of size w x h."""

    def __init__(self, cx, cy, w, h):
        self.cx, self.cy, self.w, self.h = cx, cy, w, h

    def __call__(self, x, y):
        return x - self.cx + self.w / 2, self.h / 2 - (y - self.cy)


def rim_path(ctx, L, front_only=False):
    x, y = L(RIM_X, RIM_Y)
    if front_only:
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(RIM_RX, RIM_RY)
        ctx.arc(0, 0, 1, 0, math.pi)
        ctx.restore()
    else:
        d.ellipse(ctx, x, y, RIM_RX, RIM_RY)


def bowl_body(ctx, L):
    lx, ly = L(RIM_X - RIM_RX, RIM_Y)
    rx, ry = L(RIM_X + RIM_RX, RIM_Y)
    bx, by = L(RIM_X, BOWL_BASE)
    ctx.move_to(lx, ly)
    ctx.curve_to(lx + 6, by - 20, bx - 90, by, bx - 60, by)
    ctx.line_to(bx + 60, by)
    ctx.curve_to(bx + 90, by, rx - 6, by - 20, rx, ry)


def bowl_back(ctx, w, h):
    L = Local(173, 234, w, h)
    bowl_body(ctx, L)
    ctx.close_path()
    d.paint(ctx, BOWL, d.INK, 4)
    # a pale glazed inside: ingredients fade in over it, and a half-faded
    # yellow or brown over pale stays butter or chocolate, never a grey-green
    rim_path(ctx, L)
    d.paint(ctx, d.mix(d.ICE, d.WHITE, 0.35), d.INK, 4)
    x, y = L(RIM_X, RIM_Y)
    ctx.save()
    rim_path(ctx, L)
    ctx.clip()
    d.ellipse(ctx, x, y - RIM_RY * 0.55, RIM_RX * 0.98, RIM_RY * 0.7)
    ctx.set_source_rgba(*d.ICE_DARK, 0.45)
    ctx.fill()
    ctx.restore()


def bowl_front(ctx, w, h):
    L = Local(175, 216, w, h)
    x, y = L(RIM_X, RIM_Y)
    bowl_body(ctx, L)
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(RIM_RX, RIM_RY)
    ctx.arc(0, 0, 1, 0, math.pi)
    ctx.restore()
    ctx.close_path()
    d.paint(ctx, BOWL, d.INK, 4)
    # rim lip and a stripe so it reads as a ceramic bowl
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(RIM_RX, RIM_RY)
    ctx.arc(0, 0, 1, 0.05, math.pi - 0.05)
    ctx.restore()
    ctx.set_source_rgb(*d.SNOW)
    ctx.set_line_width(6)
    ctx.stroke()
    bx, by = L(RIM_X, 200)
    ctx.save()
    ctx.translate(bx, by)
    ctx.scale(RIM_RX * 0.86, RIM_RY * 0.8)
    ctx.arc(0, 0, 1, 0.25, math.pi - 0.25)
    ctx.restore()
    ctx.set_source_rgb(*d.BERRY)
    ctx.set_line_width(8)
    ctx.stroke()
    d.shine(ctx, *L(80, 220), 10, 24, 0.4)


# What each tool holds, pours and leaves in the bowl.
STUFF = {1: (1.0, 0.88, 0.42), 2: d.SNOW, 3: (0.72, 0.45, 0.22), 4: (1.0, 0.80, 0.25), 5: d.CREAM,
         6: (0.95, 0.95, 0.9), 7: (0.45, 0.25, 0.12), 8: (0.35, 0.2, 0.1)}
TOOL_POS = {1: (553, 203), 2: (544, 231), 3: (544, 231), 4: (520, 230), 5: (544, 231), 6: (544, 231),
            7: (544, 231), 8: (544, 231)}
BOWL_STUFF_POS = {1: (175, 238), 2: (173, 254), 3: (173, 254), 4: (176, 248), 5: (176, 248), 6: (176, 248),
                  7: (176, 248), 8: (170, 260)}


def small_bowl(ctx, x, y, w, h, colour, contents=None, lw=3.5):
    """A small bowl with its rim at (x..x+w, y); contents heap above it."""
    rx, ry = w / 2, h * 0.16
    cx = x + w / 2
    ctx.move_to(x, y)
    ctx.curve_to(x + 4, y + h * 0.9, x + w * 0.2, y + h, cx, y + h)
    ctx.curve_to(x + w * 0.8, y + h, x + w - 4, y + h * 0.9, x + w, y)
    ctx.close_path()
    d.paint(ctx, colour, d.INK, lw)
    d.ellipse(ctx, cx, y, rx, ry)
    d.paint(ctx, d.mix(colour, d.NIGHT, 0.3), d.INK, lw)
    if contents is not None:
        ctx.save()
        d.ellipse(ctx, cx, y, rx - 3, ry - 2)
        ctx.clip()
        d.ellipse(ctx, cx, y + ry * 0.2, rx, ry * 1.2)
        ctx.set_source_rgb(*contents)
        ctx.fill()
        ctx.restore()
        ctx.move_to(x + w * 0.15, y)
        ctx.curve_to(x + w * 0.3, y - h * 0.45, x + w * 0.7, y - h * 0.45, x + w * 0.85, y)
        ctx.close_path()
        d.paint(ctx, contents, d.INK, lw * 0.8)


def tool(ctx, w, h, n):
    c = STUFF[n]
    if n == 1:      # butter on a dish
        d.ellipse(ctx, w / 2, h * 0.78, w / 2 - 6, h * 0.13)
        d.paint(ctx, d.SNOW, d.INK, 3.5)
        d.poly(ctx, [(w * 0.2, h * 0.72), (w * 0.3, h * 0.42), (w * 0.82, h * 0.42), (w * 0.78, h * 0.72)])
        d.paint(ctx, c, d.INK, 3.5)
        d.poly(ctx, [(w * 0.78, h * 0.72), (w * 0.82, h * 0.42), (w * 0.9, h * 0.5), (w * 0.86, h * 0.74)])
        d.paint(ctx, d.darker(c, 0.12), d.INK, 3)
        d.text(ctx, "BUTTER", w * 0.53, h * 0.58, 16, d.GOLD_DARK, font=d.TEXT_FONT, bold=True, outline=None)
    elif n in (2, 3, 8):   # sugar, brown sugar, chocolate chips in a bowl
        small_bowl(ctx, 8, h * 0.5, w - 16, h * 0.42, [d.HOLLY_LIGHT, d.GOLD, d.PINK][(2, 3, 8).index(n)], c)
        if n == 8:
            r = d.rng("chips8")
            for i in range(14):
                x, y = r.uniform(0.25, 0.75) * w, r.uniform(0.38, 0.5) * h
                d.circle(ctx, x, y, 4)
                d.paint(ctx, d.darker(c, 0.3), None, 0)
        label = {2: "SUGAR", 3: "BROWN SUGAR", 8: "CHOCO CHIPS"}[n]
        d.text(ctx, label, w / 2, h * 0.72, 13, d.WHITE, font=d.TEXT_FONT, bold=True, lw=3, max_width=w - 40)
    elif n == 4:    # the beaten eggs
        beaten_egg_bowl(ctx, w, h)
    elif n == 5:    # flour in a measuring jug
        d.poly(ctx, [(w * 0.2, h * 0.2), (w * 0.8, h * 0.2), (w * 0.74, h - 8), (w * 0.26, h - 8)])
        d.paint(ctx, d.ICE, d.INK, 3.5)
        d.poly(ctx, [(w * 0.22, h * 0.32), (w * 0.78, h * 0.32), (w * 0.74, h - 12), (w * 0.26, h - 12)])
        d.paint(ctx, c, None, 0)
        d.poly(ctx, [(w * 0.2, h * 0.2), (w * 0.08, h * 0.14), (w * 0.22, h * 0.3)])
        d.paint(ctx, d.ICE, d.INK, 3)
        ctx.new_path()
        ctx.arc(w * 0.8, h * 0.55, h * 0.14, -math.pi / 2, math.pi / 2)
        d.paint(ctx, None, d.INK, 6)
        for i in range(3):
            d.line(ctx, [(w * 0.6, h * (0.45 + 0.12 * i)), (w * 0.72, h * (0.45 + 0.12 * i))], d.SKY, 3)
        d.text(ctx, "FLOUR", w * 0.46, h * 0.62, 15, d.SKY, font=d.TEXT_FONT, bold=True, outline=None)
    elif n == 6:    # baking soda shaker
        d.rrect(ctx, w * 0.3, h * 0.12, w * 0.4, h * 0.14, 5)
        d.paint(ctx, d.GREY, d.INK, 3)
        d.rrect(ctx, w * 0.26, h * 0.24, w * 0.48, h * 0.68, 10)
        d.paint(ctx, d.ORANGE, d.INK, 3.5)
        d.rrect(ctx, w * 0.3, h * 0.42, w * 0.4, h * 0.28, 6)
        d.paint(ctx, d.WHITE, d.INK, 2.5)
        d.text(ctx, "SODA", w / 2, h * 0.56, 14, d.ORANGE, font=d.TEXT_FONT, bold=True, outline=None)
    elif n == 7:    # vanilla bottle
        d.rrect(ctx, w * 0.42, h * 0.08, w * 0.16, h * 0.14, 4)
        d.paint(ctx, d.WOOD_DARK, d.INK, 3)
        d.rrect(ctx, w * 0.3, h * 0.22, w * 0.4, h * 0.7, 14)
        d.paint(ctx, c, d.INK, 3.5)
        d.rrect(ctx, w * 0.33, h * 0.45, w * 0.34, h * 0.24, 5)
        d.paint(ctx, d.CREAM, d.INK, 2.5)
        d.text(ctx, "VANILLA", w / 2, h * 0.57, 11, d.WOOD_DARK, font=d.TEXT_FONT, bold=True, outline=None,
               max_width=w * 0.3)


def beaten_egg_bowl(ctx, w, h):
    small_bowl(ctx, 8, h * 0.42, w - 16, h * 0.5, d.ICE, STUFF[4])
    for i in range(3):
        ctx.new_path()
        ctx.arc(w / 2, h * 0.36, 12 + i * 14, math.pi * 1.1, math.pi * 1.9)
        d.paint(ctx, None, d.GOLD_DARK, 2.5)


def throw(ctx, w, h, n):
    """What falls from tool n into the bowl."""
    c = STUFF[n]
    r = d.rng("throw", n)
    if n == 1:
        for i in range(3):
            d.rrect(ctx, w * 0.2 + i * 8, h * (0.15 + 0.28 * i), 30, 22, 4)
            d.paint(ctx, c, d.INK, 2.5)
    elif n == 4:
        ctx.move_to(w * 0.4, 4)
        ctx.curve_to(w * 0.2, h * 0.4, w * 0.7, h * 0.6, w * 0.5, h - 4)
        ctx.curve_to(w * 0.85, h * 0.6, w * 0.5, h * 0.3, w * 0.62, 4)
        ctx.close_path()
        d.paint(ctx, c, d.INK, 2.5)
    else:
        ctx.move_to(w * 0.35, 0)
        ctx.curve_to(w * 0.1, h * 0.5, w * 0.3, h * 0.8, w * 0.45, h)
        ctx.line_to(w * 0.6, h)
        ctx.curve_to(w * 0.7, h * 0.7, w * 0.9, h * 0.4, w * 0.65, 0)
        ctx.close_path()
        ctx.set_source_rgba(*c, 0.55)
        ctx.fill()
        for i in range(30):
            x, y = r.uniform(0.15, 0.85) * w, r.uniform(0.05, 0.95) * h
            if n in (7, 8):
                d.circle(ctx, x, y, 3.5)
                d.paint(ctx, c, d.INK if n == 8 else None, 1)
            else:
                d.circle(ctx, x, y, r.uniform(1.5, 3.5))
                d.paint(ctx, c, d.INK, 0.8)


def bowl_stuff(ctx, w, h, n):
    """The heap that tool n leaves in the mixing bowl; its lower part hides
    behind the bowl's front layer."""
    cx, cy = BOWL_STUFF_POS[n]
    L = Local(cx, cy, w, h)
    c = STUFF[n]
    r = d.rng("heap", n)
    ox = {1: -40, 2: 30, 3: -10, 4: 0, 5: 20, 6: -50, 7: 50, 8: 0}[n]
    if n == 4:   # a pool of egg
        x, y = L(RIM_X, RIM_Y - 8)
        d.ellipse(ctx, x, y, 110, 18)
        d.paint(ctx, c, d.INK, 2.5)
        return
    if n == 1:
        for i in range(4):
            x, y = L(RIM_X + ox + i * 24 - 36, RIM_Y - 14 + (i % 2) * 10)
            d.rrect(ctx, x - 16, y - 12, 32, 24, 4)
            d.paint(ctx, c, d.INK, 2.5)
        return
    x, y = L(RIM_X + ox, RIM_Y - 30)
    spread = 60 if n in (6, 7) else 85
    ctx.move_to(x - spread, y + 26)
    ctx.curve_to(x - spread * 0.5, y - 30, x + spread * 0.5, y - 30, x + spread, y + 26)
    ctx.close_path()
    d.paint(ctx, c, d.INK, 3)
    for i in range(18):
        px, py = x + r.uniform(-0.6, 0.6) * spread, y + r.uniform(-5, 20)
        d.circle(ctx, px, py, 2.5 if n not in (7, 8) else 4)
        d.paint(ctx, d.darker(c, 0.2) if n != 8 else d.darker(c, 0.4), None, 0)


BATTER = [None, (0.97, 0.86, 0.55), (0.97, 0.86, 0.55), (0.97, 0.86, 0.55), (0.93, 0.78, 0.5),
          (0.93, 0.78, 0.5), (0.90, 0.74, 0.46), (0.88, 0.7, 0.44)]


def batter(ctx, w, h, n):
    """Batter in the bowl; frames differ in the swirl's turn so mixing moves."""
    L = Local(176, 248, w, h)
    x, y = L(RIM_X, RIM_Y - 4)
    c = BATTER[n]
    d.ellipse(ctx, x, y, RIM_RX - 10, RIM_RY - 6)
    # a little body below the surface, hidden by the bowl's front layer
    ctx.rectangle(x - RIM_RX + 14, y, 2 * (RIM_RX - 14), 30)
    d.paint(ctx, c, None, 0)
    d.ellipse(ctx, x, y, RIM_RX - 10, RIM_RY - 6)
    d.paint(ctx, None, d.INK, 2.5)
    turn = {1: 0, 2: 60, 3: 120, 4: 30, 5: 100, 6: 160, 7: 200}[n]
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1, 0.22)
    for k in range(3):
        ctx.new_path()
        a0 = math.radians(turn + k * 120)
        ctx.arc(0, 0, 40 + k * 30, a0, a0 + 2.2)
        ctx.restore()
        ctx.set_source_rgb(*d.darker(c, 0.2))
        ctx.set_line_width(5)
        ctx.stroke()
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1, 0.22)
    ctx.restore()
    if n == 7:
        r = d.rng("dough chips")
        for i in range(16):
            d.circle(ctx, x + r.uniform(-110, 110), y + r.uniform(-16, 16), 5)
            d.paint(ctx, STUFF[8], None, 0)


def blender(ctx, w, h, n):
    """Hand mixer: body on top, two beaters below; frame 2 is switched on."""
    for sx in (-1, 1):
        bx = w / 2 + sx * 18
        d.line(ctx, [(bx, h * 0.45), (bx, h * 0.8)], d.INK, 8)
        d.line(ctx, [(bx, h * 0.45), (bx, h * 0.8)], d.STEEL, 5)
        if n == 1:
            d.ellipse(ctx, bx, h * 0.86, 12, h * 0.1)
            d.paint(ctx, None, d.GREY_DARK, 4)
        else:
            d.ellipse(ctx, bx, h * 0.86, 17, h * 0.1)
            ctx.set_source_rgba(*d.STEEL, 0.7)
            ctx.fill()
            for k in range(3):
                d.line(ctx, [(bx - 20 + k * 20, h * 0.78), (bx - 16 + k * 20, h * 0.95)], d.GREY, 2)
    d.rrect(ctx, 14, h * 0.14, w - 28, h * 0.34, 28)
    d.paint(ctx, d.BERRY, d.INK, 4)
    ctx.new_path()
    ctx.move_to(w * 0.3, h * 0.14)
    ctx.curve_to(w * 0.3, 0, w * 0.75, 0, w * 0.8, h * 0.16)
    d.paint(ctx, None, d.INK, 14)
    ctx.move_to(w * 0.3, h * 0.14)
    ctx.curve_to(w * 0.3, 0, w * 0.75, 0, w * 0.8, h * 0.16)
    d.paint(ctx, None, d.BERRY_DARK, 9)
    d.circle(ctx, w * 0.3, h * 0.3, 9)
    d.paint(ctx, d.GOLD_LIGHT if n == 2 else d.GREY, d.INK, 2.5)
    if n == 2:
        for k in range(3):
            d.line(ctx, [(6, h * (0.56 + k * 0.1)), (20, h * (0.58 + k * 0.1))], d.INK, 3)
            d.line(ctx, [(w - 6, h * (0.56 + k * 0.1)), (w - 20, h * (0.58 + k * 0.1))], d.INK, 3)
    d.shine(ctx, w * 0.5, h * 0.22, 30, 6, 0.4)


def egg(ctx, cx, cy, rx, ry, lw=3):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.move_to(0, -ry)
    ctx.curve_to(rx * 1.2, -ry, rx, ry, 0, ry)
    ctx.curve_to(-rx, ry, -rx * 1.2, -ry, 0, -ry)
    ctx.close_path()
    ctx.restore()
    d.paint(ctx, d.CREAM, d.INK, lw)


def egg_carton(ctx, w, h):
    for i in range(3):
        egg(ctx, w * (0.25 + 0.25 * i), h * 0.38, 22, 30)
    d.poly(ctx, [(6, h * 0.48), (w - 6, h * 0.48), (w - 18, h - 6), (18, h - 6)])
    d.paint(ctx, (0.8, 0.68, 0.52), d.INK, 3.5)
    for i in range(1, 3):
        d.line(ctx, [(w * (0.125 + 0.25 * i), h * 0.52), (w * (0.125 + 0.25 * i), h - 10)], d.WOOD, 2.5)


def egg_break(ctx, w, h, n):
    if n == 1:
        egg(ctx, w / 2, h / 2, 26, 36)
        d.shine(ctx, w * 0.4, h * 0.35, 5, 8, 0.8)
    elif n == 2:
        egg(ctx, w / 2, h / 2, 26, 36)
        d.line(ctx, [(w * 0.22, h * 0.5), (w * 0.35, h * 0.42), (w * 0.45, h * 0.54), (w * 0.58, h * 0.43),
                     (w * 0.7, h * 0.53), (w * 0.78, h * 0.46)], d.INK, 2.5)
    else:
        gap, r = (10, 22) if n == 3 else (14, 18)     # wide open, still inside the picture
        for sx in (-1, 1):
            ctx.save()
            ctx.translate(w / 2 + sx * gap, h * 0.35)
            ctx.rotate(sx * (0.3 if n == 3 else 0.6))
            ctx.new_path()
            ctx.arc(0, 0, r, 0, math.pi)
            ctx.close_path()
            ctx.restore()
            d.paint(ctx, d.CREAM, d.INK, 2.5)
        if n == 4:
            d.ellipse(ctx, w / 2, h * 0.75, 12, 14)
            d.paint(ctx, d.GOLD, d.INK, 2.5)
        else:
            d.ellipse(ctx, w / 2, h * 0.6, 6, 12)
            d.paint(ctx, d.GOLD, d.INK, 2)


def yolk(ctx, w, h, n):
    d.ellipse(ctx, w / 2, h / 2, w / 2 - 3, h / 2 - 3)
    d.paint(ctx, (1, 1, 0.94), d.INK, 2)
    d.circle(ctx, w / 2 + (n - 2) * 2, h / 2, h * 0.26)
    d.paint(ctx, d.ORANGE, d.INK, 2)
    d.shine(ctx, w / 2 - 3, h / 2 - 4, 3, 2, 0.8)


def empty_bowl(ctx, w, h, n):
    """The egg bowl: layer 1 is its back and inside, layer 2 its low front lip."""
    rim_y = h * 0.4
    if n == 1:
        small_bowl(ctx, 8, rim_y, w - 16, h * 0.55, d.ICE)
    else:
        lip = h * 0.74
        ctx.move_to(14, lip)
        ctx.curve_to(w * 0.3, lip + 8, w * 0.7, lip + 8, w - 14, lip)
        ctx.curve_to(w - 24, h * 0.92, w * 0.8, h * 0.95, w / 2, h * 0.95)
        ctx.curve_to(w * 0.2, h * 0.95, 24, h * 0.92, 14, lip)
        ctx.close_path()
        d.paint(ctx, d.ICE, d.INK, 3.5)
        d.shine(ctx, w * 0.3, h * 0.7, 12, 5, 0.5)


def whisk(ctx, w, h):
    d.rrect(ctx, w / 2 - 8, 4, 16, h * 0.35, 6)
    d.paint(ctx, d.BERRY, d.INK, 3)
    for k in range(-2, 3):
        ctx.move_to(w / 2 + k * 2, h * 0.38)
        ctx.curve_to(w / 2 + k * 14, h * 0.6, w / 2 + k * 12, h * 0.95, w / 2, h - 4)
        d.paint(ctx, None, d.INK, 4)
        ctx.move_to(w / 2 + k * 2, h * 0.38)
        ctx.curve_to(w / 2 + k * 14, h * 0.6, w / 2 + k * 12, h * 0.95, w / 2, h - 4)
        d.paint(ctx, None, d.STEEL, 2)


def cookie_shape(ctx, cx, cy, r, shape):
    if shape == "star":
        d.star_path(ctx, cx, cy, r * 1.15, 5, 0.55)
    elif shape == "heart":
        d.heart_path(ctx, cx, cy + r * 0.1, r * 0.85)
    elif shape == "tree":
        d.poly(ctx, [(cx, cy - r * 1.1), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)])
    elif shape == "bell":
        ctx.move_to(cx - r, cy + r * 0.7)
        ctx.curve_to(cx - r * 0.7, cy - r * 1.2, cx + r * 0.7, cy - r * 1.2, cx + r, cy + r * 0.7)
        ctx.close_path()
    else:
        d.circle(ctx, cx, cy, r)


def cookie(ctx, cx, cy, r, n, state="baked", lw=3):
    """Cookie n in its cut shape: pale dough before the oven, golden after,
    so the same eight shapes go in and come out."""
    shape = COOKIE_SHAPES[(n - 1) % 8]
    body, edge = (d.DOUGH, d.mix(d.DOUGH, d.COOKIE, 0.5)) if state == "raw" else (d.COOKIE, d.COOKIE_DARK)
    cookie_shape(ctx, cx, cy, r, shape)
    d.paint(ctx, body, d.INK, lw)
    cookie_shape(ctx, cx, cy, r * 0.78, shape)
    d.paint(ctx, None, edge, 1.5)
    r2 = d.rng("cookie", n)
    for i in range(4):
        d.circle(ctx, cx + r2.uniform(-0.4, 0.4) * r, cy + r2.uniform(-0.3, 0.4) * r, r * 0.1)
        d.paint(ctx, d.WOOD_DARK, None, 0)


def single_cookie(ctx, w, h, n):
    cookie(ctx, w / 2, h / 2, w * 0.4, n)


def plate_cookies(ctx, w, h, state):
    """All eight cookies in one picture, drawn at their spots on a plate."""
    # The icing fades in over the golden cookies: warm colours and white stay
    # clean at every step of the fade, where green or blue over brown would
    # pass through olive and grey.  Green and blue only as small dots.
    icing = [d.BERRY_LIGHT, d.GOLD_LIGHT, d.PINK, d.SNOW, d.SNOW, d.GOLD, d.GOLD_LIGHT, d.BERRY_LIGHT]
    dots = [d.SNOW, d.BERRY, d.SNOW, d.HOLLY, d.SKY, d.BERRY, d.BERRY, d.SNOW]
    for i, (ox, oy) in enumerate(COOKIE_OFFSETS):
        cx, cy = w / 2 + ox, h / 2 - oy
        if state in ("raw", "baked"):
            cookie(ctx, cx, cy, 34, i + 1, state)
        elif state == "colour":
            cookie_shape(ctx, cx, cy, 27, COOKIE_SHAPES[i])
            d.paint(ctx, icing[i], d.INK, 2)
            r = d.rng("icing-dots", i)
            for k in range(4):
                d.circle(ctx, cx + r.uniform(-11, 11), cy + r.uniform(-8, 12), 3.2)
                d.paint(ctx, dots[i], None, 0)
        else:   # cream paste and sprinkles on top of the icing
            ctx.new_path()
            for k in range(3):
                ctx.arc(cx, cy, 6 + k * 6, k, k + 4)
            d.paint(ctx, None, d.SNOW, 4)
            r = d.rng("sprinkle", i)
            for k in range(6):
                x, y = cx + r.uniform(-20, 20), cy + r.uniform(-18, 18)
                d.line(ctx, [(x, y), (x + 5, y + 3)], r.choice([d.BERRY, d.GOLD, d.HOLLY, d.SKY]), 3)


def baking_tray(ctx, w, h):
    d.rrect(ctx, 6, 8, w - 12, h - 16, 26)
    d.paint(ctx, d.GREY, d.INK, 5)
    d.rrect(ctx, 24, 26, w - 48, h - 52, 18)
    d.paint(ctx, d.STEEL, d.INK, 3)
    for sx in (0, 1):
        x = 2 if sx == 0 else w - 26
        d.rrect(ctx, x, h / 2 - 30, 24, 60, 10)
        d.paint(ctx, d.GREY_DARK, d.INK, 3)


def cookie_spoon(ctx, w, h, state):
    """A long spoon lying flat: the scoop sits at the left end, where the
    game expects the dough to leave it."""
    sx, sy = 34, h / 2
    d.line(ctx, [(sx + 30, sy), (w - 14, sy - 4)], d.INK, 16)
    d.line(ctx, [(sx + 30, sy), (w - 14, sy - 4)], d.WOOD_LIGHT, 11)
    d.ellipse(ctx, sx, sy, 30, 22)
    d.paint(ctx, d.WOOD_LIGHT, d.INK, 3.5)
    d.ellipse(ctx, sx, sy, 22, 15)
    d.paint(ctx, d.WOOD, None, 0)
    if state == "fill":
        d.ellipse(ctx, sx, sy - 4, 24, 16)
        d.paint(ctx, BATTER[7], d.INK, 2.5)
        for i in range(3):
            d.circle(ctx, sx - 10 + i * 10, sy - 6 + (i % 2) * 5, 3)
            d.paint(ctx, STUFF[8], None, 0)
    elif state == "new":
        d.shine(ctx, sx - 6, sy - 5, 8, 4, 0.6)


def oven(ctx, w, h):
    L = Local(246, 292, w, h)
    d.rrect(ctx, 8, 8, w - 16, h - 16, 22)
    d.paint(ctx, d.STEEL, d.INK, 5)
    # control strip with knobs and a clock
    d.rrect(ctx, 24, 22, w - 48, 52, 12)
    d.paint(ctx, d.GREY_DARK, d.INK, 3)
    for i in range(4):
        d.circle(ctx, 60 + i * 50, 48, 14)
        d.paint(ctx, d.SNOW, d.INK, 3)
        d.line(ctx, [(60 + i * 50, 48), (60 + i * 50 + 8, 40)], d.INK, 3)
    d.rrect(ctx, w - 110, 34, 70, 28, 6)
    d.paint(ctx, d.NIGHT_DEEP, d.INK, 2.5)
    d.text(ctx, "12:00", w - 75, 48, 15, d.HOLLY_LIGHT, font=d.TEXT_FONT, bold=True, outline=None)
    # the open cavity, centred where the tray shows inside
    x0, y0 = L(227 - 130, 275 + 85)
    d.rrect(ctx, x0, y0, 260, 170, 14)
    d.paint(ctx, (0.24, 0.14, 0.12), d.INK, 4)
    for k in range(2):
        yy = y0 + 60 + k * 60
        d.line(ctx, [(x0 + 12, yy), (x0 + 248, yy)], d.GREY, 3)
    d.rrect(ctx, x0 + 30, y0 + 10, 200, 14, 6)
    ctx.set_source_rgba(1.0, 0.55, 0.2, 0.5)
    ctx.fill()
    # feet
    for x in (40, w - 60):
        ctx.rectangle(x, h - 12, 20, 10)
        d.paint(ctx, d.GREY_DARK, d.INK, 2)


def oven_door(ctx, w, h):
    d.rrect(ctx, 4, 4, w - 8, h - 8, 16)
    d.paint(ctx, d.GREY, d.INK, 4)
    d.rrect(ctx, 24, 34, w - 48, h - 64, 12)
    d.paint(ctx, (0.95, 0.5, 0.15), d.INK, 3)
    d.rrect(ctx, 34, 44, w - 68, h - 84, 10)
    ctx.set_source_rgba(1, 0.85, 0.3, 0.6)
    ctx.fill()
    d.rrect(ctx, 40, 12, w - 80, 14, 7)
    d.paint(ctx, d.STEEL, d.INK, 3)
    d.shine(ctx, 70, 70, 20, 8, 0.4)


def oven_tray(ctx, w, h):
    """The baking tray seen in the oven: the same eight cookies in the same
    two rows as on the big tray they came from."""
    d.rrect(ctx, 4, 4, w - 8, h - 8, 12)
    d.paint(ctx, d.GREY, d.INK, 3.5)
    d.rrect(ctx, 12, 11, w - 24, h - 22, 8)
    d.paint(ctx, d.STEEL, d.INK, 2)
    r = 12
    sx, sy = (w / 2 - 14 - r) / 150, (h / 2 - 12 - r) / 63
    for i, (ox, oy) in enumerate(COOKIE_OFFSETS):
        cookie(ctx, w / 2 + ox * sx, h / 2 - oy * sy, r, i + 1, lw=2)


def serve_plate(ctx, w, h):
    d.ellipse(ctx, w / 2, h / 2 + 6, w / 2 - 6, h / 2 - 8)
    ctx.set_source_rgba(0, 0, 0, 0.2)
    ctx.fill()
    d.ellipse(ctx, w / 2, h / 2, w / 2 - 6, h / 2 - 10)
    d.paint(ctx, d.SNOW, d.INK, 5)
    d.ellipse(ctx, w / 2, h / 2, w / 2 - 40, h / 2 - 36)
    d.paint(ctx, d.mix(d.SNOW, d.ICE, 0.5), d.BERRY, 3)
    r = d.rng("plate")
    for i in range(24):
        import math as m
        a = 2 * m.pi * i / 24
        d.circle(ctx, w / 2 + (w / 2 - 23) * m.cos(a), h / 2 + (h / 2 - 22) * m.sin(a), 4)
        d.paint(ctx, d.HOLLY if i % 2 else d.BERRY, None, 0)


def plucker(ctx, w, h, filled):
    """A spatula lying down: blade at the upper left, handle to the lower
    right; the blade centre is where a picked cookie sits."""
    bx, by = 58, 31
    d.line(ctx, [(bx + 30, by + 14), (w - 12, h - 14)], d.INK, 16)
    d.line(ctx, [(bx + 30, by + 14), (w - 12, h - 14)], d.HOLLY, 11)
    ctx.save()
    ctx.translate(bx, by)
    ctx.rotate(math.radians(25))
    d.rrect(ctx, -44, -24, 88, 48, 12)
    ctx.restore()
    d.paint(ctx, d.STEEL, d.INK, 3.5)
    for k in range(3):
        ctx.save()
        ctx.translate(bx, by)
        ctx.rotate(math.radians(25))
        ctx.rectangle(-26 + k * 20, -12, 8, 24)
        ctx.restore()
        d.paint(ctx, d.GREY, None, 0)
    if filled:
        cookie(ctx, bx, by - 2, 26, 1)


def colour_spoon(ctx, w, h):
    d.line(ctx, [(46, h / 2), (w - 10, h / 2 - 10)], d.INK, 14)
    d.line(ctx, [(46, h / 2), (w - 10, h / 2 - 10)], d.GOLD, 9)
    d.ellipse(ctx, 30, h / 2, 26, 18)
    d.paint(ctx, d.STEEL, d.INK, 3)
    d.ellipse(ctx, 30, h / 2, 20, 12)
    d.paint(ctx, d.BERRY_LIGHT, d.INK, 2)


def cream_cone(ctx, w, h):
    d.poly(ctx, [(8, 14), (w - 8, 14), (w / 2 + 6, h - 24), (w / 2 - 6, h - 24)])
    d.paint(ctx, d.SNOW, d.INK, 3.5)
    for k in range(3):
        d.line(ctx, [(16 + k * 18, 24), (w / 2 - 2 + k * 2, h - 40)], d.PINK, 3)
    d.poly(ctx, [(w / 2 - 8, h - 26), (w / 2 + 8, h - 26), (w / 2, h - 6)])
    d.paint(ctx, d.GREY, d.INK, 2.5)
    d.rrect(ctx, 2, 2, w - 4, 18, 8)
    d.paint(ctx, d.BERRY, d.INK, 3)


def background(ctx, w, h):
    # tiles
    ctx.rectangle(0, 0, w, h)
    ctx.set_source_rgb(0.93, 0.96, 0.99)
    ctx.fill()
    for y in range(0, 620, 48):
        for x in range(0, w, 48):
            if (x // 48 + y // 48) % 2 == 0:
                ctx.rectangle(x, y, 48, 48)
                ctx.set_source_rgba(*d.ICE, 0.6)
                ctx.fill()
    d.window(ctx, 560, 60, 300, 200, d.WHITE, "kitchen")
    d.garland(ctx, 540, 880, 40, 30, "kitchen")
    # shelf with jars
    ctx.rectangle(60, 150, 360, 18)
    d.paint(ctx, d.WOOD, d.INK, 3)
    for i, c in enumerate([d.BERRY, d.GOLD, d.HOLLY_LIGHT, d.SKY, d.PINK]):
        d.rrect(ctx, 80 + i * 66, 94, 46, 56, 8)
        d.paint(ctx, d.ICE, d.INK, 3)
        d.rrect(ctx, 84 + i * 66, 86, 38, 12, 4)
        d.paint(ctx, c, d.INK, 2.5)
    # hanging utensils and a calendar fill the wall between shelf and worktop
    ctx.rectangle(80, 230, 300, 10)
    d.paint(ctx, d.GREY_DARK, d.INK, 2)
    for i, kind in enumerate(["ladle", "whisk", "spatula", "ladle"]):
        x = 110 + i * 80
        d.line(ctx, [(x, 240), (x, 330)], d.INK, 7)
        d.line(ctx, [(x, 240), (x, 330)], d.STEEL, 4)
        if kind == "ladle":
            d.circle(ctx, x, 340, 18)
            d.paint(ctx, d.STEEL, d.INK, 3)
        elif kind == "whisk":
            d.ellipse(ctx, x, 350, 14, 26)
            d.paint(ctx, None, d.GREY_DARK, 3)
        else:
            d.rrect(ctx, x - 14, 326, 28, 34, 5)
            d.paint(ctx, d.BERRY, d.INK, 3)
    d.rrect(ctx, 898, 112, 94, 122, 8)
    d.paint(ctx, d.SNOW, d.INK, 3)
    ctx.rectangle(898, 112, 94, 28)
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.text(ctx, "24", 945, 188, 42, d.BERRY, lw=3)
    d.text(ctx, "DEC", 945, 127, 15, d.SNOW, outline=None, font=d.TEXT_FONT, bold=True)
    right_wall(ctx, w, h)
    # counter: worktop at design y 150..170, cupboards below
    top = h - 170
    ctx.rectangle(0, top, w, 24)
    d.paint(ctx, d.mix(d.WOOD_LIGHT, d.CREAM, 0.4), d.INK, 4)
    ctx.rectangle(0, top + 24, w, h - top)
    d.paint(ctx, d.HOLLY, d.INK, 4)
    for x in range(10, w, 170):
        d.rrect(ctx, x, top + 40, 150, h - top - 56, 10)
        d.paint(ctx, d.HOLLY_LIGHT, d.INK, 3)
        d.rrect(ctx, x + 60, top + 52, 30, 10, 5)
        d.paint(ctx, d.GOLD, d.INK, 2)


def right_wall(ctx, w, h):
    """The wall right of the utensils, where tools wait and the oven and plates come in:
    a tiled splashback above the worktop, a wreath, and a high shelf of Christmas things,
    all below the window and in soft colours, so that nothing there looks like something
    to pick up."""
    top = h - 170
    # splashback: a band of tiles with a small star on every other one
    ctx.rectangle(0, top - 96, w, 96)
    ctx.set_source_rgb(*d.mix(d.ICE, d.WHITE, 0.3))
    ctx.fill()
    for i, x in enumerate(range(0, w, 48)):
        for j, y in enumerate((top - 96, top - 48)):
            ctx.rectangle(x + 2, y + 2, 44, 44)
            ctx.set_source_rgba(*d.ICE_DARK, 0.35)
            ctx.set_line_width(2)
            ctx.stroke()
            if (i + j) % 2 == 0:
                d.star_path(ctx, x + 24, y + 24, 8, 5, 0.45)
                ctx.set_source_rgba(*d.BERRY_LIGHT, 0.45)
                ctx.fill()
    d.line(ctx, [(0, top - 96), (w, top - 96)], d.ICE_DARK, 3)
    # a wreath left of the window
    cx, cy = 480, 372
    for k in range(18):
        a = 2 * math.pi * k / 18
        d.ellipse(ctx, cx + 34 * math.cos(a), cy + 34 * math.sin(a), 15, 10)
        d.paint(ctx, d.mix(d.HOLLY, d.WHITE, 0.2), d.mix(d.INK, d.WHITE, 0.3), 1.5)
    for k in range(6):
        a = 2 * math.pi * k / 6 + 0.3
        d.circle(ctx, cx + 34 * math.cos(a), cy + 34 * math.sin(a), 5)
        d.paint(ctx, d.mix(d.BERRY, d.WHITE, 0.2), None, 0)
    d.bow_shape(ctx, cx, cy + 36, 0.8, d.mix(d.BERRY, d.WHITE, 0.15), 2)
    # a high shelf right of it with a gingerbread house, a poinsettia, cookbooks and a
    # little snowman
    shelf_y = 368
    ctx.rectangle(580, shelf_y, 410, 14)
    d.paint(ctx, d.WOOD, d.INK, 3)
    for x in (610, 960):
        d.poly(ctx, [(x - 8, shelf_y + 14), (x + 8, shelf_y + 14), (x, shelf_y + 32)])
        d.paint(ctx, d.WOOD_DARK, d.INK, 2)
    # gingerbread house
    hx = 640
    ctx.rectangle(hx - 30, shelf_y - 44, 60, 44)
    d.paint(ctx, d.COOKIE, d.INK, 2.5)
    d.poly(ctx, [(hx - 38, shelf_y - 42), (hx, shelf_y - 76), (hx + 38, shelf_y - 42)])
    d.paint(ctx, d.SNOW, d.INK, 2.5)
    d.rrect(ctx, hx - 9, shelf_y - 26, 18, 26, 4)
    d.paint(ctx, d.COOKIE_DARK, d.INK, 2)
    for dx in (-20, 20):
        d.rrect(ctx, hx + dx - 6, shelf_y - 36, 12, 12, 2)
        d.paint(ctx, d.GOLD_LIGHT, d.INK, 1.5)
    # poinsettia in a pot
    px = 740
    d.poly(ctx, [(px - 20, shelf_y - 30), (px + 20, shelf_y - 30), (px + 14, shelf_y), (px - 14, shelf_y)])
    d.paint(ctx, d.GOLD, d.INK, 2.5)
    for k in range(6):
        a = 2 * math.pi * k / 6 - math.pi / 2
        ctx.save()
        ctx.translate(px + 16 * math.cos(a), shelf_y - 48 + 14 * math.sin(a))
        ctx.rotate(a)
        d.ellipse(ctx, 0, 0, 14, 7)
        ctx.restore()
        d.paint(ctx, d.BERRY, d.INK, 2)
    d.circle(ctx, px, shelf_y - 48, 5)
    d.paint(ctx, d.GOLD_LIGHT, d.INK, 1.5)
    # cookbooks
    for i, (c, bh) in enumerate(((d.SKY, 52), (d.HOLLY_LIGHT, 46), (d.PURPLE, 56))):
        ctx.rectangle(818 + i * 20, shelf_y - bh, 18, bh)
        d.paint(ctx, c, d.INK, 2.5)
        d.line(ctx, [(822 + i * 20, shelf_y - bh + 10), (832 + i * 20, shelf_y - bh + 10)], d.SNOW, 2)
    # a little snowman
    ch.snowman(ctx, 925, shelf_y, 0.16, 2)


def register():
    picture("CookieView_Bg.png", 1024, 768, background, group="Kitchen")
    picture("MainBowlBack.png", 320, 220, bowl_back, group="Kitchen")
    picture("MainBowlFront.png", 320, 190, bowl_front, group="Kitchen")
    family("KitchenTool%d.png", range(1, 9), lambda n: 200 if n == 4 else 150, 150, tool, group="Kitchen")
    family("KitchenTool_Throw%d.png", range(1, 9), 70, 90, throw, group="Kitchen")
    family("KitchenTool_BowlIndgre%d.png", range(1, 9), 260, 120, bowl_stuff, group="Kitchen")
    family("BowlMixer%d.png", range(1, 8), 280, 140, batter, group="Kitchen")
    family("Blender%d.png", (1, 2), 150, 200, blender, group="Kitchen")
    picture("KitchenTool_Egg.png", 180, 100, egg_carton, group="Kitchen")
    family("KitchenTool_EmptyBowl%d.png", (1, 2), 200, 110, empty_bowl, group="Kitchen")
    family("KitchenEggYellow%d.png", (1, 2, 3), 56, 40, yolk, group="Kitchen")
    family("KitchenEggBreak%d.png", (1, 2, 3, 4), 70, 90, egg_break, group="Kitchen")
    picture("KitchenEggStir.png", 70, 180, whisk, group="Kitchen")
    picture("KitchenTool_BowlYellow.png", 200, 150, lambda ctx, w, h: beaten_egg_bowl(ctx, w, h),
            group="Kitchen")
    picture("Kitchen_cookiePlate.png", 520, 310, baking_tray, group="Kitchen")
    picture("Kitchen_CookieSpoon.png", 240, 70, cookie_spoon, "new", group="Kitchen")
    picture("Kitchen_CookieSpoonEmpty.png", 240, 70, cookie_spoon, "empty", group="Kitchen")
    picture("Kitchen_CookieSpoonFill.png", 240, 70, cookie_spoon, "fill", group="Kitchen")
    family("Kitchen_SingleCookie%d.png", range(1, 9), 80, 80, single_cookie, group="Kitchen")
    picture("CookieRaw.png", 420, 230, plate_cookies, "raw", group="Kitchen")
    picture("CookieBaked.png", 420, 230, plate_cookies, "baked", group="Kitchen")
    picture("CookieColor.png", 420, 230, plate_cookies, "colour", group="Kitchen")
    picture("PlateCookieColorPaste.png", 420, 230, plate_cookies, "paste", group="Kitchen")
    picture("Oven.png", 360, 340, oven, group="Kitchen")
    picture("OvenDoor.png", 262, 172, oven_door, group="Kitchen")
    picture("OvenPlate.png", 220, 90, oven_tray, group="Kitchen")
    picture("Kitchen_ServePlate.png", 492, 298, serve_plate, group="Kitchen")
    picture("PluckerChamcho1.png", 220, 110, plucker, False, group="Kitchen")
    picture("PluckerChamchoFill.png", 220, 110, plucker, True, group="Kitchen")
    picture("spoon_Color.png", 160, 80, colour_spoon, group="Kitchen")
    picture("CreamCorn.png", 90, 160, cream_cone, group="Kitchen")
