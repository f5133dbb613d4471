"""The garden of the balloon fight, in two layers with the models between them. Drawn in the design area, y down."""

from art.balloon.balloons import FOLDER
from art.kit import Picture, group, path, rect, seeded
from art.kit.formats import particle
from art.kit.scenery import BACKGROUND
from art.kit.scenery.party import beach_ball, bunting, swim_ring
from art.kit.scenery.plants import (
    DEEP_GREEN,
    FLOWER_COLOURS,
    FRESH_GREEN,
    bush,
    frangipani,
    hedge,
    hibiscus,
    leaf,
    palm,
)
from art.kit.scenery.water import deck, pool, ripples
from art.pool.backdrop import near_corners, seaside

HORIZON = 372
# From here down nothing shows through the hedge.
COVER_TOP = 492
HEDGE_FOOT = 584
SHORE = path("M-90 820 C60 760 200 800 330 790 C470 780 580 740 730 790 L730 1300 L-90 1300Z")
LEAF = "particle/hedge_leaf.png"


def _distance():
    return group(
        rect(*BACKGROUND).fill(DEEP_GREEN.ink),
        seaside(HORIZON, COVER_TOP),
        palm(420, 50).at(-14, COVER_TOP, 0.9) + palm(470, -60).at(650, COVER_TOP, 0.9),
        bunting((BACKGROUND.x, -10), (BACKGROUND.right, -20), 46),
    )


def _thicket():
    chance = seeded("thicket")
    crest = (bush(x, chance.uniform(0.75, 1)).at(x, COVER_TOP + chance.uniform(14, 30)) for x in range(-40, 720, 52))
    blooms = (
        (hibiscus(chance.choice(FLOWER_COLOURS)) if index % 3 else frangipani().scaled(1.4)).at(
            x, COVER_TOP + chance.uniform(-18, 16), 0.3, x
        )
        for index, x in enumerate(range(0, 680, 88))
    )
    return group(
        rect(BACKGROUND.x, COVER_TOP - 4, BACKGROUND.width, HEDGE_FOOT - COVER_TOP + 4).fill(DEEP_GREEN.ink),
        crest,
        hedge(BACKGROUND.x, BACKGROUND.right, HEDGE_FOOT, 84, "garden"),
        blooms,
    )


def _foreground():
    return group(
        deck((BACKGROUND.x, HEDGE_FOOT - 2, BACKGROUND.width, 320), 130),
        _thicket(),
        pool(SHORE, seed=1),
        (ripples(78, 38).at(0, 14) + swim_ring()).at(190, 1040),
        (ripples(34, 12).at(0, 30) + beach_ball()).at(470, 1000),
        near_corners(),
    )


def assets():
    yield Picture(f"{FOLDER}/bg_back.png", _distance(), BACKGROUND)
    yield Picture(f"{FOLDER}/bg_floor.png", _foreground(), BACKGROUND)
    yield Picture(LEAF, leaf(FRESH_GREEN))
    yield particle(
        "particle/grassleaf.plist",
        LEAF,
        burst=14,
        rate=24,
        duration=0.4,
        area=(130, 24),
        life=(0.7, 1.1),
        direction=(-45, 45),
        speed=(160, 340),
        gravity=(0, -560),
        size=(13, 22),
        rotation=(0, 360),
        spin=(-320, 320),
    )
