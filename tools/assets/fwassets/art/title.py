"""Title screen: background, the character group with its blinking eyes and
Santa's face, the two-part Play button and the game title."""
import math

import cairo

from .. import draw as d
from ..registry import picture, note_pattern
from . import characters as ch
from . import scenery

# The character group.  The game puts Santa's face and four closed-eye
# overlays at these points of the group picture (origin bottom left), so the
# characters are drawn with their eyes exactly there.
GROUP_W, GROUP_H = 760, 720
FACE_AT = (573, 560)
EYES_AT = [(195, 253), (82, 335), (647, 460), (670, 595)]   # gingerbread, penguin, reindeer, robin
# Scales of the figures; the closed-eye overlays are drawn from the same ones.
GINGER_S, PENGUIN_S, REINDEER_S, ROBIN_S, SANTA_S = 1.0, 0.9, 0.7, 1.3, 1.2

# The group sits at (568, 353) and bobs 10 right and 20 up, so the picture's
# bottom 7 rows fall below the screen: feet stand well above that.  The Play
# button covers the lower right (a disc of radius 90 round (720, 513) in
# picture pixels, y down) and the more-apps button a disc round (575, 564):
# the reindeer rides in Santa's arm above them and Santa's boots end above.


def background(ctx, w, h):
    scenery.village(ctx, w, h, "title", ground=0.68)
    # a big decorated tree on the right behind the Play button, its star
    # clear of the reindeer in Santa's arm
    d.tree(ctx, 955, 700, 190, 320, d.HOLLY, 4)
    for i, (x, y) in enumerate([(940, 470), (985, 560), (915, 590), (990, 640), (960, 510)]):
        d.ornament(ctx, x, y, 11, d.variant_colour(i + 1), i, 2.5, cap=False)
    d.star(ctx, 955, 384, 26)
    # a warm glow round the Play button's spot, so it stands out as the thing to press
    g = cairo.RadialGradient(908, h - 200, 60, 908, h - 200, 165)
    g.add_color_stop_rgba(0, *d.GOLD_LIGHT, 0.75)
    g.add_color_stop_rgba(1, *d.GOLD_LIGHT, 0)
    d.circle(ctx, 908, h - 200, 165)
    ctx.set_source(g)
    ctx.fill()


def group(ctx, w, h):
    H = h
    fx, fy = FACE_AT[0], H - FACE_AT[1]
    rx, ry = EYES_AT[2][0], H - EYES_AT[2][1]
    # Santa behind everyone: body, the waving arm, then head and beard
    santa_legs(ctx, 548, 470, 1.1, 4)
    ch.santa_body(ctx, 548, 372, 1.1, 4, arms=False)
    ch.santa_arm(ctx, [(462, 318), (420, 280), (408, 222)], 1.1, 4)
    ch.santa_head(ctx, fx, fy, SANTA_S, 4, face=False)
    # the reindeer calf sits on his forearm, its head cheek to cheek with his beard
    ch.santa_arm(ctx, [(596, 318), (600, 398), (660, 404), (688, 386)], 1.1, 4, mitten_at=False)
    held_reindeer(ctx, rx, ry, REINDEER_S, 4)
    ch.santa_mitten(ctx, 700, 372, math.radians(-60), 1.1, 4)     # his hand round the calf's side
    bx, by = EYES_AT[3][0], H - EYES_AT[3][1]
    ch.robin(ctx, bx, by, ROBIN_S)
    # the snowman cheers with both arms up, clear of Santa's coat
    ch.snowman(ctx, 330, 692, 0.85, 4, scarf=d.HOLLY, arms=False)
    snowman_arms(ctx, 330, 479, 0.85)
    gx, gy = EYES_AT[0][0], H - EYES_AT[0][1]
    ch.gingerbread(ctx, gx, gy, GINGER_S, 4)
    px, py = EYES_AT[1][0], H - EYES_AT[1][1]
    ch.penguin(ctx, px, py, PENGUIN_S, 4)


def santa_legs(ctx, cx, top, s, lw):
    """Short legs and boots: Santa stands a step behind the others."""
    for sx in (-1, 1):
        ctx.rectangle(cx + sx * 38 * s - 20 * s, top, 40 * s, 34 * s)
        d.paint(ctx, d.BERRY_DARK, d.INK, lw)
        d.rrect(ctx, cx + sx * 42 * s - 30 * s, top + 24 * s, 60 * s, 20 * s, 9 * s)
        d.paint(ctx, d.BLACK, d.INK, lw)


def held_reindeer(ctx, cx, eye_y, s, lw):
    """A reindeer calf sitting in Santa's arm: body to the right of its
    head, front legs dangling over the sleeve, antlers clear of his face."""
    brown = d.WOOD_LIGHT
    bx, by = cx + 26 * s, eye_y + 120 * s
    d.ellipse(ctx, bx + 78 * s, by - 30 * s, 14 * s, 10 * s)
    d.paint(ctx, d.CREAM, d.INK, lw)
    d.ellipse(ctx, bx, by, 72 * s, 52 * s)
    d.paint(ctx, brown, d.INK, lw)
    d.ellipse(ctx, bx - 8 * s, by + 14 * s, 40 * s, 28 * s)
    d.paint(ctx, d.CREAM, None, 0)
    for dx in (-34, -8):
        d.rrect(ctx, bx + dx * s - 10 * s, by + 20 * s, 20 * s, 70 * s, 8 * s)
        d.paint(ctx, brown, d.INK, lw)
        d.rrect(ctx, bx + dx * s - 12 * s, by + 80 * s, 24 * s, 14 * s, 5 * s)
        d.paint(ctx, d.WOOD_DARK, d.INK, lw)
    # neck joins head and body
    d.poly(ctx, [(cx - 26 * s, eye_y + 40 * s), (cx + 30 * s, eye_y + 30 * s),
                 (bx + 20 * s, by - 20 * s), (bx - 50 * s, by - 10 * s)])
    d.paint(ctx, brown, None, 0)
    ch.reindeer(ctx, cx, eye_y, s, lw, eyes=True, body=False, tips=((4, -112), (50, -128)))


def snowman_arms(ctx, cx, y2, s):
    r2 = 72 * s
    for sx, (ex, ey) in ((-1, (cx - 118 * s, y2 - 92 * s)), (1, (cx + 84 * s, y2 - 100 * s))):
        pts = [(cx + sx * r2 * 0.85, y2 - 4 * s), (ex, ey)]
        d.line(ctx, pts, d.INK, 11 * s + 3)
        d.line(ctx, pts, d.WOOD, 11 * s)
        a = math.atan2(ey - pts[0][1], ex - pts[0][0])
        for da in (-32, 32):
            b = a + math.radians(da)
            tip = (ex + 22 * s * math.cos(b), ey + 22 * s * math.sin(b))
            d.line(ctx, [(ex, ey), tip], d.INK, 7 * s + 3)
            d.line(ctx, [(ex, ey), tip], d.WOOD, 7 * s)


def face(ctx, w, h):
    ch.santa_face(ctx, w / 2, h / 2 - 5, SANTA_S, 4)


def eyes_gingerbread(ctx, w, h):
    ch.closed_eyes(ctx, w / 2, h / 2, 34 * GINGER_S, 8.5 * GINGER_S + 1.5, d.COOKIE)


def eyes_penguin(ctx, w, h):
    ch.closed_eyes(ctx, w / 2, h / 2, 30 * PENGUIN_S, 9.5 * PENGUIN_S + 1, d.SNOW)


def eyes_reindeer(ctx, w, h):
    ch.closed_eyes(ctx, w / 2, h / 2, 36 * REINDEER_S, 9.5 * REINDEER_S + 1, d.WOOD_LIGHT)


def eyes_robin(ctx, w, h):
    ch.closed_eyes(ctx, w / 2 + 2 * ROBIN_S, h / 2, 12 * ROBIN_S, 5, d.WOOD, 2)


def play_disc(ctx, w, h):
    d.round_button(ctx, w, h, d.HOLLY, d.GOLD, 6)
    # candy stripes round the rim so the rolling reads as rolling
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = w / 2 - 14, w / 2 - 5
        d.line(ctx, [(w / 2 + r0 * math.cos(a), h / 2 + r0 * math.sin(a)),
                     (w / 2 + r1 * math.cos(a), h / 2 + r1 * math.sin(a))], d.BERRY, 5)


def play_icon(ctx, w, h):
    d.poly(ctx, [(w * 0.2, h * 0.1), (w * 0.2, h * 0.9), (w * 0.92, h * 0.5)])
    d.paint(ctx, d.SNOW, d.INK, 6)
    d.poly(ctx, [(w * 0.3, h * 0.26), (w * 0.3, h * 0.4), (w * 0.5, h * 0.36)])
    ctx.set_source_rgba(*d.ICE, 1)
    ctx.fill()


def title(ctx, w, h):
    d.text(ctx, "Frostwick", w / 2, h * 0.45, h * 0.42, d.SNOW, lw=12, max_width=w - 30)
    # snow caps on the letters' tops give the logo its winter look
    d.text(ctx, "Christmas Fun", w / 2, h * 0.83, h * 0.15, d.GOLD, lw=6)
    from .loading import holly
    holly(ctx, 58, 40, 0.9)
    d.star(ctx, w - 34, 36, 24)


def register():
    picture("MainScreen_Bg.png", 1024, 768, background, group="MS")
    picture("MS_Char.png", GROUP_W, GROUP_H, group, group="MS")
    picture("MS_CharFace.png", 160, 150, face, group="MS")
    picture("MS_EyeClose1.png", 66, 26, eyes_gingerbread, group="MS")
    picture("MS_EyeClose2.png", 56, 26, eyes_penguin, group="MS")
    picture("MS_EyeClose3.png", 60, 26, eyes_reindeer, group="MS")
    picture("MS_EyeClose4.png", 32, 14, eyes_robin, group="MS")
    picture("MS_PlayBtn1.png", 180, 180, play_disc, group="MS")
    picture("MS_PlayBtn2.png", 90, 96, play_icon, group="MS")
    picture("MS_Title.png", 440, 230, title, group="MS")
    note_pattern("MS_EyeClose%d.png", range(1, 5))
    note_pattern("MS_PlayBtn%d.png", (1, 2))
