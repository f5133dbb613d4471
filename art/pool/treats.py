"""Things to eat and drink. Each stands on the origin."""

from art.kit import CORAL, GOLD, LIME, PINK, RED, WHITE, Tones, circle, combined, cylinder, drop, ellipse, group
from art.kit import lighter, line, linear, path, pattern, polar, seeded, shaded, sphere, taper, tones
from art.pool.litter import WICKER

LEMON = Tones("#fffac0", "#ffe040", "#e8a420", "#a06c14")
MELON = "#ff5468"
GREEN = "#38b45c"
CREAM = Tones(WHITE, "#fff4d0", "#f0cc88", "#c09048")


def ball(x, y, radius, colour):
    """A berry, scoop or other small round thing."""
    return circle(x, y, radius).fill(sphere(colour), tones(colour).ink, 1)


def _straw(colour):
    straw = line((2, -20), (7, -50), (17, -55))
    return straw.stroke(tones(colour).ink, 4.4) + straw.stroke(WHITE, 3) + straw.stroke(colour, 3, dash=(2, 6))


def ice_cream(*scoops):
    """A cone with scoops in the given colours and a cherry."""
    cone = path("M-12 -28 L12 -28 L0 2Z")
    waffle = pattern(line((0, 6), (0, 0), (6, 0)).stroke(WICKER.shade, 2), 6, 6, 45)
    return group(
        cone.fill(cylinder(WICKER)) + cone.fill(waffle, WICKER.ink, 1),
        (ball(0, -34 - 15 * level, 13 - level, colour) for level, colour in enumerate(scoops)),
        ball(2, -33 - 15 * len(scoops), 4, RED),
    )


def coconut_drink():
    """Half a coconut with a straw and a paper parasol."""
    return group(
        path("M-19 -22 C-22 8 22 8 19 -22Z").fill(sphere("#a8683c"), "#603420", 1),
        ellipse(0, -22, 19, 6).fill(WHITE, "#603420", 1) + ellipse(0, -22, 14, 3.5).fill(CREAM.shade),
        _straw(LIME),
        line((-4, -23), (-12, -44)).stroke(WICKER.ink, 1.5),
        path("M-27 -36 L-14 -50 L4 -46Z").fill(cylinder(PINK), tones(PINK).ink, 1),
    )


def cupcake(icing, case):
    """A cupcake with a swirl of icing and a cherry."""
    swirl = path("M-17 -16 C-23 -24 -15 -29 -12 -29 C-14 -37 -4 -39 0 -44 C6 -40 14 -37 12 -29 C18 -28 22 -22 17 -16Z")
    pleats = combined(line((x, -16), (x * 0.75, -1)) for x in (-9, -3, 3, 9))
    return group(
        path("M-16 -18 L16 -18 L12 0 L-12 0Z").fill(cylinder(case), tones(case).ink, 1),
        pleats.stroke(tones(case).shade, 1.2),
        swirl.fill(sphere(icing), tones(icing).ink, 1),
        taper("M-12 -29 Q0 -23 12 -30 M-14 -20 Q2 -17 16 -23", 2.4).fill(tones(icing).shade),
        ball(0, -45, 4.5, RED),
    )


def melon_slice():
    """Half a wheel of watermelon, rind down."""
    half = path("M-30 -28 C-30 10 30 10 30 -28Z")
    pips = combined(
        drop(*polar(reach, turn, (0, -29)), 1.5) for reach, turn in ((17, 30), (17, 70), (17, 110), (17, 150), (8, 90))
    )
    return group(
        half.fill(GREEN, tones(GREEN).ink, 1),
        half.scaled(0.88, (0, -28)).fill("#f0fcd0"),
        half.scaled(0.78, (0, -28)).fill(linear(lighter(MELON, 0.25), MELON)),
        pips.fill("#602038"),
    )


def pineapple():
    """A whole pineapple."""
    crown = combined(
        taper("M0 0 Q-2 -14 0 -30", 10, 0.4).at(0, -38, 1 - abs(turn) / 160, turn) for turn in (-50, 50, -24, 24, 0)
    )
    scales = pattern(line((0, 9), (0, 0), (9, 0)).stroke(tones(GOLD).ink, 1.8, 0.6), 9, 9, 45)
    body = ellipse(0, -21, 17, 22)
    return crown.fill(linear(LIME, GREEN), tones(GREEN).ink, 1) + shaded(body, GOLD, 2.5, body.fill(scales), 1)


def orange_heap():
    """A pyramid of oranges."""
    return group(ball(x, y, 9, "#ff9c28") for x, y in ((-17, -9), (0, -9), (17, -9), (-8, -23), (9, -23), (0, -37)))


def popcorn():
    """A striped carton, heaped full."""
    chance = seeded("popcorn")
    carton = path("M-16 -32 L16 -32 L12 0 L-12 0Z")
    kernels = ((-12, -34), (12, -34), (-4, -35), (5, -34), (-8, -42), (8, -42), (0, -44), (1, -50))
    return group(
        (ball(x, y, chance.uniform(5, 6.5), CREAM) for x, y in kernels),
        carton.fill(WHITE),
        combined(line((x, -32), (x * 0.75, 0)) for x in (-11, 0, 11)).stroke(RED, 5.5, cap="butt").clipped(carton),
        carton.stroke(tones(CORAL).ink, 1),
    )
