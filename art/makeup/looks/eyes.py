"""Liners, shadows and brows: the items that are picked from a grid and then painted on."""

from art.cast.head.cosmetics import LID, LOWER_LID, eye_shadow, liner
from art.cast.head.eyes import LASH, brow, eye, lash_line, opening
from art.cast.items.catalogue import item_icons, item_pictures
from art.cast.items.trinkets import bead
from art.cast.models import LILY
from art.kit import AQUA, CORAL, GOLD, LIME, PARTY_COLOURS, PINK, RED, SKY, VIOLET, WHITE, Box, across, circle, combined
from art.kit import darker, group, heart, mix, path, radial, rect, ribbon, spread, star, taper
from art.makeup import canvases
from art.makeup.looks.glitter import glitter

# Every model's own brows lie within a painted one.
BROW_LINE = path("M37 -118 C60 -130 103 -135 133 -105")
BRIGHTS = ("#2c6cf0", "#f0348c", "#10b8a8", "#9040e0", "#ffb818", "#ff6c30")
LASH_LINE = taper(LID.at(0, -1), 5.5, 0.65).fill(LASH)  # Keeps the eye drawn under a light colour.
EYE_CLOSE_UP = Box(22, -122, 136, 136)
BROW_CLOSE_UP = Box(14, -150, 142, 142)


def _pencil_line(colour):
    lines = liner(13, (143, -62)) + taper(LOWER_LID.at(0, 3), 5, 0.7)
    return lines.fill(colour) + LASH_LINE


def _wings():
    wing = liner(10, (152, -76))
    dots = combined(circle(*LOWER_LID.point(at, 9), 3) for at in spread(5, 0.45, 0.98))
    return [
        wing.fill(LASH),
        (wing + taper("M100 -14 C118 -20 134 -28 150 -46", 6)).fill(LASH),
        liner(17, (152, -84)).fill(GOLD) + liner(8, (150, -68)).fill(LASH),
        liner(10).fill("#c01868") + heart(140, -80, 11).fill(PINK, WHITE),
        liner(10).fill("#2440b0") + (star(140, -82, 12) + star(138, -30, 7)).fill(GOLD, WHITE, 1),
        wing.fill("#6428b0") + dots.fill(WHITE, "#6428b0", 1),
        liner(12, (152, -76)).fill(across(*PARTY_COLOURS)),
        wing.fill("#0c8c90") + taper("M48 -70 C72 -104 124 -98 152 -76", 5, 0.6).fill("#20d8d0"),
    ]


def _brows(width, *colours):
    return [brow(BROW_LINE, width, colour) for colour in colours]


def _jewelled_brow(colour):
    gems = (
        bead(size, colour).at(*BROW_LINE.point(at, -13)) for at, size in zip(spread(5, 0.25, 0.92), (3, 4, 5.5, 4, 3))
    )
    return group(brow(BROW_LINE, 13.5, darker(colour, 0.3)), gems)


def _beside_the_eye(drawing):
    return drawing.without(opening(LILY.features), lash_line(LILY.features))


def _shadow(*colours):
    below = taper(LOWER_LID.at(0, 4), 9, 0.7).fill(colours[-1], opacity=0.7).blurred(2)
    return _beside_the_eye(eye_shadow(*colours) + below)


def _shimmer(*colours):
    return _shadow(*colours) + glitter((30, -108, 124, 84), 72).clipped(ribbon(LID.at(2, -17), 4, 22, 26, 16))


def _grids():
    """Each grid's canvas, its items for the right eye, and the close-up that their icons show."""
    # The first brow is on every face from the start, so it only deepens her own.
    natural = [
        brow(BROW_LINE, 6, "#5c3020").faded(0.55),
        *_brows(13.5, "#40200f", "#d89838", "#b8401c", "#140c14", "#8c7c80"),
    ]
    plain = ("#f060b0", "#9450e0", "#2ca0f0", "#20c0a0", "#ffb828", "#ff6c48", "#7cd83c", "#58486c")
    blends = (
        (GOLD, PINK),
        (AQUA, VIOLET),
        (GOLD, LIME, AQUA, VIOLET, PINK),
        (WHITE, SKY),
        (GOLD, CORAL, RED),
        (PINK, VIOLET, "#3030a0"),
        (LIME, AQUA),
    )
    return {
        "liner_pencil": (canvases.LINER, [_pencil_line(colour) for colour in (*BRIGHTS, LASH)], EYE_CLOSE_UP),
        "liner_wing": (canvases.LINER, [wing + LASH_LINE for wing in _wings()], EYE_CLOSE_UP),
        "brow": (canvases.BROWS, natural, BROW_CLOSE_UP),
        "brow_bold": (
            canvases.BROWS,
            _brows(18, "#6c3414", "#140c14", "#e0a040", "#c04820", "#701c40", "#3c3470"),
            BROW_CLOSE_UP,
        ),
        "brow_bright": (canvases.BROWS, _brows(14, *BRIGHTS[1:], BRIGHTS[0]), BROW_CLOSE_UP),
        "brow_jewel": (canvases.BROWS, list(map(_jewelled_brow, (VIOLET, PINK, AQUA, GOLD, LIME, RED))), BROW_CLOSE_UP),
        "shadow": (canvases.SHADOW, list(map(_shadow, plain)), EYE_CLOSE_UP),
        "shadow_glitter": (canvases.SHIMMER, [_shimmer(*colours) for colours in blends], EYE_CLOSE_UP),
    }


def _close_up(drawing, box):
    skin = rect(*box).fill(radial(LILY.skin.base, LILY.skin.base, mix(LILY.skin.base, LILY.skin.shade), radius=0.7))
    return group(skin, eye(LILY, 1), drawing).clipped(rect(*box, 28))


def assets():
    for category, (canvas, items, box) in _grids().items():
        yield from item_pictures(category, (item.mirrored() for item in items), canvas.box)
        yield from item_icons(category, (_close_up(item, box) for item in items))
