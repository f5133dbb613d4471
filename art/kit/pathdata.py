"""Reads SVG path data into contours made of cubic curves only."""

import re
from typing import NamedTuple

from art.kit.geometry import between

_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2}


class Contour(NamedTuple):
    """A start point followed by three points for each curve."""

    points: tuple
    closed: bool = False


def straight(start, end):
    """The three points that continue a contour in a straight line."""
    return [between(start, end, 1 / 3), between(start, end, 2 / 3), end]


def _commands(data):
    """Yields each command with its numbers, spelling out the repeated ones."""
    for letter, text in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", data):
        if letter in "Zz":
            yield "Z", []
            continue
        numbers = [float(value) for value in re.findall(r"[-+]?(?:\d*\.\d+|\d+)(?:[eE][-+]?\d+)?", text)]
        count = _ARGUMENTS.get(letter.upper())
        if not count or not numbers or len(numbers) % count:
            raise ValueError(f"cannot read the path command '{letter}{text}' (for arcs there is arc())")
        for index in range(0, len(numbers), count):
            yield letter, numbers[index : index + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def _points(letter, numbers, pen):
    """The absolute points that a command names."""
    origin_x, origin_y = pen if letter.islower() else (0, 0)
    if letter in "Hh":
        return [(origin_x + numbers[0], pen[1])]
    if letter in "Vv":
        return [(pen[0], origin_y + numbers[0])]
    return [(origin_x + x, origin_y + y) for x, y in zip(numbers[::2], numbers[1::2])]


def parse(data):
    """The contours of SVG path data. Every command but the arc is understood."""
    contours, pen, handle = [], (0, 0), (0, 0)
    for letter, numbers in _commands(data):
        kind, given = letter.upper(), _points(letter, numbers, pen)
        if kind in "ST":
            given.insert(0, between(handle, pen, 2))
        if kind == "M":
            contours.append(Contour(given))
        elif kind == "Z":
            contours[-1] = contours[-1]._replace(closed=True)
            given = contours[-1].points[:1]
        elif kind in "CS":
            contours[-1].points.extend(given)
        elif kind in "QT":
            control, end = given
            contours[-1].points.extend([between(pen, control, 2 / 3), between(end, control, 2 / 3), end])
        else:
            contours[-1].points.extend(straight(pen, given[0]))
        pen, handle = given[-1], given[-2:][0]
    return [Contour(tuple(points), closed) for points, closed in contours]
