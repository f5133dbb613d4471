"""Contact lenses, which lie over a model's own irises."""

from art.cast import boxes
from art.cast.head.eyes import IRIS_X, IRIS_Y, PUPIL, iris, opening
from art.cast.items.catalogue import item_icons, item_path, item_pictures
from art.cast.models import JASMINE, LILY, SELENA, TAYLOR
from art.kit import GOLD, PARTY_COLOURS, PINK, VIOLET, WHITE, Drawing, Picture, arc, circle, combined, ellipse, group
from art.kit import heart, path, polar, star, tones

DEFAULT = item_path("h_eye", "default")


def lenses():
    """Every lens, around the origin."""
    pupil = circle(0, 0, 13).fill(PUPIL)
    petals = combined(ellipse(*polar(17, angle), 9, 5, angle) for angle in range(0, 360, 45))
    rainbow = (
        arc(0, 0, 20, 20, 60 * index, 60 * index + 61).stroke(colour, 15, cap="butt")
        for index, colour in enumerate(PARTY_COLOURS)
    )
    stars = combined(star(*polar(20, angle), 4.5) for angle in (0, 45, 90, 135, 180))
    return [
        iris(tones(VIOLET)),
        iris(LILY.iris),
        iris(TAYLOR.iris),
        iris(tones(PINK), heart(0, 2, 18).fill(PUPIL, "#ffd0e4")),
        iris(tones("#2cd8d0"), star(0, 1, 21, rounding=2).fill(PUPIL, WHITE)),
        iris(tones(GOLD), path("M0 -24 Q17 0 0 25 Q-17 0 0 -24Z").fill(PUPIL)),
        iris(SELENA.iris, petals.fill("#fff4d0") + pupil),
        iris(JASMINE.iris, group(rainbow, pupil)),
        iris(tones("#4450d0"), stars.fill("#fff2a8") + pupil),
    ]


def _worn(lens):
    # Lily's eyes are the widest open, so a lens that fits hers hides everyone's iris.
    window = opening(LILY.features).at(0, 1.5)
    return (lens.at(-IRIS_X, IRIS_Y) + lens.at(IRIS_X, IRIS_Y)).clipped(window, window.flipped())


def assets():
    yield Picture(DEFAULT, Drawing(), boxes.LENSES)
    yield from item_pictures("h_eye", map(_worn, lenses()), boxes.LENSES)
    yield from item_icons("h_eye", (circle(0, 0, 36).fill(WHITE, "#d8c0e0") + lens for lens in lenses()))
