"""Tests of the drawing kit's geometry, on which the cropping of every picture rests."""

import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from art.kit import PINK, Box, circle, lettering, path, rect, sphere, star, taper, text  # noqa: E402


def painted_box(drawing, canvas=Box(-400, -200, 800, 400)):
    """The box of the pixels that a drawing visibly covers."""
    png = subprocess.check_output(["rsvg-convert"], input=drawing.svg(canvas).encode())
    measure = ["convert", "png:-", "-alpha", "extract", "-threshold", "3%", "-trim", "-format", "%X %Y %w %h", "info:"]
    x, y, width, height = map(int, subprocess.check_output(measure, input=png).split())
    return Box(canvas.x + x, canvas.y + y, width, height)


class KitTest(unittest.TestCase):
    def test_short_and_relative_path_commands_mean_the_same_as_long_ones(self):
        cases = [
            ("m10 10 20 0v5h-20z", "M10 10 L30 10 L30 15 L10 15Z"),
            ("M0 0 c0-6 6-6 6 0s6 6 6 0", "M0 0 C0 -6 6 -6 6 0 C6 6 12 6 12 0"),
            ("M0 0 Q3 3 6 0 T12 0", "M0 0 C2 2 4 2 6 0 C8 -2 10 -2 12 0"),
            ("M.5.5L1e1 -2", "M0.5 0.5 L10 -2"),
        ]
        for short, long in cases:
            with self.subTest(short):
                self.assertEqual(str(path(short)), str(path(long)))
        self.assertRaises(ValueError, path, "M0 0 A5 5 0 0 1 9 9")

    def test_bounds_hold_everything_that_is_painted(self):
        drawings = {
            "turned": rect(0, 0, 80, 20).fill(PINK, "#000", 9).at(10, 5, 1.5, 30),
            "shadowed": star(0, 0, 50).fill(sphere(PINK)).shadowed((9, 9), 6),
            "outlined": circle(0, 0, 30).fill(PINK).outlined(width=8),
            "clipped": taper("M-90 0 Q0 -90 90 0", 20).fill(PINK).clipped(circle(0, 0, 60)).shared(),
            "lettering": lettering("Jasmine 42!", 70),
            "wide letters": text("Wow Mama", 70),
        }
        for name, drawing in drawings.items():
            with self.subTest(name):
                painted = painted_box(drawing)
                self.assertEqual(drawing.bounds.snapped().overlap(painted), painted)


if __name__ == "__main__":
    unittest.main()
