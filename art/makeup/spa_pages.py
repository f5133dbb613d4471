"""Pages 1 to 5 of the tray: washing, masks, powder and lenses."""

from art.common.tool_table import effects
from art.common.tools import UPRIGHT, USED_UP, Tool, tapped
from art.kit import AQUA, GOLD, PINK, VIOLET, Box, Picture
from art.makeup import brushes, canvases
from art.makeup.looks import spa as looks
from art.makeup.props import spa as props
from art.makeup.props.parts import dish
from art.makeup.tools import held, tag

PLATE = Box(-78, -116, 156, 126)
EYE_MASK_BOX = Box.centred(120, 120)


def _washing():
    def cleanser(name, drawing, tint, tip):
        return held(name, drawing, UPRIGHT, tip=tip).doing(
            logic="MyLogic_5",
            boneName="h_model1",
            targetPath=looks.foam_path(tint),
            particle=brushes.BUBBLES,
            soundLoop="sound/tool/foam.mp3",
        )

    shower = held("shower", props.shower(), tip=(0, -122)).doing(
        logic="MyLogic_2",
        boneName=canvases.GRIME.bone,
        targetPath=looks.GRIME,
        brushPath=brushes.SPRAY,
        particle=brushes.WATER,
        soundLoop="sound/tool/shower.mp3",
    )
    return [
        cleanser("foam", props.foam_bottle(), "white", (-34, -136)),
        cleanser("soap", props.soap(), "pink", (8, -86)),
        cleanser("face_brush", props.face_brush(), "mint", (0, -122)),
        shower,
    ]


def eye_mask_path(number, part):
    """A picture of an eye mask: "f" on the face, "u" in the hand, "s1" and "s2" on its plate, "d" the plate."""
    return f"{looks.FOLDER}/eye_mask{number}_{part}.png"


def _eye_mask(number, fruit, colour):
    parts = {
        "d": (dish(69, colour), PLATE),
        "s1": (fruit.at(-29, -56, 0.66, -20).shadowed(), PLATE),
        "s2": (fruit.at(29, -52, 0.66, 15).shadowed(), PLATE),
        "u": (fruit.scaled(0.9), EYE_MASK_BOX),
        "f": (fruit.shadowed((0, 1.5), 1), EYE_MASK_BOX),
    }
    cells = dict(
        effects("DefaultEyeMask", "UsingEyeMask", "AfterEyeMask", "ClickEyeMask"),
        tag=tag(f"eye_mask_{number}"),
        defaultImg=eye_mask_path(number, "d"),
        useImg=eye_mask_path(number, "u"),
        logic="MyLogic_3",
        boneName="{eye_mask_1,eye_mask_2}",
        **dict.fromkeys(("dragPoint", "responsePoint", "actionPoint"), "{0.5,0.5}"),
    )
    return Tool(cells, tuple(Picture(eye_mask_path(number, part), *picture) for part, picture in parts.items()))


def _eye_masks():
    # Exactly four: their effect numbers its pictures by a counter that goes round from 1 to 4.
    plates = zip(looks.fruit_slices(), (PINK, AQUA, VIOLET, GOLD))
    return [_eye_mask(number, *plate) for number, plate in enumerate(plates, 1)]


def _sheet_mask():
    mask = looks.sheet_mask().at(0, -80, 0.42)
    return held("sheet_mask", mask, USED_UP, dish(110), tip=(0, -92)).doing(
        logic="MyLogic_3", boneName="{freckle_mask_1}"
    )


def _powder():
    return held("puff", props.puff().at(0, -36), UPRIGHT, props.powder_box(), tip=(0, -100)).doing(
        logic="Logic_9",
        boneName=canvases.POWDER.bone,
        targetPath=looks.POWDER,
        brushPath=brushes.WIDE,
        particle=brushes.DUST,
        soundLoop="sound/tool/powder.mp3",
    )


def _lenses():
    states = ((f"content/makeup/contact_lens_case_{state}.png", props.lens_case(state == "s")) for state in "ds")
    return tapped(*states).doing(targetPath="h_eye")


def pages():
    """The tools of each page, in the order that the scene knows them by."""
    return [_washing(), _eye_masks(), [_sheet_mask()], [_powder()], [_lenses()]]
