"""A sunny deck by the pool, under an arch of balloons."""

from art.kit import AQUA, CORAL, GOLD, PINK, VIOLET, WHITE, ground_shadow, group, lighter, path, seeded, spread
from art.kit.scenery import BACKGROUND, party, plants, sky, water
from art.photo.backdrops.bands import strip

HORIZON, SHORE = 372, 452
POOL = path("M-90 520 C100 486 520 480 730 516 V716 C560 770 420 722 280 732 C140 742 40 760 -90 722Z")
ARCH = path("M-24 470 C-40 200 90 52 320 52 C550 52 680 200 664 470")
ARCH_COLOURS = (PINK, lighter(PINK, 0.5), WHITE, GOLD, lighter(AQUA, 0.3), lighter(VIOLET, 0.35), lighter(CORAL, 0.2))


def _arch():
    chance = seeded("poolside arch")
    for aside, size, count in ((-24, 31, 28), (20, 27, 29), (-2, 16, 23)):
        for along in spread(count):
            balloon = party.round_balloon(size * chance.uniform(0.85, 1.15), chance.choice(ARCH_COLOURS))
            yield balloon.at(*ARCH.point(along, aside + chance.uniform(-8, 8)))


def backdrop():
    """The whole picture."""
    return group(
        sky.sky(strip(bottom=HORIZON)),
        sky.sun(500, 214, 32),
        (sky.cloud(seed).at(*place) for seed, place in enumerate([(120, -90, 1), (540, -30, 0.8), (190, 320, 0.7)])),
        sky.island().at(520, HORIZON + 1, 0.8),
        sky.sea(strip(HORIZON, SHORE)),
        sky.sailboat().at(480, 398, 0.8),
        water.deck(strip(SHORE), 150, convergence=0.4),
        _arch(),
        plants.hedge(BACKGROUND.x, BACKGROUND.right, SHORE + 22, 56, seed=8),
        water.pool(POOL, coping=15, wall=20, flatness=0.45),
        (water.ripples(84, 40).at(0, 10) + party.flamingo_float()).at(540, 630, 0.8),
        (water.ripples(36, 14).at(0, 26) + party.beach_ball(34)).at(30, 600),
        party.twinkles(strip(530, 710), 12),
        party.confetti(strip(790, 1150), 46, seed=4),
        ground_shadow(440, 924, 70, 14, opacity=0.3),
        party.swim_ring(AQUA, WHITE).at(440, 900, 0.8),
        plants.corner_plants().at(BACKGROUND.x, BACKGROUND.bottom, 1.05),
        plants.corner_plants(CORAL).flipped().at(BACKGROUND.right, BACKGROUND.bottom, 1.05),
    )
