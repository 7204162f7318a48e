"""Title screen: background, the character group with its blinking eyes and
Santa's face, the two-part Play button and the game title."""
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


def background(ctx, w, h):
    scenery.village(ctx, w, h, "title", ground=0.68)
    # a big decorated tree on the right behind the Play button
    d.tree(ctx, 900, 700, 200, 380, d.HOLLY, 4)
    for i, (x, y) in enumerate([(880, 420), (930, 520), (860, 560), (940, 610), (900, 470)]):
        d.ornament(ctx, x, y, 11, d.variant_colour(i + 1), i, 2.5, cap=False)
    d.star(ctx, 900, 322, 28)


def group(ctx, w, h):
    H = h
    # Santa behind everyone, head where the face picture goes
    fx, fy = FACE_AT[0], H - FACE_AT[1]
    ch.santa_body(ctx, fx - 40, fy + 215, 1.25, 4)
    ch.santa_head(ctx, fx, fy, 1.2, 4, face=False)
    # snowman between the small ones
    ch.snowman(ctx, 345, H - 4, 0.95, 4, scarf=d.HOLLY)
    # reindeer in front of Santa, robin perched on its antler
    rx, ry = EYES_AT[2][0], H - EYES_AT[2][1]
    ch.reindeer(ctx, rx, ry, 0.95, 4)
    bx, by = EYES_AT[3][0], H - EYES_AT[3][1]
    ch.robin(ctx, bx, by, 1.3)
    gx, gy = EYES_AT[0][0], H - EYES_AT[0][1]
    ch.gingerbread(ctx, gx, gy, 1.2, 4)
    px, py = EYES_AT[1][0], H - EYES_AT[1][1]
    ch.penguin(ctx, px, py, 1.05, 4)


def face(ctx, w, h):
    ch.santa_face(ctx, w / 2, h / 2 - 5, 1.2, 4)


def eyes_gingerbread(ctx, w, h):
    ch.closed_eyes(ctx, w / 2, h / 2, 40.8, 10, d.COOKIE)


def eyes_penguin(ctx, w, h):
    ch.closed_eyes(ctx, w / 2, h / 2, 31.5, 10, d.SNOW)


def eyes_reindeer(ctx, w, h):
    ch.closed_eyes(ctx, w / 2, h / 2, 34.2, 10, d.WOOD_LIGHT)


def eyes_robin(ctx, w, h):
    ch.closed_eyes(ctx, w / 2 + 2.6, h / 2, 15.6, 5, d.WOOD, 2)


def play_disc(ctx, w, h):
    d.round_button(ctx, w, h, d.HOLLY, d.GOLD, 6)
    # candy stripes round the rim so the rolling reads as rolling
    import math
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
    holly(ctx, 40, 40, 0.9)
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
