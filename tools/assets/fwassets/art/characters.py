"""Characters that appear on several screens: Santa, snowman, penguin,
gingerbread child, reindeer, robin and elf.  Each draws at a given centre and
scale so the same figure serves the title group, the map and the scenes."""
import math

from .. import draw as d


def santa_body(ctx, cx, cy, s, lw=3, arms=True):
    """Santa from the shoulders down, centre of the belly at (cx, cy).

    Without ``arms`` the caller poses them with ``santa_arm``."""
    # legs and boots
    for sx in (-1, 1):
        ctx.rectangle(cx + sx * 38 * s - 22 * s, cy + 70 * s, 44 * s, 60 * s)
        d.paint(ctx, d.BERRY_DARK, d.INK, lw)
        d.rrect(ctx, cx + sx * 40 * s - 32 * s, cy + 120 * s, 62 * s, 28 * s, 10 * s)
        d.paint(ctx, d.BLACK, d.INK, lw)
    d.ellipse(ctx, cx, cy, 110 * s, 105 * s)
    d.paint(ctx, d.BERRY, d.INK, lw)
    # fur trim down the coat and belt
    ctx.rectangle(cx - 14 * s, cy - 100 * s, 28 * s, 190 * s)
    d.paint(ctx, d.SNOW, d.INK, lw)
    ctx.rectangle(cx - 108 * s, cy + 18 * s, 216 * s, 26 * s)
    d.paint(ctx, d.BLACK, d.INK, lw)
    d.rrect(ctx, cx - 20 * s, cy + 14 * s, 40 * s, 34 * s, 5 * s)
    d.paint(ctx, d.GOLD, d.INK, lw)
    if not arms:
        return
    # arms with mittens
    for sx in (-1, 1):
        d.ellipse(ctx, cx + sx * 105 * s, cy - 10 * s, 30 * s, 60 * s)
        d.paint(ctx, d.BERRY, d.INK, lw)
        d.circle(ctx, cx + sx * 112 * s, cy + 48 * s, 22 * s)
        d.paint(ctx, d.HOLLY_DARK, d.INK, lw)


def santa_arm(ctx, pts, s, lw=3, mitten_at=None):
    """A sleeve along ``pts`` (shoulder first) ending in a fur cuff and a
    mitten: a real arm with an elbow instead of a red blob.  With
    ``mitten_at`` False the caller draws the hand later, over what it holds."""
    width = 38 * s
    d.line(ctx, pts, d.INK, width + 2 * lw)
    d.line(ctx, pts, d.BERRY, width)
    (x0, y0), (x1, y1) = pts[-2], pts[-1]
    a = math.atan2(y1 - y0, x1 - x0)
    ux, uy = math.cos(a), math.sin(a)
    # the cuff lies across the sleeve's end
    cuff = [(x1 + (-uy) * width * 0.62 - ux * 7 * s, y1 + ux * width * 0.62 - uy * 7 * s),
            (x1 - (-uy) * width * 0.62 - ux * 7 * s, y1 - ux * width * 0.62 - uy * 7 * s)]
    d.line(ctx, cuff, d.INK, 18 * s + 2 * lw)
    d.line(ctx, cuff, d.SNOW, 18 * s)
    if mitten_at is not False:
        santa_mitten(ctx, *(mitten_at or (x1 + ux * 12 * s, y1 + uy * 12 * s)), a, s, lw)


def santa_mitten(ctx, mx, my, a, s, lw=3):
    """A green mitten at (mx, my), the hand pointing along angle ``a``."""
    ux, uy = math.cos(a), math.sin(a)
    d.ellipse(ctx, mx, my, 21 * s, 19 * s)
    d.paint(ctx, d.HOLLY_DARK, d.INK, lw)
    # thumb on the side away from the body
    tx, ty = mx + (-uy) * 17 * s + ux * 2 * s, my + ux * 17 * s + uy * 2 * s
    d.ellipse(ctx, tx, ty, 8 * s, 10 * s)
    d.paint(ctx, d.HOLLY_DARK, d.INK, lw)
    d.shine(ctx, mx - 6 * s, my - 7 * s, 6 * s, 4 * s, 0.35)


def santa_head(ctx, cx, cy, s, lw=3, face=True, eyes=True, hat=True):
    """Head centred at (cx, cy): hat, hair, and with ``face`` the face itself."""
    if hat:
        ctx.move_to(cx - 78 * s, cy - 40 * s)
        ctx.curve_to(cx - 60 * s, cy - 130 * s, cx + 60 * s, cy - 150 * s, cx + 110 * s, cy - 90 * s)
        ctx.line_to(cx + 78 * s, cy - 40 * s)
        ctx.close_path()
        d.paint(ctx, d.BERRY, d.INK, lw)
        d.circle(ctx, cx + 112 * s, cy - 88 * s, 20 * s)
        d.paint(ctx, d.SNOW, d.INK, lw)
    # beard
    ctx.move_to(cx - 75 * s, cy)
    ctx.curve_to(cx - 80 * s, cy + 90 * s, cx - 30 * s, cy + 120 * s, cx, cy + 122 * s)
    ctx.curve_to(cx + 30 * s, cy + 120 * s, cx + 80 * s, cy + 90 * s, cx + 75 * s, cy)
    ctx.close_path()
    d.paint(ctx, d.SNOW, d.INK, lw)
    if face:
        santa_face(ctx, cx, cy, s, lw, eyes)
    if hat:
        d.rrect(ctx, cx - 85 * s, cy - 58 * s, 170 * s, 34 * s, 16 * s)
        d.paint(ctx, d.SNOW, d.INK, lw)


def santa_face(ctx, cx, cy, s, lw=3, eyes=True):
    d.ellipse(ctx, cx, cy, 62 * s, 55 * s)
    d.paint(ctx, d.SKIN, d.INK, lw)
    for sx in (-1, 1):
        d.circle(ctx, cx + sx * 36 * s, cy + 14 * s, 12 * s)
        ctx.set_source_rgba(*d.CHEEK, 0.7)
        ctx.fill()
        if eyes:
            d.ellipse(ctx, cx + sx * 22 * s, cy - 10 * s, 7 * s, 9 * s)
            d.paint(ctx, d.INK, None, 0)
            d.circle(ctx, cx + sx * 22 * s - 2 * s, cy - 13 * s, 2.5 * s)
            ctx.set_source_rgb(1, 1, 1)
            ctx.fill()
        # eyebrows
        d.line(ctx, [(cx + sx * 12 * s, cy - 27 * s), (cx + sx * 22 * s, cy - 32 * s),
                     (cx + sx * 34 * s, cy - 27 * s)], d.SNOW, 7 * s)
    # moustache and smile
    for sx in (-1, 1):
        ctx.move_to(cx, cy + 18 * s)
        ctx.curve_to(cx + sx * 25 * s, cy + 8 * s, cx + sx * 50 * s, cy + 20 * s, cx + sx * 48 * s, cy + 34 * s)
        ctx.curve_to(cx + sx * 30 * s, cy + 30 * s, cx + sx * 12 * s, cy + 36 * s, cx, cy + 26 * s)
        ctx.close_path()
        d.paint(ctx, d.SNOW, d.INK, lw * 0.8)
    d.circle(ctx, cx, cy + 10 * s, 12 * s)
    d.paint(ctx, d.BERRY_LIGHT, d.INK, lw * 0.8)
    ctx.new_path()
    ctx.arc(cx, cy + 36 * s, 14 * s, 0.2, math.pi - 0.2)
    d.paint(ctx, None, d.INK, lw)


def closed_eyes(ctx, cx, cy, gap, size, lid=d.SKIN, lw=3):
    """Two lids with a curved lash line: pasted over open eyes to blink."""
    for sx in (-1, 1):
        ex = cx + sx * gap / 2
        d.ellipse(ctx, ex, cy, size, size * 0.9)
        d.paint(ctx, lid, None, 0)
        ctx.new_path()
        ctx.arc(ex, cy - size * 0.2, size * 0.8, 0.35, math.pi - 0.35)
        d.paint(ctx, None, d.INK, lw)


def snowman(ctx, cx, base_y, s, lw=3, hat=d.BLACK, scarf=d.BERRY, arms=True):
    r1, r2, r3 = 100 * s, 72 * s, 52 * s
    y1 = base_y - r1
    y2 = y1 - r1 - r2 * 0.7
    y3 = y2 - r2 - r3 * 0.7
    if arms:
        for sx in (-1, 1):
            pts = [(cx + sx * r2 * 0.8, y2), (cx + sx * (r2 + 60 * s), y2 - 50 * s)]
            d.line(ctx, pts, d.INK, 11 * s + 3)
            d.line(ctx, pts, d.WOOD, 11 * s)
            ex, ey = pts[1]
            for da in (-30, 30):
                a = math.atan2(-50, sx * 60) + math.radians(da)
                tip = (ex + 22 * s * math.cos(a), ey + 22 * s * math.sin(a))
                d.line(ctx, [(ex, ey), tip], d.INK, 7 * s + 3)
                d.line(ctx, [(ex, ey), tip], d.WOOD, 7 * s)
    for r, y in ((r1, y1), (r2, y2), (r3, y3)):
        d.circle(ctx, cx, y, r)
        d.paint(ctx, d.SNOW, d.INK, lw)
        d.ellipse(ctx, cx + r * 0.25, y + r * 0.3, r * 0.6, r * 0.45)
        ctx.set_source_rgba(*d.ICE, 0.6)
        ctx.fill()
    for i in range(3):
        d.circle(ctx, cx, y2 - r2 * 0.45 + i * r2 * 0.42, 6 * s)
        d.paint(ctx, d.INK, None, 0)
    for sx in (-1, 1):
        d.circle(ctx, cx + sx * 17 * s, y3 - 10 * s, 6 * s)
        d.paint(ctx, d.INK, None, 0)
    d.poly(ctx, [(cx, y3 - 2 * s), (cx + 44 * s, y3 + 6 * s), (cx, y3 + 10 * s)])
    d.paint(ctx, d.ORANGE, d.INK, lw * 0.8)
    for i in range(5):
        a = math.radians(30 + i * 30)
        d.circle(ctx, cx + 24 * s * math.cos(a), y3 + 8 * s + 14 * s * math.sin(a), 3.5 * s)
        d.paint(ctx, d.INK, None, 0)
    if scarf is not None:
        d.rrect(ctx, cx - r3 * 1.05, y3 + r3 * 0.65, r3 * 2.1, 18 * s, 8 * s)
        d.paint(ctx, scarf, d.INK, lw)
        d.rrect(ctx, cx + r3 * 0.35, y3 + r3 * 0.7, 18 * s, 60 * s, 6 * s)
        d.paint(ctx, scarf, d.INK, lw)
    if hat is not None:
        d.rrect(ctx, cx - r3 * 1.0, y3 - r3 * 0.95, r3 * 2.0, 14 * s, 6 * s)
        d.paint(ctx, hat, d.INK, lw)
        d.rrect(ctx, cx - r3 * 0.62, y3 - r3 * 0.95 - 58 * s, r3 * 1.24, 62 * s, 6 * s)
        d.paint(ctx, hat, d.INK, lw)
        ctx.rectangle(cx - r3 * 0.62, y3 - r3 * 0.95 - 16 * s, r3 * 1.24, 12 * s)
        d.paint(ctx, d.BERRY, d.INK, lw * 0.7)
    return y3


def penguin(ctx, cx, eye_y, s, lw=3, scarf=d.HOLLY, eyes=True):
    d.ellipse(ctx, cx, eye_y + 105 * s, 68 * s, 112 * s)
    d.paint(ctx, d.NIGHT_DEEP, d.INK, lw)
    d.ellipse(ctx, cx, eye_y + 125 * s, 48 * s, 85 * s)
    d.paint(ctx, d.SNOW, d.INK, lw * 0.7)
    d.ellipse(ctx, cx, eye_y + 8 * s, 36 * s, 26 * s)
    d.paint(ctx, d.SNOW, None, 0)
    for sx in (-1, 1):
        d.ellipse(ctx, cx + sx * 70 * s, eye_y + 110 * s, 18 * s, 50 * s)
        d.paint(ctx, d.NIGHT_DEEP, d.INK, lw)
        d.ellipse(ctx, cx + sx * 26 * s, eye_y + 214 * s, 26 * s, 12 * s)
        d.paint(ctx, d.ORANGE, d.INK, lw)
        if eyes:
            d.circle(ctx, cx + sx * 15 * s, eye_y, 8 * s)
            d.paint(ctx, d.INK, None, 0)
            d.circle(ctx, cx + sx * 15 * s - 2 * s, eye_y - 3 * s, 2.5 * s)
            ctx.set_source_rgb(1, 1, 1)
            ctx.fill()
    d.poly(ctx, [(cx - 12 * s, eye_y + 16 * s), (cx + 12 * s, eye_y + 16 * s), (cx, eye_y + 32 * s)])
    d.paint(ctx, d.ORANGE, d.INK, lw * 0.8)
    if scarf is not None:
        d.rrect(ctx, cx - 50 * s, eye_y + 44 * s, 100 * s, 18 * s, 8 * s)
        d.paint(ctx, scarf, d.INK, lw)
    # bobble hat
    ctx.new_path()
    ctx.arc(cx, eye_y - 22 * s, 45 * s, math.pi, 2 * math.pi)
    ctx.close_path()
    d.paint(ctx, d.BERRY, d.INK, lw)
    d.circle(ctx, cx, eye_y - 70 * s, 12 * s)
    d.paint(ctx, d.SNOW, d.INK, lw)


def gingerbread(ctx, cx, eye_y, s, lw=3, eyes=True):
    col = d.COOKIE
    for sx in (-1, 1):
        d.ellipse(ctx, cx + sx * 30 * s, eye_y + 170 * s, 26 * s, 45 * s)
        d.paint(ctx, col, d.INK, lw)
        d.ellipse(ctx, cx + sx * 60 * s, eye_y + 85 * s, 40 * s, 20 * s)
        d.paint(ctx, col, d.INK, lw)
    d.ellipse(ctx, cx, eye_y + 110 * s, 50 * s, 70 * s)
    d.paint(ctx, col, d.INK, lw)
    d.circle(ctx, cx, eye_y + 6 * s, 50 * s)
    d.paint(ctx, col, d.INK, lw)
    for i in range(3):
        d.circle(ctx, cx, eye_y + 80 * s + i * 24 * s, 7 * s)
        d.paint(ctx, [d.BERRY, d.HOLLY, d.GOLD][i], d.INK, 2)
    for sx in (-1, 1):
        if eyes:
            d.circle(ctx, cx + sx * 17 * s, eye_y, 7 * s)
            d.paint(ctx, d.INK, None, 0)
        for k in range(3):
            d.line(ctx, [(cx + sx * (40 + k * 0) * s, eye_y + (160 + k * 12) * s),
                         (cx + sx * 20 * s, eye_y + (160 + k * 12) * s)], d.SNOW, 3 * s)
    ctx.new_path()
    ctx.arc(cx, eye_y + 14 * s, 20 * s, 0.3, math.pi - 0.3)
    d.paint(ctx, None, d.SNOW, 5 * s)
    for sx in (-1, 1):
        d.circle(ctx, cx + sx * 32 * s, eye_y + 20 * s, 7 * s)
        ctx.set_source_rgba(*d.CHEEK, 0.8)
        ctx.fill()


def reindeer(ctx, cx, eye_y, s, lw=3, eyes=True, body=True, tips=((-55, -130), (55, -130))):
    """``tips`` are where the two antlers end, in units of ``s`` from the eyes."""
    brown = d.WOOD_LIGHT
    if body:
        d.ellipse(ctx, cx + 20 * s, eye_y + 150 * s, 80 * s, 70 * s)
        d.paint(ctx, brown, d.INK, lw)
        for sx in (-1, 1):
            d.rrect(ctx, cx + 20 * s + sx * 40 * s - 12 * s, eye_y + 190 * s, 24 * s, 80 * s, 8 * s)
            d.paint(ctx, brown, d.INK, lw)
            d.rrect(ctx, cx + 20 * s + sx * 40 * s - 14 * s, eye_y + 258 * s, 28 * s, 16 * s, 5 * s)
            d.paint(ctx, d.WOOD_DARK, d.INK, lw)
        d.ellipse(ctx, cx + 20 * s, eye_y + 160 * s, 40 * s, 40 * s)
        d.paint(ctx, d.CREAM, None, 0)
        # a neck joins the head to the body, so the head never floats
        neck = [(cx - 24 * s, eye_y + 40 * s), (cx + 24 * s, eye_y + 40 * s),
                (cx + 52 * s, eye_y + 118 * s), (cx - 4 * s, eye_y + 124 * s)]
        d.poly(ctx, neck)
        d.paint(ctx, brown, None, 0)
        for a, b in ((neck[0], neck[3]), (neck[1], neck[2])):
            d.line(ctx, [a, b], d.INK, lw)
    # antlers
    for sx, (tx, ty) in zip((-1, 1), tips):
        base = (cx + sx * 22 * s, eye_y - 40 * s)
        tip = (cx + tx * s, eye_y + ty * s)
        d.line(ctx, [base, tip], d.INK, 12 * s + 3)
        d.line(ctx, [base, tip], d.WOOD_DARK, 12 * s)
        for t in (0.4, 0.7):
            bx = base[0] + (tip[0] - base[0]) * t
            by = base[1] + (tip[1] - base[1]) * t
            side = 1 if tip[0] > base[0] else -1     # branches grow on the antler's outer side
            br = (bx + side * 32 * s, by - 18 * s)
            d.line(ctx, [(bx, by), br], d.INK, 9 * s + 3)
            d.line(ctx, [(bx, by), br], d.WOOD_DARK, 9 * s)
    for sx in (-1, 1):
        d.ellipse(ctx, cx + sx * 48 * s, eye_y - 18 * s, 22 * s, 10 * s)
        d.paint(ctx, brown, d.INK, lw)
    d.ellipse(ctx, cx, eye_y + 10 * s, 46 * s, 54 * s)
    d.paint(ctx, brown, d.INK, lw)
    d.ellipse(ctx, cx, eye_y + 42 * s, 30 * s, 22 * s)
    d.paint(ctx, d.CREAM, d.INK, lw * 0.7)
    d.circle(ctx, cx, eye_y + 34 * s, 13 * s)
    d.paint(ctx, d.BERRY, d.INK, lw)
    d.shine(ctx, cx - 4 * s, eye_y + 30 * s, 4 * s, 3 * s, 0.8)
    if eyes:
        for sx in (-1, 1):
            d.circle(ctx, cx + sx * 18 * s, eye_y, 8 * s)
            d.paint(ctx, d.INK, None, 0)
            d.circle(ctx, cx + sx * 18 * s - 2 * s, eye_y - 3 * s, 2.5 * s)
            ctx.set_source_rgb(1, 1, 1)
            ctx.fill()


def robin(ctx, cx, eye_y, s, lw=2.5, eyes=True):
    d.ellipse(ctx, cx - 4 * s, eye_y + 12 * s, 24 * s, 20 * s)
    d.paint(ctx, d.WOOD, d.INK, lw)
    d.ellipse(ctx, cx + 2 * s, eye_y + 18 * s, 14 * s, 12 * s)
    d.paint(ctx, d.BERRY, None, 0)
    d.poly(ctx, [(cx - 24 * s, eye_y + 6 * s), (cx - 40 * s, eye_y - 4 * s), (cx - 36 * s, eye_y + 14 * s)])
    d.paint(ctx, d.WOOD_DARK, d.INK, lw)
    d.poly(ctx, [(cx + 16 * s, eye_y + 2 * s), (cx + 28 * s, eye_y + 6 * s), (cx + 16 * s, eye_y + 10 * s)])
    d.paint(ctx, d.GOLD, d.INK, lw * 0.8)
    if eyes:
        for sx in (-1, 1):
            d.circle(ctx, cx + sx * 6 * s + 2 * s, eye_y, 3 * s)
            d.paint(ctx, d.INK, None, 0)


def elf(ctx, cx, eye_y, s, lw=3, coat=d.HOLLY, frame=0):
    """A small child in an elf outfit; ``frame`` 1 lifts one leg for walking."""
    lift = 10 * s if frame else 0
    for sx in (-1, 1):
        ly = eye_y + 120 * s - (lift if sx > 0 else 0)
        d.rrect(ctx, cx + sx * 14 * s - 9 * s, ly, 18 * s, 45 * s, 6 * s)
        d.paint(ctx, d.BERRY, d.INK, lw)
        d.ellipse(ctx, cx + sx * 16 * s + sx * 6 * s, ly + 46 * s, 16 * s, 8 * s)
        d.paint(ctx, d.WOOD_DARK, d.INK, lw)
    d.poly(ctx, [(cx - 40 * s, eye_y + 125 * s), (cx + 40 * s, eye_y + 125 * s), (cx + 24 * s, eye_y + 45 * s),
                 (cx - 24 * s, eye_y + 45 * s)])
    d.paint(ctx, coat, d.INK, lw)
    ctx.rectangle(cx - 36 * s, eye_y + 85 * s, 72 * s, 10 * s)
    d.paint(ctx, d.GOLD, d.INK, lw * 0.7)
    d.circle(ctx, cx, eye_y + 8 * s, 34 * s)
    d.paint(ctx, d.SKIN, d.INK, lw)
    for sx in (-1, 1):
        d.circle(ctx, cx + sx * 12 * s, eye_y, 4.5 * s)
        d.paint(ctx, d.INK, None, 0)
        d.circle(ctx, cx + sx * 20 * s, eye_y + 14 * s, 6 * s)
        ctx.set_source_rgba(*d.CHEEK, 0.7)
        ctx.fill()
    ctx.new_path()
    ctx.arc(cx, eye_y + 14 * s, 10 * s, 0.3, math.pi - 0.3)
    d.paint(ctx, None, d.INK, lw * 0.8)
    d.poly(ctx, [(cx - 36 * s, eye_y - 14 * s), (cx + 36 * s, eye_y - 14 * s), (cx + 50 * s, eye_y - 70 * s)])
    d.paint(ctx, coat, d.INK, lw)
    d.circle(ctx, cx + 50 * s, eye_y - 70 * s, 9 * s)
    d.paint(ctx, d.GOLD, d.INK, lw)
