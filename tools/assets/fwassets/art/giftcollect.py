"""Gift catching: a landscape strip that tiles (its copies stand 2048 apart,
so it is 2048 wide, and it repeats every 1024 so the strip's jump back is unseen), the plane with an
eight-frame propeller, the sledge cart and four gift designs."""
import math

from .. import draw as d
from ..registry import picture, family
from . import characters as ch
from .levelmap import plane

STRIP_W = 2048


def strip(ctx, w, h):
    # The scrolling layer jumps back by half a picture every 20 s (from one copy's left
    # half to another copy's right half), so the picture repeats every half width: then
    # neither the seams between copies nor the jump show.
    p = w / 2
    shifts = (-p, 0, p, 2 * p)
    d.vgradient(ctx, 0, 0, w, h, d.NIGHT_DEEP, d.NIGHT_LIGHT)
    r = d.rng("strip-stars")
    for i in range(80):
        x, y = r.uniform(0, p), r.uniform(0, h * 0.55)
        radius, alpha = r.uniform(0.8, 2.2), r.uniform(0.4, 1)
        for dx in (0, p):
            d.circle(ctx, x + dx, y, radius)
            ctx.set_source_rgba(1, 1, 0.9, alpha)
            ctx.fill()
    d.hills(ctx, w, h, h * 0.55, d.ICE, 50, "strip-far", period=p, outline=False)
    for i in range(11):
        x = i * p / 11 + r.uniform(-20, 20)
        for dx in shifts:
            d.tree(ctx, x + dx, h * 0.6 + 10 * math.sin(i), 70, 130, d.HOLLY_DARK, 2.5)
    d.hills(ctx, w, h, h * 0.72, d.SNOW, 26, "strip-near", period=p)
    for i in range(4):
        x = 75 + i * p / 4
        for dx in shifts:
            d.house(ctx, x + dx, h * 0.78, 110, 115, d.variant_colour(i + 1))
    # The front row is low: the cart's runners pass at design y 115, and no tip may show
    # between them and its deck.
    for i in range(6):
        x = 80 + i * p / 6
        for dx in shifts:
            d.tree(ctx, x + dx, h + 6, 76, 96, d.HOLLY, 3)


def propeller(ctx, w, h, frame):
    """Seen from the side the two blades turn: their length goes with the
    cosine of the angle, which is what makes the loop read as spinning."""
    a = frame * math.pi / 8
    length = abs(math.cos(a)) * (h / 2 - 6) + 6
    for sgn in (-1, 1):
        d.ellipse(ctx, w / 2, h / 2 + sgn * length / 2, w * 0.22, length / 2)
        d.paint(ctx, d.GREY_DARK if frame % 2 else d.GREY, d.INK, 2)
    d.circle(ctx, w / 2, h / 2, w * 0.3)
    d.paint(ctx, d.GOLD, d.INK, 2)


# The game puts the propeller's hub at (78, 100) of the plane picture (from
# the top) and lets the gifts grow out of (116, 103): a cargo plane with its
# belly low behind the nose and the hatch open there.
HUB = (78, 100)
HATCH = (116, 103)


def big_plane(ctx, w, h):
    hx, hy = HATCH
    # Santa in his open cockpit, the fuselage drawn over his lower half
    ch.santa_head(ctx, 196, 52, 0.17, 2)
    d.poly(ctx, [(236, 66), (290, 22), (296, 80)])                 # tail fin
    d.paint(ctx, d.BERRY, d.INK, 3)
    ctx.move_to(HUB[0] + 8, 86)                                    # fuselage, nose to tail
    ctx.curve_to(110, 66, 150, 64, 290, 64)
    ctx.curve_to(297, 70, 296, 78, 288, 82)
    ctx.curve_to(220, 92, 180, 112, hx + 14, 114)
    ctx.curve_to(hx - 20, 115, HUB[0] + 6, 112, HUB[0] + 8, 86)
    ctx.close_path()
    d.paint(ctx, d.BERRY, d.INK, 3)
    ctx.rectangle(112, 74, 170, 6)                                 # stripe
    d.paint(ctx, d.SNOW, None, 0)
    d.rrect(ctx, 160, 86, 100, 14, 5)                              # wing
    d.paint(ctx, d.GOLD, d.INK, 3)
    d.circle(ctx, HUB[0] + 8, HUB[1], 12)                          # nose cone behind the propeller
    d.paint(ctx, d.GREY, d.INK, 2.5)
    # the open hatch: a dark opening in the belly, its door swung down behind it
    # (gold edges: ink alone would vanish against the night sky)
    d.poly(ctx, [(hx + 15, hy + 8), (hx + 22, hy + 8), (hx + 32, hy + 27), (hx + 25, hy + 30)])
    d.paint(ctx, d.BERRY, d.GOLD, 2.5)
    d.rrect(ctx, hx - 20, hy - 3, 40, 11, 4)
    d.paint(ctx, d.NIGHT_DEEP, d.GOLD, 2.5)


def cart(ctx, w, h):
    """A sledge whose flat deck (local y about 95) carries the caught gifts."""
    deck = h - 95
    d.rrect(ctx, 14, deck, w - 40, 40, 10)
    d.paint(ctx, d.BERRY, d.INK, 4)
    ctx.rectangle(14, deck + 14, w - 40, 8)
    d.paint(ctx, d.GOLD, None, 0)
    for x in (50, w - 90):
        d.line(ctx, [(x, deck + 40), (x, h - 22)], d.INK, 9)
        d.line(ctx, [(x, deck + 40), (x, h - 22)], d.GOLD, 5)
    d.line(ctx, [(10, h - 16), (w - 40, h - 16)], d.INK, 12)
    d.line(ctx, [(10, h - 16), (w - 40, h - 16)], d.GOLD, 7)
    ctx.new_path()
    ctx.arc(w - 40, h - 40, 24, -math.pi / 2, math.pi / 2)
    d.paint(ctx, None, d.INK, 12)
    ctx.new_path()
    ctx.arc(w - 40, h - 40, 24, -math.pi / 2, math.pi / 2)
    d.paint(ctx, None, d.GOLD, 7)
    # a back rest so it reads as a sledge
    d.rrect(ctx, w - 70, deck - 50, 30, 60, 10)
    d.paint(ctx, d.BERRY, d.INK, 4)


def gift(ctx, w, h, n):
    body, ribbon, pattern = [(d.BERRY, d.GOLD, "dots"), (d.HOLLY, d.SNOW, "stripes"), (d.SKY, d.BERRY, "stars"),
                             (d.PURPLE, d.GOLD, None)][n - 1]
    d.gift_box(ctx, 4, 8, w - 8, h - 12, body, ribbon, 3, pattern=pattern)


def register():
    picture("GiftCollectView_Bg.png", STRIP_W, 768, strip, group="GiftCollect")
    picture("GiftCollect_Plane1.png", 300, 150, big_plane, group="GiftCollect")
    family("GiftCollect_Fan%d.png", range(1, 9), 30, 96, propeller, group="GiftCollect")
    picture("GiftCollectView_Cart.png", 300, 170, cart, group="GiftCollect")
    family("GiftCollect_Gift%d.png", range(1, 5), 64, 64, gift, group="GiftCollect")
