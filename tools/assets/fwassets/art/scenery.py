"""Outdoor scenery shared by the backgrounds: night sky, snowy hills, a
village, fir trees.  Every function fills the whole frame it is given."""
from .. import draw as d


def village(ctx, w, h, seed, houses=True, ground=0.72):
    d.night_sky(ctx, w, h, seed)
    r = d.rng("village", seed)
    d.hills(ctx, w, h, h * (ground - 0.12), d.ICE, 40, seed + "far", outline=False)
    for i in range(int(w / 90)):
        x = r.uniform(0, w)
        d.tree(ctx, x, h * (ground - 0.06) + r.uniform(-10, 10), 60, 110, d.HOLLY_DARK, 2.5)
    d.hills(ctx, w, h, h * ground, d.SNOW, 26, seed + "near")
    if houses:
        x = r.uniform(10, 60)
        while x < w - 120:
            hw = r.uniform(90, 130)
            base = h * ground + r.uniform(4, 24)
            d.house(ctx, x, base, hw, hw * 1.05, r.choice([d.BERRY, d.HOLLY, d.WOOD_LIGHT, d.SKY]))
            x += hw + r.uniform(60, 180)
    for i in range(int(w / 160)):
        x = r.uniform(0, w)
        d.tree(ctx, x, h * 0.95 + r.uniform(-10, 20), 110, 190, d.HOLLY, 3)
    d.snow_dots(ctx, w, h, seed, int(w * h / 6000))


def forest(ctx, w, h, seed, ground=0.7, sky=True):
    if sky:
        d.night_sky(ctx, w, h, seed)
    d.hills(ctx, w, h, h * (ground - 0.1), d.ICE, 45, seed + "far", outline=False)
    r = d.rng("forest", seed)
    for i in range(int(w / 70)):
        d.tree(ctx, r.uniform(0, w), h * (ground - 0.02) + r.uniform(-15, 15), 70, 130,
               d.HOLLY_DARK, 2.5)
    d.hills(ctx, w, h, h * ground, d.SNOW, 24, seed + "near")
    d.snow_dots(ctx, w, h, seed, int(w * h / 7000))
