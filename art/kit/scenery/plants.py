"""Palms, bushes and flowers."""

import math
from functools import cache

from art.kit import CORAL, GOLD, PINK, WHITE, Tones, as_shape, circle, combined, cylinder, darker, group, heading
from art.kit import lighter, linear, mix, path, polar, radial, rect, ribbon, seeded, shine, sphere, spread, taper, tones

DEEP_GREEN = Tones("#48c070", "#1c9058", "#127050", "#0e5c44")
MID_GREEN = Tones("#8ce068", "#38b45c", "#1c9058", "#14704c")
FRESH_GREEN = Tones("#d0f484", "#74d058", "#38ac54", "#24844c")
GREENS = (DEEP_GREEN, MID_GREEN, FRESH_GREEN)
BARK = Tones("#f0c488", "#cc9458", "#94603a", "#74462c")
FLOWER_COLOURS = (PINK, CORAL, GOLD, "#ff8cc8")

_PETAL = path(
    "M0 0 C-14 -12 -33 -26 -28 -43 C-25 -53 -14 -52 -9 -56 C-2 -61 6 -55 12 -55 C27 -54 32 -40 26 -30 S8 -10 0 0Z"
)


@cache
def leaf(green=MID_GREEN):
    """A pointed leaf 60 long, growing upwards."""
    half = path("M0 0 C-20 -12 -16 -42 0 -60")
    veins = path("M0 -12 L-8 -21 M0 -24 L-8 -33 M0 -36 L-5 -43").mirrored()
    return group(
        half.symmetric().fill(linear(green.light, green.base, green.shade), green.ink, 0.9),
        half.flipped().closed().fill(green.shade, opacity=0.35),
        (veins + path("M0 -2 V-52")).stroke(lighter(green.light), 0.9, opacity=0.6),
    ).shared()


@cache
def hibiscus(colour=PINK):
    """A hibiscus flower about 116 across."""
    light, base, shade, ink = tones(colour)
    throat = mix(ink, "#c81860")
    paint = radial((0, throat), (0.22, shade), (0.5, base), (1, light), centre=(0, 0), radius=60, absolute=True)
    petal = group(
        _PETAL.fill(paint, shade, 1.3),
        taper("M-1 -6 C-3 -18 -8 -28 -13 -40 M0 -6 C0 -20 -1 -34 0 -46 M1 -6 C3 -18 8 -28 12 -41", 2).fill(
            shade, opacity=0.5
        ),
        shine("M-22 -40 C-17 -49 -6 -53 4 -52", 3, 0.6),
    )
    pollen = combined(circle(x, y, 2.8) for x, y in [(-24, -24), (-18, -27), (-26, -17), (-30, -25), (-24, -31)])
    pistil = ribbon("M0 0 C-4 -10 -12 -18 -24 -24", 5, 2.5).fill("#fff0b0") + pollen.fill("#ffd63c", "#d98a14", 0.7)
    return group((petal.rotated(angle) for angle in range(0, 360, 72)), pistil).shared()


@cache
def frangipani(colour=WHITE):
    """A small five-petalled flower with a yellow heart, about 60 across."""
    paint = radial((0, "#ffb020"), (0.3, "#ffe060"), (0.62, colour), centre=(0, 0), radius=30, absolute=True)
    petal = path("M0 0 C-12 -8 -16 -26 -3 -31 C12 -32 16 -14 0 0Z").fill(paint, darker(colour, 0.22), 0.9)
    return group(petal.rotated(angle) for angle in range(0, 360, 72)).shared()


def frond(spine, length=52, green=MID_GREEN, pairs=22):
    """A palm leaf along a shape or path data, with drooping leaflets of up to the given length."""
    spine = as_shape(spine)
    chance = seeded(spine)
    blade = path("M0 0 Q.45 -.13 1 .06 Q.5 .06 0 0Z")
    leaflets = []
    for along in spread(pairs, 0.08, 1):
        reach = length * (0.45 + 0.55 * math.sin(math.pi * along**0.8))
        for side in (-1, 1):
            tip = polar(reach * chance.uniform(0.9, 1.1), spine.angle(along) + side * (60 - 46 * along**2))
            angle = heading((0, 0), (tip[0], tip[1] + reach * 0.3))
            size = math.hypot(tip[0], tip[1] + reach * 0.3)
            leaflets.append(blade.at(*spine.point(along), (size, math.copysign(length * 1.5, tip[0])), angle))
    paints = (linear(green.base, green.shade), linear(green.light, green.base))
    rows = (combined(leaflets[row::4] + leaflets[3 - row :: 4]).fill(paints[row], green.ink, 0.7) for row in (0, 1))
    return group(rows, taper(spine, length / 11, 0.25).fill(lighter(green.light, 0.25)))


_CROWN = (
    ("M0 0 C-24 30 -52 84 -46 150", DEEP_GREEN),
    ("M0 0 C30 26 60 76 58 140", DEEP_GREEN),
    ("M0 0 C-6 -50 -30 -96 -78 -116", DEEP_GREEN),
    ("M0 0 C40 -56 100 -74 152 -48", DEEP_GREEN),
    ("M0 0 C-50 -50 -116 -56 -164 -14", MID_GREEN),
    ("M0 0 C8 -54 34 -98 80 -116", MID_GREEN),
    ("M0 0 C56 -18 124 10 148 78", FRESH_GREEN),
    ("M0 0 C-56 -12 -116 20 -136 90", FRESH_GREEN),
)


def palm_trunk(height=420, lean=60):
    """A ringed trunk whose top is at (lean, -height)."""
    spine = path(f"M0 0 Q{lean * 0.1} {-height * 0.55} {lean} {-height}")
    ring = path("M-14 0 C-8 7 8 7 14 0 L16.5 -30 Q0 -24 -16.5 -30Z").fill(cylinder(BARK), BARK.ink, 1).shared()
    return group(
        ring.at(*spine.point(along), (1.3 - 0.5 * along, 1), spine.angle(along) + 90)
        for along in spread(round(height / 22), 0.96, 0)
    )


@cache
def palm_crown():
    """The leaves and coconuts of a palm, about 380 across, around the top of its trunk."""
    nuts = (circle(x, y, 13).fill(sphere("#a8703c"), BARK.ink, 1) for x, y in [(-13, 14), (14, 16), (0, 27)])
    return group((frond(spine, 50, green) for spine, green in _CROWN), nuts).shared()


def palm(height=420, lean=60):
    """A coconut palm whose crown is at (lean, -height)."""
    return palm_trunk(height, lean) + palm_crown().at(lean, -height, (1 if lean >= 0 else -1, 1), lean / 10)


@cache
def monstera(green=MID_GREEN):
    """A big split leaf 150 long, growing upwards."""
    half = path(
        "M0 -14 C-14 8 -44 6 -58 -12 Q-42 -24 -20 -28 Q-44 -36 -64 -24 Q-72 -40 -70 -54 Q-46 -52 -20 -52"
        " Q-44 -66 -69 -66 Q-69 -82 -63 -94 Q-40 -82 -17 -76 Q-32 -98 -57 -105 Q-52 -118 -43 -126"
        " Q-30 -110 -12 -102 Q-18 -122 -34 -133 C-24 -142 -10 -143 0 -152"
    )
    veins = taper(
        "M0 -20 Q-24 -16 -46 -10 M0 -36 Q-30 -44 -60 -42 M0 -58 Q-30 -66 -54 -80 M0 -82 Q-24 -94 -42 -114", 2.2
    )
    return group(
        half.symmetric().fill(linear(green.light, green.base, green.shade), green.ink, 1.2),
        half.flipped().closed().fill(green.shade, opacity=0.3),
        (veins.mirrored() + taper("M0 6 V-142", 4, 0.2)).fill(lighter(green.light), opacity=0.7),
    ).shared()


def bush(seed=0, size=1):
    """A fan of leaves about 130 wide and 80 high at size 1; each seed gives another."""
    chance = seeded(f"bush {seed}")
    leaves = []
    for green, count, scale in zip(GREENS, (8, 6, 4), (1.25, 0.98, 0.66)):
        for angle in sorted(spread(count, -76, 76), key=abs):
            reach = scale * chance.uniform(0.8, 1.12)
            leaves.append(leaf(green).at(angle * 0.14, 0, reach, angle + chance.uniform(-11, 11)))
    return group(leaves).scaled(size)


def hedge(left, right, base, height=70, seed=0):
    """A flowering border of mixed plants that stands on y = base and never repeats."""
    chance, unit = seeded(f"hedge {seed}"), height / 80
    back, front, flowers = [], [], []
    x = left
    while x < right + height / 2:
        size = unit * chance.uniform(0.75, 1.25)
        kind = chance.random()
        if kind < 0.3:
            back += [
                monstera(chance.choice(GREENS[:2])).at(x, base - 14 * unit, size * 0.56, tilt) for tilt in (-28, 20)
            ]
        elif kind < 0.55:
            spines = (f"M0 0 Q{tilt * 0.3} -70 {tilt + x % 9} {abs(tilt) * 0.5 - 116}" for tilt in (-56, 4, 52))
            back += [frond(spine, 26, DEEP_GREEN, 11).at(x, base, size) for spine in spines]
        front.append(bush(chance.random(), size * 0.85).at(x, base + chance.uniform(-3, 2) * unit))
        if chance.random() < 0.75:
            bloom = hibiscus(chance.choice(FLOWER_COLOURS)) if chance.random() < 0.7 else frangipani().scaled(1.4)
            flowers.append(
                bloom.at(x, base - height * chance.uniform(0.2, 0.62), size * 0.25, chance.uniform(-60, 120))
            )
        x += height * chance.uniform(0.45, 0.8)
    depth = rect(left, base - height * 0.36, right - left, height * 0.36).fill(DEEP_GREEN.ink)
    shadow = rect(left, base - 1, right - left, height * 0.2).fill(linear("#80583c66", "#80583c00"))
    return group(shadow, back, depth, front, flowers)


def corner_plants(colour=PINK):
    """Leaves and flowers that reach about 220 up and to the right from a picture's lower left corner."""
    return group(
        frond("M-10 10 C-6 -70 14 -150 70 -206", 58, DEEP_GREEN),
        frond("M-10 20 C60 -40 140 -56 216 -24", 54, MID_GREEN),
        monstera(FRESH_GREEN).at(14, -8, 1.05, 40),
        hibiscus(colour).at(44, -62, 0.78, 20),
        hibiscus(CORAL).at(112, -22, 0.52, 80),
        frangipani().at(28, -128, 0.75, 15),
    )
