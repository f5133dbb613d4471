"""The portrait armature that is made up, and each model's pictures for it."""

from art.cast import boxes
from art.cast.head import bare_head, closed_eyes
from art.cast.head.bust import bust
from art.cast.items import lenses, wigs
from art.cast.items.catalogue import item_path
from art.cast.models import MODELS
from art.kit import Box, Drawing, Picture
from art.kit.formats import Armature
from art.makeup import canvases
from art.makeup.looks.spa import sheet_mask
from art.makeup.spa_pages import eye_mask_path

FOLDER = "animation/makeup"
BLANK = f"{FOLDER}/blank.png"
MODEL_BOX = Box(-226, -330, 452, 760)  # Reaches behind the table even when the portrait is zoomed out.
CLOSED_EYES_BOX = Box(-160, -114, 320, 124)
EYE_MASK_CENTRE = (78, -44)

# From the skin upwards, in the order in which the other screens show them.
PAINTED = (
    canvases.SHADOW,
    canvases.SHIMMER,
    canvases.CONTOUR,
    canvases.LINER,
    canvases.BLUSH,
    canvases.FACE_PAINT,
    canvases.LIPS,
    canvases.BROWS,
    canvases.MASCARA,
)


def _model_path(model, name):
    return f"{FOLDER}/model{model.number}/{name}.png"


def _add_face(rig):
    rig.bone("h_model1", MODEL_BOX.centre, picture=_model_path(MODELS[0], "h_model"))
    rig.bone("h_eye_1", boxes.LENSES.centre, picture=lenses.DEFAULT)
    for canvas in (canvases.GRIME, *PAINTED):
        rig.bone(canvas.bone, canvas.box.centre, picture=BLANK)
    rig.bone(canvases.FALSE_LASHES.bone, canvases.FALSE_LASHES.box.centre, picture=item_path("eye_lashes", 1))
    # The scene hides these at the start; no tool uses them.
    for name in ("rouge", "h_eyelash", "water_drop_1"):
        rig.bone(name, picture=BLANK)


def _add_eyelids(rig):
    """The scene keeps "h_close_eye1" transparent, so the blink has a bone of its own with the same picture."""
    picture = _model_path(MODELS[0], "h_close_eye")
    rig.bone("h_close_eye1", CLOSED_EYES_BOX.centre, picture=picture)
    rig.bone("h_blink", CLOSED_EYES_BOX.centre, picture=picture, opacity=0)
    rig.clip("Animation1").track("h_blink", opacity=[(0, 0), (0.04, 1), (0.14, 1), (0.2, 0)])


def _add_worn(rig):
    rig.bone(canvases.POWDER.bone, canvases.POWDER.box.centre, picture=BLANK)
    rig.bone("necklace_1", boxes.NECKLACE.centre, picture=item_path("necklace", 1))
    rig.bone("hair_1", boxes.HAIR.centre, picture=wigs.DEFAULT)
    rig.bone("freckle_mask_1", picture=Picture(f"{FOLDER}/sheet_mask.png", sheet_mask().shadowed((0, 2), 2)))
    for number, side in ((1, -1), (2, 1)):
        rig.bone(f"eye_mask_{number}", (side * EYE_MASK_CENTRE[0], EYE_MASK_CENTRE[1]), picture=eye_mask_path(1, "f"))
    rig.bone("earings_1", boxes.EARRINGS.centre, picture=item_path("earings", 1))
    rig.bone("headwear_1", boxes.HEADWEAR.centre, picture=item_path("headwear", 1))


def assets():
    yield Picture(BLANK, Drawing(), Box.centred(2, 2))
    for model in MODELS:
        yield Picture(_model_path(model, "h_model"), bust(model) + bare_head(model), MODEL_BOX)
        yield Picture(_model_path(model, "h_close_eye"), closed_eyes(model), CLOSED_EYES_BOX)
    rig = Armature("KWOL_MakeUp")
    _add_face(rig)
    _add_eyelids(rig)
    _add_worn(rig)
    yield from rig.assets(f"{FOLDER}/KWOL_MakeUp.ExportJson")
