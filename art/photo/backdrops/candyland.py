"""Hills of icing, where lollipops and ice creams grow."""

from art.kit import AQUA, GOLD, LIME, PARTY_COLOURS, PINK, RED, SHADOW, VIOLET, WHITE, Tones, across, arc, circle
from art.kit import combined, cylinder, darker, ground_shadow, group, lighter, line, linear, path, pattern, radial, rect
from art.kit import seeded, shaded, shine, sphere, tones
from art.kit.scenery import party, sky
from art.photo.backdrops.bands import land, strip
from art.pool.treats import cupcake, ice_cream

MINT, BLUSH, LILAC, VANILLA = "#84e8c8", "#ffa8d0", "#cca8fa", "#fff0c0"
BISCUIT = Tones("#ffecc0", "#f8cc88", "#e0a058", "#b07434")
ROAD = path(
    "M372 600 C300 640 420 670 300 720 C140 780 -20 800 -40 900 V1192 H680 V1000 C660 820 420 790 440 720 C452 670 360 640 400 600Z"
)


def _lollipop(radius, height, *colours):
    """A whirl of the colours on a stick."""
    blade = path("M0 0 C10 -40 50 -60 100 -30 L104 30 C70 -20 30 -30 0 0Z")
    sweet = circle(0, 0, 92)
    whirl = group(blade.rotated(30 * turn).fill(colours[turn % len(colours)]) for turn in range(12))
    head = group(
        whirl.clipped(sweet),
        sweet.fill(radial((0.6, WHITE, 0), (1, SHADOW, 0.28), centre=(0.42, 0.38), radius=0.62), darker(colours[0]), 2),
        shine(arc(0, 0, 74, 74, 195, 265), 13),
    )
    stick = rect(-radius * 0.075, -height, radius * 0.15, height, 4).fill(cylinder(WHITE), tones(WHITE).ink, 1)
    return group(ground_shadow(0, 0, radius * 0.5, opacity=0.25), stick, head.at(0, -height, radius / 92))


def _candy_cane():
    cane = path("M0 0 V-250 C0 -330 100 -330 100 -250")
    return group(
        cane.stroke(tones(RED).shade, 31),
        cane.stroke(WHITE, 28),
        cane.stroke(RED, 28, dash=(20, 22), cap="butt"),
        cane.at(-6, -3).stroke(WHITE, 5, opacity=0.55),
    )


def _gumdrop(colour):
    dome = path("M0 -50 C-22 -50 -30 -20 -31 -4 Q-30 5 0 5").symmetric()
    chance = seeded(colour)
    sugar = combined(circle(chance.uniform(-22, 22), chance.uniform(-40, 0), 1.2) for _ in range(26))
    return ground_shadow(0, 3, 34, opacity=0.25) + shaded(dome, colour, inside=sugar.fill(WHITE, opacity=0.85))


def _sundae_mountain(colour):
    """About 340 wide and 250 high, with cream running down it."""
    slopes = path("M0 -250 C-70 -250 -110 -90 -190 0 H0").symmetric()
    drips = "M-130 -260 V-150 H-92 q4 36 20 10 t26 14 t28 -8 t30 20 t30 -22 t30 -4 t28 -10 H130 V-260Z"
    cream = path(drips).at(0, 5).fill(darker(colour, 0.15)) + path(drips).fill(across(WHITE, WHITE, "#f4e4f8"))
    cherry = path("M0 -280 Q4 -304 18 -310").stroke("#58a848", 3) + circle(0, -264, 19).fill(sphere(RED))
    return group(slopes.fill(across(lighter(colour), colour, darker(colour, 0.12))), cream.clipped(slopes), cherry)


def _sprinkles(box, count):
    chance = seeded("sprinkles")
    for index in range(count):
        x, y = box.point(chance.random(), chance.random())
        grain = line((-5, 0), (5, 0)).at(x, y, y / 800, chance.uniform(-60, 60))
        yield grain.stroke((WHITE, *PARTY_COLOURS)[index % 7], y / 190)


def _ground():
    waffle = pattern(rect(5, 5, 42, 42, 8).fill(BISCUIT.base, BISCUIT.shade, 1.5), 52, 52, 45)
    return group(
        land("M-40 560 C100 490 240 590 380 580 S580 510 680 540").fill(linear((0, "#c4fce4"), (0.25, MINT))),
        land("M-40 640 C120 580 280 610 400 600 S580 600 680 650").fill(linear("#ffd8ec", BLUSH, "#ff8cc0")),
        _sprinkles(strip(650, 1000), 170),
        ROAD.stroke(WHITE, 16),
        ROAD.fill(BISCUIT.light),
        rect(-40, 1200, 720, 1200).fill(waffle).scaled((1, 0.5)).clipped(ROAD),
        ROAD.fill(linear((0, VANILLA, 0.9), (0.4, VANILLA, 0.15))),
    )


def backdrop():
    """The whole picture."""
    clouds = [(130, -80, 1.1), (540, -10, 0.9), (300, 110, 0.8), (40, 330, 0.9), (640, 330, 0.7)]
    gumdrops = [(486, 742, 0.8, LIME), (612, 850, 1.2, VIOLET), (556, 826, 0.85, GOLD), (6, 800, 1, AQUA)]
    return group(
        sky.sky(strip(bottom=600), ("#a890f4", "#ffb4e0", "#fff0d8")),
        sky.rays(320, 520, 820, 22, opacity=0.4),
        party.twinkles(strip(bottom=400), 22, seed=5),
        (sky.cloud(seed, "#ff9cd0", "#fff4fc").at(*place) for seed, place in enumerate(clouds, 20)),
        _sundae_mountain(LILAC).at(110, 590, 1.05),
        _sundae_mountain("#8cd8f8").flipped().at(470, 590, 1.2),
        _ground(),
        _lollipop(84, 560, PINK, WHITE, GOLD, WHITE).at(40, 716, rotate=2),
        _lollipop(92, 530, *PARTY_COLOURS).at(616, 700, rotate=-5),
        _candy_cane().flipped().at(660, 770, 0.95),
        ice_cream(BLUSH, MINT, VANILLA).at(504, 690, 2.1),
        ground_shadow(584, 776, 50, opacity=0.25),
        cupcake(BLUSH, AQUA).at(584, 776, 2.7),
        (_gumdrop(colour).at(x, y, size) for x, y, size, colour in gumdrops),
        cupcake(LILAC, GOLD).at(50, 1170, 3.2),
        _gumdrop(PINK).at(600, 1150, 1.7),
    )
