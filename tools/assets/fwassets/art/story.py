"""Story book: a big page for the story text, title buttons for the title
bar (plain and highlighted)."""
from .. import draw as d
from ..registry import picture
from . import scenery
from .loading import holly


def background(ctx, w, h):
    scenery.village(ctx, w, h, "story", houses=True, ground=0.8)
    # the page: one wide sheet so the lines can run across it
    d.rrect(ctx, 64, 130, w - 128, h - 250, 30)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    d.rrect(ctx, 56, 118, w - 112, h - 250, 30)
    d.paint(ctx, d.CREAM, d.INK, 5)
    d.rrect(ctx, 74, 136, w - 148, h - 286, 22)
    d.paint(ctx, None, d.GOLD, 3)
    for x, y in ((96, 158), (w - 96, 158), (96, h - 152), (w - 96, h - 152)):
        holly(ctx, x, y, 0.7)
    # the title bar
    d.rrect(ctx, 20, 20, w - 40, 88, 30)
    d.paint(ctx, d.NIGHT, d.INK, 4)


def title_button(ctx, w, h, selected):
    fill = d.BERRY if selected else d.HOLLY
    d.rrect(ctx, 4, 6, w - 8, h - 10, h / 2 - 6)
    d.paint(ctx, fill, d.INK, 5)
    d.rrect(ctx, 12, 14, w - 24, h - 26, h / 2 - 14)
    d.paint(ctx, None, d.GOLD if selected else d.HOLLY_LIGHT, 4 if selected else 2.5)
    if selected:
        # on the rim at the top corners: a long title runs nearly to the ends
        for x in (40, w - 40):
            d.star(ctx, x, 14, 10, d.GOLD, 2)


def register():
    picture("StoryView_Bg.png", 1024, 768, background, group="StoryView")
    picture("Story_TitleBtn1.png", 500, 100, title_button, False, group="StoryView")
    picture("Story_TitleBtn2.png", 500, 100, title_button, True, group="StoryView")
