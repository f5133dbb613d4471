"""Accessories: how each is worn on the figure, and what stands for it on its icon."""

from typing import Callable, NamedTuple

from art.cast.body import BUST
from art.cast.layers import BEHIND, TRUNK
from art.cast.pose import LEFT
from art.cast.wardrobe import trims
from art.dressup import trinkets
from art.kit import AQUA, GOLD, PINK, VIOLET, WHITE, Drawing, ellipse, group, heart, path, smooth, spread, star, tones
from art.kit.scenery.party import balloon


class Accessory(NamedTuple):
    """`worn` is a garment."""

    icon: Drawing
    worn: Callable


def _carried(thing, rotate=0):
    """In her free hand, whose fingers lie over it."""
    return Accessory(thing, lambda body: [(TRUNK, thing.at(*body.palm(LEFT), rotate=rotate))])


def _glasses(lens, frame, tint):
    pair = trinkets.sunglasses(lens, frame, tint)
    return Accessory(pair.rotated(-14), lambda body: [(TRUNK, body.on_head(pair))])


def _shoulder_bag():
    def worn(body):
        strap = trims.binding(body.posed("M27 -186 C22 -140 -20 -70 -40 -26 M-31 -64 Q-48 -46 -60 -22"), GOLD, 2.2)
        yield TRUNK, strap + trinkets.shell_bag().at(*body.point(-50, -8), rotate=8)

    return Accessory(trims.binding(path("M-15 -12 C-20 -56 20 -56 15 -12"), GOLD, 2.2) + trinkets.shell_bag(), worn)


def _bangles():
    def worn(body):
        return [
            (arm, trinkets.bangles([arm.across(along, 1.8) for along in spread(5, 1.74, 1.97)])) for arm in body.arms
        ]

    rings = (
        trims.binding(ellipse(0, y, 22, 10, tilt), colour, 4)
        for y, tilt, colour in ((20, 6, VIOLET), (10, -8, AQUA), (0, 5, GOLD), (-10, -9, PINK))
    )
    return Accessory(group(rings), worn)


def _balloons():
    """Their strings run up behind her arm."""
    places = (((-54, -228), -14, AQUA), ((14, -236), 6, GOLD), ((-20, -200), -5, PINK))
    bunch = group(
        smooth([(0, 0), (x * 0.3, y * 0.5), (x, y)]).stroke(tones(WHITE).ink, 1.1) + balloon(colour).at(x, y, 0.8, tilt)
        for (x, y), tilt, colour in places
    )
    icon = group(balloon(colour).at(x, y, 0.8, tilt) for (x, y), tilt, colour in places)
    return Accessory(icon, lambda body: [(BEHIND, bunch.at(*body.palm(LEFT)))])


def accessories():
    """In the order of the grid."""
    wings, fan = trinkets.wings(), trinkets.fan()
    return [
        _carried(trinkets.straw_tote()),
        _glasses(heart(80, -42, 62), PINK, PINK),
        _carried(trinkets.melon_bag()),
        _balloons(),
        _bangles(),
        _shoulder_bag(),
        Accessory(wings, lambda body: [(BEHIND, wings.at(*body.point(0, BUST - 6)))]),
        _carried(fan, rotate=-150)._replace(icon=fan),
        _glasses(star(82, -44, 80, 0.62, rounding=12), GOLD, VIOLET),
        _carried(trinkets.swim_ring()),
    ]
