"""Blush, contouring and face paint."""

from art.cast.head.cosmetics import blush
from art.cast.head.eyes import LASH
from art.cast.items.catalogue import item_pictures
from art.cast.items.trinkets import bead, blossom, butterfly, leaf
from art.cast.outline import SLIMMEST_FACE
from art.kit import AQUA, GOLD, LIME, PINK, RED, SKY, VIOLET, WHITE, Box, arc, circle, combined, ellipse, glow, group
from art.kit import heart, path, polar, sparkle, star, taper
from art.makeup import canvases
from art.makeup.looks.glitter import glitter

BLUSHES = ("#ff4c88", "#ff6440", "#f02858", "#c850e8")
BRONZE, PEARL, GOLD_DUST = "#a8401c", "#e4ccff", "#ffc428"
CHEEK = Box.centred(84, 48, (92, 26))


def _blushes():
    pink, peach, rose, lilac = BLUSHES
    hearts = combined(heart(x, y, size) for x, y, size in ((92, 28, 12), (116, 12, 7), (70, 16, 6))).fill("#ffd8e8")
    return [
        blush(pink, 0.7),
        blush(peach, 0.7) + glow(0, 2, 60, 18, peach, 0.4),
        blush(rose, 0.65) + hearts.mirrored(),
        blush(lilac, 0.7) + glitter(CHEEK, 36).mirrored(),
    ]


def _highlights(colour, strength):
    side = glow(98, 4, 54, 22, colour, strength, -20) + glow(104, -102, 28, 9, colour, strength, 20)
    middle = (
        glow(0, y, width, height, colour, strength)
        for y, width, height in ((-158, 62, 30), (-14, 10, 42), (119, 24, 13))
    )
    return group(side.mirrored(), middle)


def _contours():
    hollows = glow(114, 38, 76, 34, BRONZE, 0.5, -48) + glow(19, -14, 9, 40, BRONZE, 0.4)
    pearls = group(bead(4.5, "#c8a0f8").at(*point) for point in path("M58 10 Q98 20 126 -10").points(5))
    dust = glitter(CHEEK, 60, GOLD_DUST, 1.4).at(-4, -6).mirrored()
    return [
        hollows.mirrored() + _highlights("#ffd8a0", 0.55),
        _highlights(PEARL, 0.65) + pearls.mirrored() + sparkle(-22, -160, 11),
        _highlights(GOLD_DUST, 0.4) + dust,
    ]


def rainbow():
    """A little rainbow between two clouds."""
    bands = (
        arc(0, 16, 36 - 6 * index, 36 - 6 * index, 180, 360).stroke(colour, 6.4)
        for index, colour in enumerate((RED, GOLD, LIME, SKY))
    )
    puff = circle(27, 16, 10) + circle(17, 20, 7) + circle(38, 20, 7)
    return group(bands, (puff.stroke(SKY, 2.5) + puff.fill(WHITE)).mirrored())


def paw():
    """A kitten's paw print."""
    toes = combined(ellipse(*polar(22, angle, (0, 8)), 8, 6, angle) for angle in (-150, -110, -70, -30))
    return (toes + heart(0, -10, 15).rotated(180)).fill(PINK, WHITE)


def _face_paints():
    trail = combined(circle(*point, 2.4) for point in path("M-56 -162 C-70 -150 -90 -170 -104 -150").points(5))
    posy = group(
        leaf(34, 160), leaf(32, -30), blossom(21, PINK), blossom(12, WHITE).at(27, -13), blossom(11, VIOLET).at(-12, 25)
    )
    whiskers = taper("M58 22 Q96 6 132 8 M60 34 Q98 28 132 36 M58 46 Q90 48 116 62", 5, 0.35).fill(LASH, WHITE, 1)
    stripes = taper("M0 -196 L0 -140 M22 -192 Q24 -170 16 -150 M-22 -192 Q-24 -170 -16 -150", 11).fill(PINK, WHITE)
    stars = (star(0, -166, 17, rounding=2) + star(32, -160, 9) + star(-32, -160, 9)).fill(GOLD, WHITE)
    return [
        group(
            butterfly(66, VIOLET).at(96, 30, rotate=16),
            butterfly(56, AQUA, PINK).at(-96, 32, rotate=-18),
            butterfly(58, PINK).at(-16, -164, rotate=10),
            trail.fill(WHITE, VIOLET, 1),
        ),
        rainbow().at(88, 22, 0.92, -10).mirrored() + stars,
        group(posy.at(94, 26).mirrored(), blossom(11, WHITE).at(30, -162).mirrored(), blossom(17, AQUA).at(0, -166)),
        group(
            whiskers.mirrored(),
            heart(0, 17, 19).scaled((1.1, 0.8), (0, 17)).fill(PINK, WHITE),
            ellipse(-7, 11, 5, 3).fill(WHITE),
            stripes,
        ),
    ]


def assets():
    sets = (
        ("blush", canvases.BLUSH, _blushes()),
        ("contour", canvases.CONTOUR, _contours()),
        ("face_paint", canvases.FACE_PAINT, _face_paints()),
    )
    for category, canvas, drawings in sets:
        yield from item_pictures(category, (drawing.clipped(SLIMMEST_FACE) for drawing in drawings), canvas.box)
