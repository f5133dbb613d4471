"""The pool in which the four models wait."""

from art.kit import CORAL, PINK, Picture, group, path
from art.kit.scenery import BACKGROUND, furniture, party, plants, sky, water

HORIZON, SHORE = 286, 352
POOL = path("M-90 432 C80 392 220 388 340 390 C480 392 600 398 730 428 L730 1300 L-90 1300Z")


def backdrop():
    """The whole picture."""
    left, top, width, _ = BACKGROUND
    return group(
        sky.sky((left, top, width, HORIZON - top)),
        sky.sun(320, 120, 40),
        (sky.cloud(seed).at(*place) for seed, place in enumerate([(150, -70, 1), (520, -20, 0.8), (560, 262, 0.6)])),
        sky.cloud(7).at(110, 250, 0.5),
        sky.island().at(400, HORIZON + 1, 0.8),
        sky.sea((left, HORIZON, width, SHORE - HORIZON)),
        sky.sailboat().at(384, 302, 0.7),
        water.deck((left, SHORE, width, 110), 70, convergence=0.75),
        plants.hedge(left, BACKGROUND.right, SHORE + 4, 48, seed=3),
        water.pool(POOL, coping=13, wall=22, flatness=0.56),
        plants.palm(430, 24).at(-4, 384, 0.9),
        plants.palm(450, -24).at(650, 384, 0.9),
        furniture.parasol(tilt=6).at(78, 380, 0.52),
        party.bunting((left, -176), (BACKGROUND.right, -150), 46, 52),
        (water.ripples(36, 14).at(0, 26) + party.beach_ball(34)).at(52, 540),
        (water.ripples(84, 44).at(0, 10) + party.flamingo_float()).at(420, 1110, 0.95),
        (plants.hibiscus(colour).at(x, y, (0.4, 0.28)) for x, y, colour in [(600, 560, PINK), (250, 1060, CORAL)]),
        plants.corner_plants().at(left, BACKGROUND.bottom, 1.05),
    )


def assets():
    yield Picture("content/bg/bg_home.jpg", backdrop(), BACKGROUND)
