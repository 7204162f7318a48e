"""Gift unwrapping: the decorated room, Santa in parts (body, face with
blinking eyes and spectacles, hand), four box designs in three frames
(closed, lid lifting, open), the ribbon, twelve presents and the shine."""
import math

import cairo

from .. import draw as d
from ..registry import picture, family
from . import characters as ch
from .levelmap import plane
from .giftcollect import cart

BOX_W, BOX_H = 300, 320
BOW_AT = (233, 320 - 209)       # where the game puts the ribbon, in canvas pixels
# every box is tied with gold: the bow (GiftView_boxThread%d.png) is one picture for all four
BOXES = [(d.BERRY, d.GOLD, "dots"), (d.HOLLY, d.GOLD, "stripes"), (d.SKY, d.GOLD, "stars"),
         (d.PURPLE, d.GOLD, None)]


def background(ctx, w, h):
    d.wall_and_floor(ctx, w, h, 520, (0.96, 0.84, 0.70), d.WOOD_LIGHT)
    # a small tree on the right, short enough that its star stays clear of
    # the window the game hangs above it (its sill is at y 245)
    top = 282
    d.tree(ctx, 760, 520, 190, 520 - top, d.HOLLY, 4)
    for i, (x, y) in enumerate([(742, 370), (784, 410), (726, 450), (800, 478), (760, 326)]):
        d.circle(ctx, x, y, 10)
        d.paint(ctx, d.variant_colour(i + 1), d.INK, 2.5)
    d.star(ctx, 760, top + 4, 22)


def window(ctx, w, h):
    d.window(ctx, 14, 14, w - 28, h - 50, d.WHITE, "giftwin")


# Three swags side by side along the top of the wall, meeting where they
# hang from their nails, so no two of them cross.
SWAGS = [(-10, 0.345, "giftlights"), (0.335, 0.665, "giftlights2"), (0.655, 1.01, "giftlights3")]


def lights(ctx, w, h, frame):
    """Bulbs along the top; each frame lights the next quarter of them."""
    for i, (a, b, seed) in enumerate(SWAGS):
        x0 = a if a < 0 else a * w
        d.garland(ctx, x0, b * w, 12, 64, seed, lit_phase=frame - 1 + i)


def bell(ctx, w, h):
    for sx in (-1, 1):
        cx = w / 2 + sx * 24
        ctx.move_to(cx - 24, h - 14)
        ctx.curve_to(cx - 20, 16, cx + 20, 16, cx + 24, h - 14)
        ctx.close_path()
        d.paint(ctx, d.GOLD, d.INK, 3)
        d.circle(ctx, cx, h - 10, 6)
        d.paint(ctx, d.GOLD_DARK, d.INK, 2)
    d.bow_shape(ctx, w / 2, 16, 16, d.BERRY, 3)


def gift_pile(ctx, w, h):
    d.gift_box(ctx, 10, h * 0.5, w * 0.5, h * 0.48, d.BERRY, d.GOLD, 3, pattern="dots")
    d.gift_box(ctx, w * 0.52, h * 0.56, w * 0.44, h * 0.42, d.SKY, d.SNOW, 3, pattern="stars")
    d.gift_box(ctx, w * 0.25, h * 0.14, w * 0.46, h * 0.4, d.HOLLY, d.BERRY, 3, pattern="stripes")


def carpet(ctx, w, h):
    d.ellipse(ctx, w / 2, h / 2, w / 2 - 6, h / 2 - 6)
    d.paint(ctx, d.BERRY, d.INK, 4)
    d.ellipse(ctx, w / 2, h / 2, w / 2 - 30, h / 2 - 26)
    d.paint(ctx, None, d.GOLD, 5)
    d.ellipse(ctx, w / 2, h / 2, w / 2 - 70, h / 2 - 50)
    d.paint(ctx, None, d.SNOW, 3)


def santa_body(ctx, w, h):
    ch.santa_body(ctx, w / 2, h * 0.62, 1.2, 4, arms=False)
    # shoulders up to where the head sits
    d.ellipse(ctx, w / 2, h * 0.3, 110, 60)
    d.paint(ctx, d.BERRY, d.INK, 4)
    # Both arms reach round to the held box; their sleeves end at the cuffs of
    # GiftView_SantaHand.png, whose mittens the game lays over the box.
    for pts in (ARM_LEFT, ARM_RIGHT):
        ch.santa_arm(ctx, pts, 1.2, 4, mitten_at=False)
    # The same mittens as the hand picture, in the same place: they are all
    # that shows of his hands once the box has flown and the hand is hidden.
    mittens(ctx, *HANDS_IN_BODY)


# In the body picture's pixels: the hand picture's mittens sit at (107, 335)
# and (175, 335); each sleeve ends a mitten's length before its mitten,
# pointing at it, and goes behind the box the game puts between them.
ARM_LEFT = [(70, 170), (42, 240), (60, 300), (95, 327)]
ARM_RIGHT = [(230, 170), (256, 240), (222, 300), (187, 327)]


def _direction(pts):
    (x0, y0), (x1, y1) = pts[-2], pts[-1]
    return math.atan2(y1 - y0, x1 - x0)


def santa_face(ctx, w, h):
    # eyes at (124, 94) and spectacles at (122, 109) in canvas pixels: the
    # game adds those pictures there as children of the face
    cx, cy = 125, 118
    ch.santa_head(ctx, cx, cy, 0.95, 4, face=False)
    ch.santa_face(ctx, cx, cy, 0.95, 4, eyes=False)
    for sx in (-1, 1):
        d.ellipse(ctx, 124 + sx * 22, 100, 7, 9)
        d.paint(ctx, d.INK, None, 0)


def santa_eyes(ctx, w, h):
    ch.closed_eyes(ctx, w / 2, h / 2 + 4, 44, 11, d.SKIN)


def santa_specs(ctx, w, h):
    for sx in (-1, 1):
        d.circle(ctx, w / 2 + sx * 24, h / 2, 17)
        ctx.set_source_rgba(1, 1, 1, 0.25)
        ctx.fill()
        d.circle(ctx, w / 2 + sx * 24, h / 2, 17)
        d.paint(ctx, None, d.GOLD_DARK, 4)
    d.line(ctx, [(w / 2 - 7, h / 2 - 2), (w / 2 + 7, h / 2 - 2)], d.GOLD_DARK, 4)


# where the game puts the hand picture's centre, in the body picture's pixels
HANDS_IN_BODY = (141, 335)


def mittens(ctx, cx, cy):
    for sx in (-1, 1):
        # the right hand is the left one mirrored, so both thumbs point down
        # the box's front
        ctx.save()
        ctx.translate(cx + sx * 34, cy)
        ctx.scale(-sx, 1)
        ch.santa_mitten(ctx, 0, 0, _direction(ARM_LEFT), 1.2, 3)
        ctx.restore()


def santa_hand(ctx, w, h):
    # only the mittens, on the box's top edge: the sleeves and their cuffs
    # are the body's (ARM_LEFT, ARM_RIGHT)
    mittens(ctx, w / 2, h / 2)


def box(ctx, w, h, design, frame):
    body, ribbon, pattern = BOXES[design - 1]
    bx, by, bw, bh = 20, 160, w - 40, h - 166
    if frame == 3:      # open: the lid swung up behind, the inside dark
        # (a lid leaning at the side ran out of the picture and was cut flat)
        d.poly(ctx, [(bx + 6, by + 8), (bx + bw - 6, by + 8), (bx + bw - 30, by - 64), (bx + 30, by - 64)])
        d.paint(ctx, d.lighter(body, 0.12), d.INK, 4)
        d.rrect(ctx, bx, by, bw, bh, 10)
        d.paint(ctx, body, d.INK, 4)
        d.ellipse(ctx, w / 2, by + 6, bw / 2, 18)
        d.paint(ctx, d.darker(body, 0.5), d.INK, 4)
        for i in range(5):
            d.star(ctx, 50 + i * 50, by - 84 - (i % 2) * 30, 10, d.GOLD_LIGHT, 2)
        return
    # Tied, the box's ribbon runs up to where the game sets the bow
    # (GiftView_boxThread1.png); from frame 2 on the ribbon is undone and
    # hangs loose from there (GiftView_boxThread2.png).
    tied = frame == 1
    d.gift_box(ctx, bx, by, bw, bh, body, ribbon if tied else None, 4, bow=False, lid=False, pattern=pattern,
               ribbon_x=BOW_AT[0])
    # lid: on the box in frame 1, lifted and tilted in frame 2
    ctx.save()
    if frame == 2:
        ctx.translate(w / 2, by - 60)
        ctx.rotate(math.radians(-14))
    else:
        ctx.translate(w / 2, by - 22)
    d.rrect(ctx, -w / 2 + 8, -26, w - 16, 52, 12)
    d.paint(ctx, d.lighter(body, 0.12), d.INK, 4)
    if tied:
        ctx.rectangle(BOW_AT[0] - w / 2 - bw * 0.07, -26, bw * 0.14, 52)
        d.paint(ctx, ribbon, d.INK, 3)
    ctx.restore()
    if frame == 2:
        for i in range(4):
            d.line(ctx, [(60 + i * 60, by - 20), (66 + i * 60, by - 44)], d.GOLD_LIGHT, 5)


def thread(ctx, w, h, n):
    colour = d.GOLD
    if n == 1:
        d.bow_shape(ctx, w / 2, h / 2, 34, colour, 3.5)
        for sx in (-1, 1):
            d.poly(ctx, [(w / 2, h / 2), (w / 2 + sx * 26, h - 6), (w / 2 + sx * 12, h - 10)])
            d.paint(ctx, colour, d.INK, 3)
    else:     # the ribbon undone, hanging loose
        for sx in (-1, 1):
            ctx.move_to(w / 2, h * 0.3)
            ctx.curve_to(w / 2 + sx * 50, h * 0.2, w / 2 + sx * 20, h * 0.8, w / 2 + sx * 50, h - 6)
            d.paint(ctx, None, d.INK, 11)
            ctx.move_to(w / 2, h * 0.3)
            ctx.curve_to(w / 2 + sx * 50, h * 0.2, w / 2 + sx * 20, h * 0.8, w / 2 + sx * 50, h - 6)
            d.paint(ctx, None, colour, 7)


def present(ctx, w, h, n):
    """Twelve toys that can jump out of the box."""
    if n == 1:      # teddy bear
        for sx in (-1, 1):
            d.circle(ctx, w / 2 + sx * 34, h * 0.2, 16)
            d.paint(ctx, d.WOOD_LIGHT, d.INK, 3)
        d.ellipse(ctx, w / 2, h * 0.68, 46, 48)
        d.paint(ctx, d.WOOD_LIGHT, d.INK, 3)
        d.circle(ctx, w / 2, h * 0.34, 40)
        d.paint(ctx, d.WOOD_LIGHT, d.INK, 3)
        d.ellipse(ctx, w / 2, h * 0.4, 16, 12)
        d.paint(ctx, d.CREAM, d.INK, 2)
        d.circle(ctx, w / 2, h * 0.38, 5)
        d.paint(ctx, d.INK, None, 0)
        for sx in (-1, 1):
            d.circle(ctx, w / 2 + sx * 15, h * 0.3, 5)
            d.paint(ctx, d.INK, None, 0)
        d.bow_shape(ctx, w / 2, h * 0.52, 16, d.BERRY, 3)
    elif n == 2:    # train
        d.rrect(ctx, 20, h * 0.45, w - 40, h * 0.3, 8)
        d.paint(ctx, d.BERRY, d.INK, 3)
        d.rrect(ctx, w * 0.55, h * 0.22, w * 0.28, h * 0.26, 6)
        d.paint(ctx, d.HOLLY, d.INK, 3)
        d.rrect(ctx, w * 0.2, h * 0.28, 24, h * 0.18, 4)
        d.paint(ctx, d.GREY_DARK, d.INK, 3)
        for x in (45, w / 2, w - 45):
            d.circle(ctx, x, h * 0.8, 16)
            d.paint(ctx, d.GOLD, d.INK, 3)
    elif n == 3:    # doll
        d.poly(ctx, [(w / 2 - 40, h - 10), (w / 2 + 40, h - 10), (w / 2 + 18, h * 0.45), (w / 2 - 18, h * 0.45)])
        d.paint(ctx, d.PINK, d.INK, 3)
        d.circle(ctx, w / 2, h * 0.32, 32)
        d.paint(ctx, d.SKIN, d.INK, 3)
        ctx.new_path()
        ctx.arc(w / 2, h * 0.3, 36, math.pi, 2 * math.pi)
        d.paint(ctx, d.GOLD, d.INK, 3)
        for sx in (-1, 1):
            d.circle(ctx, w / 2 + sx * 12, h * 0.33, 4)
            d.paint(ctx, d.INK, None, 0)
    elif n == 4:    # beach ball
        d.circle(ctx, w / 2, h / 2, w * 0.4)
        d.paint(ctx, d.WHITE, d.INK, 3)
        for i, c in enumerate([d.BERRY, d.GOLD, d.SKY]):
            ctx.move_to(w / 2, h / 2 - w * 0.4)
            ctx.curve_to(w / 2 - 60 + i * 50, h / 2 - 20, w / 2 - 60 + i * 50, h / 2 + 20, w / 2, h / 2 + w * 0.4)
            ctx.curve_to(w / 2 - 30 + i * 50, h / 2 + 20, w / 2 - 30 + i * 50, h / 2 - 20, w / 2, h / 2 - w * 0.4)
            d.paint(ctx, c, d.INK, 2)
        d.shine(ctx, w * 0.38, h * 0.32, 12, 8)
    elif n == 5:    # robot
        d.rrect(ctx, w / 2 - 40, h * 0.45, 80, h * 0.45, 8)
        d.paint(ctx, d.STEEL, d.INK, 3)
        d.rrect(ctx, w / 2 - 34, h * 0.14, 68, h * 0.3, 10)
        d.paint(ctx, d.STEEL, d.INK, 3)
        for sx in (-1, 1):
            d.circle(ctx, w / 2 + sx * 14, h * 0.28, 8)
            d.paint(ctx, d.SKY, d.INK, 2)
        d.line(ctx, [(w / 2, h * 0.14), (w / 2, h * 0.04)], d.INK, 3)
        d.circle(ctx, w / 2, h * 0.04, 5)
        d.paint(ctx, d.BERRY, d.INK, 2)
        d.rrect(ctx, w / 2 - 20, h * 0.55, 40, 20, 4)
        d.paint(ctx, d.GOLD, d.INK, 2)
    elif n == 6:    # rocket
        ctx.move_to(w / 2, 8)
        ctx.curve_to(w / 2 + 40, h * 0.3, w / 2 + 34, h * 0.7, w / 2 + 28, h * 0.78)
        ctx.line_to(w / 2 - 28, h * 0.78)
        ctx.curve_to(w / 2 - 34, h * 0.7, w / 2 - 40, h * 0.3, w / 2, 8)
        d.paint(ctx, d.SNOW, d.INK, 3)
        d.circle(ctx, w / 2, h * 0.38, 14)
        d.paint(ctx, d.SKY, d.INK, 3)
        for sx in (-1, 1):
            d.poly(ctx, [(w / 2 + sx * 28, h * 0.6), (w / 2 + sx * 52, h * 0.86), (w / 2 + sx * 26, h * 0.78)])
            d.paint(ctx, d.BERRY, d.INK, 3)
        d.poly(ctx, [(w / 2 - 18, h * 0.8), (w / 2 + 18, h * 0.8), (w / 2, h - 6)])
        d.paint(ctx, d.ORANGE, d.INK, 2)
    elif n == 7:    # toy car
        d.ellipse(ctx, w / 2, h * 0.58, w * 0.42, h * 0.16)
        d.paint(ctx, d.GOLD, d.INK, 3)
        d.ellipse(ctx, w / 2, h * 0.45, w * 0.22, h * 0.14)
        d.paint(ctx, d.ICE, d.INK, 3)
        for x in (w * 0.28, w * 0.72):
            d.circle(ctx, x, h * 0.72, 16)
            d.paint(ctx, d.BLACK, d.INK, 3)
    elif n == 8:    # drum
        d.rrect(ctx, 24, h * 0.3, w - 48, h * 0.5, 10)
        d.paint(ctx, d.BERRY, d.INK, 3)
        for i in range(5):
            d.line(ctx, [(30 + i * (w - 60) / 4, h * 0.32), (30 + (i + 0.5) * (w - 60) / 4, h * 0.78)], d.GOLD, 3)
        d.ellipse(ctx, w / 2, h * 0.3, w / 2 - 24, 16)
        d.paint(ctx, d.CREAM, d.INK, 3)
        for sx in (-1, 1):
            d.line(ctx, [(w / 2 + sx * 10, h * 0.25), (w / 2 + sx * 50, 8)], d.WOOD, 6)
    elif n == 9:    # kite
        d.poly(ctx, [(w / 2, 8), (w - 24, h * 0.4), (w / 2, h * 0.76), (24, h * 0.4)])
        d.paint(ctx, d.SKY, d.INK, 3)
        d.line(ctx, [(w / 2, 8), (w / 2, h * 0.76)], d.INK, 2)
        d.line(ctx, [(24, h * 0.4), (w - 24, h * 0.4)], d.INK, 2)
        d.line(ctx, [(w / 2, h * 0.76), (w / 2 + 20, h * 0.86), (w / 2 - 10, h * 0.94), (w / 2 + 14, h - 4)],
               d.BERRY, 3)
    elif n == 10:   # toy plane
        plane(ctx, w, h * 0.7)
    elif n == 11:   # rocking horse
        ctx.new_path()
        ctx.arc(w / 2, h * 0.2, w * 0.5, math.radians(50), math.radians(130))
        d.paint(ctx, None, d.WOOD_DARK, 8)
        d.ellipse(ctx, w / 2, h * 0.5, 50, 24)
        d.paint(ctx, d.WHITE, d.INK, 3)
        d.ellipse(ctx, w / 2 + 52, h * 0.32, 18, 26)
        d.paint(ctx, d.WHITE, d.INK, 3)
        for sx in (-1, 1):
            d.line(ctx, [(w / 2 + sx * 30, h * 0.56), (w / 2 + sx * 40, h * 0.62 + 20)], d.INK, 7)
        d.rrect(ctx, w / 2 - 20, h * 0.4, 34, 12, 4)
        d.paint(ctx, d.BERRY, d.INK, 2)
    else:           # picture book
        d.rrect(ctx, 24, 24, w - 48, h - 48, 8)
        d.paint(ctx, d.HOLLY, d.INK, 3)
        d.star(ctx, w / 2, h * 0.42, 28)
        d.rrect(ctx, w / 2 - 40, h * 0.66, 80, 12, 4)
        d.paint(ctx, d.SNOW, None, 0)


def shiner(ctx, w, h):
    # The rays fade out towards their tips: the replay button stands in their lower reach.
    for i in range(16):
        a0 = 2 * math.pi * i / 16
        d.poly(ctx, [(w / 2, h / 2), (w / 2 + w / 2 * math.cos(a0), h / 2 + h / 2 * math.sin(a0)),
                     (w / 2 + w / 2 * math.cos(a0 + 0.18), h / 2 + h / 2 * math.sin(a0 + 0.18))])
        alpha = 0.55 if i % 2 else 0.35
        fade = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2)
        fade.add_color_stop_rgba(0, *d.GOLD_LIGHT, alpha)
        fade.add_color_stop_rgba(0.5, *d.GOLD_LIGHT, alpha)
        fade.add_color_stop_rgba(1, *d.GOLD_LIGHT, 0)
        ctx.set_source(fade)
        ctx.fill()
    d.circle(ctx, w / 2, h / 2, w * 0.22)
    ctx.set_source_rgba(1, 1, 0.85, 0.5)
    ctx.fill()


def register():
    picture("GiftView_Bg.png", 1024, 768, background, group="GiftView")
    picture("GiftView_Window.png", 260, 220, window, group="GiftView")
    family("GiftView_Light%d.png", range(1, 9), 1000, 660, lights, group="GiftView")
    picture("GiftView_Bell.png", 120, 70, bell, group="GiftView")
    picture("GiftView_Gifts.png", 200, 200, gift_pile, group="GiftView")
    picture("GiftView_Carpet.png", 620, 170, carpet, group="GiftView")
    picture("GiftView_SantaBody.png", 300, 440, santa_body, group="GiftView")
    picture("GV_SantaFace.png", 250, 300, santa_face, group="GiftView")
    picture("GV_SantaEyes.png", 90, 36, santa_eyes, group="GiftView")
    picture("GV_SantaSpecs.png", 110, 44, santa_specs, group="GiftView")
    picture("GiftView_SantaHand.png", 130, 80, santa_hand, group="GiftView")
    for design in range(1, 5):
        for frame in (1, 2, 3):
            picture("GiftView_box%d_%d.png" % (design, frame), BOX_W, BOX_H, box, design, frame, group="GiftView_box")
    from ..registry import note_pattern
    for frame in (1, 2, 3):
        note_pattern("GiftView_box%%d_%d.png" % frame, range(1, 5))
    family("GiftView_boxThread%d.png", (1, 2), 120, 90, thread, group="GiftView")
    family("GiftView_GiftItem%d.png", range(1, 13), 170, 170, present, group="GiftView_Item")
    picture("GiftView_Shiner.png", 420, 420, shiner, group="GiftView")
