"""Straight and waved hair: single locks, fans of locks and plaits. Colours are `Tones`."""

import math
from functools import cache

from art.kit import as_shape, band, between, combined, glow, group, heading, linear, mix, seeded, smooth, spread

GUIDE_POINTS = 25


class Flow:
    """The area between two rows of points, addressed by fractions across and along it."""

    def __init__(self, one_side, other_side):
        self.sides = one_side, other_side
        middle = [between(*pair) for pair in zip(one_side, other_side)]
        self.length = sum(map(math.dist, middle, middle[1:]))

    def point(self, across, along):
        """The point at these fractions."""
        position = min(max(along, 0), 1) * (GUIDE_POINTS - 1)
        index = min(int(position), GUIDE_POINTS - 2)
        return between(*(between(side[index], side[index + 1], position - index) for side in self.sides), across)

    def row(self, across):
        """The points that run from root to tip at a fraction across."""
        return [between(*pair, across) for pair in zip(*self.sides)]

    def sliver(self, across, width, start, end):
        """A pointed streak that follows the flow."""
        shares = spread(4 + int((end - start) * self.length / 36))
        steps = [(width / 2 * math.sin(math.pi * share), start + (end - start) * share) for share in shares]
        return band(*([self.point(across + side * half, along) for half, along in steps] for side in (-1, 1)))


def _between_guides(one_side, other_side):
    return Flow(as_shape(one_side).points(GUIDE_POINTS), as_shape(other_side).points(GUIDE_POINTS))


def _sheen(flow, colour, along, chance):
    """A soft band of light, and bright streaks of uneven length in it."""
    reach = min(0.2, 46 / flow.length)
    width = math.dist(flow.point(0, along), flow.point(1, along))
    angle = heading(flow.point(0.5, along - 0.03), flow.point(0.5, along + 0.03))
    streaks = combined(
        flow.sliver(
            across + chance.uniform(-0.04, 0.04),
            chance.uniform(1.4, 4) / max(width, 16),
            along - reach * chance.uniform(0.4, 1.4),
            along + reach * chance.uniform(0.4, 1.4),
        )
        for across in spread(max(2, int(width / 10)), 0.28, 0.82)
    )
    light = glow(*flow.point(0.55, along), reach * flow.length * 1.7, width * 0.75, colour.light, 0.6, angle)
    return light + streaks.fill(colour.light, opacity=0.75)


def _painted(flow, colour, shines, depth):
    chance = seeded(round(flow.length, 1))
    outline = band(*flow.sides)
    base = mix(colour.base, colour.shade, depth)
    root, tip = flow.point(0.5, 0), flow.point(0.5, 1)
    paint = linear(
        (0, mix(base, colour.shade, 0.85)),
        (0.24, base),
        (0.8, base),
        (1, mix(base, colour.light, 0.2)),
        start=root,
        end=tip,
        absolute=True,
    )
    strands = combined(
        flow.sliver(across, chance.uniform(0.02, 0.05), chance.uniform(0, 0.25), chance.uniform(0.7, 1))
        for across in (0.22, 0.4, 0.6, 0.8)
    )
    lit = colour._replace(light=mix(colour.light, base, depth))
    texture = group(
        [_sheen(flow, lit, along, chance) for along in shines],
        strands.fill(colour.shade, opacity=0.55),
        [smooth(flow.sides[0]).stroke(colour.shade, width, opacity=0.26) for width in (8, 18)],
        smooth(flow.sides[1]).stroke(colour.shade, 6, opacity=0.25),
    )
    return outline.fill(paint) + texture.clipped(outline) + outline.stroke(colour.ink, 1.3, opacity=0.75)


def sheet(one_side, other_side, colour, shines=(0.4,), depth=0):
    """A lock between two curves. `shines` are where it catches the light; `depth` sinks it into the shade."""
    return _painted(_between_guides(one_side, other_side), colour, shines, depth)


def lock(spine, width, colour, shines=(0.45,), depth=0, peak=0.5):
    """A lock along a curve, pointed at both ends and widest at the fraction `peak`."""
    spine = as_shape(spine)
    skew = math.log(0.5) / math.log(peak)
    halves = [(at, width / 2 * max(0, math.sin(math.pi * at**skew)) ** 0.8) for at in spread(GUIDE_POINTS)]
    return _painted(
        Flow(*([spine.point(at, side * half) for at, half in halves] for side in (1, -1))), colour, shines, depth
    )


def fan(inner, outer, count, colour, shines=(0.4,), ragged=0.0):
    """Overlapping locks between two curves, the inner on top. Their last `ragged` share narrows to separate tips."""
    flow = _between_guides(inner, outer)
    locks = []
    for index in reversed(range(count)):
        near, far = flow.row(max(0, index - 0.3) / count), flow.row((index + 1) / count)
        closing = [max(0, 1 - (1 - at) / ragged) ** 2 / 2 if ragged else 0 for at in spread(GUIDE_POINTS)]
        sides = list(map(between, near, far, closing)), list(map(between, far, near, closing))
        locks.append(_painted(Flow(*sides), colour, [along + 0.02 * (index % 2) for along in shines], 0))
    return group(locks)


@cache
def _plait_link(colour):
    return sheet("M-34 -46 C-52 -8 -32 26 16 46", "M-22 -54 C-10 -22 24 2 16 46", colour, (0.5,)).shared()


def plait(spine, links, width, colour, tuft=True):
    """A three-strand braid that thins along a curve and, unless it is pinned up, ends in a tuft."""
    spine = as_shape(spine)
    ends = group(
        lock("M0 -10 C-6 24 -12 48 -34 66", 28, colour, depth=0.3),
        lock("M0 -10 C16 20 28 44 22 74", 28, colour, depth=0.2),
        lock("M0 -14 C4 24 6 56 -8 88", 34, colour),
    )
    parts = [tuft and ends.at(*spine.point(1), width / 90, spine.angle(1) - 90)]
    for index in reversed(range(links)):
        at = 0.94 * (index / (links - 1)) ** 0.9
        size = width / 80 * (1 - 0.4 * at)
        parts.append(_plait_link(colour).at(*spine.point(at), (size * (-1) ** index, size), spine.angle(at) - 90))
    return group(parts)
