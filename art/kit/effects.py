"""The tricks that give every picture the same look. Light comes from the upper left."""

import random
from html import escape

from art.kit.colour import PINK, SHADOW, WHITE, alpha, mix, tones
from art.kit.drawing import Drawing, attributes, definitions_of, group
from art.kit.geometry import Box
from art.kit.paint import HAZE_RADIUS, haze, linear
from art.kit.shapes import as_shape, ellipse, path, taper

FONT_FILE = "/usr/share/fonts/opentype/lobster/lobster.otf"
_FONT = dict(font_family="Lobster Two, Lobster", font_weight="bold", font_style="italic")
_TWINKLE = path("M0 -1 C.08 -.2 .2 -.08 1 0 C.2 .08 .08 .2 0 1").symmetric()


def seeded(name):
    """Random numbers that are the same in every bake."""
    return random.Random(str(name))


def glow(x, y, radius_x, radius_y=None, colour=WHITE, opacity=1, rotate=0):
    """A soft spot of light, blush or shade that needs no blur."""
    spot = ellipse(0, 0, HAZE_RADIUS, HAZE_RADIUS).fill(haze(alpha(colour, opacity)))
    return spot.at(x, y, (radius_x / HAZE_RADIUS, (radius_y or radius_x) / HAZE_RADIUS), rotate)


def ground_shadow(x, y, radius_x, radius_y=None, colour=SHADOW, opacity=0.4):
    """The soft shadow under a thing that stands at x, y."""
    return glow(x, y, radius_x * 1.3, (radius_y or radius_x / 5) * 1.3, colour, opacity)


def shine(spine, width, opacity=0.8, peak=0.5):
    """A white sliver of reflected light along a shape or path data."""
    return taper(spine, width, peak).fill(WHITE, opacity=opacity)


def sparkle(x, y, radius, colour=WHITE):
    """A four-pointed twinkle with a faint halo."""
    return glow(x, y, radius * 0.8, colour=colour, opacity=0.55) + _TWINKLE.at(x, y, radius).fill(colour)


def inner_shade(shape, colour, depth, offset=(0, 0)):
    """Shade that creeps in from the outline of a shape, which makes it look round."""
    shape = as_shape(shape)
    return shape.at(*offset).stroke(colour, depth * 2).blurred(depth / 2).clipped(shape)


def shaded(shape, colour, depth=None, inside=None, outline=1.5, highlight=0.7):
    """A solid-looking thing: base, highlight, shade along the edge and outline, from a colour or `Tones`.

    `inside` is a drawing (a print, folds) that is clipped to the shape and shaded with it.
    """
    shape = as_shape(shape)
    light, base, shade, ink = tones(colour)
    box = shape.bounds
    depth = depth or max(1.5, min(box.width, box.height) * 0.09)
    lit = glow(*box.point(0.36, 0.3), box.width * 0.42, box.height * 0.4, light, highlight)
    edge = shape.at(-depth * 0.4, -depth * 0.5).stroke(shade, depth * 2, opacity=0.75).blurred(depth * 0.55)
    return group(shape.fill(base), group(lit, inside, edge).clipped(shape), outline and shape.stroke(ink, outline))


def _letter_width(letter):
    if letter in "MW":
        return 0.9
    if letter.isupper() or letter in "mw":
        return 0.68
    return 0.28 if letter in " .,!'ijlt" else 0.49


def text(words, size, paint=WHITE, outline=None, width=0):
    """One line in the game's font, centred on the origin, with its baseline at y = 0.

    The outline reaches `width` beyond the letters. The bounds are a generous estimate.
    """
    # The font's own space is so narrow that outlines would close it.
    first, *others = escape(words).split(" ")
    content = first + "".join(f'<tspan dx="{size * 0.25:.1f}">{word}</tspan>' for word in others)
    reach = size * (0.3 + sum(map(_letter_width, words))) / 2
    bounds = Box(-reach, -size * 0.9, 2 * reach, size * 1.22).grown(width)

    def layer(**values):
        style = attributes(font_size=size, text_anchor="middle", **_FONT, **values)
        return Drawing(f"<text{style}>{content}</text>", bounds, definitions_of(*values.values()))

    return group(outline and layer(fill=outline, stroke=outline, stroke_width=2 * width), layer(fill=paint))


def lettering(words, size, colour=PINK):
    """A headline: candy letters with a white border, standing on a dark edge. Placed like `text`."""
    light, base, shade, ink = tones(colour)
    edge = text(words, size, ink, mix(shade, ink), size * 0.105)
    face = linear((0.15, light), (0.5, base), (0.9, shade))
    return edge.at(0, size * 0.04).shadowed((0, size * 0.05), size * 0.035) + text(
        words, size, face, WHITE, size * 0.075
    )
