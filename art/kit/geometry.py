"""Points, boxes and affine transforms. As in SVG, y points down and angles are clockwise degrees."""

import math
from typing import NamedTuple


def number(value, digits=2):
    """Formats a number as briefly as SVG allows."""
    text = f"{value:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def lerp(start, end, amount):
    """The number that lies `amount` of the way from start to end."""
    return start + (end - start) * amount


def between(start, end, amount=0.5):
    """The point that lies `amount` of the way from start to end."""
    return lerp(start[0], end[0], amount), lerp(start[1], end[1], amount)


def polar(radius, degrees, centre=(0, 0)):
    """The point at a distance and angle from the centre; 0 degrees is right, 90 is down."""
    angle = math.radians(degrees)
    return centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)


def heading(start, end):
    """The angle of the line from start to end."""
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def spread(count, start=0.0, end=1.0):
    """`count` evenly spaced numbers, both ends included."""
    return [lerp(start, end, index / (count - 1) if count > 1 else 0.5) for index in range(count)]


class Box(NamedTuple):
    """An upright rectangle, given by its upper left corner and its size."""

    x: float
    y: float
    width: float
    height: float

    @staticmethod
    def around(points):
        """The smallest box that holds all the points."""
        xs, ys = zip(*points)
        return Box(min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))

    @staticmethod
    def centred(width, height, centre=(0, 0)):
        """A box of the given size around a point."""
        return Box(centre[0] - width / 2, centre[1] - height / 2, width, height)

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    @property
    def corners(self):
        return [(self.x, self.y), (self.right, self.y), (self.right, self.bottom), (self.x, self.bottom)]

    def point(self, across, down):
        """The point at fractions of the width and the height."""
        return self.x + self.width * across, self.y + self.height * down

    def grown(self, margin):
        """The box with a margin added on every side."""
        return Box(self.x - margin, self.y - margin, self.width + 2 * margin, self.height + 2 * margin)

    def snapped(self):
        """The smallest box on whole pixels that holds this one."""
        left, top = math.floor(self.x), math.floor(self.y)
        return Box(left, top, math.ceil(self.right) - left, math.ceil(self.bottom) - top)

    def overlap(self, other):
        """What two boxes share, or None."""
        left, top = max(self.x, other.x), max(self.y, other.y)
        right, bottom = min(self.right, other.right), min(self.bottom, other.bottom)
        return Box(left, top, right - left, bottom - top) if left < right and top < bottom else None


class Matrix(NamedTuple):
    """An affine transform, with SVG's order of coefficients."""

    a: float = 1
    b: float = 0
    c: float = 0
    d: float = 1
    e: float = 0
    f: float = 0

    @staticmethod
    def placing(x=0, y=0, scale=1, rotate=0, pivot=(0, 0)):
        """Scales (by a number or an x, y pair) and rotates about the pivot, then moves the pivot to x, y."""
        scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
        cos, sin = polar(1, rotate)
        turn = Matrix(cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y)
        turned_x, turned_y = turn.apply(pivot)
        return turn._replace(e=x - turned_x, f=y - turned_y)

    def apply(self, point):
        """Where the transform takes a point."""
        x, y = point
        return self.a * x + self.c * y + self.e, self.b * x + self.d * y + self.f


class Movable:
    """The transforms that shapes and drawings share. Each returns a new object."""

    def transformed(self, matrix):
        """The object under any affine transform."""
        raise NotImplementedError

    def at(self, x, y, scale=1, rotate=0):
        """Scaled and rotated about the origin, then moved by x, y."""
        return self.transformed(Matrix.placing(x, y, scale, rotate))

    def scaled(self, scale, about=(0, 0)):
        """Scaled by a number or an x, y pair."""
        return self.transformed(Matrix.placing(*about, scale=scale, pivot=about))

    def rotated(self, degrees, about=(0, 0)):
        """Turned clockwise."""
        return self.transformed(Matrix.placing(*about, rotate=degrees, pivot=about))

    def flipped(self, axis=0):
        """The mirror image in the vertical line x = axis."""
        return self.scaled((-1, 1), (axis, 0))

    def mirrored(self, axis=0):
        """The object together with its mirror image."""
        return self + self.flipped(axis)

    def fitted(self, box):
        """Scaled evenly and moved so that it just fits into the middle of a box."""
        box, own = Box(*box), self.bounds
        scale = min(box.width / own.width, box.height / own.height)
        return self.transformed(Matrix.placing(*box.centre, scale=scale, pivot=own.centre))
