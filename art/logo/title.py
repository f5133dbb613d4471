"""The game's name as an emblem."""

from art.kit import CORAL, VIOLET, group, lettering, sparkle
from art.kit.scenery import party, plants


def foliage():
    """Leaves to go behind the title."""
    return group(
        plants.frond("M90 30 C150 -10 220 -30 282 -8", 40, plants.DEEP_GREEN, 18),
        plants.frond("M60 20 C110 -40 160 -72 226 -78", 38, plants.MID_GREEN, 18),
        plants.monstera(plants.FRESH_GREEN).at(196, 34, 0.6, 98),
    ).mirrored()


def title():
    """About 510 wide and 210 high, around the origin."""
    return group(
        lettering("Zorbellas", 74, VIOLET).at(-4, -34, rotate=-4),
        lettering("Pool Party", 118).at(0, 70, rotate=-4),
        plants.hibiscus(CORAL).at(-182, -48, 0.52),
        plants.frangipani().at(-220, -34, 0.6),
        party.beach_ball(25).at(178, -66, rotate=15),
        sparkle(-222, 14, 16),
        sparkle(236, -8, 18),
    )
