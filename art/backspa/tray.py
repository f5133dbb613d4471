"""The six tools and their table."""

from art.backspa import marks
from art.backspa.model import FOLDER
from art.common.props import STEEL
from art.common.tool_table import FREE, effects
from art.common.tools import UPRIGHT, Tool, finish, held, tray_assets
from art.kit import CORAL, LIME, PINK, VIOLET, WHITE, Box, Picture, across, candy, circle, combined, drop, ground_shadow
from art.kit import group, heart, line, path, rect, shaded, shine, tones
from art.kit.scenery.furniture import pole
from art.kit.scenery.plants import frangipani, leaf
from art.makeup.props.parts import barrel, collar, dish, handle, label, turned

# The scene takes the dragged picture away when it is laid on her; a little later there is a new one in the tray.
_ONE_OF_MANY = effects("DefaultShadow_8", "UsingShadow_Stone", "AfterShadow_delay", "Click_1")
# Likewise, but the picture in the tray is another one, which is back at once.
_POURED = effects("Default_1", "UsingShadow_4", "AfterShadow_1", "Click_2")

_BOTTLE_MOUTH = (0, -122)
_POURING_BOX = Box(0, 0, 190, 200)
_POURING_MOUTH = _POURING_BOX.point(0.38, 0.21)  # Where the scene lets the drop start.


def _squeezer():
    loop = (0, -146)
    drawing = group(
        pole(circle(*loop, 15) + line((0, -130), (0, -100)), 6, STEEL),
        handle(-92, 34, PINK),
        collar(-104, -88, 26),
        label(-60, 12, heart(0, 0, 8).fill(PINK)),
    )
    return held(f"{FOLDER}/squeezer", drawing, tip=loop).doing(logic="Logic_6", boneName="pimple_")


def _plasters():
    cross = (rect(-6, -18, 12, 36, 3) + rect(-18, -6, 36, 12, 3)).fill(tones(LIME).shade)
    tin = group(
        rect(-58, -86, 116, 40, 10).fill(tones(VIOLET).shade, tones(VIOLET).ink),
        (marks.plaster().at(x, -88, 0.95, 90 + x * 0.7) for x in (-28, 28)),
        shaded(rect(-62, -70, 124, 70, 14), "#b888f0", 5),
        collar(-74, -62, 128),
        label(-32, 23, cross),
    )
    top_one = marks.plaster().at(0, -104, 1.05, -12)
    return held(f"{FOLDER}/plasters", top_one, _ONE_OF_MANY, tin, tip=(0, -104)).doing(
        logic="Logic_6_visiable", boneName="scratch_"
    )


def _ointment():
    mint = "#58d8b0"
    tube = path("M0 -116 H14 C26 -112 29 -104 30 -92 L39 -12 H0").symmetric()
    crimps = combined(line((x, -10), (x, -2)) for x in range(-32, 33, 8))
    drawing = group(
        shaded("M-10 -130 C-22 -146 -4 -152 4 -164 C18 -152 18 -140 10 -130Z", marks.CREAM, 3),
        barrel(-132, -112, 22, WHITE),
        turned(tube, mint),
        collar(-13, 0, 80, WHITE),
        crimps.stroke(tones(WHITE).ink, 1.2),
        label(-58, 24, leaf().rotated(-28) + leaf().rotated(28)),
    )
    return held(f"{FOLDER}/ointment", drawing, UPRIGHT, tip=(0, -146)).doing(logic="Logic_5", boneName="emulsion_")


def _open_bottle():
    glass = path("M0 -118 H13 V-96 C13 -86 46 -78 46 -42 C46 -16 34 0 22 0 H0").symmetric()
    oil = rect(-50, -76, 100, 76).fill(candy(marks.OIL)).clipped(glass.scaled(0.91, (0, -44)))
    return group(
        glass.fill(across("#c0ecf8", WHITE, "#b0e0f4"), "#6c9cc8"),
        oil,
        shine("M-34 -30 C-40 -52 -30 -68 -16 -78", 7),
        label(-38, 22, frangipani("#ffb4d4")),
        collar(_BOTTLE_MOUTH[1], -110, 34),
    )


def _oil():
    stopper = shaded(drop(0, -138, 15), PINK, 3) + shine("M-7 -136 Q-8 -146 -2 -154", 4)
    box = Box(-64, -170, 128, 180)
    standing = Picture(f"{FOLDER}/oil_bottle.png", ground_shadow(2, -3, 42, 9) + stopper + _open_bottle(), box)
    carried = Picture(f"{FOLDER}/oil_bottle_carried.png", stopper + _open_bottle(), box)
    tilted = _open_bottle().at(0, -_BOTTLE_MOUTH[1]).at(*_POURING_MOUTH, rotate=-32)
    pouring = Picture(f"{FOLDER}/oil_bottle_u.png", tilted, _POURING_BOX)
    cells = dict(
        _POURED,
        tag=FREE,
        defaultImg=standing.path,
        selectImg=standing.path,
        useImg=carried.path,
        logic="Logic_5",
        boneName="oil_",
        **dict.fromkeys(("dragPoint", "responsePoint", "actionPoint"), "{0.5,0.5}"),
    )
    return Tool(cells, (standing, carried, pouring))


def _stones():
    heap = dish(84, CORAL) + group(marks.stone().at(x, -48, 0.85, x / 4) for x in (-34, 34))
    return held(f"{FOLDER}/stones", marks.stone().at(0, -88), _ONE_OF_MANY, heap, tip=(0, -88)).doing(
        logic="Logic_6_visiable", boneName="stone_"
    )


def assets():
    # In the order that the scene knows them by.
    pages = [[_squeezer(), _plasters(), _ointment()], [_oil(), _stones(), finish(f"{FOLDER}/next.png")]]
    yield from tray_assets(f"{FOLDER}/backspa.csv", pages)
