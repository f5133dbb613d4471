"""The background of ironing, cutting and sewing. Drawn in the design area, y down."""

from art.common.props import STEEL, scissors, spool
from art.kit import AQUA, GOLD, PARTY_COLOURS, PINK, SHADOW, VIOLET, WHITE, Box, Picture, circle, combined, group, heart
from art.kit import line, linear, path, pattern, polar, rect, seeded, shaded, smooth, sphere, spread, taper, tones
from art.kit.scenery import BACKGROUND
from art.workshop import FOLDER
from art.workshop.measuring import tape, tape_case
from art.workshop.supplies import folded


def _planks():
    chance = seeded("planks")
    joints = range(20, 700, 120)
    grain = combined(
        smooth((x + chance.uniform(-5, 5), top + step * 90) for step in range(4))
        for x, top in ((chance.uniform(-40, 680), chance.uniform(-400, 1100)) for _ in range(110))
    )
    return group(
        rect(*BACKGROUND).fill(linear("#ffe0b4", "#f4bc88")),
        taper(grain, 3).fill("#d8945c", opacity=0.3),
        combined(line((x, BACKGROUND.y), (x, BACKGROUND.bottom)) for x in joints).stroke("#d08c58", 2.5, 0.7),
    )


def _cutting_mat():
    """Pale, so that every fabric stands out on it."""
    box = Box.centred(560, 720, (320, 420))
    grid = pattern(path("M0 20 H40 M20 0 V40").stroke("#b8a8e8", 1.4), 40, 40)
    return group(
        rect(*box, 30).at(3, 6).fill(SHADOW, opacity=0.18),
        rect(*box, 30).fill(linear("#fcf8ff", "#e8dcfc"), "#a890dc", 2),
        rect(*box.grown(-18), 16).fill(grid, "#b8a8e8", 2),
    )


def _button(colour):
    holes = combined(circle(*polar(5.5, angle), 2.2) for angle in range(45, 360, 90))
    light, _, shade, ink = tones(colour)
    return group(
        circle(1, 3, 18).fill(SHADOW, opacity=0.2),
        circle(0, 0, 18).fill(sphere(colour), ink, 1.2),
        circle(0, 0, 12.5).fill(light, shade, 1.4),
        holes.fill(ink),
    )


def _pincushion():
    pins = (
        line(polar(16, angle), polar(58, angle)).stroke(STEEL.shade, 2.4)
        + circle(*polar(58, angle), 6).fill(sphere(colour))
        for angle, colour in zip(spread(5, -165, -15), PARTY_COLOURS[1:])
    )
    return group(shaded(heart(0, 4, 48), PINK), heart(0, 4, 38).stroke(WHITE, 2, dash=(5, 5)), pins)


def cutting_table():
    """Seen from above, with the sewing things pushed to its ends."""
    buttons = ((236, 24), (282, -6), (330, 30), (300, 880), (346, 912), (250, 1060), (300, -160))
    things = (
        scissors().at(520, 900, 1.5, -52),
        _pincushion().at(110, 890, rotate=-12),
        tape(path("M410 -56 C350 -30 310 -100 250 -76 S150 -50 110 -96")) + tape_case(40).at(424, -80),
        spool(AQUA).at(440, 40, 1.3, 70),
        spool(VIOLET).at(40, -70, 1.5, -20),
        spool(GOLD).at(110, 1090, 1.5, 30),
        folded(1, 2, 3).at(500, 1110, 1.6, -8),
    )
    return group(
        _planks(),
        _cutting_mat(),
        (thing.shadowed((2, 5), 2.5) for thing in things),
        (_button(PARTY_COLOURS[index % len(PARTY_COLOURS)]).at(*place) for index, place in enumerate(buttons)),
    )


def assets():
    yield Picture(f"{FOLDER}/bg_design.jpg", cutting_table(), BACKGROUND)
