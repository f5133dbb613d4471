"""Small ornaments around the origin, from which jewellery and headwear are put together."""

from functools import cache

from art.kit import GOLD, WHITE, Tones, as_shape, circle, combined, ellipse, glow, group, line, linear, metal, path
from art.kit import polar, radial, shine, sphere, spread, star, taper, tones
from art.kit.scenery import plants

PEARL = Tones(WHITE, "#fff0f4", "#d8b0d0", "#b088b0")
SILVER = Tones(WHITE, "#dce4f4", "#98a4c8", "#687498")


@cache
def bead(radius, colour=PEARL):
    """A glossy ball."""
    ball = circle(0, 0, radius).fill(sphere(colour), outline=tones(colour).ink, width=1)
    return (ball + ellipse(-radius * 0.32, -radius * 0.38, radius * 0.3, radius * 0.2, -35).fill(WHITE)).shared()


def jewel(shape, colour, setting=GOLD):
    """A polished stone of any shape in a metal rim."""
    shape = as_shape(shape)
    box = shape.bounds
    light, base, shade, _ = tones(colour)
    rim = min(5, box.width / 5)
    return group(
        shape.stroke(tones(setting).ink, rim + 2),
        shape.fill(linear(shade, base, light), outline=metal(setting, (1, 1)), width=rim),
        ellipse(*box.point(0.34, 0.42), box.width * 0.09, box.height * 0.15, 25).fill(WHITE, opacity=0.9),
    )


def enamel(shape, colour):
    """A flat, shiny piece of any shape."""
    shape = as_shape(shape)
    box = shape.bounds
    spot = glow(*box.point(0.36, 0.34), box.width * 0.2, box.height * 0.16, WHITE, 0.8)
    return shape.fill(sphere(colour), outline=tones(colour).ink, width=1.3) + spot.clipped(shape)


def chain(curve, colour=GOLD, width=4):
    """A fine chain along a curve."""
    curve = as_shape(curve)
    light, base, _, ink = tones(colour)
    return curve.stroke(ink, width + 1.5) + curve.stroke(base, width) + curve.stroke(light, width * 0.6, dash=(1.5, 6))


@cache
def blossom(radius, colour, heart=GOLD, petals=5):
    """A simple round flower."""
    light, base, shade, ink = tones(colour)
    paint = radial((0.1, shade), (0.45, base), (1, light), centre=(0, 0), radius=40, absolute=True)
    petal = path("M0 0 C-20 -12 -22 -40 0 -40 C22 -40 20 -12 0 0Z").scaled((5 / petals, 1)).fill(paint, ink, 1.2)
    vein = taper("M0 -8 L0 -28", 2.4).fill(shade, opacity=0.5)
    flower = group(((petal + vein).rotated(360 * index / petals) for index in range(petals)), bead(9, heart))
    return flower.scaled(radius / 40).shared()


def leaf(length, rotate):
    """A leaf that grows from the origin in the given direction."""
    return plants.leaf().at(0, 0, length / 60, rotate + 90)


def seashell(radius, colour):
    """A scallop with its hinge below."""
    light, base, shade, ink = tones(colour)
    rib = path("M0 34 L-11 -26 C-11 -44 11 -44 11 -26Z").fill(linear(light, base, shade), ink, 1.3)
    ribs = (
        rib.scaled(1 - abs(angle) / 230, (0, 34)).rotated(angle, (0, 34)) for angle in (-45, 45, -30, 30, -15, 15, 0)
    )
    hinge = path("M-15 26 L15 26 L12 41 L-12 41Z").fill(base, ink, 1.3)
    return group(hinge, ribs, shine("M-4 -32 C-5 -20 -4 -8 -2 2", 4)).scaled(radius / 40)


def starfish(radius, colour):
    """A plump starfish."""
    dots = combined(
        circle(*polar(reach, angle), 3.2 - reach / 16) for angle in range(-90, 270, 72) for reach in (9, 18, 26)
    )
    return (enamel(star(0, 0, 44, 0.44, rounding=14), colour) + dots.fill(WHITE, opacity=0.85)).scaled(radius / 40)


def bow(colour, tails=0.4, width=46, print_=None):
    """A ribbon bow, knotted at the origin. `tails` is the length of its ends as a share of its width."""
    light, base, shade, ink = tones(colour)
    scale, hang = width / 196, tails * 196
    edge = max(1.5, 0.9 / scale)
    loop = path("M4 -6 C26 -44 74 -62 90 -40 C102 -20 98 22 84 36 C66 52 26 30 4 8Z")
    tail = path(
        f"M2 4 C8 {hang * 0.45} 18 {hang * 0.75} 34 {hang} L46 {hang - 20} L68 {hang - 16}"
        f" C50 {hang * 0.54} 32 {hang * 0.26} 14 0Z"
    )
    half = group(
        tail.fill(linear(shade, base), ink, edge),
        loop.fill(linear(light, base, base, shade), ink, edge),
        print_ and print_.clipped(loop),
        taper(path("M10 -4 C26 -16 42 -22 58 -22") + path("M10 4 C26 10 40 14 54 12"), 7, 0.3).fill(shade),
        shine("M36 -34 C52 -46 70 -50 82 -40", 5, 0.65),
    )
    knot = ellipse(0, 0, 16, 20)
    return (half.mirrored() + enamel(knot, colour) + knot.stroke(ink, edge)).scaled(scale)


def butterfly(width, colour, spots=GOLD):
    """A butterfly with its wings spread."""
    light, base, shade, ink = tones(colour)
    paint = radial(light, base, shade, centre=(0, 0), radius=56, absolute=True)
    half = group(
        path("M2 2 C30 -2 46 16 38 32 C28 46 6 34 2 2Z").fill(paint, ink),
        path("M2 0 C6 -32 34 -50 48 -36 C58 -20 36 4 2 0Z").fill(paint, ink),
        (ellipse(33, -25, 9, 6, -40) + circle(25, 22, 5)).fill(spots, WHITE),
        path("M1 -14 C3 -26 7 -32 13 -36").stroke(ink, 1.6),
    )
    return (half.mirrored() + enamel(ellipse(0, 2, 4.5, 19), tones(colour).shade)).scaled(width / 100)


def tassel(colour):
    """A tassel that hangs from the origin."""
    light, base, shade, ink = tones(colour)
    threads = combined(line((across * 4, 8), (across * 15, 58)) for across in spread(6, -0.8, 0.8))
    skirt = path("M-6 4 C-10 24 -16 44 -17 58 C-8 64 8 64 17 58 C16 44 10 24 6 4Z")
    return skirt.fill(linear(shade, base, light), ink, 1.2) + threads.stroke(shade, 1) + bead(8, GOLD).at(0, 4)
