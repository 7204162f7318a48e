"""Thumbnails for the item pickers: every thumbnail is the item itself,
drawn small inside the same rounded frame, so a slot always shows what
choosing it will put on the scene."""
from .. import draw as d


def thumb(ctx, w, h, item_fn, native_w, native_h, *args, fill=d.ICE, margin=14):
    d.thumb_frame(ctx, w, h, fill)
    ctx.save()
    d.rrect(ctx, 9, 9, w - 18, h - 18, 14)
    ctx.clip()
    d.inset(ctx, w, h, native_w, native_h, margin)
    item_fn(ctx, native_w, native_h, *args)
    ctx.restore()


def blank(ctx, w, h, *_):
    """Where a column runs out of items: no tile, only a faint snowflake like the
    ones along the panel itself, so that the column reads as ended rather than as
    tiles whose pictures are missing. The panels behind differ in colour, so the
    flake is a see-through white."""
    ctx.push_group()
    d.snowflake(ctx, w / 2, h / 2, 12, d.WHITE, 2, outline=False)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(0.3)


def category_button(ctx, w, h, item_fn, native_w, native_h, *args, fill=d.BERRY):
    d.rrect(ctx, 4, 4, w - 8, h - 8, 24)
    d.paint(ctx, fill, d.INK, 4)
    d.rrect(ctx, 10, 10, w - 20, h - 20, 18)
    d.paint(ctx, d.mix(fill, d.WHITE, 0.75), d.GOLD, 3)
    ctx.save()
    d.inset(ctx, w, h, native_w, native_h, 18)
    item_fn(ctx, native_w, native_h, *args)
    ctx.restore()


def side_panel(ctx, w, h, colour=d.NIGHT):
    d.rrect(ctx, 6, 6, w - 12, h - 12, 30)
    d.paint(ctx, colour, d.INK, 5)
    d.rrect(ctx, 14, 14, w - 28, h - 28, 24)
    d.paint(ctx, d.mix(colour, d.WHITE, 0.15), d.GOLD, 3)
    for i in range(6):
        d.snowflake(ctx, w / 2, 60 + i * (h - 120) / 5, 10, d.mix(colour, d.WHITE, 0.35), 2, outline=False)
