"""The pool with its deck, and the tray on which the tools lie. Drawn in the design area, y down."""

from art.kit import AQUA, CORAL, GOLD, PINK, Box, Picture, ground_shadow, group, lerp, path
from art.kit.controls import panel
from art.kit.scenery import BACKGROUND
from art.kit.scenery.furniture import DECK_SHADOW
from art.kit.scenery.party import beach_ball, bunting, swim_ring
from art.kit.scenery.plants import bush, corner_plants, frangipani, hedge, hibiscus, monstera, palm
from art.kit.scenery.sky import cloud, island, sailboat, sea, sky, sun
from art.kit.scenery.water import deck, pool, pool_ladder

HORIZON, DECK_EDGE = 62, 132
# The dirt lies at fixed places: leaves inside this outline, stains and towels around it.
BASIN = path(
    "M10 500 C10 420 84 392 150 346 C216 300 290 282 390 282 C490 282 542 330 540 392 C538 440 524 470 530 520"
    " C536 570 552 600 526 652 C500 704 420 718 346 702 C272 686 240 640 160 622 C70 602 10 572 10 500Z"
)
# The game hangs its tools in this box's lower half and needs to see through the rest.
TRAY_BOX = Box(0, 0, 640, 340)


def seaside(horizon, shore):
    """The sky from the top of the tallest screen, and the sea from the horizon to the shore."""
    return group(
        sky((BACKGROUND.x, BACKGROUND.y, BACKGROUND.width, horizon - BACKGROUND.y + 1)),
        sun(250, lerp(BACKGROUND.y, horizon, 0.6), 30),
        (
            cloud(x).at(x, lerp(BACKGROUND.y, horizon, depth), size)
            for x, depth, size in ((100, 0.56, 0.6), (450, 0.52, 0.7), (430, 0.9, 0.5))
        ),
        island().at(130, horizon, 0.8),
        sea((BACKGROUND.x, horizon, BACKGROUND.width, shore - horizon)),
        sailboat().at(340, horizon + 12, 0.7),
    )


def near_corners():
    """Plants in the lower corners of the tallest screen."""
    return corner_plants().at(BACKGROUND.x + 20, BACKGROUND.bottom) + corner_plants(GOLD).at(
        BACKGROUND.right - 20, BACKGROUND.bottom, (-1, 1)
    )


def _flower_bed(colour):
    return group(
        ground_shadow(14, 2, 96, 16, DECK_SHADOW),
        (monstera().at(0, -10, 0.85, turn) for turn in (-30, 18)),
        bush(colour, 1.25),
        hibiscus(colour).at(30, -52, 0.5, 20),
        frangipani().at(68, -20, 0.6),
    )


def _background():
    return group(
        seaside(HORIZON, DECK_EDGE),
        deck((BACKGROUND.x, DECK_EDGE, BACKGROUND.width, BACKGROUND.bottom - DECK_EDGE), 120),
        hedge(BACKGROUND.x, BACKGROUND.right, DECK_EDGE + 2, 44, "pool"),
        palm(230, 40).at(-4, 170, 0.72) + palm(210, -44).at(640, 166, 0.72),
        bunting((BACKGROUND.x, -200), (BACKGROUND.right, -190), 40),
        pool(BASIN, coping=16, wall=22, flatness=0.65),
        pool_ladder().at(166, 362, 0.7),
        ground_shadow(256, 862, 66, 28, DECK_SHADOW) + swim_ring().at(250, 850, 0.8),
        ground_shadow(386, 882, 32, 10, DECK_SHADOW) + beach_ball(34).at(380, 850),
        _flower_bed(PINK).at(6, 930) + _flower_bed(CORAL).at(634, 930, (-1, 1)),
        near_corners(),
    )


def _tray():
    garland = group(
        (monstera().at(0, 0, 0.5, turn) for turn in (-24, 196)),
        frangipani().at(-22, 34, 0.7),
        hibiscus().at(0, -8, 0.6, 30),
    )
    return panel(612, 172, AQUA, 44).at(320, 248) + garland.at(582, 250)


def assets():
    yield Picture("content/bg/cleanthepool_bg.jpg", _background(), BACKGROUND)
    yield Picture("content/cleanpool/pool/toolbar1.png", _tray(), TRAY_BOX)
