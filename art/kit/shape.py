"""A shape is pure geometry. Filling or stroking it gives a drawing."""

import bisect
import itertools
import math
from functools import cached_property

from art.kit.drawing import Drawing, attributes, definitions_of
from art.kit.geometry import Box, Movable, between, heading, number, polar, spread
from art.kit.pathdata import Contour, straight

SAMPLES_PER_CURVE = 16


def _on_curve(curve, time):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = curve
    rest = 1 - time
    w0, w1, w2, w3 = rest**3, 3 * rest * rest * time, 3 * rest * time * time, time**3
    return w0 * x0 + w1 * x1 + w2 * x2 + w3 * x3, w0 * y0 + w1 * y1 + w2 * y2 + w3 * y3


def _contour_data(contour):
    start, *rest = (f"{number(x)} {number(y)}" for x, y in contour.points)
    return f"M{start}{'C' if rest else ''}{' '.join(rest)}{'Z' if contour.closed else ''}"


class Shape(Movable):
    """Immutable contours of cubic curves. `a + b` holds the contours of both; as a string it is SVG path data."""

    def __init__(self, contours=(), rule="nonzero"):
        self.contours = tuple(contours)
        self.rule = rule

    def __str__(self):
        return self._data

    def __add__(self, other):
        return Shape(self.contours + other.contours, self.rule)

    @cached_property
    def _data(self):
        return "".join(map(_contour_data, self.contours))

    def _samples(self, per_curve):
        for points, _ in self.contours:
            yield points[0]
            for start in range(0, len(points) - 1, 3):
                curve = points[start : start + 4]
                yield from (_on_curve(curve, step / per_curve) for step in range(1, per_curve + 1))

    @cached_property
    def bounds(self):
        return Box.around(self._samples(8)) if self.contours else None

    def warped(self, move):
        """Every point passed through a function from point to point."""
        return Shape((Contour(tuple(map(move, points)), closed) for points, closed in self.contours), self.rule)

    def transformed(self, matrix):
        return self.warped(matrix.apply)

    def mirrored(self, axis=0):
        # Reversing restores the winding, without which overlapping halves would cancel out.
        return self + self.flipped(axis).reversed()

    def reversed(self):
        """The same outline, run backwards."""
        return Shape((Contour(points[::-1], closed) for points, closed in self.contours[::-1]), self.rule)

    def clockwise(self):
        """The same shape, run clockwise on the whole."""
        points = [point for contour in self.contours[:1] for point in contour.points]
        area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
        return self if area >= 0 else self.reversed()

    def closed(self):
        """With every contour closed."""
        return Shape((Contour(points, True) for points, _ in self.contours), self.rule)

    def then(self, other):
        """Continued by another open shape, across a straight line if they do not meet."""
        own, following = self.contours[-1].points, other.contours[0].points
        bridge = straight(own[-1], following[0]) if own[-1] != following[0] else ()
        return Shape([*self.contours[:-1], Contour((*own, *bridge, *following[1:])), *other.contours[1:]], self.rule)

    def symmetric(self, axis=0):
        """The closed outline of which this open shape is the left or right half."""
        return self.then(self.flipped(axis).reversed()).closed()

    def minus(self, *holes):
        """With holes, which must lie inside it and apart from each other."""
        return Shape(itertools.chain(self.contours, *(hole.contours for hole in holes)), "evenodd")

    @cached_property
    def _walk(self):
        points = list(self._samples(SAMPLES_PER_CURVE))
        return points, [0, *itertools.accumulate(map(math.dist, points, points[1:]))]

    @property
    def length(self):
        return self._walk[1][-1]

    def point(self, fraction, aside=0):
        """The point at a fraction of the length, moved `aside` to the right of the way it runs."""
        points, distances = self._walk
        distance = min(max(fraction, 0), 1) * self.length
        index = min(max(bisect.bisect(distances, distance), 1), len(points) - 1)
        step = distances[index] - distances[index - 1] or 1
        point = between(points[index - 1], points[index], (distance - distances[index - 1]) / step)
        return polar(aside, self.angle(fraction) + 90, point) if aside else point

    def angle(self, fraction):
        """The direction in which it runs at a fraction of the length."""
        return heading(self.point(fraction - 0.005), self.point(fraction + 0.005))

    def points(self, count, start=0, end=1, aside=0):
        """Evenly spaced points along it."""
        return [self.point(fraction, aside) for fraction in spread(count, start, end)]

    def _painted(self, margin, **values):
        bounds = self.bounds and self.bounds.grown(margin + 0.5)
        return Drawing(f'<path d="{self}"{attributes(**values)}/>', bounds, definitions_of(*values.values()))

    def fill(self, paint, outline=None, width=1.5, opacity=None):
        """Filled with a colour, gradient or pattern, and outlined if an outline colour is given."""
        values = dict(fill=paint, fill_rule=self.rule if self.rule != "nonzero" else None, fill_opacity=opacity)
        if not outline:
            return self._painted(0, **values)
        return self._painted(width / 2, **values, stroke=outline, stroke_width=width, stroke_opacity=opacity)

    def stroke(self, paint, width=1.5, opacity=None, dash=None, cap=None):
        """Drawn as a line. `dash` is (drawn, left out); `cap` may be "butt" or "square" instead of round."""
        return self._painted(
            width / 2,
            fill="none",
            stroke=paint,
            stroke_width=width,
            stroke_opacity=opacity,
            stroke_dasharray=dash and " ".join(map(number, dash)),
            stroke_linecap=cap,
        )
