"""Every fabric as a cloth, its four scraps and a long strip; and the wrinkles and wet spots that lie on a cloth."""

import colorsys

from art.kit import SHADOW, WHITE, Box, Picture, across, alpha, channels, circle, combined, darker, glow, group, hsv
from art.kit import line, linear, path, polar, polygon, radial, rect, seeded, shine, smooth, spread, taper, tones
from art.kit.scenery.water import droplet
from art.workshop import FOLDER
from art.workshop.fabrics import CLOTHS

CLOTH_BOX = Box(0, 0, 481, 651)
CLOTH_EDGE = CLOTH_BOX.grown(-6)
STRIP_BOX = Box(0, 0, 801, 2250)
LANE_MIDDLE, LANE_REACH = 435, 100  # Wherever the sewing lane wanders, it stays within this reach.
_LANE_LIGHTNESS = 0.45  # Dark enough for white stitches, light enough for black dots.
_YELLOWS = 0.1, 0.2  # Hues that darken to olive.

# Upper left, upper right, lower left, lower right. Each has one corner in the very middle of the cloth.
_QUARTERS = [Box(x, y, 241, 326) for y in (-0.5, 325.5) for x in (-0.5, 240.5)]

# The size of each wrinkled place is also the iron's target: as large as can be without touching the next one, and
# reaching over the wet spot that belongs to it. The path gives its folds.
_WRINKLES = (
    ((220, 220), "M-86 -30 C-50 -74 0 -40 70 -84 M-80 22 C-30 -28 20 4 92 -38 M-52 62 C-10 26 30 50 84 14"),
    ((180, 270), "M-30 -72 C20 -50 10 -10 70 6 M-72 -30 C-10 -6 -20 44 62 66 M-80 36 C-36 56 -40 100 20 122"),
    ((190, 230), "M-84 -44 C-40 -80 10 -40 66 -76 M-88 4 C-30 -30 10 20 86 -20 M-64 60 C-20 24 20 70 76 36"),
    ((196, 220), "M-60 -76 C-10 -70 10 -24 72 -30 M-90 -34 C-30 -30 -10 28 76 20 M-86 22 C-44 24 -20 74 46 70"),
)
_SPOT_BOX = Box.centred(128, 116)


def pinked(box, tooth=16):
    """The outline of a rectangle that was cut out with pinking shears."""
    points = []
    for start, end in zip(box.corners, box.corners[1:] + box.corners[:1]):
        edge = line(start, end)
        places = spread(2 * round(edge.length / tooth) + 1)[:-1]
        points += [edge.point(place, index % 2 * tooth * 0.4) for index, place in enumerate(places)]
    return polygon(points)


def piece(cloth, box, tooth=16):
    """A piece of the fabric that lies flat on a table."""
    outline, shade = pinked(box, tooth), tones(cloth.colour).shade
    light = linear((0, WHITE, 0.22), (0.35, WHITE, 0), (0.7, shade, 0), (1, shade, 0.25), end=(1, 1))
    return group(
        (outline.at(drop / 2, drop).fill(SHADOW, opacity=0.12) for drop in (2.5, 5)),
        outline.fill(cloth.paint()),
        outline.fill(light, shade, 1.4),
    )


def _lightness(colour):
    """How light a colour looks, from 0 for black to 1 for white."""
    linear_channels = (
        value / 12.92 if value <= 0.04 else ((value + 0.055) / 1.055) ** 2.4 for value in channels(colour)[:3]
    )
    return sum(weight * value for weight, value in zip((0.2126, 0.7152, 0.0722), linear_channels))


def _deepened(colour, amount):
    """Darker and richer. Yellow turns towards orange, because in `darker` it would turn olive."""
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(colour)[:3])
    if _YELLOWS[0] < hue < _YELLOWS[1]:
        return hsv(hue - amount * 0.1, min(saturation + amount, 0.7), value)
    return darker(colour, amount)


def _lane_colour(colour):
    """The colour, deepened if need be until both the black dots and the white stitches stand out plainly on it."""
    amount = 0
    while _lightness(_deepened(colour, amount)) > _LANE_LIGHTNESS:
        amount += 0.02
    return _deepened(colour, amount)


def strip(cloth):
    """It is plain along the sewing lane, in a middle tone of its colour, so that dots and stitches are easy to see."""
    plain, calm = cloth.colour, _lane_colour(cloth.colour)
    band = across((0, calm, 0), (0.16, calm), (0.84, calm), (1, calm, 0))
    edges = rect(*STRIP_BOX)
    return group(
        edges.fill(cloth.paint()),
        rect(LANE_MIDDLE - LANE_REACH, 0, 2 * LANE_REACH, STRIP_BOX.height).fill(band),
        edges.stroke(tones(plain).shade, 20),
        edges.stroke(tones(plain).light, 16),
    )


def wrinkles(folds):
    """Light and shade only, to suit every fabric."""
    spines = path(folds)
    return group(
        taper(spines, 28).at(2, 12).fill(SHADOW, opacity=0.2).blurred(6),
        taper(spines, 26).at(-2, -10).fill(WHITE, opacity=0.42).blurred(5),
        taper(spines, 5).at(0, 2).fill(SHADOW, opacity=0.36).blurred(0.7),
        taper(spines, 6).at(0, -3).fill(WHITE, opacity=0.75).blurred(0.8),
    )


def wet_spot(number):
    """A dark patch with beads of water on it."""
    chance = seeded(f"spot {number}")
    patch = smooth((polar(chance.uniform(40, 54), angle) for angle in range(0, 360, 36)), closed=True)
    splashes = combined(circle(*polar(58, angle + number * 9), 3.5) for angle in (20, 150, 200, 330))
    beads = ((-16, 14, 14), (18, -4, 10), (16, 30, 7))
    return group(
        (patch + splashes).fill(radial("#b4ecffc8", "#48b0f0d8"), alpha(WHITE, 0.75), 2),
        glow(-14, -18, 26, 16, WHITE, 0.5),
        shine("M-34 -8 Q-28 -30 -4 -34", 5),
        (droplet(radius).at(x, y) for x, y, radius in beads),
    )


def assets():
    for number, cloth in enumerate(CLOTHS, 1):
        whole = piece(cloth, CLOTH_EDGE)
        yield Picture(f"{FOLDER}/cloth/{number}.png", whole, CLOTH_BOX)
        for scrap, quarter in enumerate(_QUARTERS, 1):
            yield Picture(f"{FOLDER}/cloth/{number}_{scrap}.png", whole, quarter)
        yield Picture(f"{FOLDER}/bigcloth/{number}.png", strip(cloth), STRIP_BOX)
    for number, (size, folds) in enumerate(_WRINKLES, 1):
        yield Picture(f"{FOLDER}/drape{number}.png", wrinkles(folds), Box.centred(*size))
        yield Picture(f"{FOLDER}/water{number}.png", wet_spot(number), _SPOT_BOX)
