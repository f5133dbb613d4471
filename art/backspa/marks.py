"""What there is to be soothed on her back, and what the tools leave there. Each lies around the origin.

The blemishes are rosy and translucent, so that one picture suits all four skins.
"""

from art.common.props import BASALT
from art.kit import PINK, WHITE, Tones, alpha, candy, circle, combined, drop, glow, group, heart, line, path, polar
from art.kit import radial, rect, scallops, shaded, shine, smooth, sparkle, sphere, taper
from art.kit.scenery.plants import frangipani

OIL = Tones("#fff6b0", "#ffd24a", "#f4a41c", "#c07414")
CREAM = Tones(WHITE, "#e8fff4", "#98e0c8", "#58b098")
_ROSY = "#ff5878"
_PLASTER = Tones("#d4f0ff", "#7ccaf8", "#4898e0", "#2868b0")


def _strewn(count, radius):
    """Points spread evenly over a disc, like the seeds of a sunflower."""
    return [polar(radius * ((index + 0.5) / count) ** 0.5, index * 137.5) for index in range(count)]


def pimple():
    """A small bump."""
    bump = radial((0.1, "#ffe4dc"), (0.6, "#ffa8ac"), (1, "#f4808c"), centre=(0.42, 0.38))
    return group(glow(0, 0, 20, colour=_ROSY, opacity=0.42), circle(0, 0, 7).fill(bump), glow(-2, -2.5, 3))


def pop():
    """The little burst with which a pimple goes."""
    rays = combined(line(polar(21, angle), polar(38, angle)) for angle in range(10, 360, 45))
    return group(
        taper(rays, 6, 0.7).fill(WHITE),
        shaded(scallops(circle(0, 0, 11).reversed(), 6, 4).closed(), "#fff4d0", outline=1),
        sparkle(-26, -28, 13),
        sparkle(32, 18, 10),
    )


def scratch():
    """A small graze: three soft strokes."""
    lines = path("M-12 -7 Q0 -10 11 -7 M-17 0 Q0 -3 17 0 M-10 7 Q1 4 12 7")
    return group(
        glow(0, 0, 26, 20, _ROSY, 0.4),
        taper(lines, 5.5).fill("#ffe0e0", opacity=0.7),
        taper(lines, 3.2).fill("#f8809c"),
    )


def rash():
    """A flushed patch with dots."""
    dots = combined(circle(*point, 1.9 + index % 3 * 0.5) for index, point in enumerate(_strewn(11, 25)))
    return glow(0, 0, 46, colour=_ROSY, opacity=0.45) + dots.fill("#f888a0", "#ffc4cc", 1)


def plaster():
    """A sticking plaster with a heart, lying level."""
    holes = combined(circle(x, y, 1.5) for x in (24, 32) for y in (-6, 0, 6)).mirrored()
    return group(
        shaded(rect(-42, -16, 84, 32, 16), _PLASTER, 3, holes.fill(WHITE)),
        rect(-16, -13, 32, 26, 5).fill(WHITE),
        heart(0, 0, 10).fill(candy(PINK)),
    )


def dollop():
    """A round of ointment with a curl."""
    heap = _blob((50, 47, 51, 46, 50, 48, 52, 46)).scaled((1, 0.88))
    curl = taper(smooth(polar(38 - turn / 19, turn - 120) for turn in range(0, 680, 30)), 7).scaled((1, 0.88))
    return shaded(heap, CREAM, 5, curl.fill(CREAM.shade) + curl.at(-2, -4).fill(WHITE)).shadowed()


def _blob(radii):
    return smooth((polar(radius, 360 * index / len(radii)) for index, radius in enumerate(radii)), closed=True)


def puddle():
    """Oil that has just been poured."""
    outline = _blob((58, 56, 48, 52, 58, 52, 48, 56, 60, 52, 45, 50, 55, 50, 52)).scaled((1, 0.86))
    drops = circle(62, 34, 7) + circle(-58, -36, 6)
    return group(
        (outline + drops).fill(radial(alpha(OIL.light, 0.85), (0.7, OIL.base, 0.85), OIL.shade), OIL.shade),
        shine("M-42 -4 C-38 -22 -24 -28 -6 -30", 8),
        shine("M12 32 Q30 28 38 14", 4, 0.6),
    )


def rubbed_in(colour):
    """Ointment or oil spread thin, in circles."""
    spiral = smooth(polar(6 + turn / 15, turn) for turn in range(0, 1000, 30))
    return group(
        glow(0, 0, 96, colour=colour.base),
        taper(spiral, 11, 0.7).fill(colour.light, opacity=0.75),
        (sparkle(*polar(62, angle), size) for angle, size in ((-130, 18), (-20, 14), (100, 12))),
    )


def oil_drop():
    """A drop on its way down."""
    return drop(0, 0, 11).fill(candy(OIL), OIL.ink, 1.2) + shine("M-6 2 Q-7 -6 -2 -12", 3.5)


def sheen(radius_x, radius_y, colour, twinkles):
    """The glow of skin that has been cared for."""
    places = ((x * radius_x, y * radius_y) for x, y in _strewn(twinkles, 0.85))
    return group(
        glow(0, 0, radius_x, radius_y, colour, 0.2),
        (sparkle(*place, 7 + index % 3 * 3).faded(0.85) for index, place in enumerate(places)),
    )


def stone():
    """A polished pebble with a flower painted on it."""
    pebble = path("M-44 2 C-44 -22 -20 -32 4 -31 C28 -30 45 -18 44 2 C43 22 22 32 -2 31 C-26 30 -44 22 -44 2Z")
    return group(
        pebble.fill(sphere(BASALT), BASALT.ink),
        shine("M-35 -2 C-32 -16 -20 -23 -4 -24", 6, 0.7),
        shine("M8 25 Q28 22 36 8", 3, 0.35),
        frangipani().at(4, 1, 0.45),
    )
