"""A coral reef with the sun shining down into it."""

from art.cast.items.trinkets import bead, seashell, starfish
from art.kit import AQUA, CORAL, GOLD, PINK, SKY, VIOLET, WHITE, across, alpha, circle, combined, ellipse, glow
from art.kit import ground_shadow, group, lerp, line, linear, path, polar, polygon, rect, ribbon, scallops, seeded
from art.kit import shaded, smooth, sparkle, taper, tones
from art.kit.scenery import BACKGROUND, water
from art.kit.scenery.plants import FRESH_GREEN, MID_GREEN
from art.photo.backdrops.bands import land, strip

EYE = "#30204c"
SEABED = land("M-40 716 C90 676 220 730 350 712 C480 694 560 670 680 700")

# Each row starts with where the thing stands, and goes on with its size.
KELP = ((-10, 470, MID_GREEN), (34, 360, FRESH_GREEN), (654, 520, MID_GREEN), (612, 400, FRESH_GREEN))
CORALS = (
    (580, 730, 1.3, PINK),
    (490, 724, 0.75, GOLD),
    (50, 740, 1.1, CORAL),
    (10, 1200, 1.3, VIOLET),
    (620, 1200, 1.2, CORAL),
)
ROCKS = ((630, 760, 150, "#a890e8"), (530, 744, 84, "#88b0f0"), (10, 770, 140, "#a890e8"))


def _eye(x, y, radius):
    return circle(x, y, radius).fill(EYE) + circle(x - radius * 0.3, y - radius * 0.35, radius * 0.4).fill(WHITE)


def _fish(colour, fins, stripe=WHITE):
    """About 110 long, swimming to the left."""
    body = path("M-46 2 C-40 -34 20 -38 42 0 C20 34 -38 34 -46 2Z")
    stripes = taper("M-12 -36 Q-2 0 -12 36 M14 -34 Q24 0 14 34", 12).fill(stripe)
    fin_paint = across(tones(fins).base, tones(fins).light)
    outer_fins = path("M36 0 Q54 -28 68 -24 Q58 0 68 24 Q54 28 36 0Z M-18 -22 Q4 -52 26 -16Z M-4 22 Q12 44 22 16Z")
    return group(
        outer_fins.fill(fin_paint, tones(fins).shade),
        shaded(body, colour, 4, stripes),
        path("M-8 6 Q12 -2 10 16 Q0 18 -8 6Z").fill(fin_paint, tones(fins).shade, 1),
        _eye(-28, -5, 5.5),
        path("M-42 8 Q-36 14 -29 10").stroke(EYE, 1.6),
    )


def _jellyfish(colour):
    light, base, shade, _ = tones(colour)
    tentacles = (taper(f"M{x} 0 q-12 22 0 40 t0 {44 - abs(x)}", 7, 0.15) for x in (-26, -13, 0, 13, 26))
    bell = path("M-42 0 C-46 -62 46 -62 42 0").then(scallops(line((42, 0), (-42, 0)), 6, -7))
    return group(
        glow(0, -10, 90, colour=light, opacity=0.6),
        combined(tentacles).fill(light, opacity=0.9),
        bell.fill(linear(WHITE, light, base), shade),
        _eye(-14, -17, 4).mirrored(),
        glow(-25, -9, 8, 6, shade, 0.7).mirrored(),
        path("M-6 -11 Q0 -4 6 -11").stroke(EYE, 1.8),
    )


def _coral(colour, seed):
    """Forked branches, about 190 high."""
    chance = seeded(f"coral {seed}")
    twigs = []

    def grow(foot, angle, length, width):
        tip = polar(length * chance.uniform(0.8, 1.15), angle, foot)
        twigs.append((smooth([foot, polar(length * 0.5, angle + (angle + 90) * 0.35, foot), tip]), width))
        if width > 11:
            for side in (-1, 1):
                grow(tip, lerp(angle, -90, 0.25) + side * chance.uniform(20, 36), length * 0.8, width * 0.78)

    grow((0, 0), -90, 62, 22)
    light, base, shade, _ = tones(colour)
    paint = linear(light, base, start=(0, -190), end=(0, -30), absolute=True)
    return group(
        (twig.stroke(shade, width + 3) for twig, width in twigs),
        (twig.stroke(paint, width) for twig, width in twigs),
        (twig.stroke(WHITE, 3, opacity=0.55, dash=(0.1, 11)) for twig, _ in twigs),
    )


def _kelp(height, green):
    spine = smooth([(16 * (-1) ** step * (step > 0), -height * step / 6) for step in range(7)])
    return ribbon(spine, 12, 34, 30, 22, 1).fill(linear(*green[:3]), green.shade, 1) + taper(spine, 3).fill(green.light)


def _rock(width, colour):
    hump = path("M-50 0 C-56 -30 -30 -52 -4 -48 C24 -56 56 -30 50 0 Q0 12 -50 0Z").scaled(width / 100)
    return ground_shadow(0, 4, width * 0.6, colour="#3060a0") + shaded(hump, colour)


def _pearl_shell():
    dish = ellipse(0, 0, 62, 20).fill(linear("#fff0f8", "#f48cb8"), "#c85c90")
    pearl = glow(0, -22, 56) + bead(22).at(0, -20) + sparkle(14, -38, 15)
    return group(ground_shadow(0, 14, 70, colour="#3060a0"), seashell(70, "#ffb0d4").at(0, -58), dish, pearl)


def _open_water():
    chance = seeded("open water")
    light = linear(alpha(WHITE, 0.4), alpha(WHITE, 0))
    shafts = (
        polygon([(x, -232), (x + 46, -232), (x * 1.5 + 60, 720), (x * 1.5 - 70, 720)]) for x in range(0, 560, 130)
    )
    shoal = (_fish(WHITE, WHITE).silhouette("#1c8cd0").shared(),) * 12
    return group(
        rect(*BACKGROUND).fill(linear((0, "#b0f8f4"), (0.22, "#40d0ec"), (0.48, "#209ce0"), (0.68, "#3c6cd0"))),
        water.caustics(strip(bottom=60), 0.5).fill(linear(alpha(WHITE, 0.7), alpha(WHITE, 0))),
        (shaft.fill(light) for shaft in shafts),
        (fish.at(chance.uniform(200, 440), chance.uniform(60, 150), chance.uniform(0.16, 0.26)) for fish in shoal),
        land("M-40 520 C40 470 90 600 190 590 S330 620 420 570 S600 470 680 500").fill("#3470cc", opacity=0.75),
        (_coral(SKY, x).silhouette("#3470cc").at(x, y, 0.8) for x, y in [(20, 530), (260, 620), (480, 560)]),
    )


def _reef():
    return group(
        (_kelp(height, green).at(x, 730) for x, height, green in KELP),
        SEABED.fill(linear("#b8e4e4", "#fff0cc", "#f8d8b0")),
        water.caustics(strip(690), 0.4, 3).fill(WHITE, opacity=0.4).clipped(SEABED),
        (_coral(colour, x).at(x, y, size) for x, y, size, colour in CORALS),
        (_rock(width, colour).at(x, y) for x, y, width, colour in ROCKS),
        _pearl_shell().at(540, 840, 0.9),
        starfish(30, CORAL).at(30, 860, (1, 0.75), 14),
        starfish(38, PINK).at(400, 1050, (1, 0.75), -10),
        seashell(24, GOLD).at(220, 1010, rotate=-20),
    )


def backdrop():
    """The whole picture."""
    chance = seeded("bubbles")
    bubbles = strip(bottom=660)
    return group(
        _open_water(),
        _reef(),
        _jellyfish(PINK).at(140, 112, 0.9, -10),
        _jellyfish(VIOLET).at(480, -100, 0.8, 12),
        _fish(CORAL, GOLD).at(530, 400, 0.95, 6),
        _fish(GOLD, PINK, AQUA).at(480, 180, 0.8, -6),
        _fish(VIOLET, PINK, GOLD).flipped().at(130, -90, 0.8),
        _fish(PINK, GOLD).at(566, 296, 0.55),
        (water.bubble(chance.uniform(5, 15)).at(*bubbles.point(chance.random(), chance.random())) for _ in range(30)),
    )
