"""The six swimsuits as they lie on the cutting table: a stencil, and the outline that the scissors follow."""

import math
from typing import NamedTuple

from art.cast.items.trinkets import bow
from art.cast.wardrobe import trims
from art.common.props import scissors
from art.kit import GOLD, PINK, RED, SHADOW, WHITE, Picture, combined, group, inner_shade, path, polar, shaded
from art.kit import taper
from art.workshop import FOLDER
from art.workshop.cloth import CLOTH_BOX, CLOTH_EDGE, pinked
from art.workshop.suits import NAVY, hem_stripe, sport_band, wave_badge, zipper

AXIS = 249

# Where the game puts the dots of each style, in hundredths of the cloth from its lower left corner.
_DOTS = (
    ((54, 74), (25, 69), (54, 65), (81, 70), (53, 35), (21, 34), (51, 11), (81, 34)),
    ((52, 81), (26, 65), (54, 59), (77, 67), (53, 30), (17, 23), (51, 11), (80, 26)),
    ((52, 69), (26, 64), (45, 50), (24, 34), (51, 11), (78, 33), (59, 51), (78, 64)),
    ((49, 75), (25, 67), (52, 51), (74, 69), (51, 34), (23, 26), (52, 12), (79, 26)),
    ((52, 63), (29, 69), (52, 60), (75, 70), (53, 43), (23, 32), (52, 14), (79, 31)),
    ((53, 70), (28, 61), (35, 47), (23, 25), (52, 11), (79, 24), (68, 48), (78, 66)),
)
_SAMPLES = 600


class Pattern(NamedTuple):
    """The right halves of a suit's pieces, and a function that draws its trims, given a way to place shapes."""

    halves: tuple
    trimmed: object


def _both(half):
    """A curve from left to right, from its right half."""
    half = path(half)
    return half.flipped().reversed().then(half)


def _folds(spines):
    return taper(spines, 6, 0.7).fill(SHADOW, opacity=0.28)


def _frills(place):
    midriff = path("M0 228 C24 280 80 300 132 290 L128 322 Q64 336 0 336").symmetric()
    return group(
        shaded(place(midriff), PINK, 4),
        trims.lace(place(_both("M0 334 Q64 334 128 320")), size=16),
        trims.frill(place(_both("M0 169 C40 169 62 130 66 62")), WHITE, 24, 17),
        trims.frill(place(_both("M0 423 Q70 423 132 404")), WHITE, 34, 24),
        trims.binding(place(_both("M0 428 Q70 428 133 409")), PINK, 11),
    )


def _surfer(place):
    bands = "M-44 86 C-36 138 36 138 44 86 M-132 448 Q0 476 132 448"
    hems = _both("M0 261 Q60 262 116 252") + path("M190 168 L149 207 M171 598 Q100 621 22 617").mirrored()
    return group(
        place(path("M118 452 L158 604").mirrored()).stroke(WHITE, 10, cap="butt"),
        zipper(place(path("M0 140 V220")), 6),
        trims.binding(place(path(bands) + hems), NAVY, 12),
        wave_badge().at(*place(path("M66 176")).point(0), 1.7),
        bow(WHITE, 1).at(*place(path("M0 464")).point(0), 1.1),
    )


def _racer(place):
    panel = path("M125 234 C84 262 34 280 34 322 C34 370 100 395 130 433 C100 350 100 300 125 234Z")
    bindings = _both("M0 207 C40 207 61 150 63 72") + path("M148 585 Q80 610 14 600").mirrored()
    return group(
        (shaded(place(side), NAVY) for side in (panel, panel.flipped())), trims.binding(place(bindings), NAVY, 10)
    )


def _skirted(place):
    pleats = combined(f"M{x * 0.62} 436 L{x} {572 - abs(x) * 0.1}" for x in range(-135, 136, 45))
    return group(
        _folds(place(pleats)),
        place(_both("M0 552 Q90 552 158 526")).stroke(WHITE, 8, cap="butt"),
        trims.binding(place(_both("M0 436 Q56 436 104 422")), WHITE, 12),
        trims.lace(place(_both("M0 319 Q60 290 124 268")), size=16),
    )


def _sailor(place):
    bib = place(path("M0 150 Q20 150 34 138 L0 241").symmetric())
    stripes = place(combined(f"M-40 {y} H40" for y in range(164, 230, 18))).stroke(NAVY.base, 7)
    lapel = path("M0 241 L52 84 L100 94 C100 160 56 214 0 241Z")
    studs = [place(path(f"M{x} {y}")).point(0) for x in (-52, 52) for y in (412, 448, 484)]
    return group(
        shaded(bib, WHITE, 3, stripes),
        (shaded(place(side), WHITE, 3) for side in (lapel, lapel.flipped())),
        place(path("M87 98 C86 150 56 196 14 224").mirrored()).stroke(NAVY.base, 4),
        bow(RED, 0.8).at(*place(path("M0 252")).point(0), 1.7),
        trims.binding(place(_both("M0 378 Q56 378 104 367")), WHITE, 13),
        trims.buttons(studs, GOLD, 8),
    )


_SWIM_DRESS = path(
    "M0 195 C30 195 48 180 50 138 L102 136 C102 180 110 206 124 222 C128 260 100 300 82 342"
    "C104 390 124 440 137 492 C112 540 60 579 0 579"
)


def _swim_dress(place):
    flares = combined(f"M{x * 0.55} 372 L{x} {570 - abs(x) * 0.55}" for x in range(-100, 101, 40))
    neck = _both("M0 201 C28 201 42 186 44 140")
    piped = neck + path("M106 140 C106 180 112 202 122 216 M116 228 C86 262 70 300 66 340").mirrored()
    stripes = group(
        hem_stripe(place(_both("M0 557 C56 557 106 522 128 476")), 14),
        sport_band(place(_both("M0 351 Q56 351 104 339")), 24),
    )
    return group(
        _folds(place(flares)), stripes.clipped(place(_SWIM_DRESS.symmetric())), trims.binding(place(piped), WHITE, 6)
    )


_PATTERNS = (
    Pattern(
        (
            path("M0 169 C40 169 62 130 66 62 L104 68 C104 130 116 160 135 172 V199 L132 290 C80 300 24 280 0 228"),
            path("M0 423 Q70 423 132 404 L144 430 C158 480 166 540 168 590 Q90 622 16 612 L0 579"),
        ),
        _frills,
    ),
    Pattern(
        (
            path("M0 124 C28 124 44 104 46 80 L118 96 L196 170 L150 214 L122 186 V221 L120 258 Q60 268 0 267"),
            path("M0 456 Q70 456 134 442 L151 491 L176 604 Q100 628 18 624 L0 579"),
        ),
        _surfer,
    ),
    Pattern(
        (
            path(
                "M0 202 C36 202 56 150 58 70 L96 74 C96 150 106 200 125 218 V234 C84 262 34 280 34 322"
                "C34 370 100 395 130 433 C142 480 148 540 150 590 Q80 616 14 606 L0 579"
            ),
        ),
        _racer,
    ),
    Pattern(
        (
            path("M0 163 C18 140 38 100 40 58 L72 62 C76 120 92 170 118 186 V208 L124 268 Q60 290 0 319"),
            path("M0 430 Q56 430 104 416 L135 482 L170 546 Q90 573 0 573"),
        ),
        _skirted,
    ),
    Pattern(
        (
            path("M0 241 L52 84 L112 96 L152 146 L114 170 L111 198 L108 290 Q40 298 0 260"),
            path("M0 371 Q56 371 104 360 C112 390 126 416 135 446 L156 580 Q84 604 16 596 L0 560"),
        ),
        _sailor,
    ),
    Pattern((_SWIM_DRESS,), _swim_dress),
)


def _on_cloth(dot):
    return CLOTH_BOX.point(dot[0] / 100, 1 - dot[1] / 100)


def _pulled_through(outline, dots):
    """A way to move points that bends an outline just enough to run through the dots."""
    samples = outline.points(_SAMPLES)
    pins = [(min(samples, key=lambda sample: math.dist(sample, dot)), dot) for dot in dots]

    def move(point):
        weights = [1 / (math.dist(point, start) ** 2 + 1) for start, _ in pins]
        pulls = ([(end[axis] - start[axis]) * weight for (start, end), weight in zip(pins, weights)] for axis in (0, 1))
        return tuple(own + sum(pull) / sum(weights) for own, pull in zip(point, pulls))

    return move


def laid_out(pattern, dots):
    """The outline of a pattern on the cloth, and its trims."""
    even = combined(half.symmetric() for half in pattern.halves)
    move = _pulled_through(even.at(AXIS, 0), map(_on_cloth, dots))

    def place(shape):
        return shape.at(AXIS, 0).warped(move)

    return place(even), pattern.trimmed(place)


def _cutting_line(outline, trimmings):
    """What is to be cut away lies under tracing paper, which hardly shows on the pale mat once the scraps are gone."""
    paper = pinked(CLOTH_EDGE).fill("#f8f2ff", opacity=0.66)
    return group(
        (paper + outline.stroke(SHADOW, 16, 0.3).blurred(5)).without(outline),
        inner_shade(outline, SHADOW + "30", 6),
        trimmings,
        outline.stroke(WHITE, 10),
        outline.stroke("#6c2c74", 4.4, dash=(10, 10)),
    )


def _first_snip(dot):
    """Scissors that point at the dot where the cutting starts."""
    return scissors().at(0, 0, 0.62, 215).outlined(WHITE, 3).shadowed((1, 2), 1.5).at(*polar(56, -55, _on_cloth(dot)))


def assets():
    for number, (pattern, dots) in enumerate(zip(_PATTERNS, _DOTS), 1):
        outline, trimmings = laid_out(pattern, dots)
        yield Picture(f"{FOLDER}/cover/bikini{number}.png", outline.fill(WHITE), CLOTH_BOX)
        guide = _cutting_line(outline, trimmings) + _first_snip(dots[0])
        yield Picture(f"{FOLDER}/shape/shape_{number}.png", guide, CLOTH_BOX)
