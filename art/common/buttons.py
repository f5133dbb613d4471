"""The buttons, tiles and marks that the activities share."""

from art.kit import AQUA, FONT_FILE, GOLD, LIME, VIOLET, WHITE, Box, CopiedFile, Picture, candy, circle, ellipse, gloss
from art.kit import group, linear, path, rect, sparkle, tones
from art.kit.controls import NEXT, PEARL, PLAY, TICK, button_picture, tile

CLICK = "sound/ui/button_common2.mp3"
STEP_BUTTON_RADIUS = 46
TILE = Box.centred(104, 104)
DOT = Box.centred(14, 14)  # Any larger, and the makeup tray's row would reach the heads of its arrow.


def selection_frame():
    """A golden frame with a tick, which lies over the chosen tile."""
    frame = rect(*TILE.grown(-5), 20)
    tick = circle(0, 0, 13).fill(candy(LIME), WHITE, 2.5) + TICK.scaled(0.42).fill(WHITE, WHITE, 1.5)
    return group(
        frame.stroke(tones(GOLD).shade, 8),
        frame.stroke(linear("#fff2a8", GOLD, "#ffb020"), 5.5),
        tick.at(-36, -36),
        sparkle(42, -40, 10),
    )


def video_badge():
    """A little television with a play sign: watch to unlock."""
    aerial = path("M-9 -25 L0 -14 L9 -25")
    return group(
        aerial.stroke(WHITE, 6.5),
        rect(-25, -18, 50, 40, 12).fill(WHITE),
        aerial.stroke(tones(VIOLET).shade, 2.6),
        rect(-22, -15, 44, 34, 10).fill(candy(VIOLET), tones(VIOLET).ink, 1.2),
        rect(-18, -13, 36, 13, 7).fill(gloss(0.55)),
        PLAY.at(-1, 2, 0.56).fill(linear(tones(GOLD).light, GOLD), tones(GOLD).light, 3),
    ).shadowed((0, 1.5), 1.2)


def page_dot(paint, rim):
    """Either dot may be laid over the other, so they are equally big and opaque."""
    return circle(0, 0, 6.3).fill(paint, rim, 1.4) + ellipse(-2, -2.4, 2, 1.3, -25).fill(WHITE, opacity=0.85)


def assets():
    yield Picture("content/public/iconBg.png", tile(96, 94), TILE)
    yield Picture("content/public/icon_h.png", selection_frame(), TILE)
    yield Picture("content/public/public_btn_free.png", video_badge(), Box.centred(60, 60))
    yield Picture("content/public/point_1.png", page_dot(PEARL, tones(AQUA).shade), DOT)
    yield Picture("content/public/point_2.png", page_dot("#f0146c", "#b00c50"), DOT)
    for folder in ("content", "ui/studio_ui"):
        yield button_picture(f"{folder}/public/public_btn_down.png", TICK, LIME, STEP_BUTTON_RADIUS)
    yield button_picture("studio/ui/studio_ui/public/public_btn_next.png", NEXT, LIME, STEP_BUTTON_RADIUS)
    yield Picture("moregames/moregame_mask.png", rect(0, 0, 160, 160, 34).fill(WHITE), (0, 0, 160, 160))
    yield CopiedFile("font/Lobster 1.4.otf", FONT_FILE)
