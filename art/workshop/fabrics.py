"""The fabrics. Each is one repeating tile, so even a long strip costs little to bake.

Motifs stay small, because the finished swimsuit is cut from the middle of the cloth as it is, at the figure's scale.
"""

from itertools import product
from typing import NamedTuple

from art.cast.wardrobe import prints
from art.kit import CORAL, GOLD, LIME, PINK, SKY, VIOLET, WHITE, Drawing, arc, circle, combined, ellipse, group, heart
from art.kit import lighter, line, path, pattern, rect, scallops, star, tones

TILE = 88


class Cloth(NamedTuple):
    """A ground colour and the print on one tile of it."""

    colour: str
    printed: Drawing

    def paint(self, scale=1):
        """What to fill a shape with."""
        ground = rect(-1, -1, TILE + 2, TILE + 2).fill(self.colour)
        stamp = self.printed.shared()
        wrapped = (stamp.at(x, y) for y, x in product((-TILE, 0, TILE), repeat=2))
        return pattern(group(ground, wrapped), TILE, TILE, scale=scale)


def _tossed(first, second, filler):
    """Two motifs by turns, each leaning its own way, with a small one in the gaps."""
    return group(
        (filler.at(x, y) for x, y in ((24, 16), (66, 12), (44, 62), (2, 58), (0, 28), (46, 28), (22, 74), (66, 76))),
        first.at(0, 2, 1.08, -18),
        second.at(45, -2, 0.95, 24),
        second.at(22, 43, 0.95, -30),
        first.at(67, 46, 1.08, 32),
    )


def _speck(colour=WHITE):
    return circle(0, 0, 2.4).fill(colour)


def _daisies():
    daisy = prints.floret(WHITE, 15, 8)
    return _tossed(daisy, prints.floret("#ffe4f0", 13, 6), ellipse(0, 0, 4.5, 2.2, -40).fill("#c8f080"))


def _fish(colour):
    body = ellipse(0, 0, 13, 9)
    return group(
        path("M8 0 L20 -8 Q17 0 20 8Z M-3 -8 Q4 -15 8 -6Z").fill(tones(colour).shade),
        body.fill(colour),
        path("M-1 -10 Q3 0 -1 10 M7 -10 Q10 0 7 10").stroke(WHITE, 3).clipped(body),
        circle(-7, -2, 2.6).fill(WHITE) + circle(-7.4, -2, 1.5).fill("#403078"),
    )


def _pineapple():
    fruit = ellipse(0, 4, 9, 12)
    rind = combined(line((-12, y), (12, y + 18)) for y in range(-22, 18, 7)).mirrored()
    crown = path("M0 -21 L3 -13 L9 -17 L5 -7 H0").symmetric()
    return crown.fill("#2c9c48") + fruit.fill("#ffe058") + rind.stroke("#e88c1c", 1.1).clipped(fruit)


def _rainbow():
    bands = zip((PINK, GOLD, LIME, VIOLET), (16, 12.6, 9.2, 5.8))
    puff = (circle(-15, 7, 4.6) + circle(-10, 5.4, 5.4) + circle(-6, 8, 3.8)).mirrored()
    return group((arc(0, 6, reach, reach, 180, 360).stroke(colour, 3.6) for colour, reach in bands), puff.fill(WHITE))


def _scales():
    places = [(x + row % 2 * 11, row * 11) for row in range(8) for x in range(0, TILE, 22)]
    sheens = ("#8cf4e0", "#c8b4ff", "#5ce0e0", "#ffc4e8", "#40d0c8")
    return group(
        (ellipse(x, y + 4, 7, 5).fill(sheens[index * 3 % 5], opacity=0.8) for index, (x, y) in enumerate(places)),
        combined(arc(x, y, 11, 11, 0, 180) for x, y in places).stroke("#e8fff8", 1.8),
    )


def _seashells():
    rim = scallops(arc(0, 2, 13, 13, 170, 370), 5, -2.4)
    fan = rim.then(path("M3 10 L5 13 H-5 L-3 10")).closed()
    ribs = combined(line((0, 10), point) for point in arc(0, 2, 12, 12, 210, 330).points(4))
    shell = fan.fill("#fffaf0") + ribs.stroke("#f8a860", 1.2)
    return _tossed(shell, star(0, 0, 12, 0.45, rounding=3).fill("#58ccdc"), _speck("#fff6d8"))


def _hibiscus():
    flower = prints.floret("#ff70a8", 16, 5, "#fff2a8") + prints.floret("#e02c78", 7, 5, "#fff2a8")
    return _tossed(flower, prints.frond("#e8ffd0", 36), _speck("#fff2a8"))


def _stars():
    big, small = (star(0, 0, 14, rounding=2).fill(colour) for colour in ("#ffe058", WHITE))
    return _tossed(big, small, star(0, 0, 4.5, 0.35, 4).fill("#ffc0e4"))


def _melons():
    return _tossed(prints.melon().scaled(1.9), prints.citrus("#ffe058").scaled(1.5), _speck())


def _hearts():
    return _tossed(heart(0, 0, 13).fill(WHITE) + heart(0, 0, 8).fill(PINK), heart(0, 0, 12).fill("#ffd4dc"), _speck())


# In the order of their numbers. The grounds are middle tones, on which both black dots and white stitches show.
CLOTHS = (
    Cloth("#ff74ac", _daisies()),
    Cloth("#30c0e8", _tossed(_fish("#ff9430"), _fish("#ffd840").flipped(), circle(0, 0, 3).stroke(WHITE, 1.3))),
    Cloth("#ffe066", _seashells()),
    Cloth("#a870e8", _stars()),
    Cloth("#28bcc0", _scales()),
    Cloth("#8cdc70", _melons()),
    Cloth("#ff5868", _hearts()),
    Cloth(lighter(SKY, 0.25), _tossed(_rainbow(), star(0, 0, 9, rounding=1.5).fill("#fff2a8"), _speck())),
    Cloth("#30b890", _hibiscus()),
    Cloth(lighter(CORAL, 0.12), _tossed(_pineapple(), prints.floret(WHITE, 11, 5), _speck("#fff2a8"))),
)
