"""The garden by the sea, before anything is put into it. In the panorama's coordinates."""

from art.kit import CORAL, GOLD, PINK, WHITE, Box, combined, ellipse, group, line, linear, path, polygon, rect, scallops
from art.kit import shaded, spread, tones
from art.kit.scenery import party, plants, sky, water

PANORAMA = Box(0, 0, 3072, 1136)
HORIZON, SHORE = 262, 400
BIG_POOL = path(
    "M660 850 C660 720 790 668 940 664 C1090 660 1140 596 1310 596 C1470 596 1540 690 1540 800"
    " C1540 970 1390 1064 1130 1064 C860 1064 660 1000 660 850Z"
)
SMALL_POOL = ellipse(2256, 790, 200, 156)


def _villa():
    """A pastel house about 420 wide, standing on the origin."""
    window = path("M-22 0 V-44 C-22 -74 22 -74 22 -44 V0Z")
    glazed = window.fill(linear("#58c0f4", "#c8f4ff"), WHITE, 6) + path("M0 0 V-66 M-22 -38 H22").stroke(WHITE, 3)

    def storey(half, floor, height, windows):
        roof = polygon([(-half - 26, 0), (-half + 24, -44), (half - 24, -44), (half + 26, 0)], 6)
        tiles = combined(scallops(line((-half - 30, y), (half + 30, y)), half // 9, 7) for y in (-36, -23, -10))
        return group(
            rect(-half, -height, 2 * half, height).fill(linear("#f4b8c0", "#ffe8e0", "#fff4ec"), "#dc9ca8"),
            (glazed.at(x, -22) for x in spread(windows, 48 - half, half - 48)),
            shaded(roof, CORAL, 4, tiles.stroke(tones(CORAL).shade, 1.4)).at(0, -height),
        ).at(0, floor)

    return storey(130, -170, 112, 3) + storey(210, 0, 140, 5)


def _distance():
    clouds = [(130, 150, 1), (480, 90, 0.7), (1010, 120, 0.9), (1640, 80, 0.8), (1960, 200, 0.6), (2480, 100, 1)]
    return group(
        sky.sky((0, 0, PANORAMA.width, HORIZON)),
        sky.sun(1290, 96, 42),
        (sky.cloud(seed).at(*place) for seed, place in enumerate(clouds)),
        (sky.island().at(x, HORIZON + 1, size) for x, size in [(300, 1.5), (1130, 0.9), (1960, 1.2)]),
        sky.sea((0, HORIZON, PANORAMA.width, SHORE - HORIZON)),
        (sky.sailboat(colour).at(x, y, size) for x, y, size, colour in [(480, 300, 1.1, PINK), (1420, 286, 0.8, GOLD)]),
    )


def grounds():
    """Everything from the horizon to the two pools."""
    palms = [
        (60, 350, 50, 0.8),
        (560, 330, -40, 0.7),
        (1080, 380, 40, 0.72),
        (1930, 400, -36, 0.8),
        (2560, 380, 30, 0.75),
    ]
    cords = [((100, 130), (532, 176)), ((1110, 134), (1900, 90)), ((1900, 90), (2582, 120))]
    return group(
        _distance(),
        _villa().at(2860, SHORE - 10),
        water.deck((0, SHORE, PANORAMA.width, PANORAMA.height - SHORE), 104, convergence=0.74),
        (party.bunting(*cord, 24, 38) for cord in cords),
        (plants.palm(height, lean).at(x, SHORE, size) for x, height, lean, size in palms),
        plants.hedge(0, PANORAMA.width, SHORE + 6, 66),
        water.pool(BIG_POOL, 20, 28),
        water.pool(SMALL_POOL, 18, 26, seed=1),
    )
