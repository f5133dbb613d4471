"""Brushes, pencils, lipsticks and the like."""

from art.cast.head.eyes import LASH
from art.cast.items.trinkets import SILVER, bead, blossom
from art.kit import AQUA, CORAL, GOLD, LIME, PINK, RED, SKY, VIOLET, WHITE, circle, combined, cylinder, darker, ellipse
from art.kit import group, heart, lighter, line, linear, metal, path, polygon, radial, rect, scallops, shaded, shine
from art.kit import sparkle, sphere, spread, star, taper, tones
from art.kit.scenery.water import droplet
from art.makeup.looks.glitter import glitter
from art.makeup.props.parts import barrel, bristles, collar, handle, label, turned

BRUSH_HEADS = {
    "round": ("M0 -164 C16 -164 29 -156 29 -142 C29 -128 16 -116 11 -102 L0 -102", 23),
    "fan": ("M0 -162 C18 -162 32 -154 38 -142 C26 -130 14 -118 8 -102 L0 -102", 17),
    "flame": ("M0 -166 C12 -158 21 -144 21 -132 C21 -120 14 -112 10 -102 L0 -102", 21),
    "flat": ("M0 -152 L20 -151 C22 -134 14 -116 11 -102 L0 -102", 23),
    "small": ("M0 -146 C9 -146 12 -136 12 -128 C12 -118 9 -110 7 -102 L0 -102", 16),
    "fine": ("M0 -152 C3 -142 9 -132 9 -122 C9 -114 7 -108 6 -102 L0 -102", 14),
}


def brush(head, tip_colour, colour):
    """A brush with one of the `BRUSH_HEADS`."""
    outline, width = BRUSH_HEADS[head]
    return group(bristles(outline, tip_colour), handle(-80, width, colour), collar(-105, -78, width))


def pencil(colour, lead):
    """A sharpened pencil."""
    wood = polygon([(-11, -120), (0, -158), (11, -120)], 2)
    point = polygon([(-4.6, -142), (0, -159), (4.6, -142)], 2)
    return group(
        wood.fill(cylinder("#f8d0a0"), "#b88050", 1.2),
        point.fill(lead),
        barrel(-122, -14, 22, colour),
        collar(-20, 0, 24),
        combined(star(2, y, 6, rounding=1) for y in (-96, -72, -48)).fill(WHITE, opacity=0.9),
    )


def liner_pen(colour):
    """A felt-tipped pen."""
    nib = path("M0 -160 C2 -150 5 -142 5 -130 L0 -130").symmetric().fill(LASH)
    neck = turned(path("M0 -134 H6 L11 -108 H0").symmetric(), "#58486c")
    return group(nib, neck, handle(-102, 24, colour), collar(-110, -98, 24), heart(1, -74, 7).fill(GOLD))


def wand(colour, grip=None):
    """A mascara brush, standing on its cap."""
    spikes = combined(
        line((-reach, y), (reach, y - 2))
        for y, reach in zip(spread(11, -152, -110), (4, 7, 9, 10, 11, 11, 11, 11, 10, 9, 7))
    )
    return group(
        line((0, -152), (0, -70)).stroke("#58486c", 4),
        spikes.stroke(darker(colour, 0.2), 3.2),
        taper("M0 -158 L0 -104", 11).fill(colour),
        turned(path("M0 -72 H13 C20 -50 20 -22 15 -3 Q14 0 0 0").symmetric(), grip or colour),
        collar(-80, -68, 28),
        heart(1, -36, 8).fill(WHITE, opacity=0.9),
    )


def gem_pen(colour):
    """A pen that sets little gems."""
    gems = (bead(4.5, gem).at(0, y) for y, gem in zip((-84, -68, -52), (PINK, AQUA, GOLD)))
    head = star(0, -140, 22, 0.55, rounding=3).fill(sphere(GOLD), tones(GOLD).ink)
    return group(handle(-104, 22, colour), collar(-126, -102, 14, SILVER), gems, head, bead(7, PINK).at(0, -139))


def sponge_tip(colour, grip):
    """An applicator with a foam tip."""
    foam = path("M0 -152 C10 -152 15 -138 15 -126 C15 -114 8 -108 0 -108").symmetric()
    return group(
        handle(-100, 15, grip), collar(-112, -98, 13, SILVER), shaded(foam, colour, inside=glitter(foam.bounds, 14))
    )


def lipstick(colour):
    """A lipstick, wound out."""
    bullet = path("M-14 -84 V-114 C-13 -124 3 -142 10 -142 C14 -142 14 -137 14 -132 V-84Z")
    cut = path("M-11 -116 C-9 -125 4 -139 10 -139 C14 -132 -2 -114 -11 -116Z").fill(lighter(colour, 0.35))
    return group(
        bullet.fill(
            linear(darker(colour, 0.1), lighter(colour, 0.2), colour, darker(colour), end=(1, 0)),
            darker(colour, 0.45),
            1.2,
        ),
        cut,
        shine("M-7 -112 L-7 -88", 3.5),
        collar(-88, -54, 33),
        barrel(-58, 0, 40, colour, 6),
        collar(-61, -52, 42),
        heart(1, -27, 10).fill(metal(GOLD, (1, 1)), tones(GOLD).ink, 1),
    )


def gloss_tube(colour):
    """A squeezy tube of glittering gloss, nozzle up."""
    tube = path("M0 -104 H12 C18 -96 18 -60 20 -10 H0").symmetric()
    return group(
        turned(path("M-8 -110 V-126 C-6 -134 4 -142 8 -140 V-110Z"), lighter(colour, 0.2)),
        collar(-114, -101, 24, SILVER),
        turned(tube, colour),
        glitter(tube.bounds, 34).clipped(tube),
        label(-48, 13, star(0, 0, 10, rounding=1).fill(colour)),
        collar(-11, 0, 41, SILVER),
    )


def balm(colour):
    """A stick of lip balm."""
    stick = turned(path("M0 -116 C12 -116 16 -108 16 -98 V-84 H0").symmetric(), lighter(colour, 0.3))
    return group(stick, barrel(-90, -12, 40, WHITE), barrel(-16, 0, 42, colour), blossom(16, colour).at(0, -52))


def curler():
    """A lash curler."""
    arms = path("M18 -128 C20 -100 4 -86 -2 -70 C-6 -58 -10 -46 -11 -36").mirrored()
    rings = ellipse(14, -20, 9, 16, -10).mirrored()
    jaws = path("M-21 -130 C-12 -146 12 -146 21 -130")
    return group(
        [
            (arms + jaws).stroke(colour, width)
            for colour, width in ((tones(GOLD).ink, 6), (GOLD, 4), (tones(GOLD).light, 1.4))
        ],
        jaws.at(0, 11).scaled((0.85, 1)).stroke(PINK, 6),
        [rings.stroke(colour, width) for colour, width in ((tones(PINK).ink, 7.5), (PINK, 5.5))],
        bead(4, GOLD).at(0, -74),
    )


def comb(colour):
    """A lash comb."""
    teeth = combined(line((0, y), (-17, y)) for y in spread(9, -146, -106))
    return group(
        teeth.stroke(tones(colour).shade, 2.8),
        rect(2, -146, 14, 40, 4).fill("#58486c"),
        barrel(-152, -80, 9, colour, 4),
        handle(-88, 18, colour),
    )


def remover():
    """A cotton pad on a stick, which takes makeup off. It is the same on every page, so that a child knows it."""
    puff = scallops(circle(0, -124, 16).reversed(), 9, 4).closed()
    return group(
        handle(-104, 20, AQUA),
        collar(-108, -94, 18, SILVER),
        puff.fill(radial(WHITE, WHITE, "#d0e4fa"), "#88b4e0", 1.3),
        droplet(7, SKY).at(0, -120),
        sparkle(13, -141, 8, "#ffe45c"),
    )


def rainbow_brush():
    """A lip brush with a rainbow for a handle."""
    stripes = rect(-12, -78, 24, 78, 9).fill(linear(RED, CORAL, GOLD, LIME, SKY, VIOLET), tones(VIOLET).ink, 1.2)
    return group(bristles(BRUSH_HEADS["small"][0], VIOLET), stripes, shine("M-5 -72 L-5 -8", 4), collar(-105, -74, 19))
