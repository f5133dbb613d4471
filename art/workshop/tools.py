"""The sprayer, the iron, the photo button and the workshop's particles."""

from art.common.particles import MAGIC_COLOURS, SPARKLE
from art.common.props import STEEL
from art.kit import CORAL, GOLD, PINK, RED, SKY, VIOLET, WHITE, Box, Picture, circle, combined, cylinder, glow
from art.kit import ground_shadow, group, heart, line, linear, metal, path, rect, shaded, shine, sphere, tones
from art.kit.controls import CAMERA, round_button
from art.kit.formats import particle
from art.kit.scenery.water import bubble, droplet
from art.workshop import FOLDER, TOOLS

SPRAYER_BOX = Box(0, 0, 98, 208)  # The game sprays from (22, 6).
IRON_BOX = Box(0, -42, 200, 190)  # The game irons with (70, 116); the room above sets it down on the table.
_BESIDE_HER_FEET = 136  # On a short screen the middle of the photo button's picture lies on them.
_DROP, _PUFF = "particle/workshop/drop.png", "particle/workshop/puff.png"


def sprayer():
    """A clear bottle of water with a trigger, its nozzle at the upper left."""
    bottle = path("M0 66 H13 C14 92 38 100 38 140 V184 Q38 200 22 200 H0").symmetric().at(56, 0)
    water = path("M10 118 Q34 108 56 118 T100 116 V210 H10Z").fill(linear("#7ce0fc", SKY))
    contents = group(
        water, path("M56 66 Q58 150 72 192").stroke(WHITE, 3, 0.6), bubble(6).at(78, 140), bubble(4).at(34, 182)
    )
    return group(
        ground_shadow(56, 199, 32, 6),
        shaded(bottle, "#c4f0fc", 4, contents),
        circle(56, 160, 21).fill(WHITE, PINK, 2.5),
        droplet(9).at(56, 165),
        shine("M38 106 Q24 124 25 176", 6),
        shaded(path("M36 26 C36 46 28 58 18 68 C34 68 48 50 52 30Z"), GOLD, 2),
        rect(40, 50, 32, 19, 4).fill(cylinder(WHITE), tones(WHITE).ink, 1.2),
        combined(line((x, 54), (x, 65)) for x in range(46, 70, 5)).stroke(tones(WHITE).ink, 1),
        shaded(rect(12, 3, 18, 21, 5), GOLD, 2),
        shaded(path("M27 2 H66 C84 2 94 18 94 34 Q76 30 70 51 H43 C44 36 40 28 27 26Z"), PINK, 3),
        shine("M33 9 H70", 4),
    )


def iron(hot):
    """Pointing to the left. A hot one glows."""
    shell = path("M12 112 C24 74 62 56 110 56 H172 Q182 80 184 112Z")
    handle = path(
        "M62 68 C72 30 92 12 124 12 H168 C186 12 184 40 176 66 L152 62 C160 40 158 34 148 34 H122 C104 34 96 46 92 62Z"
    )
    swoosh = path("M0 104 C60 84 120 104 190 84 V120 H0Z").fill(WHITE)
    lamp = RED if hot else "#c8b8e0"
    return group(
        glow(98, 122, 100, 18, "#ff9840") if hot else ground_shadow(100, 126, 74, 9),
        shaded(handle, WHITE, 3),
        rect(104, 5, 28, 10, 5).fill(cylinder(PINK), tones(PINK).ink, 1.2),
        shaded(shell, VIOLET, 5, swoosh),
        shine("M36 88 Q58 66 98 64", 6),
        path("M6 112 H188 Q190 126 178 126 H28 Q12 124 6 112Z").fill(metal(CORAL if hot else STEEL), STEEL.ink, 1.4),
        circle(126, 78, 15).fill(sphere(WHITE), GOLD, 3),
        heart(126, 79, 8).fill(PINK),
        hot and glow(160, 74, 18, colour="#ffe060"),
        circle(160, 74, 6).fill(sphere(lamp), WHITE, 1.5),
    )


def _particles():
    yield Picture(_DROP, droplet(14), Box.centred(56, 56))
    yield Picture(_PUFF, glow(0, 0, 32), Box.centred(64, 64))
    yield particle(
        "particle/spray.plist",
        _DROP,
        burst=14,
        rate=70,
        duration=0.4,
        life=(0.35, 0.6),
        direction=(255, 335),
        speed=(120, 280),
        drag=2,
        gravity=(0, -420),
        size=(12, 26),
    )
    # The game parks the steam 100 points beside the screen, so it has to rise straight.
    yield particle(
        "particle/bath_hot_air.plist",
        _PUFF,
        rate=16,
        area=(70, 20),
        life=(0.7, 1.1),
        direction=(-5, 5),
        speed=(90, 150),
        size=(40, 60),
        sizes=[0.6, 1.2, 1.6],
        opacities=[0, 0.85, 0.5, 0],
    )
    yield particle(
        "particle/cut.plist",
        SPARKLE,
        MAGIC_COLOURS,
        rate=60,
        area=(14, 14),
        life=(0.4, 0.8),
        speed=(20, 110),
        gravity=(0, -140),
        size=(22, 46),
        sizes=[0.6, 1, 0.2],
        spin=(-180, 180),
    )


def assets():
    yield Picture(f"{TOOLS}/sprinkling_s.png", sprayer(), SPRAYER_BOX)
    yield Picture(f"{TOOLS}/iron_s.png", iron(hot=False), IRON_BOX)
    yield Picture(f"{TOOLS}/iron_u.png", iron(hot=True), IRON_BOX)
    camera = round_button(CAMERA, PINK, 50).at(_BESIDE_HER_FEET, 0)
    yield Picture(f"{FOLDER}/public_btn_photo.png", camera, Box.centred(2 * (_BESIDE_HER_FEET + 58), 116))
    yield from _particles()
