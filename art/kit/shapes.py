"""Ways to make a shape."""

import math

from art.kit.geometry import between, lerp, polar, spread
from art.kit.pathdata import Contour, parse, straight
from art.kit.shape import Shape


def path(data):
    """The shape of SVG path data."""
    return Shape(parse(data))


def as_shape(shape):
    """Lets a function take path data in place of a shape."""
    return path(shape) if isinstance(shape, str) else shape


def combined(shapes):
    """Many shapes as one, which is drawn much faster than each by itself."""
    return Shape(contour for shape in shapes for contour in as_shape(shape).contours)


def line(*points):
    """Straight lines through points."""
    rest = (point for start, end in zip(points, points[1:]) for point in straight(start, end))
    return Shape([Contour((points[0], *rest))])


def polygon(points, rounding=0):
    """A closed polygon whose corners are rounded off over the given distance."""
    points = list(points)
    if not rounding:
        return line(*points, points[0]).closed()
    outline = None
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        start, end = (between(corner, to, min(0.5, rounding / (math.dist(corner, to) or 1))) for to in (before, after))
        bend = Shape([Contour((start, between(start, corner, 0.6), between(end, corner, 0.6), end))])
        outline = outline.then(bend) if outline else bend
    return outline.then(line(outline.contours[0].points[0])).closed()


def smooth(points, closed=False):
    """A smooth curve through points."""
    points = list(points)
    if closed:
        padded = [points[-1], *points, *points[:2]]
    else:
        padded = [between(points[1], points[0], 2), *points, between(points[-2], points[-1], 2)]
    result = [points[0]]
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        result.append((start[0] + (end[0] - before[0]) / 6, start[1] + (end[1] - before[1]) / 6))
        result.append((end[0] - (after[0] - start[0]) / 6, end[1] - (after[1] - start[1]) / 6))
        result.append(end)
    return Shape([Contour(tuple(result), closed)])


def arc(x, y, radius_x, radius_y, start, end):
    """The piece of an ellipse between two angles; 0 degrees is right, 90 is down."""
    angles = spread(max(1, math.ceil(abs(end - start) / 90)) + 1, start, end)
    handle = 4 / 3 * math.tan(math.radians(angles[1] - angles[0]) / 4)
    points = [polar(1, start)]
    for first, last in zip(angles, angles[1:]):
        points += [polar(handle, first + 90, polar(1, first)), polar(handle, last - 90, polar(1, last)), polar(1, last)]
    return Shape([Contour(tuple(points))]).at(x, y, (radius_x, radius_y))


def ellipse(x, y, radius_x, radius_y, rotate=0):
    """An ellipse around x, y."""
    return arc(0, 0, radius_x, radius_y, 0, 360).closed().at(x, y, rotate=rotate)


def circle(x, y, radius):
    """A circle around x, y."""
    return ellipse(x, y, radius, radius)


def rect(x, y, width, height, radius=0):
    """A rectangle from its upper left corner, with rounded corners if asked."""
    return polygon(
        [(x, y), (x + width, y), (x + width, y + height), (x, y + height)], min(radius, width / 2, height / 2)
    )


def star(x, y, radius, inner=0.5, points=5, rounding=0):
    """A star with one point upwards; `inner` is the radius of its notches as a fraction."""
    radii = [radius, radius * inner] * points
    return polygon((polar(reach, 180 * index / points - 90, (x, y)) for index, reach in enumerate(radii)), rounding)


def heart(x, y, radius):
    """A plump heart around x, y."""
    return path("M0 -50 C18 -100 100 -98 100 -30 C100 22 42 58 0 90").symmetric().at(x, y, radius / 100)


def drop(x, y, radius):
    """A drop whose round end has the given centre and radius, with its tip upwards."""
    return path("M0 -190 C30 -125 100 -70 100 0 C100 56 56 100 0 100").symmetric().at(x, y, radius / 100)


def band(one_side, other_side):
    """The area between two rows of points that run the same way."""
    return smooth(one_side).then(smooth(other_side).reversed()).closed()


def _ribbon(spine, width_at):
    spine = as_shape(spine)
    fractions = spread(6 + len(spine.contours[0].points))
    return band(*([spine.point(at, side * width_at(at) / 2) for at in fractions] for side in (-1, 1)))


def taper(spine, width, peak=0.5):
    """A sliver along each contour of a shape or path data: pointed at both ends, widest at the fraction `peak`."""
    skew = math.log(0.5) / math.log(peak)

    def width_at(fraction):
        return width * max(0, math.sin(math.pi * fraction**skew)) ** 0.9

    return combined(_ribbon(Shape([contour]), width_at) for contour in as_shape(spine).contours)


def ribbon(spine, *widths):
    """A band along a shape or path data whose width passes through two or more evenly spaced values."""

    def width_at(fraction):
        position = fraction * (len(widths) - 1)
        index = min(int(position), len(widths) - 2)
        return lerp(widths[index], widths[index + 1], position - index)

    return _ribbon(spine, width_at)


def scallops(edge, count, depth):
    """An open row of round bulges along a shape or path data, to the right of the way it runs."""
    edge = as_shape(edge)
    fractions = spread(count + 1)
    points = [edge.point(0)]
    for start, end in zip(fractions, fractions[1:]):
        points += [edge.point(start, depth * 4 / 3), edge.point(end, depth * 4 / 3), edge.point(end)]
    return Shape([Contour(tuple(points))])
