"""Curly hair: corkscrew ringlets, and clouds of tight coils. Colours are `Tones`."""

import math
from functools import cache

from art.cast.hair.locks import lock, sheet
from art.kit import as_shape, circle, ellipse, glow, group, mix, path, seeded, taper

TURN_PITCH = 0.8  # The height of one turn of a ringlet, as a share of its width.


@cache
def _turn(colour, depth):
    front = "M-34 -62 C-60 -42 -58 -12 -36 4 C-12 22 34 26 32 64", "M-34 -62 C-32 -28 20 -28 44 2 C58 22 54 46 32 64"
    return sheet(*front, colour, (0.46,), depth).shared()


def ringlet(spine, width, colour, depth=0):
    """A corkscrew that hangs along a curve, swelling at first and ending in a hook."""
    spine = as_shape(spine)
    hollows, turns, at = [], [], 0
    while at < 1:
        size = width / 100 * (0.72 + 0.28 * math.sin(math.pi * at**0.7) - 0.2 * at**3)
        placing = *spine.point(at), size, spine.angle(at) - 90
        hollows.append(ellipse(0, -36, 44, 24, -24).at(*placing).fill(mix(colour.shade, colour.ink, depth), colour.ink))
        turns.append(_turn(colour, depth).at(*placing))
        at += TURN_PITCH * 100 * size / spine.length
    hook = lock("M46 36 C36 66 -30 58 -30 94 C-30 118 4 124 22 108", 32, colour, depth=depth).at(*placing)
    return group(hollows, hook, turns[::-1])


@cache
def _coil(colour, depth):
    base = mix(colour.base, colour.shade, depth)
    spiral = path("M17 9 C8 24 -18 20 -19 -1 C-19 -20 8 -24 13 -7 C16 5 2 12 -4 4")
    return group(
        circle(0, 0, 22).fill(mix(base, colour.shade, 0.7)),
        taper(spiral, 12, 0.45).fill(base, outline=colour.ink, width=0.9),
        taper("M-19 4 C-20 -12 -8 -21 5 -17", 3.6).fill(colour.light, opacity=0.85 * (1 - depth) + 0.1),
        taper("M-14 0 C-13 -9 -6 -14 2 -13", 1.6).fill(colour.light, opacity=0.6 * (1 - depth)),
        taper("M-8 17 C2 20 12 16 16 9", 2.4).fill(colour.light, opacity=0.4 * (1 - depth)),
    ).shared()


def _is_inside(point, border):
    x, y = point
    crossings = (
        x < x0 + (y - y0) * (x1 - x0) / (y1 - y0)
        for (x0, y0), (x1, y1) in zip(border, border[1:])
        if (y0 > y) != (y1 > y)
    )
    return sum(crossings) % 2 == 1


def coils(area, size, colour):
    """A closed shape filled and edged with coils of about the given radius, lighter towards the upper left."""
    area = as_shape(area)
    box, border, chance = area.bounds, area.points(80), seeded(size)
    pitch = size * 1.35
    grid = (
        (
            box.x + (column + row % 2 / 2 + chance.uniform(-0.2, 0.2)) * pitch,
            box.y + (row + chance.uniform(-0.2, 0.2)) * pitch * 0.9,
        )
        for row in range(int(box.height / pitch / 0.9) + 1)
        for column in range(int(box.width / pitch) + 1)
    )
    filling = [point for point in grid if _is_inside(point, border)]
    chance.shuffle(filling)
    light = box.point(0.38, 0.22)

    def placed(point):
        distance = math.dist(point, light) / max(box.width, box.height)
        depth = min(3, max(0, round(distance * 3 + chance.uniform(-1, 0.5)))) / 4
        scale = size / 22 * chance.uniform(0.85, 1.1)
        return _coil(colour, depth).at(*point, (scale * chance.choice((-1, 1)), scale), chance.uniform(-50, 50))

    sheen = glow(*light, box.width * 0.36, box.height * 0.22, colour.light, 0.16).clipped(area)
    return group(area.fill(colour.shade), map(placed, area.points(int(area.length / pitch)) + filling), sheen)
