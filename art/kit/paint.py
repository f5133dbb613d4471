"""Gradients and patterns, usable wherever a colour is.

A stop is a colour, (offset, colour) or (offset, colour, opacity); bare colours are spaced evenly. Coordinates are
fractions of the painted shape's box, or drawing coordinates with `absolute=True`.
"""

from art.kit.colour import GOLD, WHITE, alpha, channels, from_channels, lighter, mix, tones
from art.kit.drawing import Definition, attributes
from art.kit.geometry import spread

HAZE_RADIUS = 100


def _stop(offset, colour, opacity=1):
    *rgb, own = channels(colour)
    return f"<stop{attributes(offset=offset, stop_color=from_channels(*rgb), stop_opacity=own * opacity)}/>"


def _gradient(tag, stops, absolute, **geometry):
    content = "".join(
        _stop(offset, stop) if isinstance(stop, str) else _stop(*stop)
        for offset, stop in zip(spread(len(stops)), stops)
    )
    return Definition(tag, content, gradientUnits="userSpaceOnUse" if absolute else None, **geometry)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A straight gradient, from top to bottom unless told otherwise."""
    return _gradient("linearGradient", stops, absolute, x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def across(*stops):
    """A gradient from left to right."""
    return linear(*stops, end=(1, 0))


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A round gradient, from the centre outwards."""
    return _gradient("radialGradient", stops, absolute, cx=centre[0], cy=centre[1], r=radius)


def pattern(tile, width, height, rotate=0, scale=1):
    """Repeats what a drawing has between the origin and (width, height)."""
    placing = f"rotate({rotate}) scale({scale})"
    return Definition(
        "pattern",
        tile.markup,
        [tile],
        width=width,
        height=height,
        patternUnits="userSpaceOnUse",
        patternTransform=placing,
    )


def metal(colour=GOLD, end=(1, 0)):
    """Polished metal."""
    light, base, shade, ink = tones(colour)
    dark = mix(shade, ink, 0.45)
    return linear((0, dark), (0.2, light), (0.34, lighter(light, 0.7)), (0.55, base), (0.85, dark), (1, base), end=end)


def cylinder(colour, end=(1, 0)):
    """An upright plastic tube, lit from the left."""
    light, base, shade, _ = tones(colour)
    return linear((0, mix(base, shade)), (0.28, light), (0.55, base), (1, shade), end=end)


def sphere(colour):
    """A ball, lit from the upper left."""
    light, base, shade, _ = tones(colour)
    return radial((0, light), (0.5, base), (1, shade), centre=(0.36, 0.3), radius=0.78)


def candy(colour):
    """A boiled sweet: dark above, glowing below."""
    light, base, shade, _ = tones(colour)
    return radial((0, light), (0.45, base), (1, shade), centre=(0.5, 0.9), radius=0.9)


def gloss(strength=0.9):
    """The white cap of a shiny thing, fading downwards."""
    return linear(alpha(WHITE, strength), alpha(WHITE, strength * 0.1))


def haze(colour):
    """A spot of `HAZE_RADIUS` around the origin that fades out like a blur, at no cost."""
    stops = (0, colour), (0.25, colour, 0.86), (0.5, colour, 0.5), (0.75, colour, 0.14), (1, colour, 0)
    # Absolute, because the renderer overestimates the box of a turned shape, which leaves the spot a hard edge.
    return radial(*stops, centre=(0, 0), radius=HAZE_RADIUS, absolute=True)
