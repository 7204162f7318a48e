"""Socks designing: two stockings hanging from the mantel beside a ball.
The first sock's 38 patterns come in four groups (1-10, 11-20, 21-29,
30-38), each on its own base colour; the group's last picture is the base."""
from .. import draw as d
from ..registry import picture, family

SOCK_W, SOCK_H = 210, 320
TEAL = (0.20, 0.70, 0.70)
RASPBERRY = (0.90, 0.35, 0.60)
GROUPS = [(1, 10, d.BERRY), (11, 20, d.HOLLY), (21, 29, d.SKY), (30, 38, d.SNOW)]


def group_colour(n):
    for first, last, colour in GROUPS:
        if first <= n <= last:
            return colour, n - first
    raise ValueError(n)


def first_sock(ctx, w, h, n):
    colour, k = group_colour(n)
    accent = d.GOLD if colour == d.SNOW else d.WHITE
    cuff = [d.SNOW, d.GOLD, d.SNOW, d.BERRY][[g[0] for g in GROUPS].index(n - k)]
    # the group's base picture is the plain sock; the others carry a pattern
    first, last = [(f, l) for f, l, c in GROUPS if f <= n <= l][0]
    pattern = 0 if n == last else k + 1
    d.sock(ctx, 10, 10, w - 20, h - 20, colour, cuff, pattern, accent if colour != d.SNOW else d.BERRY, 4)


def second_sock(ctx, w, h, n):
    # 11 is the plain sock the scene opens with: a clear holly green beside
    # the red first sock (tan looked muddy there)
    colour = [d.PURPLE, d.ORANGE, d.HOLLY_LIGHT, d.PINK, d.NIGHT_LIGHT, d.GOLD, d.BERRY_DARK, d.SKY,
              TEAL, d.BERRY, d.HOLLY][n - 1]
    pattern = 0 if n == 11 else n
    d.sock(ctx, 10, 10, w - 20, h - 20, colour, d.SNOW, pattern, d.WHITE, 4)


def ball(ctx, w, h, n):
    d.line(ctx, [(w / 2, 0), (w / 2, 18)], d.GOLD_DARK, 3)
    colour = d.variant_colour(n + 2)
    if colour == d.WOOD_LIGHT:      # a tan bauble looks muddy on the mantel
        colour = RASPBERRY
    d.ornament(ctx, w / 2, h / 2 + 12, w * 0.38, colour, n, 4)


def background(ctx, w, h):
    d.wall_and_floor(ctx, w, h, 640, (0.82, 0.90, 0.96), d.WOOD_LIGHT)
    d.window(ctx, 40, 60, 170, 190, d.WHITE, "sockwin")
    d.window(ctx, 814, 60, 170, 190, d.WHITE, "sockwin2")
    # the garland the stockings and the ball hang from (their tops are at
    # about design y 660), and the fireplace below them
    d.garland(ctx, 120, 904, 92, 24, "socks")
    for x, top in ((339, 96), (758, 96), (506, 98)):
        d.line(ctx, [(x, top), (x, top + 30 if x != 506 else top + 36)], d.INK, 3)
    ctx.rectangle(120, 440, 784, 30)
    d.paint(ctx, d.WOOD, d.INK, 4)
    ctx.rectangle(150, 470, 724, 170)
    d.paint(ctx, d.BERRY_DARK, d.INK, 4)
    d.rrect(ctx, 390, 500, 244, 140, 70)
    d.paint(ctx, d.NIGHT_DEEP, d.INK, 4)
    for i, c in enumerate([d.ORANGE, d.GOLD]):
        ctx.move_to(450 + i * 30, 640)
        ctx.curve_to(440 + i * 30, 580, 540, 540 + i * 30, 560, 640)
        ctx.close_path()
        d.paint(ctx, c, None, 0)
    for x in (200, 824):
        d.tree(ctx, x, 440, 80, 120, d.HOLLY, 3)


def register():
    picture("SocksView_Bg.png", 1024, 768, background, group="SocksView")
    family("SV_Socks1Thumb%d.png", range(1, 39), SOCK_W, SOCK_H, first_sock, group="SV_Socks1")
    family("SV_Socks2Thumb%d.png", range(1, 12), SOCK_W, SOCK_H, second_sock, group="SV_Socks2")
    family("SV_BallThumb%d.png", range(1, 12), 170, 170, ball, group="SV_Ball")
