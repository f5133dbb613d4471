"""False lashes, and the mascara that colours each style of them."""

from art.cast.head.cosmetics import LID, LOWER_LID
from art.cast.head.eyes import LASH, lashes
from art.cast.items.catalogue import item_path, item_pictures
from art.cast.items.trinkets import bead
from art.kit import PARTY_COLOURS, Box, Picture, darker, group, spread, taper
from art.makeup.canvases import MASCARA
from art.makeup.props.cosmetics import wand

STYLES = (1, 2, 3, 4)
WANDS_PER_STYLE = 4
WAND_BOX = Box(-56, -242, 112, 252)
MASCARAS = ("#2c1420", "#2c78ff", "#ff3c98", "#9c48f0", "#10c8b8", "#ffc020", "#70d830", "#ff6038")


def _hairs(style, growth=0):
    """The lashes of a style on the right eye, `growth` points fuller."""
    count, length, width, start = {
        1: (7, 30, 4.4, 0.4),
        2: (13, 34, 4, 0.52),
        3: (5, 37, 7.5, 0.36),
        4: (9, 36, 4, 0.3),
    }[style]
    upper = lashes(LID, count, length + growth * 1.5, width + growth, start)
    if style == 3 or growth:
        return upper + lashes(LOWER_LID, 7, 14, 2.8, 0.42, side=1)
    return upper


def false_lashes(style):
    """A strip of lashes for the right eye."""
    gems = style == 4 and [
        bead(3.4, colour).at(*LID.point(at, -6)) for at, colour in zip(spread(6, 0.36, 0.94), PARTY_COLOURS)
    ]
    return group(taper(LID.at(0, -3), 7, 0.7).fill(LASH), _hairs(style).fill(LASH), gems)


def _mascara(style, colour):
    # Later screens draw false lashes over the mascara, so it is fuller than they are and shows around them.
    return _hairs(style, 3).fill(colour, darker(colour, 0.3), 0.7)


def _pictures(category, drawings):
    return item_pictures(category, (drawing.mirrored() for drawing in drawings), MASCARA.box)


def _wands(style):
    """The dragged pictures of a style's wands: each in its own colour, with a sample of the lashes at its tip."""
    for number, colour in enumerate(MASCARAS[:WANDS_PER_STYLE], style * WANDS_PER_STYLE + 1):
        sample = _mascara(style, colour).fitted(Box(-50, -238, 100, 76))
        yield Picture(item_path("eye_lashes", f"eye_lashes{number}"), wand(colour) + sample, WAND_BOX)


def assets():
    yield from _pictures("eye_lashes", map(false_lashes, STYLES))
    yield from _pictures("lash_curl", [lashes(LID, 6, 44, 6, 0.34).fill(LASH)])
    yield from _pictures(
        "lash_comb", [(lashes(LID, 17, 28, 3.4, 0.24) + lashes(LOWER_LID, 9, 17, 3, 0.3, side=1)).fill(LASH)]
    )
    # The tools load this before they know of any style.
    yield from _pictures("mascara", [_mascara(STYLES[0], MASCARAS[0])])
    for style in STYLES:
        yield from _wands(style)
        yield from _pictures(f"mascara/{style}", (_mascara(style, colour) for colour in MASCARAS))
