"""The pictures of the map. The panorama is one drawing, cut into three."""

from art.balloon.fittings import full_tub
from art.kit import AQUA, CORAL, GOLD, PINK, VIOLET, WHITE, Box, Picture, group
from art.kit.scenery import furniture, party, plants, water
from art.map import slide, stalls
from art.map.grounds import PANORAMA, grounds
from art.pool import litter
from art.pool.carts import carts
from art.pool.floats import floats
from art.pool.sunshades import sunshades

SLICE_WIDTH = 1076
PARAPET_BOX = Box.centred(350, 240, (805, 416))
LEAVES_BOX = Box.centred(490, 210, (1322, 714))


def _standing(drawing, x, y, height):
    """Scales a drawing to a height and stands it on a point."""
    return drawing.at(-drawing.bounds.centre[0], -drawing.bounds.bottom).at(x, y, height / drawing.bounds.height)


def _far_side():
    ice_cream, *_, coconut_bar = carts()
    return group(
        slide.tower(),
        _standing(full_tub(), 1076, 566, 120),
        _standing(coconut_bar, 1300, 488, 250),
        stalls.rug(200, PINK).at(1670, 516),
        stalls.makeup_table().at(1670, 474),
        stalls.wardrobe().at(2260, 430),
        stalls.rug(130, VIOLET).at(2260, 468),
        party.balloon_bunch().at(2012, 420, 0.7, -10),
        _standing(ice_cream, 2700, 462, 220),
        _standing(sunshades()[3], 2952, 570, 196),
    )


def _afloat():
    flamingo, doughnut, unicorn, _, duck, _ = floats()
    return group(
        water.pool_ladder().at(2320, 640),
        _standing(unicorn, 990, 1000, 220),
        _standing(doughnut, 1310, 990, 110),
        (water.ripples(34, 13).at(0, 26) + party.beach_ball(34)).at(780, 850),
        _standing(flamingo, 2210, 870, 190),
        _standing(duck, 2370, 880, 86),
    )


def _near_side():
    return group(
        stalls.workshop().at(334, 790),
        stalls.rug(120, GOLD).at(334, 856),
        stalls.spa_corner().at(1800, 894),
        stalls.photo_arch().at(2720, 1020, 0.84),
        stalls.rug(140, PINK).at(2720, 1066),
        stalls.tripod().at(2984, 1080, 0.9),
        furniture.lounger(PINK).at(330, 1090, 1.25),
        furniture.side_table().at(520, 1090, 1.1) + furniture.juice().at(520, 1028, 0.6),
        party.swim_ring(AQUA, WHITE).at(1790, 1060, 0.9),
        party.beach_ball(36).at(1920, 1056),
        plants.corner_plants().at(0, PANORAMA.bottom),
        plants.corner_plants(GOLD).at(2250, PANORAMA.bottom + 24, 0.85, -40),
        plants.corner_plants(CORAL).at(690, PANORAMA.bottom + 20, 0.7, -48),
    )


def fallen_leaves():
    """What floats around the pool's keeper, for her to net."""
    places = [(-200, 30, 20), (-150, 76, -30), (128, 30, 170), (96, 80, 10)]
    return group(
        water.ripples(26, 10).at(x, y + 4) + litter.leaf(colours).at(x, y, 0.6, turn)
        for (x, y, turn), colours in zip(places, litter.LEAF_TONES)
    ).at(*LEAVES_BOX.centre)


def assets():
    panorama = group(grounds(), _far_side(), _afloat(), _near_side())
    for number, left in enumerate(range(0, PANORAMA.width, SLICE_WIDTH), 1):
        piece = Box(left, 0, SLICE_WIDTH, PANORAMA.height).overlap(PANORAMA)
        yield Picture(f"content/map/bg_{number}.png", panorama, piece)
    yield Picture("content/map/bg_4.png", slide.parapet(), PARAPET_BOX)
    yield Picture("content/map/bg_5.png", fallen_leaves(), LEAVES_BOX)
