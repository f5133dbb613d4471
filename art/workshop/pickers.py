"""The two trays: the styles, each on a dress form, and the swatches of the fabrics."""

from art.cast.body import SHOULDER_LINE, Body, flank
from art.cast.pose import Arm, Leg, Pose
from art.common.tool_table import COLUMNS, FREE, TAP, effects
from art.kit import GOLD, Box, CsvFile, Picture, circle, ellipse, ground_shadow, group, metal, path, rect, shaded
from art.kit import sphere, tones
from art.kit.controls import tile
from art.workshop import FOLDER
from art.workshop.cloth import piece
from art.workshop.fabrics import CLOTHS
from art.workshop.rewards import LOCKED_FABRICS
from art.workshop.suits import SUITS, tailored

SWATCHES_PER_PAGE = 5

_FORM = Body(Pose(Arm(22), Arm(22), Leg(2), Leg(2), sway=0))
_FORM_SCALE, _FORM_FOOT = 1.75, 132
_CANVAS = "#c8b4f4"
_FORM_BOX = Box(-100, -232, 200, 376)
_SAMPLE_CLOTHS = (0, 1, 2, 5, 7, 6)  # What each style is shown in.
_SWATCH_BOX = Box.centred(120, 120)


def dress_form():
    """A tailor's dummy in figure space, on a golden stand."""
    side = SHOULDER_LINE.then(path("M44.6 -176.2 C48 -168 42 -156 36 -150")).then(flank(-144, 10, -1))
    torso = side.then(path("M46 10 Q24 22 0 22")).symmetric()
    foot = path(f"M0 {_FORM_FOOT - 22} C6 {_FORM_FOOT - 8} 30 {_FORM_FOOT - 12} 44 {_FORM_FOOT - 2}")
    golden = metal(), tones(GOLD).ink, 0.8
    return group(
        ground_shadow(0, _FORM_FOOT + 1, 50, 8),
        rect(-3.5, 0, 7, _FORM_FOOT - 10).fill(*golden),
        foot.then(path(f"M44 {_FORM_FOOT - 2} Q40 {_FORM_FOOT + 6} 0 {_FORM_FOOT + 6}")).symmetric().fill(*golden),
        ellipse(0, _FORM_FOOT - 23, 8, 4).fill(*golden),
        shaded(torso, _CANVAS, 4, outline=1).cropped((-60, -208, 120, 240)),
        circle(0, -218, 7.5).fill(sphere(GOLD), tones(GOLD).ink, 0.8),
        rect(-12, -212, 24, 6, 3).fill(*golden),
    )


def on_form(suit, cloth):
    """A finished suit on the dress form."""
    shapes, finish = tailored(suit, _FORM)
    return group(dress_form(), rect(*_FORM_BOX).fill(cloth.paint(0.8)).clipped(*shapes), finish)


def _swatch(cloth):
    """A sample pinned to a card."""
    pin = circle(0, -45, 7).fill(sphere(GOLD), tones(GOLD).ink, 1)
    return group(tile(110, 110), piece(cloth, _SWATCH_BOX.grown(-13), 12), pin)


def _row(picture, page, **cells):
    """A tool that stays where it is and hops when it is tapped."""
    pictures = dict(defaultImg=picture.path, selectImg=picture.path)
    return dict(page=page, soundClick=TAP, **pictures, **effects("Default_1", click="Click_2"), **cells)


def _styles():
    for number, (suit, sample) in enumerate(zip(SUITS, _SAMPLE_CLOTHS), 1):
        picture = Picture(f"{FOLDER}/style/{number}.png", on_form(suit, CLOTHS[sample]), _FORM_BOX, _FORM_SCALE)
        yield picture, _row(picture, number, tag=FREE)


def _swatches():
    for number, cloth in enumerate(CLOTHS, 1):
        picture = Picture(f"{FOLDER}/swatch/{number}.png", _swatch(cloth), _SWATCH_BOX)
        page = (number - 1) // SWATCHES_PER_PAGE + 1
        yield picture, _row(picture, page, tag=LOCKED_FABRICS.get(number, FREE), targetPath=number)


def assets():
    for table, tools in (("style", _styles()), ("color", _swatches())):
        pictures, rows = zip(*tools)
        yield from pictures
        yield CsvFile(f"{FOLDER}/{table}.csv", COLUMNS, rows)
