"""Turns a registered picture into a PNG file."""
import os

import cairo

from .registry import load_all


def render(pic, path):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, pic.w, pic.h)
    ctx = cairo.Context(surf)
    pic.fn(ctx, pic.w, pic.h, *pic.args)
    surf.flush()
    tmp = path + ".tmp"
    surf.write_to_png(tmp)
    os.replace(tmp, path)


def render_name(job):
    name, out_dir = job
    pic = load_all()[name]
    render(pic, os.path.join(out_dir, name))
    return name
