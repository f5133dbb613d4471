"""The pool and its deck."""

import math

from art.kit import SAND, WHITE, Box, arc, as_shape, between, candy, circle, combined, darker, drop, ellipse, glow
from art.kit import ground_shadow, group, lerp, linear, path, pattern, polygon, radial, rect, seeded, shine, sparkle
from art.kit import spread, taper

WATER = ((0, "#12a4dc"), (0.45, "#2ccce8"), (1, "#74ecec"))
WATER_SHADOW = "#0870b0"
CELL = 56


def deck(box, tile=110, colours=("#fff0d8", SAND), convergence=0.45):
    """Paving in perspective. Tiles are `tile` wide at the bottom and `convergence` times that at the top."""
    box, chance = Box(*box), seeded("deck")
    rows, y = [], box.y
    while not rows or rows[-1][1] < box.bottom:
        scale = lerp(convergence, 1, (y - box.y) / box.height)
        rows.append((scale, y))
        y += tile * scale * scale * 0.62
    columns = math.ceil(box.width / tile / convergence / 2) + 1
    slabs = [[], [], []]
    for far, near in zip(rows, rows[1:]):
        for column in range(-columns, columns):
            corners = [(column, far), (column + 1, far), (column + 1, near), (column, near)]
            slab = polygon((box.centre[0] + step * tile * scale, y) for step, (scale, y) in corners)
            if slab.bounds.overlap(box):
                chance.choice(slabs).append(slab)
    joint = darker(colours[-1], 0.16)
    every = combined(slab for shade in slabs for slab in shade)
    return group(
        rect(*box).fill(linear(*colours)),
        combined(slabs[0]).fill(WHITE, opacity=0.16),
        combined(slabs[1]).fill(joint, opacity=0.07),
        every.at(1, 1.5).stroke(WHITE, 1.5, opacity=0.45),
        every.stroke(joint, 1.3, opacity=0.5),
    ).cropped(box)


def _cut(corners, site, neighbour, gap):
    """What remains of a convex polygon on the site's side of the border with its neighbour."""
    distance = math.dist(site, neighbour)
    normal = (neighbour[0] - site[0]) / distance, (neighbour[1] - site[1]) / distance
    beyond = [(x - site[0]) * normal[0] + (y - site[1]) * normal[1] - distance / 2 + gap for x, y in corners]
    kept = []
    for index, corner in enumerate(corners):
        following = (index + 1) % len(corners)
        if beyond[index] <= 0:
            kept.append(corner)
        if beyond[index] * beyond[following] < 0:
            kept.append(between(corner, corners[following], beyond[index] / (beyond[index] - beyond[following])))
    return kept


def _cells(columns, rows, chance):
    """Irregular rounded cells with thin gaps, centred on x = 0 and starting at y = 0."""
    sites = {
        (column, row): (
            (column + row % 2 / 2 + chance.uniform(-0.33, 0.33)) * CELL,
            (row + chance.uniform(-0.33, 0.33)) * CELL,
        )
        for column in range(-columns, columns + 1)
        for row in range(-1, rows + 2)
    }
    steps = [(sideways, down) for sideways in range(-2, 3) for down in (-1, 0, 1) if sideways or down]
    for (column, row), site in sites.items():
        corners = Box.centred(2 * CELL, 2 * CELL, site).corners
        for neighbour in filter(None, (sites.get((column + sideways, row + down)) for sideways, down in steps)):
            corners = _cut(corners, site, neighbour, chance.uniform(0.4, 1.7))
        yield polygon(corners, CELL * 0.3)


def caustics(box, flatness=0.5, seed=0):
    """The net of light in shallow water, as a shape. A flatness of 1 is seen from above, with no perspective."""
    box = Box(*box)
    depth = box.height / flatness
    growth = (1 - flatness) * 0.8

    def project(point):
        x, y = point
        near = y / depth
        sideways = (x + 6 * math.sin(y / 15)) * (1 + growth * (near - 0.5) * min(1, 1400 / box.width))
        return box.centre[0] + sideways, box.y + box.height * near * (1 + growth * (near - 1)) + 2.5 * math.sin(x / 17)

    cells = _cells(math.ceil(box.width / CELL * 0.65), math.ceil(depth / CELL), seeded(f"caustics {seed}"))
    projected = (cell.warped(project) for cell in cells)
    return rect(*box.grown(CELL)).minus(*(cell for cell in projected if cell.bounds.overlap(box)))


def pool_water(box, flatness=0.5, seed=0, stops=WATER):
    """A box full of sparkling water."""
    box, chance = Box(*box), seeded(f"glitter {seed}")
    net = caustics(box, flatness, seed)
    places = [box.point(chance.random(), chance.random()) for _ in range(round(box.width * box.height / 16000))]
    return group(
        rect(*box).fill(linear(*stops)),
        (glow(*place, 110, 110 * flatness, chance.choice(["#b0fff8", "#0898dc"]), 0.3) for place in places),
        net.fill(WATER_SHADOW, opacity=0.1).at(9, 11),
        net.fill(linear("#ffffff48", "#ffffff80")),
        (sparkle(*place, chance.uniform(5, 12)) for place in places[::2]),
    ).cropped(box)


def pool(outline, coping=18, wall=24, flatness=0.5, seed=0, stops=WATER):
    """A pool in any closed shape: stone edge, the tiled far wall and the water."""
    outline = as_shape(outline)
    box = outline.bounds
    surface = outline.at(0, wall)
    mosaic = rect(0, 0, 12, 12).fill("#2c8cd8") + rect(12, 12, 12, 12).fill("#58b4ec")
    mosaic += path("M0 0 H24 M0 12 H24 M0 24 H24 M0 0 V24 M12 0 V24 M24 0 V24").stroke("#e0f8ff", 1)
    water = group(
        pool_water(box, flatness, seed, stops),
        (surface.stroke(WATER_SHADOW, wall * reach, opacity=0.05) for reach in spread(7, 0.4, 3.4)),
    )
    basin = group(
        rect(*box).fill("#b4ecfc"),
        rect(*box).fill(pattern(mosaic, 24, 24)),
        outline.stroke(WATER_SHADOW, wall * 0.5, opacity=0.35),
        water.clipped(surface),
        surface.stroke(WHITE, 3, opacity=0.85),
    )
    return group(
        outline.at(0, 4).stroke("#c88c64", 2 * coping + 6, opacity=0.22),
        outline.at(0, 3).stroke("#e4c0a4", 2 * coping + 1),
        outline.stroke("#fffaf2", 2 * coping),
        outline.stroke("#e8d0bc", 2 * coping, dash=(1.5, 52), cap="butt"),
        basin.clipped(outline),
        outline.stroke("#c0dce4", 2),
    )


def ripples(radius_x, radius_y):
    """The shadow and the rings around something that floats at the origin."""
    rings = (
        taper(arc(0, 0, radius_x * grow, radius_y * grow, start, end), width)
        for grow, start, end, width in [(1.08, 200, 50, 4.5), (1.24, 110, -25, 3.5), (1.36, 185, 115, 2.5)]
    )
    return ground_shadow(4, 2, radius_x, radius_y, WATER_SHADOW, 0.6) + combined(rings).fill(WHITE, opacity=0.85)


def pool_ladder():
    """Chrome steps about 80 wide that hang over the far edge of a pool, which is at y = 0."""
    rail = path("M0 -14 V-52 C0 -80 -22 -76 -22 -46 V44")
    tubes = path("M-44 6 H10 M-44 28 H10") + rail.at(-22, 0) + rail.at(32, 0)
    return group(
        (ripples(9, 3).at(x, 45) for x in (-44, 10)),
        (ellipse(x, -13, 8, 3.5).fill("#c8d4e8", "#7c8cb4", 1) for x in (-22, 32)),
        tubes.stroke("#7084b0", 8),
        tubes.stroke("#ccdaf0", 6),
        tubes.at(-1, -1).stroke(WHITE, 2.2),
    )


def droplet(radius=10, colour="#7cdcf8"):
    """A shiny drop of water with its tip upwards."""
    body = drop(0, 0, radius).fill(candy(colour), darker(colour, 0.25), 1)
    return body + ellipse(-radius * 0.4, -radius * 0.25, radius * 0.17, radius * 0.36, 20).fill(WHITE)


def bubble(radius=20):
    """A soap bubble."""
    film = radial((0.55, WHITE, 0.04), (0.86, "#d8c8ff", 0.3), (1, WHITE, 0.75))
    return group(
        circle(0, 0, radius).fill(film, "#ffffffc0", 1),
        shine(arc(0, 0, radius * 0.72, radius * 0.72, 195, 265), radius * 0.2, 0.95),
        taper(arc(0, 0, radius * 0.78, radius * 0.78, 10, 85), radius * 0.12).fill("#ffc4ec", opacity=0.8),
    )
