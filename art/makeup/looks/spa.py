"""What the face spa puts on and takes off: beach grime, foam, masks and powder."""

from art.cast.head.eyes import opening
from art.cast.head.mouth import SMILE
from art.cast.items.trinkets import bow
from art.cast.models import LILY
from art.cast.outline import SLIMMEST_FACE
from art.kit import PINK, WHITE, Picture, Tones, arc, circle, combined, darker, drop, ellipse, glow, group, heart
from art.kit import lighter, line, path, polar, radial, seeded, shaded, shine, smooth
from art.kit.scenery.furniture import citrus_slice
from art.kit.scenery.water import bubble
from art.makeup import canvases
from art.makeup.looks.glitter import glitter

FOLDER = "content/spa"
GRIME = f"{FOLDER}/grime.png"
POWDER = f"{FOLDER}/powder.png"
FOAM_TINTS = {"white": "#b8d8f8", "pink": "#ff9cc8", "mint": "#70e0c8"}
SLICE_RADIUS = 56

# Each is light with a darker rim, so that it shows on every skin.
SAND_GRAINS = Tones("#fff4d0", "#ecc47c", "#c08c44", "#946030")
ICE_CREAM = Tones("#e0fff8", "#88e4d8", "#40b4b8", "#24848c")

EYES_AND_MOUTH = (opening(LILY.features).mirrored(), SMILE.gap(), SMILE.upper_lip(1), SMILE.lower_lip(1))


def foam_path(tint):
    """The picture of one blob of foam."""
    return f"{FOLDER}/foam_{tint}.png"


def _splash(x, y, radius, colour):
    chance = seeded((x, y))
    reaches = [radius * chance.uniform(0.7, 1.2) for _ in range(9)]
    blot = smooth((polar(reach, index * 40) for index, reach in enumerate(reaches)), closed=True)
    drops = combined(
        circle(*polar(radius * chance.uniform(1.3, 1.6), angle + chance.uniform(0, 50)), chance.uniform(1.5, 4))
        for angle in range(0, 360, 72)
    )
    return group(
        glow(0, 0, radius * 2, radius * 1.7, colour.shade, 0.35),
        (blot + drops).fill(radial(colour.base, colour.base, colour.shade), colour.shade, 1, opacity=0.88),
        glitter(blot.bounds.grown(-4), 11, colour.ink, 0.8) if colour == SAND_GRAINS else None,
        shine(arc(0, 0, radius * 0.55, radius * 0.5, 190, 270), 3, 0.5),
    ).at(x, y, (1.2, 0.8), chance.uniform(-25, 25))


def _grime():
    sand = (_splash(*place, SAND_GRAINS) for place in ((-88, 30, 28), (4, -146, 22), (8, 0, 11), (-52, -160, 11)))
    ice_cream = (_splash(*place, ICE_CREAM) for place in ((92, 28, 22), (-20, 118, 12), (62, 86, 9)))
    return group(sand, ice_cream).clipped(SLIMMEST_FACE).without(*EYES_AND_MOUTH)


def foam(tint):
    """A blob of lather about 56 across. Stray bubbles around it give any trail of them a frothy edge."""
    paint = radial((0.45, WHITE), (1, lighter(tint, 0.3)), centre=(0.4, 0.35), radius=0.7)
    puffs = ((-17, 3, 9), (-6, -10, 14), (12, -9, 9), (18, 6, 7), (-8, 11, 11), (6, 6, 14))
    strays = ((-27, -17, 5), (4, -31, 3.5), (29, -16, 4), (22, 25, 5), (-21, 26, 3))
    return group(
        glow(0, 0, 36, colour=lighter(tint, 0.6), opacity=0.6),
        (circle(*puff).fill(paint) for puff in (*puffs, *strays)),
        bubble(9).at(13, -14),
        bubble(5).at(-12, 10),
    )


def _powder():
    """A rosy shimmer rather than a pale coat: it must flatter every skin."""
    cheek = glow(92, 24, 70, 62, "#ff8cc0", 0.6)
    veil = group(cheek.mirrored(), glow(0, -150, 110, 56, "#ffb0a0", 0.55), glow(0, 40, 70, 110, "#ffb0a0", 0.4))
    face = canvases.POWDER.box.grown(-16)
    shimmer = glitter(face, 240, "#ffd040", 1.7) + glitter(face, 120, WHITE, 1.3)
    return (veil + shimmer).clipped(SLIMMEST_FACE).without(*EYES_AND_MOUTH)


def _slice(rind, flesh, heart_colour, seed_colour, seeds):
    pips = combined(drop(0, -24, 3.4).scaled((1, -1), (0, -24)).rotated(360 * index / seeds) for index in range(seeds))
    rays = combined(line(polar(12, angle), polar(44, angle)) for angle in range(0, 360, 15))
    return group(
        circle(0, 0, SLICE_RADIUS - 1).fill(rind, darker(rind, 0.3)),
        circle(0, 0, SLICE_RADIUS - 6).fill(
            radial((0.15, heart_colour), (0.6, flesh), (0.88, flesh), (1, heart_colour))
        ),
        rays.stroke(heart_colour, 1.4, opacity=0.5),
        pips.fill(seed_colour),
        shine("M-42 -10 C-38 -28 -26 -39 -10 -43", 6),
    )


def fruit_slices():
    """The four eye masks, around the origin: cucumber, orange, kiwi and watermelon."""
    return [
        _slice("#2c9048", "#c4ec98", "#f4ffe0", WHITE, 9),
        citrus_slice(SLICE_RADIUS),
        _slice("#94683c", "#7cd030", "#f8fcc8", "#302018", 14),
        _slice("#38a850", "#ff5468", "#ffb4b0", "#40202c", 7),
    ]


def sheet_mask():
    """A cloth mask with a panda's face."""
    sheet = path("M0 -206 C88 -206 150 -150 150 -60 C150 50 90 140 0 140").symmetric()
    ear = shaded(circle(112, -176, 40), "#7c68b0") + circle(112, -176, 21).fill("#ffb4d4")
    side = ellipse(80, -42, 62, 50, 18).fill("#7c68b0") + glow(98, 46, 38, 26, PINK, 0.7)
    nose = heart(0, 18, 20).scaled((1.1, 0.75), (0, 18)).fill("#58448c") + ellipse(-7, 12, 5, 3).fill(WHITE)
    panda = group(
        ear.mirrored(), shaded(sheet, WHITE, 12, side.mirrored() + nose), bow(PINK, width=76).at(64, -186, rotate=20)
    )
    return panda.without(ellipse(79, -43, 47, 31).mirrored(), ellipse(0, 75, 52, 27))


def assets():
    yield Picture(GRIME, _grime(), canvases.GRIME.box)
    yield Picture(POWDER, _powder(), canvases.POWDER.box)
    for name, tint in FOAM_TINTS.items():
        yield Picture(foam_path(name), foam(tint))
