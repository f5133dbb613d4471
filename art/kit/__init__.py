"""The drawing kit: `from art.kit import ...` reaches all of it.

Shapes are geometry, filling or stroking one gives a drawing, and a `Picture` makes a file of a drawing:

    def assets():
        ball = circle(0, 0, 40).fill(sphere(PINK), outline=tones(PINK).ink) + shine("M-28 -8 Q-24 -26 -6 -29", 6)
        yield Picture("content/ball.png", ball.shadowed())
"""

from art.kit.assets import Asset, CopiedFile, CsvFile, JsonFile, Picture, TextFile
from art.kit.colour import AQUA, CORAL, GOLD, LIME, PARTY_COLOURS, PINK, RED, SAND, SHADOW
from art.kit.colour import SKY, Tones, VIOLET, WHITE, alpha, channels, darker, from_channels, hsv
from art.kit.colour import lighter, mix, tones
from art.kit.drawing import Drawing, group
from art.kit.effects import FONT_FILE, glow, ground_shadow, inner_shade, lettering, seeded, shaded, shine, sparkle
from art.kit.effects import text
from art.kit.geometry import Box, Matrix, between, heading, lerp, polar, spread
from art.kit.paint import across, candy, cylinder, gloss, haze, linear, metal, pattern, radial
from art.kit.paint import sphere
from art.kit.shape import Shape
from art.kit.shapes import arc, as_shape, band, circle, combined, drop, ellipse, heart, line
from art.kit.shapes import path, polygon, rect, ribbon, scallops, smooth, star, taper

# fmt: off
__all__ = [
    "Asset", "CopiedFile", "CsvFile", "JsonFile", "Picture", "TextFile", "AQUA", "CORAL", "GOLD", "LIME",
    "PARTY_COLOURS", "PINK", "RED", "SAND", "SHADOW", "SKY", "Tones", "VIOLET", "WHITE", "alpha", "channels",
    "darker", "from_channels", "hsv", "lighter", "mix", "tones", "Drawing", "group", "FONT_FILE", "glow",
    "ground_shadow", "inner_shade", "lettering", "seeded", "shaded", "shine", "sparkle", "text", "Box", "Matrix",
    "between", "heading", "lerp", "polar", "spread", "across", "candy", "cylinder", "gloss", "haze", "linear",
    "metal", "pattern", "radial", "sphere", "Shape", "arc", "as_shape", "band", "circle", "combined", "drop",
    "ellipse", "heart", "line", "path", "polygon", "rect", "ribbon", "scallops", "smooth", "star", "taper",
]
# fmt: on
