"""Shared drawing helpers: one palette, one outline style, and the shapes that
several families reuse (stars, snowflakes, gift boxes, ornaments, trees,
thumbnail frames, round buttons, text).

Everything draws into a cairo context in canvas pixels, y pointing down.
Positions that the game gives in a sprite's own coordinates (origin bottom
left, y up) are converted with ``up(h, y)``.
"""
import math
import random

import cairo

# The Christmas palette every picture draws from.
NIGHT = (0.11, 0.17, 0.33)
NIGHT_DEEP = (0.06, 0.09, 0.20)
NIGHT_LIGHT = (0.20, 0.31, 0.55)
SNOW = (0.97, 0.98, 1.0)
ICE = (0.80, 0.90, 0.98)
ICE_DARK = (0.60, 0.75, 0.90)
HOLLY = (0.16, 0.58, 0.34)
HOLLY_DARK = (0.08, 0.40, 0.22)
HOLLY_LIGHT = (0.45, 0.76, 0.42)
BERRY = (0.85, 0.15, 0.22)
BERRY_DARK = (0.60, 0.07, 0.14)
BERRY_LIGHT = (0.98, 0.45, 0.45)
GOLD = (0.97, 0.74, 0.20)
GOLD_DARK = (0.78, 0.52, 0.08)
GOLD_LIGHT = (1.0, 0.90, 0.55)
WOOD = (0.62, 0.38, 0.22)
WOOD_DARK = (0.42, 0.24, 0.13)
WOOD_LIGHT = (0.80, 0.56, 0.34)
SKIN = (0.98, 0.80, 0.67)
SKIN_DARK = (0.90, 0.62, 0.48)
CHEEK = (0.98, 0.55, 0.55)
COOKIE = (0.85, 0.58, 0.30)
COOKIE_DARK = (0.62, 0.38, 0.16)
DOUGH = (0.96, 0.86, 0.64)
CREAM = (1.0, 0.96, 0.86)
ORANGE = (0.98, 0.55, 0.15)
PURPLE = (0.55, 0.33, 0.72)
PINK = (0.98, 0.62, 0.76)
SKY = (0.40, 0.68, 0.92)
GREY = (0.62, 0.65, 0.72)
GREY_DARK = (0.38, 0.40, 0.47)
STEEL = (0.78, 0.82, 0.87)
WHITE = (1.0, 1.0, 1.0)
BLACK = (0.08, 0.08, 0.12)
INK = (0.12, 0.13, 0.24)          # the outline colour of everything

# Colours that variants of one family cycle through, in an order that keeps
# neighbours apart.
VARIANT_COLOURS = [BERRY, HOLLY, GOLD, SKY, PURPLE, ORANGE, PINK, NIGHT_LIGHT,
                   HOLLY_LIGHT, BERRY_DARK, GOLD_DARK, ICE_DARK, WOOD_LIGHT,
                   (0.20, 0.70, 0.70), (0.90, 0.35, 0.60), (0.45, 0.45, 0.85)]

TITLE_FONT = "Cherry Bomb"
TEXT_FONT = "DejaVu Sans"


def variant_colour(i):
    return VARIANT_COLOURS[(i - 1) % len(VARIANT_COLOURS)]


def mix(a, b, t):
    return tuple(a[k] * (1 - t) + b[k] * t for k in range(3))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.3):
    return mix(c, BLACK, t)


def up(h, y):
    """Sprite-local y (origin bottom left) to canvas y."""
    return h - y


def rng(*key):
    return random.Random("|".join(str(k) for k in key))


# ---------------------------------------------------------------- paths

def rrect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)


def poly(ctx, pts, close=True):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def star_path(ctx, cx, cy, r, points=5, inner=0.45, rot=-90):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / points)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    poly(ctx, pts)


def heart_path(ctx, cx, cy, s):
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.4, cy - s * 0.1, cx - s * 0.6, cy - s * 1.1, cx, cy - s * 0.45)
    ctx.curve_to(cx + s * 0.6, cy - s * 1.1, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9)
    ctx.close_path()


# ---------------------------------------------------------------- painting

def paint(ctx, fill, outline=INK, lw=3.0, alpha=1.0):
    """Fill and outline the current path: the flat look of the whole game."""
    if fill is not None:
        ctx.set_source_rgba(*fill, alpha)
        if outline is not None and lw > 0:
            ctx.fill_preserve()
        else:
            ctx.fill()
    if outline is not None and lw > 0:
        ctx.set_source_rgba(*outline, alpha)
        ctx.set_line_width(lw)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
    ctx.new_path()


def line(ctx, pts, colour=INK, lw=3.0, alpha=1.0):
    poly(ctx, pts, close=False)
    ctx.set_source_rgba(*colour, alpha)
    ctx.set_line_width(lw)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


def vgradient(ctx, x, y, w, h, top, bottom):
    g = cairo.LinearGradient(0, y, 0, y + h)
    g.add_color_stop_rgb(0, *top)
    g.add_color_stop_rgb(1, *bottom)
    ctx.rectangle(x, y, w, h)
    ctx.set_source(g)
    ctx.fill()


def shine(ctx, cx, cy, rx, ry, alpha=0.55):
    """The small white highlight that makes flat shapes read as round."""
    ellipse(ctx, cx, cy, rx, ry)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


# ---------------------------------------------------------------- text

# The language pictures are drawn in: its words for the English ones, and the
# (bold) fonts standing in for those that lack its letters.  English when empty.
WORDS = {}
FONT_FOR = {}
# Every English text drawn while WORDS_SEEN is a set, for finding the pictures
# that carry words.
WORDS_SEEN = None


def tr(s):
    """The drawing language's words for an English text."""
    if WORDS_SEEN is not None:
        WORDS_SEEN.add(s)
    return WORDS.get(s, s)


def text(ctx, s, cx, cy, size, colour=WHITE, font=TITLE_FONT, outline=INK,
         lw=None, bold=False, max_width=None, translate=True):
    """Centred text with a dark outline so it stays readable on any ground."""
    english = s
    if translate:
        s = tr(s)
    ctx.save()
    weight = cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL
    if s != english and not max_width:
        # A longer word keeps to about the room the English one took (a label printed on a
        # thing, drawn without an outline, to just that room), and to the picture.
        ctx.select_font_face(font, cairo.FONT_SLANT_NORMAL, weight)
        ctx.set_font_size(size)
        room = ctx.text_extents(english).width * (1.05 if outline is None else 1.2)
        max_width = min(room, ctx.get_target().get_width() - 24)
    if font in FONT_FOR:
        font, weight = FONT_FOR[font], cairo.FONT_WEIGHT_BOLD
    ctx.select_font_face(font, cairo.FONT_SLANT_NORMAL, weight)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    if max_width and ext.width > max_width:
        size *= max_width / ext.width
        ctx.set_font_size(size)
        ext = ctx.text_extents(s)
    x = cx - ext.width / 2 - ext.x_bearing
    y = cy - ext.height / 2 - ext.y_bearing
    ctx.move_to(x, y)
    ctx.text_path(s)
    if outline is not None:
        ctx.set_source_rgb(*outline)
        ctx.set_line_width(lw if lw is not None else max(2.0, size / 8))
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
    ctx.set_source_rgb(*colour)
    ctx.fill()
    ctx.restore()


def text_width(s, size, font=TITLE_FONT):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, 4, 4)
    ctx = cairo.Context(surf)
    ctx.select_font_face(font)
    ctx.set_font_size(size)
    return ctx.text_extents(s).x_advance


# ---------------------------------------------------------------- shared shapes

def snowflake(ctx, cx, cy, r, colour=SNOW, lw=None, outline=True):
    lw = lw or max(1.5, r / 6)
    ctx.save()
    ctx.translate(cx, cy)
    for pass_colour, width in ([(INK, lw + 2.5)] if outline else []) + [(colour, lw)]:
        for i in range(6):
            a = math.radians(i * 60 - 90)
            ex, ey = r * math.cos(a), r * math.sin(a)
            line(ctx, [(0, 0), (ex, ey)], pass_colour, width)
            for t in (0.55,):
                bx, by = ex * t, ey * t
                for da in (-45, 45):
                    b = a + math.radians(da)
                    line(ctx, [(bx, by), (bx + r * 0.32 * math.cos(b), by + r * 0.32 * math.sin(b))],
                         pass_colour, width)
    ctx.restore()


def star(ctx, cx, cy, r, fill=GOLD, lw=3, points=5, inner=0.45, rot=-90, shiny=True):
    star_path(ctx, cx, cy, r, points, inner, rot)
    paint(ctx, fill, INK, lw)
    if shiny:
        shine(ctx, cx - r * 0.2, cy - r * 0.25, r * 0.16, r * 0.1, 0.6)


def gift_box(ctx, x, y, w, h, body=BERRY, ribbon=GOLD, lw=3, bow=True, lid=True, pattern=None, ribbon_x=None):
    """A wrapped present: body, lid, crossing ribbon and a bow on top.

    ``ribbon_x`` moves the upright band (and the bow) off the middle;
    ``ribbon`` None leaves the box unwrapped."""
    ribbon_x = x + w / 2 if ribbon_x is None else ribbon_x
    lid_h = h * 0.22 if lid else 0
    bx, by, bw, bh = x + w * 0.05, y + lid_h, w * 0.9, h - lid_h
    rrect(ctx, bx, by, bw, bh, min(bw, bh) * 0.06)
    paint(ctx, body, INK, lw)
    if pattern == "dots":
        r = rng("dots", x, y, w)
        for i in range(int(bw * bh / 600) + 3):
            circle(ctx, bx + r.uniform(0.1, 0.9) * bw, by + r.uniform(0.1, 0.9) * bh, max(2, w * 0.035))
            ctx.set_source_rgba(1, 1, 1, 0.75)
            ctx.fill()
    elif pattern == "stripes":
        ctx.save()
        rrect(ctx, bx, by, bw, bh, min(bw, bh) * 0.06)
        ctx.clip()
        for i in range(-6, 14):
            sx = bx + i * bw / 6
            poly(ctx, [(sx, by + bh), (sx + bw / 12, by + bh), (sx + bw / 12 + bh * 0.6, by), (sx + bh * 0.6, by)])
            ctx.set_source_rgba(1, 1, 1, 0.35)
            ctx.fill()
        ctx.restore()
    elif pattern == "stars":
        r = rng("stars", x, y, w)
        for i in range(5):
            star_path(ctx, bx + r.uniform(0.15, 0.85) * bw, by + r.uniform(0.2, 0.85) * bh, w * 0.06)
            ctx.set_source_rgba(*GOLD_LIGHT, 0.9)
            ctx.fill()
    # vertical and horizontal ribbon bands
    rw = w * 0.14
    if ribbon is not None:
        ctx.rectangle(ribbon_x - rw / 2, by, rw, bh)
        paint(ctx, ribbon, INK, lw * 0.8)
        ctx.rectangle(bx, by + bh * 0.45 - rw / 2, bw, rw)
        paint(ctx, ribbon, INK, lw * 0.8)
    if lid:
        rrect(ctx, x, y + lid_h * 0.1, w, lid_h, lid_h * 0.25)
        paint(ctx, lighter(body, 0.12), INK, lw)
        if ribbon is not None:
            ctx.rectangle(ribbon_x - rw / 2, y + lid_h * 0.1, rw, lid_h)
            paint(ctx, ribbon, INK, lw * 0.8)
    if bow and ribbon is not None:
        bow_shape(ctx, ribbon_x, y + lid_h * 0.1, w * 0.22, ribbon, lw)


def bow_shape(ctx, cx, cy, s, colour=GOLD, lw=3):
    for sgn in (-1, 1):
        ctx.move_to(cx, cy)
        ctx.curve_to(cx + sgn * s * 1.3, cy - s * 1.1, cx + sgn * s * 1.5, cy + s * 0.2, cx, cy)
        paint(ctx, colour, INK, lw)
    circle(ctx, cx, cy, s * 0.25)
    paint(ctx, darker(colour, 0.15), INK, lw)


def ornament(ctx, cx, cy, r, colour=BERRY, pattern=0, lw=3, cap=True):
    """A round Christmas ball; ``pattern`` picks one of several decorations."""
    if cap:
        ctx.rectangle(cx - r * 0.25, cy - r * 1.18, r * 0.5, r * 0.3)
        paint(ctx, GOLD, INK, lw * 0.8)
        ellipse(ctx, cx, cy - r * 1.3, r * 0.14, r * 0.14)
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(lw * 0.8)
        ctx.stroke()
    circle(ctx, cx, cy, r)
    paint(ctx, colour, INK, lw)
    ctx.save()
    circle(ctx, cx, cy, r)
    ctx.clip()
    decorate_round(ctx, cx, cy, r, colour, pattern, lw)
    ctx.restore()
    circle(ctx, cx, cy, r)
    paint(ctx, None, INK, lw)
    shine(ctx, cx - r * 0.38, cy - r * 0.42, r * 0.22, r * 0.14)


def decorate_round(ctx, cx, cy, r, colour, pattern, lw):
    band = lighter(colour, 0.55) if sum(colour) < 2.2 else darker(colour, 0.3)
    p = pattern % 8
    if p == 1:      # horizontal band with zigzag
        ctx.rectangle(cx - r, cy - r * 0.22, 2 * r, r * 0.44)
        paint(ctx, band, INK, lw * 0.7)
        pts = [(cx - r + i * r / 4, cy + (r * 0.12 if i % 2 else -r * 0.12)) for i in range(9)]
        line(ctx, pts, colour, lw)
    elif p == 2:    # dots
        for i in range(-2, 3):
            for j in range(-2, 3):
                if (i + j) % 2 == 0:
                    circle(ctx, cx + i * r * 0.45, cy + j * r * 0.45, r * 0.1)
                    ctx.set_source_rgb(*band)
                    ctx.fill()
    elif p == 3:    # vertical stripes
        for i in range(-3, 4, 2):
            ctx.rectangle(cx + i * r * 0.28 - r * 0.1, cy - r, r * 0.2, 2 * r)
            ctx.set_source_rgb(*band)
            ctx.fill()
    elif p == 4:    # star in the middle
        star_path(ctx, cx, cy, r * 0.55)
        paint(ctx, GOLD, INK, lw * 0.7)
    elif p == 5:    # snowflake
        snowflake(ctx, cx, cy, r * 0.6, WHITE, max(1.5, r * 0.08), outline=False)
    elif p == 6:    # two bands
        for dy in (-0.4, 0.3):
            ctx.rectangle(cx - r, cy + dy * r, 2 * r, r * 0.16)
            paint(ctx, GOLD, None, 0)
    elif p == 7:    # heart
        heart_path(ctx, cx, cy + r * 0.05, r * 0.42)
        paint(ctx, band, INK, lw * 0.7)


def tree(ctx, cx, base_y, w, h, colour=HOLLY, lw=3, trunk=True, snow=True, tiers=3):
    """A layered fir tree standing on ``base_y``."""
    if trunk:
        ctx.rectangle(cx - w * 0.08, base_y - h * 0.12, w * 0.16, h * 0.12)
        paint(ctx, WOOD, INK, lw)
    top = base_y - h
    body_h = h * 0.9
    for i in range(tiers):
        t0 = i / tiers
        t1 = (i + 1) / tiers
        y0 = top + body_h * t0 * 0.85
        y1 = top + body_h * (0.3 + 0.7 * t1)
        half = w / 2 * (0.45 + 0.55 * t1)
        pts = [(cx, y0), (cx + half, y1), (cx - half, y1)]
        poly(ctx, pts)
        paint(ctx, colour if i % 2 == 0 else lighter(colour, 0.08), INK, lw)
        if snow:
            ctx.move_to(cx, y0)
            ctx.line_to(cx + half * 0.35, y0 + (y1 - y0) * 0.35)
            ctx.curve_to(cx + half * 0.1, y0 + (y1 - y0) * 0.45, cx - half * 0.1, y0 + (y1 - y0) * 0.3,
                         cx - half * 0.35, y0 + (y1 - y0) * 0.35)
            ctx.close_path()
            paint(ctx, SNOW, None, 0)


def candy_cane(ctx, x, y, h, lw=3, stripe=BERRY):
    """Hook at the top-left of (x, y), stick down to y + h."""
    r = h * 0.18
    w = h * 0.13
    path_pts = []
    for i in range(0, 181, 10):
        a = math.radians(180 + i)
        path_pts.append((x + r + r * math.cos(a), y + r + r * math.sin(a)))
    path_pts.append((x + 2 * r, y + h))
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    line(ctx, path_pts, INK, w + lw * 2)
    line(ctx, path_pts, WHITE, w)
    ctx.save()
    ctx.set_dash([w * 0.9, w * 0.9])
    line(ctx, path_pts, stripe, w * 0.85)
    ctx.restore()


def sock_path(ctx, x, y, w, h):
    """A hanging Christmas stocking: cuff at the top, toe pointing left."""
    cuff = h * 0.22
    ctx.move_to(x + w * 0.28, y + cuff)
    ctx.line_to(x + w * 0.92, y + cuff)
    ctx.line_to(x + w * 0.92, y + h * 0.62)
    ctx.curve_to(x + w * 0.92, y + h * 1.0, x + w * 0.35, y + h * 1.02, x + w * 0.12, y + h * 0.92)
    ctx.curve_to(x - w * 0.05, y + h * 0.84, x + w * 0.0, y + h * 0.62, x + w * 0.2, y + h * 0.62)
    ctx.line_to(x + w * 0.28, y + h * 0.58)
    ctx.close_path()
    return cuff


def sock(ctx, x, y, w, h, body=BERRY, cuff_col=SNOW, pattern=0, accent=None, lw=3):
    accent = accent or (WHITE if sum(body) < 2.0 else BERRY)
    cuff = sock_path(ctx, x, y, w, h)
    paint(ctx, body, INK, lw)
    ctx.save()
    sock_path(ctx, x, y, w, h)
    ctx.clip()
    sock_pattern(ctx, x, y + cuff, w, h - cuff, pattern, accent, lw)
    # heel and toe patches
    ellipse(ctx, x + w * 0.12, y + h * 0.82, w * 0.16, h * 0.12)
    ctx.set_source_rgba(*accent, 0.85)
    ctx.fill()
    ctx.restore()
    sock_path(ctx, x, y, w, h)
    paint(ctx, None, INK, lw)
    rrect(ctx, x + w * 0.2, y, w * 0.8, cuff, cuff * 0.35)
    paint(ctx, cuff_col, INK, lw)
    circle(ctx, x + w * 0.86, y + cuff * 0.3, cuff * 0.16)
    paint(ctx, GOLD, INK, lw * 0.6)


def sock_pattern(ctx, x, y, w, h, pattern, accent, lw):
    p = pattern % 10
    if p == 1:
        for i in range(6):
            ctx.rectangle(x, y + i * h / 6, w, h / 14)
            ctx.set_source_rgba(*accent, 0.9)
            ctx.fill()
    elif p == 2:
        for i in range(7):
            for j in range(5):
                circle(ctx, x + (j + 0.5 * (i % 2)) * w / 4.5, y + i * h / 6.5 + h * 0.06, w * 0.035)
                ctx.set_source_rgba(*accent, 0.95)
                ctx.fill()
    elif p == 3:
        for i in range(4):
            snowflake(ctx, x + w * (0.35 + 0.3 * (i % 2)), y + h * (0.12 + 0.22 * i), w * 0.1, accent,
                      max(1.2, w * 0.02), outline=False)
    elif p == 4:
        for i in range(5):
            pts = [(x + k * w / 6, y + h * (0.1 + i * 0.18) + (h * 0.05 if k % 2 else 0)) for k in range(8)]
            line(ctx, pts, accent, max(2, w * 0.035))
    elif p == 5:
        for i in range(4):
            star_path(ctx, x + w * (0.3 + 0.35 * (i % 2)), y + h * (0.12 + 0.2 * i), w * 0.09)
            ctx.set_source_rgb(*GOLD)
            ctx.fill()
    elif p == 6:
        for i in range(4):
            heart_path(ctx, x + w * (0.35 + 0.3 * ((i + 1) % 2)), y + h * (0.12 + 0.2 * i), w * 0.07)
            ctx.set_source_rgba(*accent, 0.95)
            ctx.fill()
    elif p == 7:
        for i in range(-4, 6):
            poly(ctx, [(x + i * w / 4, y), (x + i * w / 4 + w / 10, y), (x + i * w / 4 + w / 10 + h, y + h),
                       (x + i * w / 4 + h, y + h)])
            ctx.set_source_rgba(*accent, 0.6)
            ctx.fill()
    elif p == 8:
        for i in range(4):
            tree(ctx, x + w * (0.35 + 0.3 * (i % 2)), y + h * (0.22 + 0.2 * i), w * 0.2, h * 0.17,
                 HOLLY, max(1, lw * 0.4), trunk=False, snow=False, tiers=2)
    elif p == 9:
        for i in range(5):
            for j in range(5):
                if (i + j) % 2 == 0:
                    ctx.rectangle(x + j * w / 5, y + i * h / 5.5, w / 5, h / 5.5)
                    ctx.set_source_rgba(*accent, 0.55)
                    ctx.fill()


# ---------------------------------------------------------------- frames and buttons

THUMB = 106      # every picker thumbnail and the lock overlay share this size


def thumb_frame(ctx, w, h, fill=ICE, border=GOLD, lw=4):
    rrect(ctx, 4, 4, w - 8, h - 8, 18)
    paint(ctx, fill, INK, lw)
    rrect(ctx, 9, 9, w - 18, h - 18, 14)
    paint(ctx, None, border, 3)


def inset(ctx, w, h, native_w, native_h, margin=16):
    """Scale so that a native-size drawing fits centred inside a thumbnail."""
    s = min((w - 2 * margin) / native_w, (h - 2 * margin) / native_h)
    ctx.translate(w / 2 - native_w * s / 2, h / 2 - native_h * s / 2)
    ctx.scale(s, s)
    return s


def round_button(ctx, w, h, fill=BERRY, ring=GOLD, lw=4):
    r = min(w, h) / 2 - 3
    circle(ctx, w / 2, h / 2 + 2, r)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    circle(ctx, w / 2, h / 2, r)
    paint(ctx, ring, INK, lw)
    circle(ctx, w / 2, h / 2, r * 0.84)
    paint(ctx, fill, INK, lw * 0.7)
    shine(ctx, w / 2 - r * 0.35, h / 2 - r * 0.45, r * 0.3, r * 0.16, 0.45)


def arrow_shape(ctx, cx, cy, size, direction="right", fill=GOLD, lw=4):
    """A fat rounded arrow pointing right/left/up/down."""
    angle = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(angle))
    s = size / 2
    pts = [(-s, -s * 0.35), (0, -s * 0.35), (0, -s * 0.85), (s, 0), (0, s * 0.85), (0, s * 0.35), (-s, s * 0.35)]
    poly(ctx, pts)
    ctx.restore()
    paint(ctx, fill, INK, lw)


def chevron(ctx, cx, cy, size, direction="right", colour=WHITE, lw=None):
    angle = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(angle))
    s = size / 2
    pts = [(-s * 0.4, -s), (s * 0.5, 0), (-s * 0.4, s)]
    ctx.restore()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(angle))
    line(ctx, pts, INK, (lw or size * 0.3) + 5)
    line(ctx, pts, colour, lw or size * 0.3)
    ctx.restore()


# ---------------------------------------------------------------- scenery

def night_sky(ctx, w, h, seed, stars=60, top=NIGHT_DEEP, bottom=NIGHT_LIGHT, moon=True):
    vgradient(ctx, 0, 0, w, h, top, bottom)
    r = rng("sky", seed)
    for i in range(stars):
        x, y = r.uniform(0, w), r.uniform(0, h * 0.6)
        s = r.uniform(1.2, 3.2)
        if r.random() < 0.2:
            star_path(ctx, x, y, s * 2.2, 4, 0.35)
        else:
            circle(ctx, x, y, s * 0.6)
        ctx.set_source_rgba(1, 1, 0.9, r.uniform(0.5, 1.0))
        ctx.fill()
    if moon:
        mx, my = r.uniform(w * 0.6, w * 0.9), h * 0.12
        circle(ctx, mx, my, 42)
        ctx.set_source_rgba(1, 0.97, 0.8, 0.25)
        ctx.fill()
        circle(ctx, mx, my, 32)
        paint(ctx, (1, 0.97, 0.82), None, 0)


def hills(ctx, w, h, base, colour=SNOW, amp=30, seed="h", period=None, outline=True):
    """A snowy hill line across the whole width, filled to the bottom.

    With ``period`` the line repeats exactly, for strips that must tile."""
    r = rng("hills", seed)
    period = period or w
    waves = [(r.uniform(0.5, 1.0) * amp, r.randint(1, 3), r.uniform(0, 6.28)) for _ in range(3)]

    def hy(x):
        return base - sum(a * math.sin(2 * math.pi * k * x / period + p) for a, k, p in waves) / 1.8

    ctx.move_to(-5, h + 5)
    for x in range(-5, int(w) + 10, 8):
        ctx.line_to(x, hy(x))
    ctx.line_to(w + 5, h + 5)
    ctx.close_path()
    paint(ctx, colour, INK if outline else None, 3)
    return hy


def house(ctx, x, base_y, w, h, wall=BERRY, roof=SNOW, lw=3, lit=True):
    body_h = h * 0.6
    ctx.rectangle(x, base_y - body_h, w, body_h)
    paint(ctx, wall, INK, lw)
    poly(ctx, [(x - w * 0.1, base_y - body_h), (x + w / 2, base_y - h), (x + w * 1.1, base_y - body_h)])
    paint(ctx, roof, INK, lw)
    ctx.rectangle(x + w * 0.4, base_y - body_h * 0.55, w * 0.2, body_h * 0.55)
    paint(ctx, WOOD, INK, lw)
    for wx in (x + w * 0.12, x + w * 0.68):
        ctx.rectangle(wx, base_y - body_h * 0.75, w * 0.2, body_h * 0.3)
        paint(ctx, GOLD_LIGHT if lit else ICE, INK, lw)


def snow_dots(ctx, w, h, seed, n=80, alpha=0.8, rmax=4.0):
    r = rng("snow", seed)
    for i in range(n):
        circle(ctx, r.uniform(0, w), r.uniform(0, h), r.uniform(1.0, rmax))
        ctx.set_source_rgba(1, 1, 1, r.uniform(0.4, alpha))
        ctx.fill()


def wall_and_floor(ctx, w, h, floor_y, wall=(0.95, 0.86, 0.72), floor=WOOD_LIGHT, stripes=True):
    """An indoor room: papered wall, skirting board and wooden floor."""
    ctx.rectangle(0, 0, w, floor_y)
    ctx.set_source_rgb(*wall)
    ctx.fill()
    if stripes:
        for x in range(0, int(w), 64):
            ctx.rectangle(x, 0, 26, floor_y)
            ctx.set_source_rgba(*darker(wall, 0.25), 0.18)
            ctx.fill()
    ctx.rectangle(0, floor_y, w, h - floor_y)
    ctx.set_source_rgb(*floor)
    ctx.fill()
    for i, y in enumerate(range(int(floor_y) + 30, int(h), 46)):
        line(ctx, [(0, y), (w, y)], darker(floor, 0.25), 2)
        for x in range((i * 97) % 180, int(w), 180):
            line(ctx, [(x, y), (x, y + 46)], darker(floor, 0.25), 2)
    ctx.rectangle(0, floor_y - 14, w, 18)
    paint(ctx, WOOD, INK, 3)


def window(ctx, x, y, w, h, frame=WHITE, seed="win", lw=4, bars=True):
    rrect(ctx, x - 10, y - 10, w + 20, h + 20, 10)
    paint(ctx, frame, INK, lw)
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    vgradient(ctx, x, y, w, h, NIGHT_DEEP, NIGHT_LIGHT)
    r = rng("winsky", seed)
    for i in range(int(w * h / 2500)):
        circle(ctx, x + r.uniform(0, w), y + r.uniform(0, h), r.uniform(1, 3))
        ctx.set_source_rgba(1, 1, 1, 0.8)
        ctx.fill()
    ellipse(ctx, x + w * 0.5, y + h * 1.05, w * 0.8, h * 0.3)
    ctx.set_source_rgb(*SNOW)
    ctx.fill()
    ctx.restore()
    ctx.rectangle(x, y, w, h)
    paint(ctx, None, INK, lw)
    if bars:
        ctx.rectangle(x + w / 2 - 5, y, 10, h)
        paint(ctx, frame, INK, 2)
        ctx.rectangle(x, y + h / 2 - 5, w, 10)
        paint(ctx, frame, INK, 2)
    ctx.rectangle(x - 20, y + h + 8, w + 40, 16)
    paint(ctx, frame, INK, lw)


def garland(ctx, x0, x1, y, sag, seed="g", bulbs=True, lit_phase=None):
    """A holly garland hanging between two points, with coloured bulbs."""
    pts = []
    n = 24
    for i in range(n + 1):
        t = i / n
        pts.append((x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)))
    line(ctx, pts, HOLLY_DARK, 16)
    line(ctx, pts, HOLLY, 10)
    if bulbs:
        cols = [BERRY, GOLD, SKY, HOLLY_LIGHT, PINK]
        for i in range(1, n, 2):
            bx, by = pts[i]
            c = cols[(i // 2) % len(cols)]
            on = lit_phase is None or ((i // 2) % 4) == lit_phase % 4
            if on:
                circle(ctx, bx, by + 12, 20)
                ctx.set_source_rgba(*c, 0.3)
                ctx.fill()
                circle(ctx, bx, by + 12, 13)
                ctx.set_source_rgba(*lighter(c, 0.3), 0.5)
                ctx.fill()
            ellipse(ctx, bx, by + 12, 6, 9)
            paint(ctx, lighter(c, 0.2) if on else darker(c, 0.5), INK, 2)
            if on:
                shine(ctx, bx - 2, by + 9, 2, 3, 0.9)
