"""The beach as the sun goes down, with lanterns between the palms."""

from art.cast.items.trinkets import seashell, starfish
from art.kit import AQUA, CORAL, GOLD, PINK, WHITE, circle, combined, ellipse, glow, ground_shadow, group, linear, path
from art.kit import rect, scallops, seeded, shaded, spread, taper
from art.kit.scenery import BACKGROUND, party, plants, sky
from art.photo.backdrops.bands import land, strip

HORIZON = 450
SUN_X = 490
WATERLINE = "M-40 690 C80 730 180 676 310 700 C440 724 540 660 680 684"
DUSK = ((0, "#4c3cb4"), (0.3, "#a05cdc"), (0.58, "#ff7cb4"), (0.82, "#ffb078"), (1, "#ffe890"))
GULL = taper("M-16 -3 Q-7 -9 0 2 M0 2 Q7 -9 16 -3", 3)
STARFISH = ((486, 880, 30, CORAL), (380, 1060, 38, PINK))
SHELLS = ((40, 880, "#ffc4dc"), (560, 1010, "#cca8fa"), (250, 980, "#a8e8f0"))


def _sun_path():
    """The sun's light on the water, wider as it comes nearer."""
    chance = seeded("sun path")
    glints = (
        ellipse(SUN_X + chance.gauss(0, 16 + 40 * near), HORIZON + 220 * near, chance.uniform(14, 46), 1 + 2 * near)
        for near in spread(46, 0.02)
    )
    return glow(SUN_X, HORIZON + 70, 150, 190, "#ffe890", 0.7) + combined(glints).fill("#fffad0", opacity=0.85)


def _beach():
    sand = land(WATERLINE)
    surf = scallops(path(WATERLINE), 17, 9)
    chance = seeded("grains")
    grains = combined(circle(*strip(750).point(chance.random(), chance.random()), 1.4) for _ in range(320))
    return group(
        sand.fill(linear((0, "#e898a4"), (0.16, "#ffd4ac"), (1, "#f8b890"))),
        glow(SUN_X, 750, 200, 50, "#fff2b8", 0.7),
        grains.fill("#d08878", opacity=0.5),
        surf.at(0, 5).stroke("#c878a0", 7, opacity=0.3),
        path(WATERLINE).stroke("#ffe4f0", 14),
        surf.stroke(WHITE, 8),
        taper(path(WATERLINE).at(0, -26), 5).fill(WHITE, opacity=0.7),
    )


def _surfboard():
    board = path("M0 -270 C-52 -210 -50 -70 -30 0 H0").symmetric()
    stripes = rect(-50, -120, 100, 16).fill(GOLD) + rect(-50, -98, 100, 9).fill(PINK)
    paintwork = group(rect(-4, -270, 8, 270).fill(WHITE), stripes, plants.hibiscus(PINK).at(0, -180, 0.46))
    return group(
        ground_shadow(-6, 0, 52, 12),
        shaded(board, AQUA, 4, paintwork).rotated(7),
        path("M-46 4 Q-10 -22 14 -10 T50 6 Q0 14 -46 4Z").fill(linear("#ffe4c0", "#f8c4a0")),
    )


def backdrop():
    """The whole picture."""
    clouds = [(110, 380, 0.8), (600, 300, 0.62), (330, 236, 0.5), (160, -110, 0.9), (560, -150, 0.7)]
    return group(
        sky.sky(strip(bottom=HORIZON), DUSK),
        party.twinkles(strip(bottom=110), 24, size=9),
        sky.rays(SUN_X, HORIZON - 30, 700, 20, "#fff0b0", 0.3),
        glow(SUN_X, HORIZON - 30, 250, colour="#fff2a0", opacity=0.9),
        circle(SUN_X, HORIZON - 34, 76).fill(linear("#fffff0", "#ffe878")),
        (sky.cloud(seed, "#f07cb8", "#ffdcc8").at(*place) for seed, place in enumerate(clouds, 10)),
        (GULL.at(*place).fill("#8c3c98") for place in [(520, 236, 1.2, -8), (474, 268, 0.8, 6), (556, 204, 0.7)]),
        sky.island("#a85cc0").at(90, HORIZON + 1, 1.1),
        (sky.sea(strip(HORIZON, 740), ("#ff9ca0", "#b878dc", "#64c4e8"), 2) + _sun_path()).cropped(strip(HORIZON)),
        _beach(),
        (ground_shadow(x, 790, 60, 12) for x in (-10, 660)),
        plants.palm_trunk(730, 40).at(-14, 790),
        plants.palm_trunk(770, -30).at(664, 790),
        party.lantern_string((20, 70), (640, 50), 44, 0.95),
        plants.palm_crown().at(26, 60, 0.95),
        plants.palm_crown().flipped().at(634, 20),
        _surfboard().at(560, 812, 0.92),
        (starfish(size, colour).at(x, y, (1, 0.7), 12) for x, y, size, colour in STARFISH),
        (seashell(22, colour).at(x, y, rotate=x % 50 - 25) for x, y, colour in SHELLS),
        plants.corner_plants(CORAL).at(BACKGROUND.x, BACKGROUND.bottom, 1.2),
    )
