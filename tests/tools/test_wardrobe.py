"""The figure's body is one picture that includes her sportswear, so her clothes have to hide all of it."""

import subprocess
import unittest

from art.cast.figure import BODY
from art.cast.layers import overlay
from art.cast.wardrobe.collection import BOTTOMS, DRESSES, TOPS
from art.cast.wardrobe.sportswear import sportswear
from art.kit import WHITE, Box

OPAQUE = 250
TRUNK_BOX = Box(-60, -195, 125, 245)


def coverage(garment):
    """The opacity of each pixel of the garment as the figure wears it."""
    _, in_front = overlay(BODY, garment)
    picture = subprocess.check_output(["rsvg-convert"], input=in_front.svg(TRUNK_BOX).encode())
    return subprocess.check_output(["convert", "png:-", "-alpha", "extract", "-depth", "8", "gray:-"], input=picture)


class WardrobeTest(unittest.TestCase):
    def test_no_sportswear_shows_from_under_any_garment(self):
        waist = round(BODY.point(0, -80)[1] - TRUNK_BOX.y) * TRUNK_BOX.width
        worn = [pixel for pixel, opacity in enumerate(coverage(sportswear(WHITE))) if opacity >= OPAQUE]
        top, shorts = [pixel for pixel in worn if pixel < waist], [pixel for pixel in worn if pixel >= waist]
        self.assertTrue(top and shorts)
        for rack, to_hide in ((TOPS, top), (BOTTOMS, shorts), (DRESSES, worn)):
            for name, garment in rack.items():
                with self.subTest(name):
                    opacities = coverage(garment)
                    showing = [divmod(pixel, TRUNK_BOX.width) for pixel in to_hide if opacities[pixel] < OPAQUE / 2]
                    self.assertEqual(showing, [])
