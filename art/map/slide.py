"""The water slide, on whose tower a character hides with her balloons. In the panorama's coordinates."""

from art.balloon.balloons import COLOURS, splash, tied
from art.kit import AQUA, GOLD, PINK, WHITE, combined, ground_shadow, group, line, path, rect, shaded, tones
from art.kit.scenery import furniture, water
from art.pool.carts import awning

CHUTE = path("M796 418 C900 440 880 520 812 548 C730 584 760 668 880 716")
TOWER_X = 730


def tower():
    """All that lies behind her."""
    rungs = combined(line((646 - step * 4, 430 + step * 28), (684 - step * 4, 430 + step * 28)) for step in range(1, 6))
    _, base, shade, ink = tones(GOLD)
    return group(
        ground_shadow(TOWER_X + 10, 588, 110, 16, furniture.DECK_SHADOW),
        furniture.pole("M668 440 L792 560 M792 440 L668 560", 6, WHITE),
        furniture.pole("M662 150 V584 M798 150 V584", 10, WHITE),
        awning(PINK, 0, 20).at(TOWER_X, 0, 1.15).fitted((620, 84, 220, 96)),
        furniture.pole(rungs + path("M646 420 L620 600 M684 420 L658 600"), 5, AQUA),
        furniture.pole("M866 500 V598", 8, WHITE),
        CHUTE.at(0, 10).stroke(ink, 60) + CHUTE.at(0, 10).stroke(shade, 57),
        CHUTE.stroke(ink, 60) + CHUTE.stroke(base, 57) + CHUTE.stroke(tones(GOLD).light, 48),
        CHUTE.stroke(shade, 42) + CHUTE.at(0, 2).stroke("#48d0f0", 37) + CHUTE.at(0, 3).stroke("#98f0fc", 20),
        (CHUTE.at(0, aside).stroke(WHITE, 2.5, dash=(26 + aside, 34)) for aside in (-6, 8)),
        water.ripples(62, 24).at(892, 728),
        splash(74, "slide").at(890, 714, (1, 0.62)),
    )


def parapet():
    """The front of the platform, which hides her legs."""
    wall = rect(TOWER_X - 84, 346, 168, 86, 10)
    stripes = combined(rect(TOWER_X + x, 340, 21, 100) for x in range(-73, 80, 42)).fill(WHITE, opacity=0.85)
    return group(
        (tied(colour).at(x, 330, 0.32, tilt) for colour, x, tilt in zip(COLOURS, (668, 774, 798), (-12, -8, 16))),
        shaded(wall, AQUA, 5, stripes),
        furniture.pole(f"M{TOWER_X - 88} 348 h176 M{TOWER_X - 88} 432 h176", 11, PINK),
    )
