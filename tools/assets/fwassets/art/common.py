"""Buttons, arrows and overlays that several screens share."""
import math

from .. import draw as d
from ..registry import picture, note_pattern

BUTTON = 84     # settings buttons sit 90 apart when the menu is folded out


def icon_gear(ctx, cx, cy, r, colour=d.WHITE):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.74
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.poly(ctx, pts)
    d.paint(ctx, colour, d.INK, 3)
    d.circle(ctx, cx, cy, r * 0.32)
    d.paint(ctx, d.BERRY_DARK, d.INK, 3)


def icon_home(ctx, cx, cy, r, colour=d.WHITE):
    d.poly(ctx, [(cx - r, cy - r * 0.05), (cx, cy - r * 0.95), (cx + r, cy - r * 0.05),
                 (cx + r * 0.72, cy - r * 0.05), (cx + r * 0.72, cy + r * 0.8),
                 (cx - r * 0.72, cy + r * 0.8), (cx - r * 0.72, cy - r * 0.05)])
    d.paint(ctx, colour, d.INK, 3)
    d.rrect(ctx, cx - r * 0.22, cy + r * 0.25, r * 0.44, r * 0.55, 3)
    d.paint(ctx, d.WOOD, d.INK, 2.5)


def icon_map(ctx, cx, cy, r, colour=d.WHITE):
    xs = [cx - r, cx - r / 3, cx + r / 3, cx + r]
    for i in range(3):
        dy = -r * 0.12 if i % 2 else r * 0.12
        d.poly(ctx, [(xs[i], cy - r * 0.7 + dy), (xs[i + 1], cy - r * 0.7 - dy),
                     (xs[i + 1], cy + r * 0.7 - dy), (xs[i], cy + r * 0.7 + dy)])
        d.paint(ctx, colour if i != 1 else d.ICE, d.INK, 2.5)
    d.line(ctx, [(cx - r * 0.8, cy + r * 0.3), (cx - r * 0.3, cy), (cx + r * 0.2, cy + r * 0.25),
                 (cx + r * 0.6, cy - r * 0.2)], d.BERRY, 3)
    # pin
    d.circle(ctx, cx + r * 0.55, cy - r * 0.45, r * 0.22)
    d.paint(ctx, d.BERRY, d.INK, 2.5)


def icon_more(ctx, cx, cy, r, colour=d.WHITE):
    s = r * 0.78
    for i, c in enumerate([d.GOLD, d.WHITE, d.WHITE, d.HOLLY_LIGHT]):
        x = cx - s + (i % 2) * (s + r * 0.1)
        y = cy - s + (i // 2) * (s + r * 0.1)
        d.rrect(ctx, x - r * 0.05, y - r * 0.05, s * 0.95, s * 0.95, 5)
        d.paint(ctx, c, d.INK, 2.5)


def icon_camera(ctx, cx, cy, r, colour=d.WHITE):
    d.rrect(ctx, cx - r * 0.3, cy - r * 0.72, r * 0.6, r * 0.3, 4)
    d.paint(ctx, colour, d.INK, 3)
    d.rrect(ctx, cx - r, cy - r * 0.5, 2 * r, r * 1.3, 8)
    d.paint(ctx, colour, d.INK, 3)
    d.circle(ctx, cx, cy + r * 0.15, r * 0.48)
    d.paint(ctx, d.NIGHT, d.INK, 3)
    d.circle(ctx, cx, cy + r * 0.15, r * 0.25)
    d.paint(ctx, d.SKY, None, 0)
    d.shine(ctx, cx - r * 0.12, cy + r * 0.02, r * 0.1, r * 0.07, 0.8)


def icon_video(ctx, cx, cy, r, colour=d.WHITE):
    d.rrect(ctx, cx - r, cy - r * 0.55, r * 1.35, r * 1.1, 8)
    d.paint(ctx, colour, d.INK, 3)
    d.poly(ctx, [(cx + r * 0.42, cy - r * 0.15), (cx + r, cy - r * 0.5), (cx + r, cy + r * 0.5),
                 (cx + r * 0.42, cy + r * 0.15)])
    d.paint(ctx, colour, d.INK, 3)
    d.poly(ctx, [(cx - r * 0.55, cy - r * 0.3), (cx - r * 0.55, cy + r * 0.3), (cx - r * 0.02, cy)])
    d.paint(ctx, d.BERRY, d.INK, 2)


def icon_play(ctx, cx, cy, r, colour=d.WHITE):
    d.poly(ctx, [(cx - r * 0.55, cy - r), (cx - r * 0.55, cy + r), (cx + r, cy)])
    d.paint(ctx, colour, d.INK, 4)


def icon_close(ctx, cx, cy, r, colour=d.WHITE):
    for a in (45, 135):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        pts = [(cx - r * ca, cy - r * sa), (cx + r * ca, cy + r * sa)]
        d.line(ctx, pts, d.INK, r * 0.5 + 5)
        d.line(ctx, pts, colour, r * 0.5)


def icon_replay(ctx, cx, cy, r, colour=d.WHITE):
    ctx.new_path()
    ctx.arc(cx, cy, r * 0.75, math.radians(-60), math.radians(220))
    ctx.set_line_cap(1)
    ctx.set_source_rgb(*d.INK)
    ctx.set_line_width(r * 0.38 + 5)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*colour)
    ctx.set_line_width(r * 0.38)
    ctx.stroke()
    a = math.radians(-60)
    tx, ty = cx + r * 0.75 * math.cos(a), cy + r * 0.75 * math.sin(a)
    d.poly(ctx, [(tx - r * 0.45, ty - r * 0.1), (tx + r * 0.35, ty - r * 0.35), (tx + r * 0.2, ty + r * 0.45)])
    d.paint(ctx, colour, d.INK, 3)


ICONS = {"gear": icon_gear, "home": icon_home, "map": icon_map, "more": icon_more,
         "camera": icon_camera, "video": icon_video, "play": icon_play, "close": icon_close,
         "replay": icon_replay}


def icon_button(ctx, w, h, icon, fill=d.BERRY, ring=d.GOLD):
    d.round_button(ctx, w, h, fill, ring)
    ICONS[icon](ctx, w / 2, h / 2, min(w, h) * 0.25)


def draw_lock_overlay(ctx, w, h):
    # A light veil over the whole thumbnail plus a video badge in its corner:
    # the overlay is centred on the thumbnail, so it must be thumbnail-sized.
    d.rrect(ctx, 6, 6, w - 12, h - 12, 16)
    ctx.set_source_rgba(*d.NIGHT_DEEP, 0.28)
    ctx.fill()
    bx, by, br = w - 30, h - 30, 23
    d.circle(ctx, bx, by, br)
    d.paint(ctx, d.BERRY, d.INK, 3)
    icon_video(ctx, bx - 1, by, br * 0.55)


def draw_small_video(ctx, w, h):
    # A snow-white tag with a gold edge and a green play sign: it invites,
    # where a red badge on every dark picture made the map look alarming.
    d.rrect(ctx, 3, 3, w - 6, h - 6, 12)
    d.paint(ctx, d.SNOW, d.INK, 3)
    d.rrect(ctx, 7, 7, w - 14, h - 14, 9)
    d.paint(ctx, None, d.GOLD, 3)
    r = min(w, h) * 0.24
    d.poly(ctx, [(w / 2 - r * 0.7, h / 2 - r), (w / 2 - r * 0.7, h / 2 + r), (w / 2 + r, h / 2)])
    d.paint(ctx, d.HOLLY, d.INK, 2.5)
    d.star(ctx, w - 10, 10, 7, d.GOLD, 1.5, shiny=False)


def draw_arrow_button(ctx, w, h, direction, fill=d.HOLLY):
    d.rrect(ctx, 4, 4, w - 8, h - 8, min(w, h) * 0.35)
    d.paint(ctx, fill, d.INK, 4)
    d.rrect(ctx, 9, 9, w - 18, h - 18, min(w, h) * 0.3)
    d.paint(ctx, None, d.GOLD, 2.5)
    d.chevron(ctx, w / 2, h / 2, min(w, h) * 0.5, direction)


def draw_round_arrow(ctx, w, h, direction, fill=d.BERRY):
    d.round_button(ctx, w, h, fill, d.GOLD)
    d.chevron(ctx, w / 2 + (3 if direction == "right" else -3), h / 2, min(w, h) * 0.42, direction)


def draw_title_arrow(ctx, w, h, direction):
    # The story's title arrows stand just below the settings and camera
    # buttons: a smaller disc low in the same box leaves a gap under them,
    # and the box (the part a tap hits) stays as it was.
    size = 54
    ctx.save()
    ctx.translate((w - size) / 2, h - size - 2)
    draw_round_arrow(ctx, size, size, direction)
    ctx.restore()


def draw_hint_arrow(ctx, w, h):
    # Points straight down; the game turns it by 30 degrees, shrinks it to
    # 0.6 and bobs its centre 45 to 100 pixels up and right of the thing it
    # points at.  The arrow is short and slim and sits at the foot of a tall
    # picture, 72 to 112 below its centre: on the screen 43 to 67 pixels down
    # and left of the centre, so its tip reaches the thing it points at, and
    # it never touches a round button around its centre (the camera, where
    # the arrow of the sweet in the house's corner bobs), at either end of
    # its bob.
    cx, cy = w / 2, h / 2
    tip = cy + 112
    base, tail, half, shaft = tip - 23, tip - 40, w * 0.3, w * 0.13
    pts = [(cx - shaft, tail), (cx + shaft, tail), (cx + shaft, base), (cx + half, base),
           (cx, tip), (cx - half, base), (cx - shaft, base)]
    d.poly(ctx, pts)
    d.paint(ctx, d.GOLD, d.INK, 4.5)
    d.poly(ctx, [(cx - shaft * 0.6, tail + 5), (cx - shaft * 0.1, tail + 5), (cx - shaft * 0.1, base + 6),
                 (cx - half * 0.55, base + 3)])
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()


def draw_dot(ctx, w, h):
    d.circle(ctx, w / 2, h / 2, w / 2 - 0.5)
    ctx.set_source_rgb(*d.BERRY)
    ctx.fill()


def draw_dim(ctx, w, h):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source_rgba(*d.NIGHT_DEEP, 0.62)
    ctx.fill()


def register():
    picture("Setting_1.png", BUTTON, BUTTON, icon_button, "gear", d.BERRY)
    picture("Setting_2.png", BUTTON, BUTTON, icon_button, "home", d.HOLLY)
    picture("Setting_3.png", BUTTON, BUTTON, icon_button, "map", d.SKY)
    picture("Setting_4.png", BUTTON, BUTTON, icon_button, "more", d.PURPLE)
    note_pattern("Setting_%d.png", range(1, 5))
    picture("Setting_Camera.png", BUTTON, BUTTON, icon_button, "camera", d.NIGHT_LIGHT)
    picture("video.png", 104, 104, icon_button, "video", d.BERRY, group="Setting")
    picture("GiftView_replay.png", 130, 130, icon_button, "replay", d.HOLLY)
    picture("btn_close.png", 64, 64, icon_button, "close", d.BERRY, group="Setting")
    picture("toolVideo.png", d.THUMB, d.THUMB, draw_lock_overlay, group="Picker")
    picture("LS_Video.png", 56, 44, draw_small_video, group="LS")
    picture("Next.png", 84, 60, draw_arrow_button, "down", group="Picker")
    picture("Prev.png", 84, 60, draw_arrow_button, "up", group="Picker")
    picture("CrystalBView_NxtPrev.png", 86, 56, draw_arrow_button, "up", d.BERRY, group="Picker")
    picture("StoryView_NxtPrev.png", 80, 70, draw_arrow_button, "left", d.BERRY, group="StoryView")
    picture("StoryView_NxtPrevBtn.png", 76, 76, draw_title_arrow, "left", group="StoryView")
    picture("commonHint_arrow.png", 90, 240, draw_hint_arrow, group="Setting")
    picture("dot.png", 10, 10, draw_dot, group="misc")
    picture("transparent.png", 1024, 768, draw_dim, group="misc")
