"""A flowering meadow, with a castle under a rainbow."""

from art.cast.items.trinkets import blossom, butterfly
from art.kit import GOLD, PINK, VIOLET, WHITE, Tones, arc, circle, combined, cylinder, ellipse, ground_shadow, group
from art.kit import heart, line, linear, path, polar, rect, ribbon, seeded, sphere, spread, tones
from art.kit.scenery import BACKGROUND, party, plants, sky
from art.photo.backdrops.bands import land, strip

RAINBOW = ("#ff7c9c", "#ffac6c", "#ffe878", "#94e890", "#6cccf8", "#b494f4")
STONE = Tones(WHITE, "#fff0f8", "#e8bce4", "#b884c4")
COBBLE_COLOURS = ("#fff6e8", "#ffece0", "#ffe4e8")
PETALS = (WHITE, PINK, GOLD, "#cca8fa", "#ffa8cc")
WALK = path(
    "M500 556 C420 590 520 620 400 664 C260 714 40 740 20 860 C10 980 60 1080 20 1192 H600 C540 1040 560 940 520 850 C480 770 460 740 510 680 C570 610 470 590 524 556Z"
)


def _rainbow():
    bows = (arc(320, 500, 470 - 22 * index, 470 - 22 * index, 170, 370) for index in range(len(RAINBOW)))
    return group(bow.stroke(colour, 23) for bow, colour in zip(bows, RAINBOW)).faded(0.88)


def _arched(width, height):
    half = width / 2
    return line((-half, 0)).then(arc(0, half - height, half, half, 180, 360)).then(line((half, 0))).closed()


def _tower(width, height, roof):
    """Round, with a pointed roof and a pennant."""
    half, peak = width / 2, -height - width * 1.5
    cone = path(f"M0 {peak} Q{-half * 0.4} {-height - half} {-half - 7} {-height} Q{-half} {6 - height} 0 {6 - height}")
    pennant = path("M0 0 V-22 q8 -3 12 2 t14 1 q-8 9 -14 7 t-12 1").fill(GOLD, tones(GOLD).shade, 1.2)
    return group(
        rect(-half, -height, width, height).fill(cylinder(STONE), STONE.ink, 1),
        rect(-half - 2, 48 - height, width + 4, 6, 3).fill(cylinder(GOLD)),
        _arched(width * 0.32, 23).at(0, 39 - height).fill(linear("#6c74dc", "#a8e0ff"), STONE.ink, 1),
        pennant.at(0, peak + 2),
        cone.symmetric().fill(cylinder(roof), tones(roof).ink, 1),
    )


def _castle():
    battlements = combined(rect(x, -96, 11, 14) for x in range(-70, 70, 18))
    return group(
        _tower(34, 180, VIOLET).at(-42, 0).mirrored(),
        _tower(52, 220, PINK),
        (battlements + rect(-76, -86, 152, 86)).stroke(STONE.ink, 2),
        (battlements + rect(-76, -86, 152, 86)).fill(linear(WHITE, STONE.base, STONE.shade)),
        _tower(40, 120, PINK).at(-82, 0).mirrored(),
        _arched(40, 54).fill(linear(VIOLET, PINK), GOLD, 4),
        heart(0, -70, 8).fill(sphere(PINK)),
    )


def _blossom_tree(seed):
    """About 560 high, leaning to the right."""
    chance = seeded(f"tree {seed}")
    wood = ribbon("M0 0 C20 -120 -16 -260 24 -460", 62, 36, 30, 20) + ribbon("M6 -300 Q60 -350 96 -450", 20, 8)

    def place(reach):
        x, y = polar(reach * chance.random() ** 0.5, chance.uniform(0, 360))
        return 30 + x, -490 + y * 0.66

    puffs = sorted((place(112) for _ in range(34)), key=lambda at: -at[1])
    return group(
        ground_shadow(0, 0, 70, colour="#14704c"),
        wood.fill(cylinder(plants.BARK)),
        (circle(*at, chance.uniform(28, 42)).fill(linear("#ffdcec", "#ffa8d0", "#f480bc")) for at in puffs),
        (blossom(12, chance.choice((WHITE, "#ffc4dc"))).at(*place(140), chance.uniform(0.7, 1.2)) for _ in range(44)),
    )


def _flowers():
    """All over the meadow, and larger as they come nearer."""
    chance = seeded("meadow")
    leaves = plants.leaf().at(0, 4, 0.4, 70).mirrored().shared()
    for nearness in spread(170):
        x, y = strip(610).point(chance.random(), nearness**1.5)
        yield (leaves + blossom(14, chance.choice(PETALS))).at(x, y, 0.4 + 1.3 * nearness**1.5)


def _walk():
    """Paved with round stones, which grow as they come nearer."""
    chance = seeded("cobbles")

    def cobbles():
        for row in range(30):
            depth = 50 * 1.095**row
            for place in range(-9, 4):
                x = 510 + (place + row % 2 / 2) * depth * 0.25
                stone = ellipse(x, 510 + depth, depth * chance.uniform(0.1, 0.12), depth * 0.039)
                yield stone.fill(chance.choice(COBBLE_COLOURS), "#e8b4a8", depth / 300)

    return WALK.fill("#f8d8c4", "#58b858", 5) + group(cobbles()).clipped(WALK)


def backdrop():
    """The whole picture."""
    clouds = [(110, -90, 1), (560, -40, 0.85), (330, 300, 0.6), (60, 480, 1.1), (620, 470, 1)]
    return group(
        sky.sky(strip(bottom=580), ("#48b0f8", "#a4e4ff", "#fff0f4")),
        _rainbow(),
        (sky.cloud(seed, "#dcd4fc").at(*place) for seed, place in enumerate(clouds, 30)),
        land("M-40 520 C60 460 180 500 300 540 S560 480 680 500").fill(linear((0, "#a0e4c4"), (0.2, "#6cccb0"))),
        _castle().at(512, 556, 0.98),
        land("M-40 590 C120 550 300 600 420 562 Q540 540 680 574").fill(linear("#c4f080", "#74d058", "#38ac54")),
        (plants.bush(seed, 0.42).at(x, 566) for seed, x in enumerate((420, 600))),
        _flowers(),
        _walk(),
        _blossom_tree(1).at(-6, 716, 1.08),
        plants.hedge(590, BACKGROUND.right + 30, 740, 64, seed=5),
        party.twinkles((380, 180, 260, 240), 9),
        butterfly(54, PINK).at(480, 172, rotate=18),
        butterfly(44, GOLD, PINK).at(590, 650, rotate=-20),
        butterfly(48, VIOLET).at(240, -20, rotate=-14),
    )
