"""The shop: shelves, thirteen groceries, the shopping list, Santa at the
counter and the basket that bought goods jump into.

Each grocery picture is exactly as tall as twice its height above the shelf
board it stands on, so every item rests on its shelf at the game's
positions; widths stay under the gaps between neighbours."""
import math

from .. import draw as d
from ..registry import picture, family
from . import characters as ch

TOP_SHELF, MID_SHELF, COUNTER_TOP = 528, 362, 170     # design y of the boards
ITEM_POS = {1: (844, 588), 2: (402, 599), 3: (867, 411), 4: (232, 596), 5: (111, 591), 6: (700, 555),
            7: (549, 569), 8: (888, 248), 9: (291, 428), 10: (427, 427), 11: (730, 421), 12: (295, 222),
            13: (774, 235)}
SHELF_OF = {1: TOP_SHELF, 2: TOP_SHELF, 4: TOP_SHELF, 5: TOP_SHELF, 6: TOP_SHELF, 7: TOP_SHELF,
            3: MID_SHELF, 9: MID_SHELF, 10: MID_SHELF, 11: MID_SHELF,
            8: COUNTER_TOP, 12: COUNTER_TOP, 13: COUNTER_TOP}
WIDTH = {6: 104, 13: 80, 8: 84}
# The list: the paper's centre and each line's centre, as the game places them.
LIST_CENTRE, LIST_W, LIST_H = (133, 302), 230, 340
LIST_POS = {1: (145, 392), 2: (134, 355), 3: (142, 320), 4: (149, 282), 5: (157, 238), 6: (151, 191),
            7: (138, 152)}
LIST_ITEM_W, LIST_ITEM_H = 180, 34
LIST_BOX_X = 71            # design x of every check box's left edge: one straight column
PRICES = {1: "$2", 2: "$3", 3: "$2", 4: "$4", 5: "$1", 6: "$3", 7: "$2", 9: "$3", 10: "$4", 11: "$2"}
NAMES = {1: "Vanilla", 2: "Flour", 3: "Sugar", 4: "Choco chips", 5: "Baking soda", 6: "Butter", 7: "Eggs"}


def item_size(n):
    return WIDTH.get(n, 92), 2 * (ITEM_POS[n][1] - SHELF_OF[n])


# ---------------------------------------------------------------- groceries

def label(ctx, x, y, w, h, s, colour=d.CREAM, ink=d.INK, size=None):
    d.rrect(ctx, x, y, w, h, 6)
    d.paint(ctx, colour, d.INK, 2.5)
    d.text(ctx, s, x + w / 2, y + h / 2, size or h * 0.5, ink, font=d.TEXT_FONT, bold=True, outline=None,
           max_width=w - 8)


def vanilla(ctx, w, h):
    d.rrect(ctx, w * 0.38, 4, w * 0.24, h * 0.18, 4)
    d.paint(ctx, d.WOOD_DARK, d.INK, 3)
    ctx.move_to(w * 0.36, h * 0.2)
    ctx.line_to(w * 0.64, h * 0.2)
    ctx.curve_to(w * 0.95, h * 0.3, w * 0.9, h * 0.4, w * 0.88, h * 0.45)
    ctx.line_to(w * 0.88, h - 6)
    ctx.line_to(w * 0.12, h - 6)
    ctx.line_to(w * 0.12, h * 0.45)
    ctx.curve_to(w * 0.1, h * 0.4, w * 0.05, h * 0.3, w * 0.36, h * 0.2)
    ctx.close_path()
    d.paint(ctx, (0.55, 0.33, 0.15), d.INK, 3)
    label(ctx, w * 0.16, h * 0.55, w * 0.68, h * 0.26, "Vanilla")
    d.shine(ctx, w * 0.25, h * 0.42, 5, 14, 0.4)


def flour(ctx, w, h):
    ctx.move_to(w * 0.12, h - 5)
    ctx.curve_to(w * 0.02, h * 0.6, w * 0.08, h * 0.3, w * 0.14, h * 0.14)
    ctx.line_to(w * 0.3, h * 0.06)
    ctx.line_to(w * 0.5, h * 0.12)
    ctx.line_to(w * 0.7, h * 0.05)
    ctx.line_to(w * 0.86, h * 0.14)
    ctx.curve_to(w * 0.92, h * 0.3, w * 0.98, h * 0.6, w * 0.88, h - 5)
    ctx.close_path()
    d.paint(ctx, d.CREAM, d.INK, 3)
    # wheat ear
    for i in range(4):
        d.ellipse(ctx, w * 0.5 + (-1) ** i * 7, h * 0.34 + i * 9, 6, 9)
        d.paint(ctx, d.GOLD, d.INK, 1.5)
    label(ctx, w * 0.14, h * 0.66, w * 0.72, h * 0.18, "FLOUR", d.SKY, d.WHITE)


def sugar(ctx, w, h):
    d.rrect(ctx, w * 0.1, h * 0.1, w * 0.8, h * 0.86, 8)
    d.paint(ctx, d.SKY, d.INK, 3)
    # a deep blue lid: the part that shows over the basket's lip reads as the box's top
    ctx.rectangle(w * 0.1, h * 0.1, w * 0.8, h * 0.16)
    d.paint(ctx, (0.22, 0.45, 0.78), d.INK, 2.5)
    for i in range(5):
        x, y = w * (0.28 + 0.11 * i), h * (0.38 + 0.05 * (i % 2))
        ctx.rectangle(x - 6, y - 6, 12, 12)
        d.paint(ctx, d.WHITE, d.INK, 1.5)
    label(ctx, w * 0.16, h * 0.6, w * 0.68, h * 0.24, "SUGAR", d.WHITE, d.SKY)


def choco_jar(ctx, w, h):
    d.rrect(ctx, w * 0.12, h * 0.04, w * 0.76, h * 0.13, 5)
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.rrect(ctx, w * 0.08, h * 0.16, w * 0.84, h * 0.8, 16)
    d.paint(ctx, d.ICE, d.INK, 3)
    r = d.rng("chips")
    for i in range(26):
        x, y = r.uniform(0.18, 0.82) * w, r.uniform(0.25, 0.9) * h
        d.poly(ctx, [(x - 5, y + 4), (x + 5, y + 4), (x, y - 5)])
        d.paint(ctx, (0.35, 0.2, 0.1), None, 0)
    label(ctx, w * 0.14, h * 0.5, w * 0.72, h * 0.2, "CHOCO", d.WOOD_DARK, d.WHITE)
    d.shine(ctx, w * 0.22, h * 0.35, 5, 16, 0.5)


def soda_box(ctx, w, h):
    d.rrect(ctx, w * 0.12, h * 0.08, w * 0.76, h * 0.88, 6)
    d.paint(ctx, d.ORANGE, d.INK, 3)
    d.poly(ctx, [(w * 0.12, h * 0.08), (w * 0.5, h * 0.02), (w * 0.88, h * 0.08)])
    d.paint(ctx, d.GOLD, d.INK, 2.5)
    d.circle(ctx, w / 2, h * 0.35, w * 0.2)
    d.paint(ctx, d.WHITE, d.INK, 2.5)
    for i in range(3):
        d.circle(ctx, w * (0.44 + 0.07 * i), h * (0.33 + 0.03 * (i % 2)), 3)
        d.paint(ctx, d.SKY, None, 0)
    label(ctx, w * 0.16, h * 0.58, w * 0.68, h * 0.18, "SODA", d.WHITE, d.ORANGE)


def butter(ctx, w, h):
    d.ellipse(ctx, w / 2, h * 0.78, w / 2 - 3, h * 0.18)
    d.paint(ctx, d.ICE, d.INK, 3)
    d.poly(ctx, [(w * 0.16, h * 0.7), (w * 0.28, h * 0.16), (w * 0.86, h * 0.16), (w * 0.8, h * 0.7)])
    d.paint(ctx, (1.0, 0.9, 0.45), d.INK, 3)
    d.poly(ctx, [(w * 0.8, h * 0.7), (w * 0.86, h * 0.16), (w * 0.92, h * 0.3), (w * 0.88, h * 0.72)])
    d.paint(ctx, (0.95, 0.8, 0.3), d.INK, 3)
    d.text(ctx, "BUTTER", w * 0.54, h * 0.44, h * 0.22, d.GOLD_DARK, font=d.TEXT_FONT, bold=True, outline=None)


def eggs(ctx, w, h):
    for i in range(3):
        d.ellipse(ctx, w * (0.26 + 0.24 * i), h * 0.4, w * 0.12, h * 0.22)
        d.paint(ctx, d.CREAM, d.INK, 2.5)
    d.poly(ctx, [(w * 0.04, h * 0.48), (w * 0.96, h * 0.48), (w * 0.88, h - 5), (w * 0.12, h - 5)])
    d.paint(ctx, (0.78, 0.66, 0.5), d.INK, 3)
    for i in range(1, 4):
        d.line(ctx, [(w * (0.14 + 0.24 * i) - w * 0.02, h * 0.52), (w * (0.14 + 0.24 * i) - w * 0.04, h - 8)],
               d.WOOD, 2)


def pineapple(ctx, w, h):
    for i in range(5):
        a = math.radians(-60 + i * 30)
        ctx.move_to(w / 2, h * 0.36)
        ctx.line_to(w / 2 + math.sin(a) * w * 0.4 - 6, h * 0.36 - math.cos(a) * h * 0.34)
        ctx.line_to(w / 2 + math.sin(a) * w * 0.4 + 6, h * 0.36 - math.cos(a) * h * 0.3)
        ctx.close_path()
        d.paint(ctx, d.HOLLY, d.INK, 2.5)
    d.ellipse(ctx, w / 2, h * 0.66, w * 0.42, h * 0.32)
    d.paint(ctx, d.GOLD, d.INK, 3)
    for i in range(-3, 4):
        d.line(ctx, [(w / 2 + i * 11 - 20, h * 0.38), (w / 2 + i * 11 + 20, h - 8)], d.GOLD_DARK, 2)
        d.line(ctx, [(w / 2 + i * 11 + 20, h * 0.38), (w / 2 + i * 11 - 20, h - 8)], d.GOLD_DARK, 2)
    d.ellipse(ctx, w / 2, h * 0.66, w * 0.42, h * 0.32)
    d.paint(ctx, None, d.INK, 3)


def ketchup(ctx, w, h):
    d.rrect(ctx, w * 0.4, 4, w * 0.2, h * 0.12, 4)
    d.paint(ctx, d.WHITE, d.INK, 3)
    ctx.move_to(w * 0.34, h * 0.15)
    ctx.line_to(w * 0.66, h * 0.15)
    ctx.curve_to(w * 0.9, h * 0.3, w * 0.88, h * 0.5, w * 0.86, h - 6)
    ctx.line_to(w * 0.14, h - 6)
    ctx.curve_to(w * 0.12, h * 0.5, w * 0.1, h * 0.3, w * 0.34, h * 0.15)
    ctx.close_path()
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.circle(ctx, w / 2, h * 0.6, w * 0.22)
    d.paint(ctx, d.WHITE, d.INK, 2.5)
    d.circle(ctx, w / 2, h * 0.6, w * 0.12)
    d.paint(ctx, d.BERRY_LIGHT, d.INK, 2)
    d.ellipse(ctx, w * 0.54, h * 0.52, 4, 3)
    d.paint(ctx, d.HOLLY, None, 0)


def cereal(ctx, w, h):
    d.rrect(ctx, w * 0.08, h * 0.04, w * 0.84, h * 0.92, 6)
    d.paint(ctx, d.HOLLY_LIGHT, d.INK, 3)
    d.ellipse(ctx, w / 2, h * 0.62, w * 0.3, h * 0.14)
    d.paint(ctx, d.WHITE, d.INK, 2.5)
    for i in range(5):
        d.circle(ctx, w * (0.34 + 0.08 * i), h * (0.57 + 0.03 * (i % 2)), 6)
        d.paint(ctx, d.GOLD, d.INK, 1.5)
    d.text(ctx, "Oaty", w / 2, h * 0.22, h * 0.16, d.BERRY, lw=3)
    d.star(ctx, w * 0.76, h * 0.38, 9, lw=2)


def juice(ctx, w, h):
    d.poly(ctx, [(w * 0.18, h * 0.2), (w * 0.5, h * 0.04), (w * 0.82, h * 0.2)])
    d.paint(ctx, d.WHITE, d.INK, 3)
    d.rrect(ctx, w * 0.18, h * 0.2, w * 0.64, h * 0.76, 4)
    d.paint(ctx, d.ORANGE, d.INK, 3)
    d.circle(ctx, w / 2, h * 0.55, w * 0.2)
    d.paint(ctx, d.GOLD, d.INK, 2.5)
    for i in range(6):
        a = math.radians(i * 60)
        d.line(ctx, [(w / 2, h * 0.55), (w / 2 + w * 0.18 * math.cos(a), h * 0.55 + w * 0.18 * math.sin(a))],
               d.GOLD_LIGHT, 2)
    d.rrect(ctx, w * 0.52, 0, w * 0.08, h * 0.14, 2)
    d.paint(ctx, d.PINK, d.INK, 2)


def bananas(ctx, w, h):
    for i in range(3):
        ctx.save()
        ctx.translate(w / 2, h - 10)
        ctx.rotate(math.radians(-25 + i * 25))
        ctx.move_to(-8, 0)
        ctx.curve_to(-30, -h * 0.4, -10, -h * 0.75, 4, -h * 0.82)
        ctx.curve_to(0, -h * 0.6, 2, -h * 0.3, 10, 0)
        ctx.close_path()
        d.paint(ctx, (1.0, 0.87, 0.3), d.INK, 3)
        ctx.restore()
    d.circle(ctx, w / 2, h - 10, 7)
    d.paint(ctx, d.WOOD, d.INK, 2)


def carrots(ctx, w, h):
    for i, dx in enumerate((-14, 0, 14)):
        x = w / 2 + dx
        for k in range(3):
            d.line(ctx, [(x, h * 0.38), (x + (k - 1) * 10, h * 0.08)], d.INK, 6)
            d.line(ctx, [(x, h * 0.38), (x + (k - 1) * 10, h * 0.08)], d.HOLLY, 3.5)
        d.poly(ctx, [(x - 12, h * 0.38), (x + 12, h * 0.38), (x + 2, h - 4), (x - 2, h - 4)])
        d.paint(ctx, d.ORANGE, d.INK, 2.5)
    ctx.rectangle(w * 0.24, h * 0.44, w * 0.52, 10)
    d.paint(ctx, d.BERRY, d.INK, 2)


GOODS = {1: vanilla, 2: flour, 3: sugar, 4: choco_jar, 5: soda_box, 6: butter, 7: eggs, 8: pineapple,
         9: ketchup, 10: cereal, 11: juice, 12: bananas, 13: carrots}


def shop_item(ctx, w, h, n):
    GOODS[n](ctx, w, h)


# ---------------------------------------------------------------- the room

def background(ctx, w, h):
    d.wall_and_floor(ctx, w, h, 600, (0.96, 0.88, 0.74), d.WOOD_LIGHT)
    # shop sign and garland along the top
    d.garland(ctx, -20, w + 20, 18, 40, "shop")
    d.rrect(ctx, w / 2 - 190, 40, 380, 64, 18)
    d.paint(ctx, d.BERRY, d.INK, 4)
    d.text(ctx, "Frostwick Market", w / 2, 72, 34, d.SNOW, lw=5)
    # the shelving unit behind the goods: uprights and two boards
    ctx.rectangle(30, 120, w - 60, 480)
    d.paint(ctx, (0.86, 0.7, 0.52), d.INK, 4)
    for y in (h - TOP_SHELF, h - MID_SHELF):
        ctx.rectangle(18, y, w - 36, 22)
        d.paint(ctx, d.WOOD, d.INK, 4)
        ctx.rectangle(18, y + 22, w - 36, 8)
        ctx.set_source_rgba(0, 0, 0, 0.15)
        ctx.fill()
    for x in (18, w - 40):
        ctx.rectangle(x, 120, 22, 480)
        d.paint(ctx, d.WOOD, d.INK, 4)
    # price tags under the goods, each with its price
    for n, (x, y) in ITEM_POS.items():
        shelf = SHELF_OF[n]
        if shelf == COUNTER_TOP:
            continue
        d.rrect(ctx, x - 18, h - shelf + 3, 36, 17, 4)
        d.paint(ctx, d.SNOW, d.INK, 1.5)
        d.text(ctx, PRICES[n], x, h - shelf + 11.5, 13, d.BERRY_DARK, font=d.TEXT_FONT, bold=True, outline=None)


def table(ctx, w, h):
    # counter: top board at the very top of the picture, where goods stand
    d.rrect(ctx, 0, 4, w, 24, 8)
    d.paint(ctx, d.WOOD_LIGHT, d.INK, 4)
    ctx.rectangle(16, 26, w - 32, h - 30)
    d.paint(ctx, d.WOOD, d.INK, 4)
    for i in range(1, 6):
        x = 16 + i * (w - 32) / 6
        d.line(ctx, [(x, 34), (x, h - 8)], d.WOOD_DARK, 3)
    d.rrect(ctx, w / 2 - 110, 60, 220, 56, 14)
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.text(ctx, "Welcome!", w / 2, 88, 30, d.SNOW, lw=4)


def santa(ctx, w, h):
    ch.santa_body(ctx, w / 2, h * 0.68, 0.74, 3.5)
    ch.santa_head(ctx, w / 2 - 10, h * 0.36, 0.78, 3.5)


def shopping_list(ctx, w, h):
    d.rrect(ctx, 6, 10, w - 12, h - 16, 10)
    d.paint(ctx, d.SNOW, d.INK, 4)
    # a ruled line between each two of the list's lines, and one under the title
    top = LIST_CENTRE[1] + h / 2
    ys = [LIST_POS[n][1] for n in sorted(LIST_POS)]
    rules = [ys[0] + 19] + [(a + b) / 2 for a, b in zip(ys, ys[1:])]
    for y in rules:
        d.line(ctx, [(20, top - y), (w - 20, top - y)], d.ICE_DARK, 1.5)
    d.text(ctx, "Shopping List", w / 2, 40, 24, d.BERRY, lw=3)
    # a clip at the top
    d.rrect(ctx, w / 2 - 34, 0, 68, 20, 6)
    d.paint(ctx, d.GOLD, d.INK, 3)


def list_item(ctx, w, h, n, done=False):
    # The lines stand at different x; each draws its box at the list's one box column.
    bx = LIST_BOX_X - (LIST_POS[n][0] - w / 2)
    d.rrect(ctx, bx, h / 2 - 11, 22, 22, 4)
    d.paint(ctx, d.WHITE, d.INK, 2.5)
    colour = d.GREY_DARK if done else d.NIGHT
    tx = bx + 30
    ctx.save()
    name = d.tr(NAMES[n])
    ctx.select_font_face(d.FONT_FOR.get(d.TEXT_FONT, d.TEXT_FONT), 0, 1)
    ctx.set_font_size(19)
    ext = ctx.text_extents(name)
    room = w - 4 - tx
    scale = min(1.0, room / ext.x_advance)
    ctx.move_to(tx, h / 2 + 7)
    ctx.scale(scale, 1)
    ctx.set_source_rgb(*colour)
    ctx.show_text(name)
    ctx.restore()
    if done:
        d.line(ctx, [(tx - 2, h / 2), (tx + min(ext.x_advance, room), h / 2)], d.BERRY, 3)
        d.line(ctx, [(bx + 3, h / 2), (bx + 10, h / 2 + 8), (bx + 24, h / 2 - 12)], d.HOLLY, 5)


def done_item(ctx, w, h, n):
    list_item(ctx, w, h, n, True)


# Basket geometry in its own picture.  Bought goods land at (786, 144) and
# (887, 215) and keep their shelf size: the tallest reach 49 and 71 below
# those points, so the basket is deep enough to hide every bottom, and the
# front lip is low enough that each item's top shows as a whole top.
BASKET_W, BASKET_H = 280, 290
RIM_Y, RIM_RY, RIM_RX = 179, 34, 128      # the opening, seen from above and in front


def basket_walls(ctx, w, h):
    ctx.move_to(w / 2 - RIM_RX - 4, RIM_Y)
    ctx.line_to(w / 2 + RIM_RX + 4, RIM_Y)
    ctx.line_to(w / 2 + RIM_RX - 14, h - 5)
    ctx.line_to(w / 2 - RIM_RX + 14, h - 5)
    ctx.close_path()


def basket_back(ctx, w, h):
    # handle
    ctx.new_path()
    ctx.arc(w / 2, RIM_Y, w * 0.36, math.pi, 2 * math.pi)
    ctx.set_source_rgb(*d.INK)
    ctx.set_line_width(18)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*d.WOOD_LIGHT)
    ctx.set_line_width(12)
    ctx.stroke()
    basket_walls(ctx, w, h)
    d.paint(ctx, d.WOOD_LIGHT, d.INK, 4)
    d.ellipse(ctx, w / 2, RIM_Y, RIM_RX + 4, RIM_RY)
    d.paint(ctx, d.WOOD_DARK, d.INK, 4)


def basket_front(ctx, w, h):
    # the near wall: from the front half of the opening down to the bottom
    ctx.save()
    basket_walls(ctx, w, h)
    ctx.clip()
    ctx.new_path()
    ctx.move_to(0, RIM_Y)
    ctx.save()
    ctx.translate(w / 2, RIM_Y)
    ctx.scale(RIM_RX + 4, RIM_RY)
    ctx.arc_negative(0, 0, 1, math.pi, 0)
    ctx.restore()
    ctx.line_to(w, RIM_Y)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    ctx.set_source_rgb(*d.WOOD_LIGHT)
    ctx.fill_preserve()
    ctx.clip()
    for i in range(1, 8):
        x = 20 + i * (w - 40) / 8
        d.line(ctx, [(x, RIM_Y), (x + (x - w / 2) * -0.08, h - 8)], d.WOOD, 2.5)
    for y in (RIM_Y + RIM_RY + 22, RIM_Y + RIM_RY + 52):
        d.line(ctx, [(0, y), (w, y)], d.WOOD, 2.5)
    ctx.restore()
    # sides and bottom only: the top edge is the lip
    d.poly(ctx, [(w / 2 - RIM_RX - 4, RIM_Y), (w / 2 - RIM_RX + 14, h - 5), (w / 2 + RIM_RX - 14, h - 5),
                 (w / 2 + RIM_RX + 4, RIM_Y)], close=False)
    d.paint(ctx, None, d.INK, 4)
    # the lip: a red band along the front of the opening
    ctx.new_path()
    ctx.save()
    ctx.translate(w / 2, RIM_Y)
    ctx.scale(RIM_RX + 4, RIM_RY)
    ctx.arc(0, 0, 1, 0, math.pi)
    ctx.restore()
    d.paint(ctx, None, d.INK, 15)
    ctx.save()
    ctx.translate(w / 2, RIM_Y)
    ctx.scale(RIM_RX + 4, RIM_RY)
    ctx.arc(0, 0, 1, 0, math.pi)
    ctx.restore()
    d.paint(ctx, None, d.BERRY, 9)


def basket_shadow(ctx, w, h):
    # under the basket's bottom, 26 below the shadow picture's centre
    d.ellipse(ctx, w / 2 - 13, h / 2 + 26, w / 2 - 16, 18)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()


def register():
    picture("ShopView_Bg.png", 1024, 768, background)
    family("shopview_ShopItem%d.png", range(1, 14), lambda n: item_size(n)[0], lambda n: item_size(n)[1],
           shop_item, group="shopview")
    picture("shopview_Table.png", 800, 180, table)
    picture("ShopView_Santa.png", 220, 300, santa)
    picture("shopview_List.png", LIST_W, LIST_H, shopping_list)
    family("shopview_ListItem%d.png", range(1, 8), LIST_ITEM_W, LIST_ITEM_H, list_item)
    family("shopview_DoneListItem%d.png", range(1, 8), LIST_ITEM_W, LIST_ITEM_H, done_item, group="shopview")
    picture("ShopView_BasketBack.png", BASKET_W, BASKET_H, basket_back)
    picture("ShopView_BasketFront.png", BASKET_W, BASKET_H, basket_front)
    picture("ShopView_BasketShadow.png", 300, 100, basket_shadow)
