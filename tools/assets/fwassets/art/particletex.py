"""Textures of the particle effects.  They are white so that the particle
colours of each effect tint them."""
import math

import cairo

from .. import draw as d
from ..registry import picture

TEXTURES = ["particle_snowflake.png", "particle_star.png", "particle_glow.png"]


def snowflake(ctx, w, h):
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(0.45, 1, 1, 1, 0.9)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    d.circle(ctx, w / 2, h / 2, w / 2)
    ctx.set_source(g)
    ctx.fill()


def star(ctx, w, h):
    d.star_path(ctx, w / 2, h / 2, w / 2 - 1, 5, 0.45)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


def glow(ctx, w, h):
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(0.25, 1, 1, 1, 0.8)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    d.circle(ctx, w / 2, h / 2, w / 2)
    ctx.set_source(g)
    ctx.fill()
    for a in (0, 90):
        ctx.save()
        ctx.translate(w / 2, h / 2)
        ctx.rotate(math.radians(a))
        d.ellipse(ctx, 0, 0, w / 2, 1.5)
        ctx.set_source_rgba(1, 1, 1, 0.9)
        ctx.fill()
        ctx.restore()


def register():
    picture("particle_snowflake.png", 32, 32, snowflake, group="particle")
    picture("particle_star.png", 32, 32, star, group="particle")
    picture("particle_glow.png", 32, 32, glow, group="particle")
