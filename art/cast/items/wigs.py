"""The hair items, and the flowers that a model wears until one is chosen."""

from art.cast import boxes
from art.cast.hair import STYLES
from art.cast.hair.own import CURLY_STYLES, lined
from art.cast.head import face
from art.cast.items.catalogue import item_icons, item_path, item_pictures
from art.cast.items.trinkets import blossom, leaf
from art.cast.models import JASMINE, LILY, SELENA, TAYLOR
from art.cast.outline import BUST
from art.kit import WHITE, Picture, Tones, circle, group

DEFAULT = item_path("hair", "default")

CANDYFLOSS = Tones("#ffe0ee", "#ff8cbc", "#dc4c94", "#a02868")
HONEY = Tones("#ffd898", "#c88440", "#8c4c24", "#643018")
LAVENDER = Tones("#f0dcff", "#b488f0", "#7c4cc4", "#542c90")
LAGOON = Tones("#d0fff8", "#4cd0d8", "#1c8cb4", "#145c88")
PLATINUM = Tones("#ffffff", "#fbe8b8", "#d8b070", "#a07844")
RAVEN = Tones("#8890c8", "#34304c", "#1c182c", "#0e0c18")

# The style, its colour, and who shows it on its icon.
WIGS = (
    ("waves", LILY.hair, LILY),
    ("curls", JASMINE.hair, JASMINE),
    ("braid", TAYLOR.hair, TAYLOR),
    ("sleek", SELENA.hair, SELENA),
    ("bob", CANDYFLOSS, LILY),
    ("ponytail", HONEY, SELENA),
    ("afro", JASMINE.hair, JASMINE),
    ("buns", LAVENDER, TAYLOR),
    ("pigtails", PLATINUM, LILY),
    ("top_knot", RAVEN, SELENA),
    ("waves", LAGOON, JASMINE),
    ("curls", TAYLOR.hair, TAYLOR),
)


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


def _on_model(hair, model):
    neck = BUST.fill(model.skin.shade).clipped(circle(0, 110, 130))
    return group(neck, face(model, made_up=False), hair).cropped((-296, -410, 592, 740))


def assets():
    wigs = [wig(style, colour) for style, colour, _ in WIGS]
    yield Picture(DEFAULT, hair_slide(), boxes.HAIR)
    yield from item_pictures("hair", wigs, boxes.HAIR)
    yield from item_icons("hair", (_on_model(hair, model) for hair, (_, _, model) in zip(wigs, WIGS)))
