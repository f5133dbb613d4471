"""The tap, the tub, the gauge and the signs of the balloon game."""

from art.balloon.balloons import COLOURS, FOLDER, WATER, splash, tied
from art.kit import AQUA, CORAL, GOLD, LIME, PINK, RED, SKY, VIOLET, WHITE, Box, Picture, alpha, candy, circle, combined
from art.kit import cylinder, ellipse, gloss, glow, ground_shadow, group, lettering, line, linear, metal, path, polar
from art.kit import rect, scallops, seeded, shine, sparkle, spread, star, tones
from art.kit.scenery.furniture import DECK_SHADOW, WOOD
from art.kit.scenery.water import droplet
from art.pool.tools import arrow

# The game puts the picture's left edge 70 points off the screen; here x = 0 is the screen's edge and the spout,
# at y = -15, ends where a filling balloon begins.
TAP_BOX = Box(-70, -210, 290, 420)
# Off centre, as the game lets this box hang over the right edge of the screen.
TUB_BOX = Box.centred(278, 310, (8, 0))
TUB_MOUTH = ellipse(0, -14, 112, 34)
TUB_PLACES = ((-58, -30, 0.84, -20), (58, -30, 0.84, 22), (0, -14, 0.86, 4))
GAUGE_BOX = Box.centred(56, 320)
GAUGE_TUBE = Box.centred(26, 226)
COUNT_DOWN = (("3", PINK), ("2", GOLD), ("1", VIOLET), ("Go!", LIME))


def _duckboard(width, depth):
    """A round wooden stand, seen from above, with the middle of its top at the origin."""
    top, side = ellipse(0, 0, width / 2, depth / 2), ellipse(0, 9, width / 2, depth / 2)
    gaps = combined(
        line((x * 0.8, -depth / 2), (x * 1.2, depth / 2)) for x in spread(width // 24, -width / 2, width / 2)
    )
    return group(
        ground_shadow(5, 13, width / 2, depth / 2, DECK_SHADOW, 0.7),
        side.fill(cylinder(WOOD.shade), WOOD.ink),
        top.fill(linear(WOOD.base, WOOD.light), WOOD.ink),
        gaps.stroke(WOOD.shade, 2).clipped(top),
    )


def _tap():
    pipe = path("M62 148 L62 19 Q62 -15 96 -15 L140 -15")
    brass, ink = metal(GOLD, (0, 1)), tones(GOLD).ink
    petals = combined(ellipse(*polar(19, turn), 12, 12) for turn in range(0, 360, 60))
    wheel = petals.stroke(tones(RED).ink, 3) + petals.fill(candy(RED)) + circle(0, 0, 11).fill(candy(GOLD), ink)
    return group(
        glow(162, -15, 58, 66, "#fffbd0", 0.95),
        _duckboard(124, 42).at(66, 162),
        ground_shadow(66, 166, 38, 12),
        ellipse(62, 160, 36, 13).fill(metal(GOLD), ink),
        pipe.stroke(tones(AQUA).ink, 38) + pipe.stroke(tones(AQUA).shade, 35),
        pipe.at(-2, -2).stroke(AQUA, 26) + pipe.at(-7, -7).stroke(tones(AQUA).light, 7),
        (rect(39, y, 46, 16, 5).fill(metal(GOLD), ink) for y in (34, 144)),
        rect(143, -66, 12, 36).fill(metal(GOLD), ink),
        wheel.at(149, -72, (1.1, 0.7)),
        path("M164 -30 L196 -23 L196 -7 L164 0Z").fill(brass, ink),
        rect(114, -38, 16, 46, 5).fill(brass, ink),
        ellipse(149, -15, 25, 25).fill(brass, ink),
        arrow(64, PINK).at(152, 76, rotate=180),
        droplet(8).at(149, -10) + droplet(6).at(190, 18),
    )


def _tub_front():
    wall = path("M-112 -14 C-112 31 112 31 112 -14 L96 88 C88 128 -88 128 -96 88Z")
    lip = path("M-112 -14 C-112 31 112 31 112 -14")
    waves = scallops("M-110 62 C-70 98 70 98 110 62", 7, 9).then(line((110, 130), (-110, 130))).closed()
    return group(
        wall.fill(cylinder(CORAL)),
        group(
            waves.fill(cylinder(SKY), WHITE, 4),
            (star(x, y, 10, rounding=2).fill(WHITE) for x, y in ((-72, 44), (-26, 56), (26, 56), (72, 44))),
        ).clipped(wall),
        wall.stroke(tones(CORAL).ink),
        lip.stroke(tones(WHITE).ink, 15) + lip.stroke(WHITE, 12),
    )


def _tub():
    handles = path("M106 4 C130 0 128 38 102 42").mirrored()
    return group(
        _duckboard(244, 76).at(0, 94),
        ground_shadow(4, 102, 90, 22),
        handles.stroke(tones(GOLD).ink, 10) + handles.stroke(GOLD, 7),
        TUB_MOUTH.fill(cylinder(tones(CORAL).shade)),
        ellipse(0, 2, 104, 28).fill(linear(WATER.shade, WATER.light)).clipped(TUB_MOUTH),
        TUB_MOUTH.stroke(tones(WHITE).ink, 15) + TUB_MOUTH.stroke(WHITE, 12),
        _tub_front(),
    )


def _in_tub(colour, place):
    """Only what shows above the tub's front, so that balloons can be laid on the tub in any order."""
    above_lip = path("M-139 -128 L139 -128 L139 -22 L106 -18 C106 24 -106 24 -106 -18 L-139 -22Z")
    return tied(colour).at(*place).clipped(above_lip)


def full_tub():
    """The tub with all its balloons."""
    return group(_tub(), map(_in_tub, COLOURS, TUB_PLACES))


def _gauge_frame():
    case, tube = GAUGE_TUBE.grown(9), GAUGE_TUBE.grown(1)
    return group(
        rect(*case, 22).fill(cylinder(WHITE), tones(PINK).shade, 2).shadowed((0, 3), 2),
        rect(*tube, 14).fill(linear("#c0b8e8", "#f0e8fc", end=(1, 0)), tones(WHITE).ink, 1),
        combined(line((-6, y), (6, y)) for y in spread(7, -84, 84)).stroke(WHITE, 2),
        star(0, -135, 27, 0.55, rounding=5).fill(candy(GOLD), tones(GOLD).ink) + shine("M-12 -138 Q-6 -142 -2 -152", 4),
    )


def _gauge_filling():
    chance = seeded("gauge")
    bubbles = combined(circle(chance.uniform(-3, 7), y, chance.uniform(1.5, 3.5)) for y in spread(12, -100, 100))
    water = rect(*GAUGE_TUBE, 13).fill(cylinder(SKY), tones(SKY).shade, 1)
    return water + bubbles.fill(WHITE, opacity=0.7) + shine("M-7 -104 L-7 104", 4, 0.6)


def _hold_sign():
    """A speech bubble with a stopwatch, for those who cannot read its words."""
    bubble = path(
        "M-78 -40 H78 Q104 -40 104 -14 V-2 Q104 24 78 24 H26 L10 42 L-4 24 H-78 Q-104 24 -104 -2 V-14 Q-104 -40 -78 -40Z"
    )
    watch = group(
        rect(-6, -28, 12, 9, 3).fill(GOLD, tones(GOLD).ink),
        circle(0, 0, 20).fill(WHITE, tones(AQUA).shade, 5),
        path("M0 0 V-15 C14 -15 19 0 12 9Z").fill(PINK),
    )
    return (
        bubble.fill(linear(WHITE, "#e0f8ff"), AQUA, 3).shadowed((0, 3), 2)
        + watch.at(-72, -5)
        + lettering("Hold it!", 38).at(27, 4)
    )


def _count(words, colour):
    disc = circle(0, 0, 112).fill(WHITE, tones(colour).ink) + circle(0, 0, 101).fill(candy(AQUA), tones(AQUA).ink)
    cap = path("M-86 -22 C-82 -120 82 -120 86 -22 C44 -44 -44 -44 -86 -22Z").fill(gloss(0.7))
    size = 190 if len(words) == 1 else 124
    return (
        splash(190, words, 11) + disc + cap + lettering(words, size, colour).at(-2, size * 0.34) + sparkle(-82, -74, 20)
    )


def _soaked_screen():
    """A balloon's worth of water running down the glass."""
    chance = seeded("soaked")
    beads = (droplet(chance.uniform(7, 15)).at(*polar(chance.uniform(250, 290), turn)) for turn in range(0, 360, 24))
    return group(glow(0, 0, 260, colour=alpha(WATER.base, 0.5)), splash(310, "screen", 12), beads)


def assets():
    yield Picture(f"{FOLDER}/pipe.png", _tap(), TAP_BOX)
    yield Picture(f"{FOLDER}/box_balloons_box_1.png", _tub(), TUB_BOX)
    for number, (colour, place) in enumerate(zip(COLOURS, TUB_PLACES), 1):
        yield Picture(f"{FOLDER}/box_balloons_{number}.png", _in_tub(colour, place), TUB_BOX)
    yield Picture(f"{FOLDER}/progress_bar_1.png", _gauge_frame(), GAUGE_BOX)
    yield Picture(f"{FOLDER}/progress_bar_2.png", _gauge_filling(), GAUGE_TUBE.grown(1))
    yield Picture(f"{FOLDER}/holdit.png", _hold_sign().at(0, -50), Box.centred(224, 190))
    for number, (words, colour) in enumerate(COUNT_DOWN, 1):
        yield Picture(f"{FOLDER}/count_down_{number}.png", _count(words, colour), Box.centred(380, 380))
    yield Picture(f"{FOLDER}/splash_screen.png", _soaked_screen(), Box.centred(640, 640))
