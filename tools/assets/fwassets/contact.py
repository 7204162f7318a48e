"""Contact sheets: every picture of a group in a grid with its name, on a
checkerboard so transparent areas show, to look the art over quickly."""
import collections
import os
import sys

import cairo

CELL = 180
LABEL = 26


def sheet(paths, out, cols=6):
    rows = (len(paths) + cols - 1) // cols
    surf = cairo.ImageSurface(cairo.FORMAT_RGB24, cols * CELL, rows * (CELL + LABEL))
    ctx = cairo.Context(surf)
    ctx.set_source_rgb(0.5, 0.5, 0.5)
    ctx.paint()
    for i, p in enumerate(paths):
        x, y = (i % cols) * CELL, (i // cols) * (CELL + LABEL)
        for cy in range(0, CELL, 12):
            for cx in range(0, CELL, 12):
                ctx.rectangle(x + cx, y + cy, 12, 12)
                v = 0.85 if (cx + cy) // 12 % 2 else 0.7
                ctx.set_source_rgb(v, v, v)
                ctx.fill()
        img = cairo.ImageSurface.create_from_png(p)
        s = min((CELL - 8) / img.get_width(), (CELL - 8) / img.get_height(), 1.0)
        ctx.save()
        ctx.translate(x + (CELL - img.get_width() * s) / 2, y + (CELL - img.get_height() * s) / 2)
        ctx.scale(s, s)
        ctx.set_source_surface(img, 0, 0)
        ctx.paint()
        ctx.restore()
        ctx.set_source_rgb(1, 1, 1)
        ctx.rectangle(x, y + CELL, CELL, LABEL)
        ctx.fill()
        ctx.set_source_rgb(0, 0, 0)
        ctx.select_font_face("DejaVu Sans")
        ctx.set_font_size(11)
        name = os.path.basename(p)
        label = "%s %dx%d" % (name[:-4], img.get_width(), img.get_height())
        ctx.move_to(x + 3, y + CELL + 17)
        ctx.show_text(label[:30])
    surf.write_to_png(out)


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "..",
                                                     "assets", "pictures")
    out = argv[2] if len(argv) > 2 else "/tmp/contact"
    only = argv[3] if len(argv) > 3 else None
    os.makedirs(out, exist_ok=True)
    groups = collections.OrderedDict()
    for name in sorted(os.listdir(src)):
        if not name.endswith(".png"):
            continue
        key = name.split("_")[0] if "_" in name else name.rstrip("0123456789.png")
        key = key or "misc"
        if only and only not in name:
            continue
        groups.setdefault(key, []).append(os.path.join(src, name))
    merged = collections.OrderedDict()
    for key, paths in groups.items():
        merged.setdefault(key if len(paths) >= 4 else "misc", []).extend(paths)
    for key, paths in merged.items():
        for part in range(0, len(paths), 48):
            chunk = paths[part:part + 48]
            out_path = os.path.join(out, "%s_%02d.png" % (key, part // 48))
            sheet(chunk, out_path)
            print(out_path, len(chunk))


if __name__ == "__main__":
    main(sys.argv)
