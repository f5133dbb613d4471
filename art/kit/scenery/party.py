"""Floats, balls and decorations."""

import itertools
import math

from art.kit import GOLD, LIME, PARTY_COLOURS, PINK, RED, SKY, WHITE, Box, arc, between, circle, combined, darker
from art.kit import ellipse, glow, group, heart, lighter, linear, metal, path, polygon, radial, rect, ribbon, seeded
from art.kit import shaded, shine, sparkle, sphere, spread, star, tones

RING_HOLE = path("M-36 -8 C-30 12 30 12 36 -8 C26 -24 -26 -24 -36 -8Z")
RING = ellipse(0, 0, 84, 47).minus(RING_HOLE)
_RING_STRIPES = path(
    "M-22 0 C-40 10 -52 26 -48 50 L-8 50 C-14 30 -12 14 -6 0Z M24 -2 C44 6 58 22 56 44 L90 10 C74 -8 54 -14 30 -10Z"
    " M10 -16 C16 -30 26 -42 40 -48 L0 -52 C-4 -40 -4 -28 -4 -16Z"
    " M-30 -8 C-50 -14 -74 -12 -90 2 L-70 -38 C-54 -36 -38 -28 -24 -16Z"
)


def swim_ring(colour=GOLD, stripe=PINK):
    """A ring 168 wide, lying flat; `stripe` may be None."""
    body = shaded(RING, colour, 7, stripe and _RING_STRIPES.fill(stripe), highlight=0.4)
    return body + shine("M-66 -2 C-60 14 -40 22 -16 24 M-50 -28 C-36 -37 -16 -39 4 -38", 6) + glow(-3, 24, 6, 4)


def flamingo_float(colour="#ff86b4"):
    """A flamingo ring about 220 wide that looks to the left."""
    neck = path(
        "M-78 10 C-104 -20 -62 -62 -58 -92 C-57 -104 -66 -106 -74 -100 C-90 -92 -104 -108 -96 -126"
        " C-86 -150 -36 -148 -31 -102 C-28 -66 -62 -34 -42 -4 C-44 16 -66 22 -78 10Z"
    )
    beak = path("M-95 -124 C-114 -120 -122 -102 -116 -84 C-108 -94 -98 -98 -84 -99 C-84 -110 -88 -118 -95 -124Z")
    tail = path("M56 -20 C70 -34 84 -44 92 -62 C102 -50 100 -40 97 -34 L108 -38 C110 -16 96 4 78 12Z")
    wing = path("M-18 22 C-12 2 24 0 66 -6 C66 6 60 12 52 15 L58 17 C54 26 46 30 36 30 C20 44 -14 42 -18 22Z")
    return group(
        shaded(tail, colour),
        swim_ring(colour, None),
        shaded(wing, lighter(colour, 0.35)),
        shaded(neck, colour, 5),
        shaded(beak, WHITE, inside=circle(-120, -90, 17).fill("#4c2c58")),
        circle(-74, -122, 4.5).fill("#4c2c58") + circle(-75.5, -123.5, 1.6).fill(WHITE),
        glow(-68, -112, 8, 6, RED, 0.5),
        shine("M-84 -134 C-70 -144 -50 -140 -42 -124 M-56 -68 C-64 -48 -78 -30 -78 -10", 4.5),
    )


def beach_ball(radius=38, colours=(PINK, GOLD, SKY, LIME)):
    """A ball with coloured panels."""
    panels = (
        "M-10 -20 C-24 -4 -26 14 -20 40 L12 44 C10 16 4 -4 -10 -20Z",
        "M-10 -20 C10 -16 28 -2 40 22 L44 -16 C20 -26 4 -26 -10 -20Z",
        "M-10 -20 C-10 -28 -8 -34 -6 -42 L22 -40 C4 -32 -4 -27 -10 -20Z",
        "M-10 -20 C-24 -18 -34 -8 -42 8 L-36 -32 C-20 -27 -14 -24 -10 -20Z",
    )
    ball = circle(0, 0, 38)
    roundness = radial((0, WHITE, 0.5), (0.45, WHITE, 0), (1, "#4030a0", 0.4), centre=(0.36, 0.3), radius=0.75)
    return group(
        ball.fill(WHITE),
        group(path(panel).fill(colour) for panel, colour in zip(panels, colours)).clipped(ball),
        ellipse(-10, -20, 6, 5).fill(WHITE),
        ball.fill(roundness, "#6c6cb4", min(1, 60 / radius)),
        shine(arc(0, 0, 32, 32, 175, 225), 3.5),
    ).scaled(radius / 38)


def balloon(colour=PINK):
    """A balloon about 76 wide and 96 high, with its knot at the origin."""
    ink = tones(colour).shade
    body = path("M0 -98 C-24 -98 -38 -80 -38 -58 C-38 -32 -16 -10 0 -6").symmetric()
    return group(
        polygon([(0, -10), (7, 2), (-7, 2)], 2).fill(colour, ink, 1),
        body.fill(sphere(colour), ink, 1),
        shine("M-28 -58 C-29 -74 -21 -86 -8 -89", 7),
        shine("M28 -46 C24 -34 17 -24 8 -17", 3.5, 0.35),
    )


def balloon_bunch(colours=PARTY_COLOURS[:5]):
    """Up to five balloons, about 300 high, tied together at the origin."""
    knots = [(-26, -200), (30, -206), (-44, -138), (46, -142), (0, -150)][: len(colours)]
    strings = combined(f"M0 0 Q{x * 0.1} {y * 0.5} {x} {y}" for x, y in knots).stroke(WHITE, 1.4)
    return group(strings, (balloon(colour).at(x, y, 0.95, x * 0.35) for (x, y), colour in zip(knots, colours)))


def _slack(start, end, sag):
    x, y = between(start, end)
    return path(f"M{start[0]} {start[1]} Q{x} {y + 2 * sag} {end[0]} {end[1]}")


def _hung(cord, spacing, colours):
    """Yields a fraction of the cord and a colour for each thing that hangs on it."""
    count = max(1, math.floor(cord.length / spacing))
    return zip(spread(count, 0.5 / count, 1 - 0.5 / count), itertools.cycle(colours))


def bunting(start, end, sag=40, size=44, colours=PARTY_COLOURS):
    """Pennants on a cord from a point on the left to one on the right."""
    cord = _slack(start, end, sag)
    cloth = polygon([(-20, 0), (20, 0), (0, 48)], 3)
    motifs = itertools.cycle([heart(0, 17, 7), star(0, 17, 8.5, rounding=1), circle(0, 16, 5)])
    flags = (
        group(
            cloth.fill(linear(lighter(colour, 0.25), colour, darker(colour, 0.1)), tones(colour).shade, 1),
            next(motifs).fill(WHITE, opacity=0.85),
        ).at(*cord.point(along), size / 44, cord.angle(along))
        for along, colour in _hung(cord, size, colours)
    )
    return group(flags, cord.stroke("#c8a8d0", 3.4), cord.stroke(WHITE, 2.2))


def lantern(colour=PINK):
    """A lit paper lantern 48 wide, hanging from the origin."""
    light, base, shade, _ = tones(colour)
    ribs = combined(ellipse(0, 28, width, 21) for width in (7, 16))
    return group(
        glow(0, 28, 62, colour=light, opacity=0.6),
        rect(-8, 3, 16, 50, 2).fill(metal(), tones(GOLD).ink, 0.8),
        ellipse(0, 28, 24, 21).fill(radial("#fffbe0", light, base), shade, 1),
        ribs.stroke(shade, 0.8, opacity=0.5),
    )


def lantern_string(start, end, sag=40, size=1, colours=PARTY_COLOURS):
    """Lanterns on a cord from a point on the left to one on the right."""
    cord = _slack(start, end, sag)
    lamps = (lantern(colour).at(*cord.point(along), size) for along, colour in _hung(cord, 84 * size, colours))
    return group(lamps, cord.stroke("#fff0d8", 2))


def confetti(box, count=40, seed=0, colours=PARTY_COLOURS):
    """Scraps of coloured paper strewn over a box."""
    box, chance = Box(*box), seeded(f"confetti {seed}")
    scraps = [rect(-6, -3, 12, 6, 1), circle(0, 0, 4), star(0, 0, 8, rounding=1), heart(0, 0, 6)]
    scraps.append(ribbon("M-14 0 C-8 -12 -4 10 2 0 S10 -6 14 2", 3, 3.5))
    return group(
        chance.choice(scraps)
        .at(*box.point(chance.random(), chance.random()), chance.uniform(0.7, 1.3), chance.uniform(0, 360))
        .fill(chance.choice(colours))
        for _ in range(count)
    )


def twinkles(box, count=12, seed=0, size=12):
    """Sparkles strewn over a box."""
    box, chance = Box(*box), seeded(f"twinkles {seed}")
    return group(
        sparkle(*box.point(chance.random(), chance.random()), size * chance.uniform(0.4, 1)) for _ in range(count)
    )


def round_balloon(radius, colour):
    """One of the balloons of which garlands are made, around the origin."""
    ball = circle(0, 0, radius).fill(sphere(colour), tones(colour).shade, 1)
    return ball + shine(arc(0, 0, radius * 0.72, radius * 0.72, 195, 255), radius * 0.2)
