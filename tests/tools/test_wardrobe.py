"""A model's picture includes her sportswear and her own hair, so what she puts on has to hide all of them."""

import subprocess
import unittest

from art.cast import boxes
from art.cast.figure import BODY
from art.cast.hair.own import drawn_back
from art.cast.items.wigs import WIGS, wig
from art.cast.layers import overlay
from art.cast.models import MODELS
from art.cast.outline import face_outline
from art.cast.wardrobe.collection import BOTTOMS, DRESSES, TOPS
from art.cast.wardrobe.sportswear import sportswear
from art.kit import WHITE, Box

OPAQUE = 250
TRUNK_BOX = Box(-60, -195, 125, 245)


def opacities_of(drawing, box, scale=1):
    """The opacity of each pixel of a drawing, row by row."""
    picture = subprocess.check_output(["rsvg-convert"], input=drawing.svg(box, scale).encode())
    return subprocess.check_output(["convert", "png:-", "-alpha", "extract", "-depth", "8", "gray:-"], input=picture)


def coverage(garment):
    """The opacity of each pixel of the garment as the figure wears it."""
    _, in_front = overlay(BODY, garment)
    return opacities_of(in_front, TRUNK_BOX)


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

    def test_no_hair_of_her_own_shows_from_under_any_hair_item(self):
        scale = 0.5
        width = round(boxes.HAIR.width * scale)
        own = [opacities_of(drawn_back(model).as_overlay(face_outline(model)), boxes.HAIR, scale) for model in MODELS]
        to_hide = [pixel for pixel, opacities in enumerate(zip(*own)) if max(opacities) >= OPAQUE]
        self.assertTrue(to_hide)
        for style, colour in dict(WIGS).items():
            with self.subTest(style):
                opacities = opacities_of(wig(style, colour), boxes.HAIR, scale)
                self.assertEqual([divmod(pixel, width) for pixel in to_hide if opacities[pixel] < OPAQUE * 0.8], [])
