"""The bed on its jetty, seen from above, with its blanket and the table in front of it."""

from art.kit import AQUA, CORAL, GOLD, PINK, SHADOW, VIOLET, WHITE, Box, Picture, Tones, across, candy, circle, combined
from art.kit import drop, glow, ground_shadow, group, linear, mix, path, pattern, radial, rect, scallops, seeded, shaded
from art.kit import taper, tones
from art.common.hints import swipe_hint
from art.common.props import rolled_towel
from art.common.table import PAGE_DOTS_Y, TABLE_WIDTH, table
from art.kit.scenery import BACKGROUND
from art.kit.scenery.furniture import citrus_slice
from art.kit.scenery.plants import frangipani, frond, hibiscus, leaf, monstera
from art.kit.scenery.water import pool_water

MIDDLE = 320
_SHORE = 372
_PLANK = 46
_TABLE_HEIGHT = 272
_TEAK = Tones("#ffe4b8", "#f4c488", "#dc9c5c", "#a86834")
_LINEN = Tones("#fbf4ff", "#e6d4fc", "#b898ec", "#8c68c8")
_FLEECE = Tones("#ffc4dc", "#ff8cbc", "#e8589c", "#b03070")
_BED = rect(-232, -6, 464, 1300, 64)
_CUFF = path(
    "M0 596 C70 596 130 590 176 598 C206 604 228 608 244 608 Q254 636 246 666 C200 664 150 650 0 656"
).symmetric()


def _planks(left, right, top, bottom):
    chance = seeded(top)
    for y in range(top, bottom, _PLANK):
        grain = combined(
            f"M{x} {y + chance.uniform(10, 34)} q60 {chance.uniform(-6, 6)} 130 0"
            for x in range(left, right - 120, 128)
        )
        wood = mix(_TEAK.base, _TEAK.light, chance.uniform(0, 0.5))
        yield rect(left, y, right - left, _PLANK, 5).fill(linear(_TEAK.light, (0.15, wood), _TEAK.base), _TEAK.ink, 1.6)
        yield taper(grain, 2.5).fill(_TEAK.shade, opacity=0.45)


def _jetty():
    top, bottom = _SHORE - 9 * _PLANK, int(BACKGROUND.bottom)
    shade = rect(-254, top + 4, 524, 500, 10) + rect(-370, _SHORE - 8, 740, 20)
    return group(
        shade.fill("#0c6494", opacity=0.3), _planks(-256, 256, top, _SHORE), _planks(-380, 380, _SHORE, bottom)
    )


def _tea_light(colour):
    return group(
        ground_shadow(3, 5, 24, 24),
        scallops(circle(0, 0, 20).reversed(), 9, 7).closed().fill(candy(colour), tones(colour).ink, 1.2),
        circle(0, 0, 15).fill(radial("#fff4b0", WHITE), tones(colour).light, 2),
        glow(0, -4, 30, colour="#fff0a0", opacity=0.7),
        drop(0, -2, 6).fill(radial(WHITE, "#ffd040", "#ff8c20", centre=(0.5, 0.75), radius=0.7)),
    )


def _afloat():
    flowers = (
        (frangipani(), -292, 150, 0.8),
        (_tea_light(PINK), 292, 130, 1),
        (frangipani("#ffd0e4"), 296, 326, 0.7),
        (hibiscus(GOLD), -296, 330, 0.5),
        (hibiscus(), 130, -130, 0.8),
        (_tea_light(VIOLET), 10, -96, 1.1),
        (frangipani(), -90, -150, 1),
        (frangipani("#ffd0e4"), 50, -196, 0.8),
    )
    for flower, x, y, scale in flowers:
        yield (circle(x, y, radius * scale).stroke(WHITE, 2, opacity=0.45) for radius in (38, 50))
        yield flower.at(x, y, scale)


def _beside_the_bed():
    left = group(
        monstera().at(-370, 560, 0.95, 48),
        leaf().at(-290, 560, 1, -30),
        hibiscus().at(-284, 566, 0.7),
        _tea_light(AQUA).at(-280, 414),
        citrus_slice(22).at(-284, 650),
        monstera().at(-380, 900, 1, 40),
        frangipani().at(-280, 760),
        _tea_light(PINK).at(-284, 872),
    )
    right = group(
        (rolled_towel(colour).at(x, y) for colour, x, y in ((AQUA, 268, 446), (WHITE, 314, 446), (PINK, 291, 408))),
        _tea_light(VIOLET).at(282, 520),
        monstera().at(376, 700, 1, -42),
        frangipani().at(284, 604, 0.95),
        _tea_light(GOLD).at(286, 760),
        hibiscus(CORAL).at(296, 860, 0.75),
    )
    fronds = frond("M380 -110 Q300 -60 236 40", 60) + frond("M-380 -200 Q-280 -170 -190 -80", 60)
    return left.shadowed() + right.shadowed() + fronds


def _bed():
    stripes = combined(rect(x, -10, 22, 1300) for x in range(-231, 232, 44))
    return group(
        _BED.at(6, 8).stroke(SHADOW, 14, opacity=0.12),
        _BED.at(4, 6).fill(SHADOW, opacity=0.2),
        _BED.fill(across(_LINEN.shade, (0.08, _LINEN.base), (0.9, _LINEN.base), _LINEN.shade), _LINEN.ink, 2),
        stripes.fill(_LINEN.light, opacity=0.45).clipped(_BED),
        rect(-220, 6, 440, 1300, 54).stroke(WHITE, 2.5, dash=(9, 8)),
    )


def _blanket():
    """All below its cuff. No model reaches so far, so it can be part of the opaque background."""
    light, base, shade, ink = _FLEECE
    cloth = path("M0 630 H242 C250 800 244 1000 250 1200 H0").symmetric()
    flower = frangipani().scaled(0.5)
    folds = taper(path("M168 660 C190 780 176 900 160 1100 M210 670 C224 760 216 860 222 960").mirrored(), 16)
    return group(
        cloth.fill(across(shade, (0.14, base), (0.4, light), (0.84, base), shade), ink, 2),
        cloth.fill(pattern(flower.at(26, 26) + flower.at(78, 78, rotate=30), 104, 104)),
        folds.fill(shade, opacity=0.4),
    )


def _cuff():
    hem = path("M-244 664 C-200 662 -150 648 0 654 C150 648 200 662 244 664")
    lace = scallops(hem, 21, 11).then(hem.at(0, -10).reversed()).closed()
    stitches = hem.at(0, -14).stroke(_FLEECE.base, 3, dash=(9, 8))
    return group(lace.fill(WHITE, _FLEECE.shade, 1.2), shaded(_CUFF, WHITE, 7, stitches)).shadowed((0, 1), 4)


def _table():
    """The hand covers no tool and stays above the table's foot, which is the screen's."""
    hint = swipe_hint(330).at(TABLE_WIDTH / 2, _TABLE_HEIGHT - PAGE_DOTS_Y)
    return (table(_TABLE_HEIGHT, AQUA, skirt=96) + hint).cropped((0, 0, TABLE_WIDTH, _TABLE_HEIGHT))


def assets():
    water = pool_water(Box(-360, BACKGROUND.y, 720, _SHORE - BACKGROUND.y), flatness=1)
    scenery = group(water, _afloat(), _jetty(), _beside_the_bed(), _bed(), _blanket())
    yield Picture("content/bg/backspa.jpg", scenery.at(MIDDLE, 0), BACKGROUND)
    # The scene centres it on the design area.
    yield Picture("content/bg/backspa_blanket.png", _cuff(), Box.centred(528, 420, (0, BACKGROUND.centre[1])))
    yield Picture("content/backspa/table.png", _table())
