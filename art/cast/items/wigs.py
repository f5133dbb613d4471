"""The hair items, and the headband that a model wears until one is chosen."""

from art.cast import boxes
from art.cast.hair import STYLES
from art.cast.head import face
from art.cast.items.catalogue import item_icons, item_path, item_pictures
from art.cast.items.headwear import POLKA_DOTS
from art.cast.items.trinkets import bow
from art.cast.models import JASMINE, LILY, SELENA, TAYLOR
from art.cast.outline import BUST
from art.kit import WHITE, Picture, Tones, circle, combined, group, path, ribbon, shaded, spread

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


def headband():
    """A spotted band with a bow, which leaves her own hair to be seen."""
    spine = path("M-162 -62 C-206 -326 206 -326 162 -62")
    spots = combined(
        circle(*spine.point(at, 7 * (-1) ** index), 4.5) for index, at in enumerate(spread(27, 0.08, 0.92))
    )
    band = shaded(ribbon(spine, 3, 28, 36, 38, 36, 28, 3), CANDYFLOSS, 5, spots.fill(WHITE))
    return (band + bow(200, CANDYFLOSS, POLKA_DOTS).at(-84, -258, rotate=-24)).shadowed((1, 4), 3)


def _on_model(wig, model):
    neck = BUST.fill(model.skin.shade).clipped(circle(0, 110, 130))
    return group(neck, face(model, made_up=False), wig).cropped((-296, -410, 592, 740))


def assets():
    wigs = [STYLES[style](colour).as_item() for style, colour, _ in WIGS]
    yield Picture(DEFAULT, headband(), boxes.HAIR)
    yield from item_pictures("hair", wigs, boxes.HAIR)
    yield from item_icons("hair", (_on_model(wig, model) for wig, (_, _, model) in zip(wigs, WIGS)))
