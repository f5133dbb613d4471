"""The pieces that most tools are put together from."""

from art.kit import AQUA, GOLD, VIOLET, WHITE, as_shape, between, circle, combined, cylinder, darker, ellipse, group
from art.kit import lighter, line, linear, metal, mix, path, rect, shaded, shine, sphere, spread, taper, tones


def barrel(top, bottom, width, colour, rounding=3):
    """An upright plastic tube between two heights."""
    return turned(rect(-width / 2, top, width, bottom - top, rounding), colour)


def turned(shape, colour):
    """Any round-bodied shape in glossy plastic."""
    shape = as_shape(shape)
    box = shape.bounds
    streak = shine(line(box.point(0.27, 0.1), box.point(0.29, 0.9)), max(2.5, box.width * 0.1), 0.7)
    return shape.fill(cylinder(colour), tones(colour).ink, 1.3) + streak.clipped(shape)


def collar(top, bottom, width, colour=GOLD):
    """A metal band between two heights."""
    return rect(-width / 2, top, width, bottom - top, 2).fill(metal(colour), tones(colour).ink, 1.2)


def handle(top, width, colour):
    """A brush handle that swells below its top and narrows to the origin."""
    half = width / 2
    outline = f"M0 {top} L{half * 0.85} {top} C{half * 1.35} {top * 0.7} {half * 0.7} {top * 0.25} {half * 0.55} -5"
    return turned(path(f"{outline} Q{half * 0.5} 0 0 0").symmetric(), colour)


def bristles(half, tip_colour):
    """A brush head, from the right half of its outline, dipped in a colour."""
    shape = path(half).symmetric()
    box = shape.bounds
    root = box.point(0.5, 1.25)

    def hairs(count, start):
        return combined(
            line(between(root, box.point(at, 0), start), box.point(at, 0)) for at in spread(count, -0.1, 1.1)
        )

    texture = taper(hairs(11, 0.2), 1.8).fill("#8c4c40", opacity=0.3) + taper(hairs(6, 0.5), 2.4).fill(
        WHITE, opacity=0.5
    )
    paint = linear((0.1, tip_colour), (0.5, mix(tip_colour, "#ffe4dc", 0.75)), (0.75, "#c08468"), (1, "#74402c"))
    return shape.fill(paint, darker(tip_colour, 0.35), 1.1) + texture.clipped(shape)


def label(y, radius, emblem):
    """A round white label with a drawing on it."""
    disc = circle(0, y, radius)
    return disc.fill(WHITE, GOLD, 2.2) + emblem.fitted(disc.bounds.grown(-radius * 0.26))


def pan(radius, colour, case=VIOLET):
    """An open, round compact of powder."""
    depth = radius * 0.4
    body = path(f"M0 {-depth - 12} H{radius} V{-depth} C{radius} {-depth * 0.4} {radius * 0.55} 0 0 0").symmetric()
    return group(
        body.fill(cylinder(case), tones(case).ink, 1.3),
        ellipse(0, -depth - 12, radius, depth).fill(tones(case).light, tones(case).ink, 1.3),
        ellipse(0, -depth - 12, radius * 0.82, depth * 0.76).fill(sphere(colour), GOLD, 2.5),
    )


def compact(radius, colour, case=VIOLET):
    """A pan with its mirror standing open."""
    centre = -radius * 1.62 - 10
    glass = circle(0, centre, radius * 0.76)
    glints = line((-radius, centre + radius * 0.6), (radius * 0.6, centre - radius))
    return group(
        circle(0, centre, radius * 0.92).fill(cylinder(case), tones(case).ink, 1.3),
        glass.fill(linear("#b8e8fa", "#f4fdff", "#b8dcf6", end=(1, 1)), GOLD, 3),
        (glints.stroke(WHITE, radius * 0.2) + glints.at(radius * 0.4, 0).stroke(WHITE, 3)).clipped(
            glass.scaled(0.95, (0, centre))
        ),
        pan(radius, colour, case),
    )


def dish(radius, colour=AQUA):
    """A shallow china dish."""
    light, base, shade, _ = tones(colour)
    depth = min(radius * 0.32, 26)
    return group(
        ellipse(0, -depth, radius * 0.94, depth).fill(shade),
        ellipse(0, -depth - 6, radius, depth).fill(linear(light, base), shade, 1.3),
        ellipse(0, -depth - 6, radius * 0.82, depth * 0.72).fill(linear(lighter(colour, 0.6), WHITE), WHITE),
    )


def palette(colours, case):
    """An upright box of six round colours."""
    wells = (
        circle(-40 + index % 3 * 40, -74 + index // 3 * 42, 16).fill(sphere(colour), GOLD, 2.5)
        for index, colour in enumerate(colours)
    )
    return group(shaded(rect(-70, -106, 140, 106, 18), case, 4), rect(-63, -99, 126, 92, 13).fill("#fff4fa"), wells)
