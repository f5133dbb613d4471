"""Colours are "#rgb", "#rrggbb" or "#rrggbbaa" strings."""

import colorsys
import math
from typing import NamedTuple

from art.kit.geometry import lerp

WHITE = "#ffffff"
PINK = "#ff5c9e"
AQUA = "#2cc8dc"
LIME = "#7cd83c"
GOLD = "#ffc93c"
VIOLET = "#9c5cd8"
SKY = "#38b0f4"
SAND = "#f8cc9c"
CORAL = "#ff7a59"
RED = "#f23c50"
SHADOW = "#60204c"

SHADOW_HUE = 0.74


def channels(colour):
    """Red, green, blue and alpha, each from 0 to 1."""
    digits = colour.removeprefix("#")
    if len(digits) <= 4:
        digits = "".join(digit * 2 for digit in digits)
    return [value / 255 for value in bytes.fromhex(digits.ljust(8, "f"))]


def from_channels(red, green, blue, opacity=1):
    """The colour with these channels, each from 0 to 1."""
    values = bytes(round(255 * min(max(value, 0), 1)) for value in (red, green, blue, opacity))
    return "#" + (values[:3] if values[3] == 255 else values).hex()


def hsv(hue, saturation, value):
    """The colour with this hue, saturation and value, each from 0 to 1."""
    return from_channels(*colorsys.hsv_to_rgb(hue % 1, saturation, value))


def alpha(colour, opacity):
    """The colour made translucent."""
    *rgb, own = channels(colour)
    return from_channels(*rgb, own * opacity)


def mix(first, second, amount=0.5):
    """The colour that lies `amount` of the way from the first to the second."""
    return from_channels(*(lerp(start, end, amount) for start, end in zip(channels(first), channels(second))))


def lighter(colour, amount=0.4):
    """A tint of the colour."""
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.2):
    """A shade of the colour: richer and a little nearer to violet, so that shadows are never grey."""
    *rgb, opacity = channels(colour)
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb)
    if saturation < 0.02:
        hue = SHADOW_HUE
    hue += math.copysign(0.07 * amount, (SHADOW_HUE - hue + 0.5) % 1 - 0.5)
    saturation = min(1, saturation + amount * 0.6)
    value *= 1 - amount * min(0.35 + amount * 0.8, 0.8)
    return from_channels(*colorsys.hsv_to_rgb(hue % 1, saturation, value), opacity)


class Tones(NamedTuple):
    """The four tones in which one material is drawn."""

    light: str
    base: str
    shade: str
    ink: str


_HAND_PICKED = {
    PINK: Tones("#ffa8cc", PINK, "#d42474", "#a01458"),
    AQUA: Tones("#a4f4f0", AQUA, "#1488c0", "#0c6494"),
    LIME: Tones("#e0fa8c", LIME, "#34a02c", "#247824"),
    GOLD: Tones("#fff2a8", GOLD, "#f08c1c", "#a86014"),
    VIOLET: Tones("#d8b0fa", VIOLET, "#7034b4", "#4c1c7c"),
    WHITE: Tones(WHITE, WHITE, "#d8d0f0", "#a498cc"),
}


def tones(colour):
    """Highlight, base, shade and outline for a base colour; ready-made `Tones` pass through."""
    if isinstance(colour, Tones):
        return colour
    return _HAND_PICKED.get(colour) or Tones(lighter(colour, 0.5), colour, darker(colour, 0.22), darker(colour, 0.48))


PARTY_COLOURS = (PINK, GOLD, AQUA, VIOLET, LIME, CORAL)
