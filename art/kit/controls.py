"""The look of buttons, tiles and panels, all drawn around the origin."""

import math

from art.kit import PINK, SHADOW, WHITE, Box, Picture, Shape, alpha, arc, candy, circle, gloss, group, lighter, linear
from art.kit import mix, path, pattern, radial, rect, ribbon, shine, tones

PEARL = linear(WHITE, "#f4d0e4")
BUTTON_RADIUS = 39
BUTTON_MARGIN = 1.16  # The picture of a round button is this much larger than the button, for its shadow.

# Symbols for round buttons, about 40 across.
NEXT = path("M-17 -6 H1 V-16 L19 0 L1 16 V6 H-17Z")
BACK = NEXT.flipped()
DOWN = NEXT.rotated(90)
TICK = path("M-18 1 L-12 -5 L-5 2 L12 -15 L18 -9 L-5 14Z")
CROSS = path("M0 -6 L-9 -15 L-15 -9 L-6 0 L-15 9 L-9 15 L0 6").symmetric()
HOME = path("M0 -18 L-19 0 H-13 V15 H-5 V4 H0").symmetric()
MUSIC = path(
    "M-7 -12 L14 -17 V8 C14 16 1 17 1 11 C1 6 7 4 11 5 V-8 L-4 -4.5 V12 C-4 20 -17 21 -17 15 C-17 10 -11 8 -7 9Z"
)
PLAY = path("M-9 -15 L16 0 L-9 15Z")
AGAIN = ribbon(arc(0, 1, 13, 13, 20, 300), 5, 5) + path("M17 -4 L2 -3 L12 -18Z").reversed()
CAMERA = path("M0 -15 H-6 L-9 -10 H-19 V14 H0").symmetric().minus(circle(0, 2, 9), circle(0, 2, 3.5))
MAIL = path("M-17 -13 H17 L0 1Z M-19 -7 L0 8 L19 -7 V14 H-19Z")


def embossed(symbol, colour):
    """A white symbol that stands out from a surface of the given colour."""
    ink = tones(colour).ink
    return symbol.at(0, 2).fill(ink, ink, 5).faded(0.65) + symbol.fill(WHITE, WHITE, 2.5)


def round_button(symbol, colour=PINK, radius=BUTTON_RADIUS):
    """A glossy button with a pearl rim. The symbol is a shape or a drawing about 40 across, or None."""
    ink = tones(colour).ink
    return group(
        circle(0, 3, 42).fill(radial((0.8, SHADOW, 0.45), (1, SHADOW, 0))),
        circle(0, 0, 39).fill(PEARL, mix(ink, WHITE, 0.3), 1),
        circle(0, 0, 33).fill(candy(colour), ink, 1.4),
        path("M-27 -6 C-26 -38 26 -38 27 -6 C14 -13 -14 -13 -27 -6Z").fill(gloss(0.78)),
        shine("M-16 24 C-6 30 6 30 16 24", 3, 0.6),
        embossed(symbol, colour) if isinstance(symbol, Shape) else symbol,
    ).scaled(radius / BUTTON_RADIUS)


def button_picture(asset_path, symbol, colour=PINK, radius=BUTTON_RADIUS):
    """The asset of a round button, which lies in the very middle of it."""
    side = 2 * math.ceil(radius * BUTTON_MARGIN)
    return Picture(asset_path, round_button(symbol, colour, radius), Box.centred(side, side))


def pill(width, height, colour=PINK):
    """A long glossy button or name plate."""
    ink, rim = tones(colour).ink, height * 0.08
    outer = Box.centred(width, height)
    inner = outer.grown(-rim)
    cap = rect(inner.x + height * 0.2, inner.y + rim * 0.6, inner.width - height * 0.4, height * 0.36, height)
    return group(
        rect(*outer, height).fill(PEARL, mix(ink, WHITE, 0.3), 1).shadowed((0, 3), 2),
        rect(*inner, height).fill(linear(*tones(colour)[2::-1]), ink, 1.4),
        cap.fill(gloss(0.7)),
    )


def tile(width=100, height=100, colour=PINK):
    """The pearly card on which an item is offered."""
    box, radius = Box.centred(width, height), min(width, height) * 0.22
    edge = lighter(colour, 0.4)
    return group(
        rect(*box, radius).fill(linear(WHITE, lighter(colour, 0.78)), edge, 2).shadowed((0, 2), 1.2),
        rect(*box.grown(-3.5), radius - 3).stroke(WHITE, 2),
    )


def panel(width, height, colour=PINK, radius=34):
    """A dotted board in a candy frame, for dialogs and for trays of items."""
    box = Box.centred(width, height)
    light, base, shade, ink = tones(colour)
    board = rect(*box.grown(-13), radius - 11)
    dots = pattern((circle(8, 8, 3) + circle(24, 24, 3)).fill(alpha(base, 0.1)), 32, 32)
    return group(
        (rect(*box.grown(grow), radius + grow).at(0, 4).fill(SHADOW, opacity=0.07) for grow in (0, 1.5, 3, 4.5)),
        rect(*box, radius).fill(linear(light, base, mix(base, shade)), mix(shade, ink), 1.5),
        rect(*box.grown(-6.5), radius - 6).stroke(WHITE, 3.5, opacity=0.9, dash=(0.1, 11)),
        board.fill(linear(WHITE, lighter(colour, 0.82)), shade, 1.2),
        board.fill(dots),
    )
