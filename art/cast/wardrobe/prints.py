"""Prints for fabrics. Each function gives a print: a function from a box to a drawing that fills it."""

import math

from art.kit import GOLD, LIME, PARTY_COLOURS, RED, WHITE, arc, circle, combined, ellipse, group, heart, line, path
from art.kit import polar, rect, seeded, smooth, spread, star, taper, tones

_SAG = 0.0016  # Lines around a body curve downwards in the middle.


def _steps(start, end, step):
    return range(math.floor(start / step) - 1, math.ceil(end / step) + 1)


def _lattice(box, step, row_step):
    """Staggered places that stay put whatever the box, so that a print runs on across seams."""
    for row in _steps(box.y, box.bottom, row_step):
        for column in _steps(box.x, box.right, step):
            x = (column + row % 2 / 2) * step
            yield x, row * row_step - _SAG * x * x, seeded((row, column))


def scattered(*motifs, step=24, turn=40):
    """Small drawings tossed over the cloth."""
    stamps = [motif.shared() for motif in motifs]

    def fill(box):
        return group(
            chance.choice(stamps).at(
                x + chance.uniform(-2, 2),
                y + chance.uniform(-2, 2),
                chance.uniform(0.75, 1.05),
                chance.uniform(-turn, turn),
            )
            for x, y, chance in _lattice(box, step, step * 0.85)
        )

    return fill


def dots(colour=WHITE, radius=2.6, step=14):
    return lambda box: combined(circle(x, y, radius) for x, y, _ in _lattice(box, step, step * 0.8)).fill(colour)


def stripes(*colours, width=5, step=11):
    """Bands around the body, in the colours by turns."""

    def band(box, row):
        across = spread(5, box.x - 2, box.right + 2)
        return smooth((x, row * step - _SAG * x * x) for x in across).stroke(colours[row % len(colours)], width)

    return lambda box: group(band(box, row) for row in _steps(box.y, box.bottom + step, step))


def pinstripes(colour=WHITE, width=3, step=9, opacity=None):
    def fill(box):
        lines = (line((column * step, box.y), (column * step, box.bottom)) for column in _steps(box.x, box.right, step))
        return combined(lines).stroke(colour, width, opacity)

    return fill


def gingham(colour=WHITE, step=11):
    return lambda box: stripes(colour, width=step / 2, step=step)(box).faded(0.5) + pinstripes(
        colour, step / 2, step, 0.5
    )(box)


def twill(colour):
    """The fine diagonal weave of denim."""

    def fill(box):
        starts = (row * 2.6 for row in _steps(box.y, box.bottom + box.width, 2.6))
        return combined(line((box.x, y), (box.right, y - box.width)) for y in starts).stroke(colour, 0.6, 0.3)

    return fill


def scales(colour, radius=6):
    """A mermaid's."""

    def fill(box):
        places = list(_lattice(box, 2 * radius, radius * 1.15))
        glints = group(
            circle(x, y + 2, radius * 0.5).fill(WHITE, opacity=chance.uniform(0, 0.4)) for x, y, chance in places
        )
        return glints + combined(arc(x, y, radius, radius, 0, 180) for x, y, _ in places).stroke(colour, 1)

    return fill


def sequins(*colours, step=5):
    def fill(box):
        places = [(x, y, chance.choice(colours)) for x, y, chance in _lattice(box, step, step * 0.85)]
        return group(
            combined(circle(x, y, step * 0.36) for x, y, own in places if own == colour).fill(colour, opacity=0.75)
            for colour in colours
        )

    return fill


def floret(colour=WHITE, radius=7, petals=6, centre=GOLD):
    """A flat, printed flower."""
    leaves = combined(
        ellipse(*polar(radius * 0.55, angle), radius * 0.47, radius * 1.75 / petals, angle)
        for angle in spread(petals + 1, -90, 270)[1:]
    )
    return leaves.fill(colour) + circle(0, 0, radius * 0.26).fill(centre)


def frond(colour, length=24):
    """A palm leaf."""
    spine = path("M0 12 Q-2 0 3 -12")
    blades = (
        smooth([start, polar(reach / 2, side * 58 - 90, start), polar(reach, side * 46 - 86, start)])
        for start, reach in zip(spine.points(6, 0.1, 0.95), (10, 12, 12, 10, 8, 5))
        for side in (-1, 1)
    )
    return (taper(combined(blades), 2.8) + taper(spine, 1.6)).fill(colour).scaled(length / 24)


def cherries():
    stalks = path("M-3.4 2 Q-2 -4 1 -7 Q3 -3 3.6 3").stroke(tones(LIME).shade, 0.9)
    fruit = (circle(-3.4, 3, 3.2) + circle(3.6, 4, 3.2)).fill(RED) + (circle(-4.4, 2, 0.9) + circle(2.6, 3, 0.9)).fill(
        WHITE
    )
    return stalks + fruit + ellipse(4, -7, 3.2, 1.4, -15).fill(tones(LIME).shade)


def citrus(colour=GOLD):
    """A slice of lemon or orange."""
    pith = combined(line((0, 0), polar(6.4, angle)) for angle in range(0, 360, 45)) + circle(0, 0, 6.6)
    return circle(0, 0, 8.4).fill(colour) + pith.stroke(WHITE, 1)


def melon():
    """A wedge of watermelon."""
    pips = combined(ellipse(x, y, 0.6, 1.1) for x, y in ((-3.4, 1), (0, 2.6), (3.4, 1)))
    rind = arc(0, -2, 9.4, 9.4, 0, 180).closed().fill(tones(LIME).shade)
    return rind + arc(0, -2, 7.4, 7.4, 0, 180).closed().fill("#ff5470", WHITE, 0.8) + pips.fill("#501830")


def daisies(colour=WHITE, step=24):
    return scattered(floret(colour), floret(colour, 5), step=step)


def hearts(colour=WHITE, step=16):
    return scattered(heart(0, 0, 4).fill(colour), step=step, turn=25)


def stars(*colours, step=18):
    return scattered(*(star(0, 0, 5.4, rounding=0.8).fill(colour) for colour in colours), step=step)


def tropical(flower, leaf, step=29):
    spray = frond(leaf, 22).at(6, -6, rotate=50) + floret(flower, 9.5, 5, tones(GOLD).light)
    return scattered(spray, frond(leaf, 28), spray.flipped(), step=step, turn=180)


def sprinkles(step=10):
    return scattered(*(rect(-3, -1, 6, 2, 1).fill(colour) for colour in PARTY_COLOURS), step=step, turn=90)
