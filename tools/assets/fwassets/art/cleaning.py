"""House cleaning: the messy living room, dust, dirt and frost to rub away,
laundry and trash to carry, the basket and bin, and the three tools.

The tools are built around their working tips: the game rubs with a probe
150 below the finger for the broom, 100 below for the mop, and 30 right and
80 above the sponge's bottom anchor for the snow wiper."""
import math

from .. import draw as d
from ..registry import picture, family

FLOOR_LINE = 300        # design y where the wall meets the floor
WINDOW = (430, 290, 520, 450)   # design x, y, w, h of the big window


def background(ctx, w, h):
    H = h
    d.wall_and_floor(ctx, w, h, H - FLOOR_LINE, (0.86, 0.92, 0.84), d.WOOD_LIGHT)
    wx, wy, ww, wh = WINDOW
    d.window(ctx, wx, H - wy - wh, ww, wh, d.WHITE, "cleanwin")
    # curtains
    for x in (wx - 60, wx + ww + 10):
        ctx.move_to(x, H - wy - wh - 30)
        ctx.curve_to(x + 60, H - wy - wh * 0.5, x - 10, H - wy, x + 30, H - wy + 10)
        ctx.line_to(x + 50, H - wy + 10)
        ctx.line_to(x + 50, H - wy - wh - 30)
        ctx.close_path()
        d.paint(ctx, d.BERRY, d.INK, 3)
    ctx.rectangle(wx - 80, H - wy - wh - 40, ww + 160, 14)
    d.paint(ctx, d.WOOD, d.INK, 3)
    # a washing line across the window: the laundry at the window hangs from it
    line_pts = [(x, H - (468 - 26 * math.sin(math.pi * (x - 420) / 600))) for x in range(420, 1030, 20)]
    d.line(ctx, line_pts, d.INK, 4)
    d.line(ctx, line_pts, d.SNOW, 2)
    # fireplace on the left with stockings
    ctx.rectangle(40, H - FLOOR_LINE - 250, 300, 250)
    d.paint(ctx, d.BERRY_DARK, d.INK, 4)
    for yy in range(int(H - FLOOR_LINE - 250) + 20, int(H - FLOOR_LINE), 28):
        d.line(ctx, [(40, yy), (340, yy)], d.darker(d.BERRY_DARK, 0.3), 2)
    d.rrect(ctx, 100, H - FLOOR_LINE - 150, 180, 150, 60)
    d.paint(ctx, d.NIGHT_DEEP, d.INK, 4)
    for i, c in enumerate([d.ORANGE, d.GOLD]):
        ctx.move_to(150 + i * 20, H - FLOOR_LINE - 10)
        ctx.curve_to(140 + i * 20, H - FLOOR_LINE - 60, 200, H - FLOOR_LINE - 110 + i * 30, 210, H - FLOOR_LINE - 10)
        ctx.close_path()
        d.paint(ctx, c, None, 0)
    ctx.rectangle(24, H - FLOOR_LINE - 270, 332, 24)
    d.paint(ctx, d.WOOD, d.INK, 4)
    for i, c in enumerate([d.HOLLY, d.SKY]):
        d.sock(ctx, 90 + i * 150, H - FLOOR_LINE - 250, 60, 90, c, d.SNOW, i + 2, lw=2.5)
    # a rug in the middle of the floor
    d.ellipse(ctx, 520, H - 150, 300, 70)
    d.paint(ctx, d.mix(d.GOLD, d.WHITE, 0.4), d.INK, 3)
    d.ellipse(ctx, 520, H - 150, 250, 50)
    d.paint(ctx, None, d.BERRY, 4)


def dust(ctx, w, h, n):
    r = d.rng("dust", n)
    for i in range(9):
        d.circle(ctx, r.uniform(0.25, 0.75) * w, r.uniform(0.35, 0.7) * h, r.uniform(14, 22))
        d.paint(ctx, d.mix(d.GREY, d.WHITE, r.uniform(0, 0.3)), None, 0)
    for i in range(14):
        x, y = r.uniform(0.15, 0.85) * w, r.uniform(0.2, 0.85) * h
        d.line(ctx, [(x, y), (x + r.uniform(-10, 10), y + r.uniform(-6, 6))], d.GREY_DARK, 2)


def dirt(ctx, w, h, n):
    """A muddy splash with boot prints."""
    r = d.rng("dirt", n)
    mud = (0.55, 0.38, 0.22)
    pts = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        k = r.uniform(0.32, 0.46) if i % 2 else r.uniform(0.2, 0.3)
        pts.append((w / 2 + math.cos(a) * w * k, h / 2 + math.sin(a) * h * k * 1.1))
    d.poly(ctx, pts)
    ctx.set_source_rgba(*mud, 0.9)
    ctx.fill()
    for i in range(6):
        d.circle(ctx, r.uniform(0.05, 0.95) * w, r.uniform(0.1, 0.9) * h, r.uniform(3, 6))
        ctx.set_source_rgba(*mud, 0.9)
        ctx.fill()
    for i, sx in enumerate((-1, 1)):
        x, y = w / 2 + sx * 18, h / 2 + sx * 6
        d.ellipse(ctx, x, y - 6, 8, 11)
        d.ellipse(ctx, x, y + 12, 6, 6)
        ctx.set_source_rgba(0.35, 0.22, 0.12, 0.8)
        ctx.fill()


def frost(ctx, w, h, n):
    r = d.rng("frost", n)
    for i in range(8):
        d.circle(ctx, r.uniform(0.25, 0.75) * w, r.uniform(0.3, 0.7) * h, r.uniform(16, 26))
        ctx.set_source_rgba(1, 1, 1, 0.9)
        ctx.fill()
    for i in range(3):
        d.snowflake(ctx, r.uniform(0.3, 0.7) * w, r.uniform(0.3, 0.7) * h, 10, d.ICE_DARK, 2, outline=False)


LAUNDRY = ["sock", "shirt", "pants", "scarf", "mitten", "hat", "towel", "dress", "sweater", "sock", "shirt"]


def laundry(ctx, w, h, n):
    kind = LAUNDRY[n - 1]
    c = d.variant_colour(n)
    if kind == "sock":
        d.sock(ctx, w * 0.22, 4, w * 0.56, h - 8, c, d.SNOW, n, lw=2.5)
    elif kind in ("shirt", "sweater"):
        d.poly(ctx, [(w * 0.3, 6), (w * 0.7, 6), (w - 4, h * 0.3), (w * 0.84, h * 0.48), (w * 0.74, h * 0.4),
                     (w * 0.74, h - 4), (w * 0.26, h - 4), (w * 0.26, h * 0.4), (w * 0.16, h * 0.48), (4, h * 0.3)])
        d.paint(ctx, c, d.INK, 2.5)
        if kind == "sweater":
            d.star(ctx, w / 2, h * 0.55, 10, lw=2)
        else:
            d.line(ctx, [(w / 2, 8), (w / 2, h - 8)], d.INK, 1.5)
    elif kind == "pants":
        d.poly(ctx, [(w * 0.2, 4), (w * 0.8, 4), (w * 0.88, h - 4), (w * 0.56, h - 4), (w / 2, h * 0.35),
                     (w * 0.44, h - 4), (w * 0.12, h - 4)])
        d.paint(ctx, c, d.INK, 2.5)
    elif kind == "scarf":
        d.rrect(ctx, 4, h * 0.3, w - 8, h * 0.3, 6)
        d.paint(ctx, c, d.INK, 2.5)
        d.rrect(ctx, w * 0.6, h * 0.3, w * 0.22, h * 0.66, 5)
        d.paint(ctx, c, d.INK, 2.5)
        for i in range(4):
            d.line(ctx, [(w * 0.62 + i * 4, h * 0.9), (w * 0.62 + i * 4, h - 2)], d.INK, 1.5)
    elif kind == "mitten":
        d.rrect(ctx, w * 0.25, h * 0.1, w * 0.45, h * 0.7, 18)
        d.paint(ctx, c, d.INK, 2.5)
        d.ellipse(ctx, w * 0.72, h * 0.45, 10, 14)
        d.paint(ctx, c, d.INK, 2.5)
        d.rrect(ctx, w * 0.22, h * 0.74, w * 0.52, h * 0.2, 5)
        d.paint(ctx, d.SNOW, d.INK, 2.5)
    elif kind == "hat":
        ctx.new_path()
        ctx.arc(w / 2, h * 0.75, w * 0.36, math.pi, 2 * math.pi)
        ctx.close_path()
        d.paint(ctx, c, d.INK, 2.5)
        d.rrect(ctx, w * 0.1, h * 0.68, w * 0.8, h * 0.24, 6)
        d.paint(ctx, d.SNOW, d.INK, 2.5)
        d.circle(ctx, w / 2, h * 0.3, 8)
        d.paint(ctx, d.SNOW, d.INK, 2.5)
    elif kind == "towel":
        d.rrect(ctx, 6, 8, w - 12, h - 16, 6)
        d.paint(ctx, c, d.INK, 2.5)
        for i in range(2):
            ctx.rectangle(6, h * (0.3 + 0.3 * i), w - 12, 5)
            d.paint(ctx, d.WHITE, None, 0)
    elif kind == "dress":
        d.poly(ctx, [(w * 0.36, 4), (w * 0.64, 4), (w * 0.66, h * 0.35), (w * 0.9, h - 4), (w * 0.1, h - 4),
                     (w * 0.34, h * 0.35)])
        d.paint(ctx, c, d.INK, 2.5)
        for i in range(3):
            d.circle(ctx, w * (0.35 + 0.15 * i), h * 0.75, 4)
            d.paint(ctx, d.WHITE, None, 0)


def trash(ctx, w, h, n):
    if n == 1:     # crumpled paper
        r = d.rng("paper")
        pts = [(w / 2 + math.cos(a) * w * r.uniform(0.3, 0.42), h / 2 + math.sin(a) * h * r.uniform(0.3, 0.42))
               for a in [2 * math.pi * i / 11 for i in range(11)]]
        d.poly(ctx, pts)
        d.paint(ctx, d.SNOW, d.INK, 2.5)
        for i in range(3):
            d.line(ctx, [pts[i * 3], (w / 2, h / 2), pts[i * 3 + 2]], d.GREY, 1.5)
    elif n == 2:   # banana peel
        for i in range(3):
            ctx.save()
            ctx.translate(w / 2, h * 0.45)
            ctx.rotate(math.radians(-60 + i * 60))
            d.ellipse(ctx, 0, h * 0.22, 7, h * 0.24)
            ctx.restore()
            d.paint(ctx, (1, 0.87, 0.3), d.INK, 2.5)
        d.rrect(ctx, w / 2 - 5, 4, 10, h * 0.4, 4)
        d.paint(ctx, (0.95, 0.8, 0.25), d.INK, 2.5)
    elif n == 3:   # drink can
        d.rrect(ctx, w * 0.28, 6, w * 0.44, h - 12, 8)
        d.paint(ctx, d.BERRY, d.INK, 2.5)
        ctx.rectangle(w * 0.28, h * 0.4, w * 0.44, 10)
        d.paint(ctx, d.WHITE, None, 0)
    elif n == 4:   # apple core
        d.ellipse(ctx, w / 2, h / 2, w * 0.14, h * 0.3)
        d.paint(ctx, d.CREAM, d.INK, 2.5)
        for sy in (0.18, 0.82):
            d.ellipse(ctx, w / 2, h * sy, w * 0.24, h * 0.12)
            d.paint(ctx, d.BERRY, d.INK, 2.5)
        d.line(ctx, [(w / 2, h * 0.08), (w / 2 + 4, 2)], d.WOOD_DARK, 3)
    elif n == 5:   # sweet wrapper
        d.ellipse(ctx, w / 2, h / 2, w * 0.2, h * 0.24)
        d.paint(ctx, d.PURPLE, d.INK, 2.5)
        for sx in (-1, 1):
            d.poly(ctx, [(w / 2 + sx * w * 0.18, h / 2), (w / 2 + sx * w * 0.45, h * 0.2), (w / 2 + sx * w * 0.45, h * 0.8)])
            d.paint(ctx, d.PURPLE, d.INK, 2.5)
    else:          # empty bottle
        d.rrect(ctx, w * 0.42, 4, w * 0.16, h * 0.2, 3)
        d.paint(ctx, d.HOLLY, d.INK, 2.5)
        d.rrect(ctx, w * 0.3, h * 0.2, w * 0.4, h * 0.76, 8)
        d.paint(ctx, d.mix(d.HOLLY_LIGHT, d.WHITE, 0.4), d.INK, 2.5)


def basket(ctx, w, h, layer):
    top = h * 0.35
    if layer == 1:
        d.poly(ctx, [(6, top), (w - 6, top), (w - 20, h - 4), (20, h - 4)])
        d.paint(ctx, d.WOOD_LIGHT, d.INK, 3.5)
        d.ellipse(ctx, w / 2, top, w / 2 - 6, 16)
        d.paint(ctx, d.WOOD_DARK, d.INK, 3.5)
    else:
        lip = top + 20
        d.poly(ctx, [(10, lip), (w - 10, lip), (w - 20, h - 4), (20, h - 4)])
        d.paint(ctx, d.WOOD_LIGHT, d.INK, 3.5)
        for i in range(1, 7):
            x = 10 + i * (w - 20) / 7
            d.line(ctx, [(x, lip + 4), (x - 2, h - 8)], d.WOOD, 2.5)
        for yy in (lip + (h - lip) * 0.35, lip + (h - lip) * 0.7):
            d.line(ctx, [(14, yy), (w - 14, yy)], d.WOOD, 2.5)
        d.rrect(ctx, 4, lip - 8, w - 8, 14, 6)
        d.paint(ctx, d.SKY, d.INK, 3)
        for sx in (0.12, 0.8):
            d.rrect(ctx, w * sx, lip + 8, w * 0.08, 16, 4)
            d.paint(ctx, d.WOOD_DARK, d.INK, 2)


# The bin stands at (306, 165) and dropped trash is put at (307, 265) before
# it falls in: the opening is drawn round that point so the trash starts in
# the bin's mouth, in front of the open lid, with the front wall hiding its
# lower half.  The picture reaches below the bin's bottom to keep it centred.
CAN_W, CAN_H = 160, 270
CAN_RIM, CAN_BOTTOM = 42, 220        # picture rows of the opening and of the bottom


def trash_can(ctx, w, h, layer):
    top, rx = CAN_RIM, w / 2 - 12
    if layer == 1:
        # lid standing open behind the opening, hinged at its back edge
        d.ellipse(ctx, w / 2 + 8, top - 21, rx - 6, 17)
        d.paint(ctx, d.HOLLY_LIGHT, d.INK, 3)
        d.ellipse(ctx, w / 2 + 8, top - 21, 10, 5)
        d.paint(ctx, d.HOLLY_DARK, d.INK, 2)
        d.poly(ctx, [(w / 2 - rx, top), (w / 2 + rx, top), (w / 2 + rx - 12, CAN_BOTTOM), (w / 2 - rx + 12, CAN_BOTTOM)])
        d.paint(ctx, d.HOLLY, d.INK, 3.5)
        d.ellipse(ctx, w / 2, top, rx, 14)
        d.paint(ctx, d.HOLLY_DARK, d.INK, 3.5)
    else:
        # the near wall, from the front half of the opening down
        ctx.move_to(w / 2 - rx, top)
        ctx.save()
        ctx.translate(w / 2, top)
        ctx.scale(rx, 14)
        ctx.arc_negative(0, 0, 1, math.pi, 0)
        ctx.restore()
        ctx.line_to(w / 2 + rx - 12, CAN_BOTTOM)
        ctx.line_to(w / 2 - rx + 12, CAN_BOTTOM)
        ctx.close_path()
        d.paint(ctx, d.HOLLY, d.INK, 3.5)
        for i in range(1, 5):
            x = w / 2 - rx + i * 2 * rx / 5
            d.line(ctx, [(x, top + 22), (x + (w / 2 - x) * 0.1, CAN_BOTTOM - 10)], d.HOLLY_DARK, 3)
        ctx.new_path()
        ctx.save()
        ctx.translate(w / 2, top)
        ctx.scale(rx, 14)
        ctx.arc(0, 0, 1, 0, math.pi)
        ctx.restore()
        d.paint(ctx, None, d.INK, 13)
        ctx.save()
        ctx.translate(w / 2, top)
        ctx.scale(rx, 14)
        ctx.arc(0, 0, 1, 0, math.pi)
        ctx.restore()
        d.paint(ctx, None, d.HOLLY_LIGHT, 7)


def broom(ctx, w, h):
    # finger at the centre; bristles centred 150 below it
    cx, tip_y = w / 2, h / 2 + 150
    d.line(ctx, [(cx, 6), (cx, tip_y - 40)], d.INK, 14)
    d.line(ctx, [(cx, 6), (cx, tip_y - 40)], d.WOOD, 9)
    d.rrect(ctx, cx - 16, h / 2 - 22, 32, 44, 10)       # a grip where the finger holds
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.rrect(ctx, cx - 24, tip_y - 50, 48, 20, 6)
    d.paint(ctx, d.BERRY, d.INK, 3)
    d.poly(ctx, [(cx - 26, tip_y - 32), (cx + 26, tip_y - 32), (cx + 60, h - 6), (cx - 60, h - 6)])
    d.paint(ctx, d.GOLD, d.INK, 3.5)
    for i in range(1, 10):
        t = i / 10
        d.line(ctx, [(cx - 24 + 48 * t, tip_y - 28), (cx - 58 + 116 * t, h - 10)], d.GOLD_DARK, 2)


def mop(ctx, w, h):
    cx, tip_y = w / 2, h / 2 + 100
    d.line(ctx, [(cx, 6), (cx, tip_y - 20)], d.INK, 14)
    d.line(ctx, [(cx, 6), (cx, tip_y - 20)], d.SKY, 9)
    d.rrect(ctx, cx - 16, h / 2 - 22, 32, 44, 10)
    d.paint(ctx, d.HOLLY, d.INK, 3)
    d.rrect(ctx, cx - 50, tip_y - 26, 100, 16, 6)
    d.paint(ctx, d.GREY_DARK, d.INK, 3)
    for i in range(9):
        x = cx - 48 + i * 12
        ctx.move_to(x, tip_y - 12)
        ctx.curve_to(x - 6, tip_y + 10, x + 6, tip_y + 24, x + (i - 4) * 2, h - 6)
        d.paint(ctx, None, d.INK, 9)
        ctx.move_to(x, tip_y - 12)
        ctx.curve_to(x - 6, tip_y + 10, x + 6, tip_y + 24, x + (i - 4) * 2, h - 6)
        d.paint(ctx, None, d.SNOW, 6)


def snow_wiper(ctx, w, h):
    # anchor (0.4, 0): the finger is at the bottom; the sponge works at
    # 30 right of the anchor and 80 above it
    ax = w * 0.4
    sx, sy = ax + 30, h - 80
    d.line(ctx, [(ax, h - 10), (sx - 6, sy + 20)], d.INK, 16)
    d.line(ctx, [(ax, h - 10), (sx - 6, sy + 20)], d.BERRY, 11)
    d.rrect(ctx, sx - 52, sy - 36, 104, 64, 18)
    d.paint(ctx, d.GOLD, d.INK, 4)
    for i in range(6):
        d.circle(ctx, sx - 34 + (i % 3) * 32, sy - 14 + (i // 3) * 24, 5)
        d.paint(ctx, d.GOLD_DARK, None, 0)
    d.rrect(ctx, sx - 56, sy - 50, 112, 18, 8)
    d.paint(ctx, d.SKY, d.INK, 3)


def register():
    picture("HomeCleanView_Bg.png", 1024, 768, background, group="HomeClean")
    family("HomeClean_FloorDust%d.png", (1, 2, 3), 120, 64, dust, group="HomeClean")
    family("HomeClean_FloorDirt%d.png", (1, 2), 130, 72, dirt, group="HomeClean")
    family("HomeClean_SnowDust%d.png", range(1, 7), 100, 84, frost, group="HomeClean")
    family("HomeClean_LaundryObj%d.png", range(1, 12), 76, 60, laundry, group="HomeClean")
    family("HomeClean_TrashObj%d.png", range(1, 7), 64, 56, trash, group="HomeClean")
    family("HomeCleanView_Basket%d.png", (1, 2), 180, 140, basket, group="HomeClean")
    family("HomeCleanView_Trash%d.png", (1, 2), CAN_W, CAN_H, trash_can, group="HomeClean")
    picture("HomeCleanView_DustRemover.png", 140, 360, broom, group="HomeClean")
    picture("HomeCleanView_FloorCleaner.png", 150, 300, mop, group="HomeClean")
    picture("HomeCleanView_SnowRemover.png", 150, 170, snow_wiper, group="HomeClean")
