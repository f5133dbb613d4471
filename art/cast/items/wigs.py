"""The hair items, and the flowers that a model wears until one is chosen."""

from art.cast import boxes
from art.cast.hair import STYLES
from art.cast.hair.own import CURLY_STYLES, lined
from art.cast.items.catalogue import item_icons, item_path, item_pictures
from art.cast.items.trinkets import blossom, leaf
from art.cast.models import JASMINE, LILY, SELENA, TAYLOR
from art.cast.outline import EAR, SLIMMEST_FACE
from art.kit import PINK, WHITE, Box, Drawing, Picture, Tones, cylinder, ellipse, glow, group, lighter, linear, path
from art.kit import shaded, shine, tones

DEFAULT = item_path("hair", "default")

CANDYFLOSS = Tones("#ffe0ee", "#ff8cbc", "#dc4c94", "#a02868")
HONEY = Tones("#ffd898", "#c88440", "#8c4c24", "#643018")
LAVENDER = Tones("#f0dcff", "#b488f0", "#7c4cc4", "#542c90")
LAGOON = Tones("#d0fff8", "#4cd0d8", "#1c8cb4", "#145c88")
PLATINUM = Tones("#ffffff", "#fbe8b8", "#d8b070", "#a07844")
RAVEN = Tones("#8890c8", "#34304c", "#1c182c", "#0e0c18")

# The style and its colour.
WIGS = (
    ("waves", LILY.hair),
    ("curls", JASMINE.hair),
    ("braid", TAYLOR.hair),
    ("sleek", SELENA.hair),
    ("bob", CANDYFLOSS),
    ("ponytail", HONEY),
    ("afro", JASMINE.hair),
    ("buns", LAVENDER),
    ("pigtails", PLATINUM),
    ("top_knot", RAVEN),
    ("waves", LAGOON),
    ("curls", TAYLOR.hair),
)

# An icon shows its wig on a faceless head, as lilac as the hair tool's, and not on one of the models: a child who
# cannot read is to choose a hairstyle for her own model, not another girl. All share one frame, from the top of the
# tallest style to the stand's foot, below which the braid alone hangs.
MANNEQUIN = tones("#d0b0f4")
ICON_FRAME = Box(-300, -406, 600, 760)
_FOOT = 300


def hair_slide():
    """A spray of blossom above the ear. It suits every colour of hair, and leaves her own to be seen."""
    spray = group(
        leaf(70, 112),
        leaf(66, -48),
        blossom(25, WHITE).at(34, -38),
        blossom(22, WHITE).at(-18, 46),
        blossom(42, LAVENDER),
    )
    return spray.at(-140, -186).shadowed((1, 4), 3)


def wig(style, colour):
    """A hair item."""
    return lined(STYLES[style](colour), colour, style in CURLY_STYLES).as_overlay()


def _stand():
    """The faceless head on a neck that flares into a pink dish. The neck stays within the models' own, which every
    wig leaves clear, and so does the flare within their shoulders."""
    light, base, shade, ink = tones(PINK)
    dish = group(
        ellipse(0, _FOOT + 12, 196, 36).fill(shade),
        ellipse(0, _FOOT, 206, 38).fill(linear(light, base), ink, 8),
        ellipse(0, _FOOT - 4, 168, 25).fill(linear(lighter(PINK, 0.6), WHITE)),
    )
    neck = path(f"M0 60 H44 C42 150 40 210 52 240 C66 272 104 290 140 {_FOOT} Q80 {_FOOT + 12} 0 {_FOOT + 12}")
    neck = neck.symmetric()
    under_chin = glow(0, 150, 60, 34, MANNEQUIN.shade, 0.8).clipped(neck)
    streak = shine(path("M-26 120 C-28 180 -30 236 -62 282"), 12, 0.6).clipped(neck)
    ears = EAR.mirrored().fill(MANNEQUIN.base, MANNEQUIN.ink, 7)
    face = shaded(SLIMMEST_FACE, MANNEQUIN, 34, outline=7)
    gloss = shine(path("M-118 -150 C-128 -110 -124 -60 -104 -24"), 16, 0.55)
    return group(dish, neck.fill(cylinder(MANNEQUIN), MANNEQUIN.ink, 7), under_chin, streak, ears, face, gloss)


def on_stand(hair):
    """A wig as it sits on the stand: what it leaves of her face and shoulders is stand or nothing. An empty drawing
    lends every icon the frame's bounds, so that each is fitted to its tile alike."""
    return group(Drawing(bounds=ICON_FRAME), _stand(), hair).cropped(ICON_FRAME)


def assets():
    wigs = [wig(style, colour) for style, colour in WIGS]
    yield Picture(DEFAULT, hair_slide(), boxes.HAIR)
    yield from item_pictures("hair", wigs, boxes.HAIR)
    yield from item_icons("hair", map(on_stand, wigs))
