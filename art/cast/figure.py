"""The figure: the armature that is dressed, shown in the workshop and photographed.

Her body is one picture, so whatever she wears is a picture laid over it, drawn on `BODY`.
"""

import math

from art.cast import boxes, head
from art.cast.body import FLOOR, HEAD_ORIGIN, HEAD_SCALE, Body
from art.cast.character import dressed_pieces
from art.cast.items.catalogue import item_path
from art.cast.models import MODELS
from art.cast.pose import HAND_ON_HIP
from art.kit import Box, Drawing, Matrix, Picture, alpha, group, mix
from art.kit.formats import Armature, wave

BODY = Body(HAND_ON_HIP)

ROOT = "content/dress"
FOLDER = "animation/dress"
BODY_BOX = Box(-132, -320, 252, 696)
SWIMSUIT_BOX = Box.centred(260, 440)  # Also where a dress may be dropped.
DROP_BOX = Box(-150, -340, 300, 730)

# Where the middle of every picture of a category lies. It is also where the sparkle appears.
CENTRES = {
    "shoes": (-14, 320),
    "bottom": (6, 60),
    "top": (0, -110),
    "dress": (6, 30),
    "coat": (0, -90),
    "accessories": (-30, -90),
}
SHARED_CATEGORIES = ("hair", "headwear", "necklace", "earings")

# The game shrinks the lenses' picture, and shrinks and moves the necklace's bone; the bones make up for it.
_LENS_SHRINKING = 0.9
_NECKLACE_SHRINKING = 0.7
_NECKLACE_SHIFT = (-2, -19)

# The middles of the two pictures that the makeup screen renders, in head space.
_RENDERED_MAKEUP = {"eye_shadow": (5, 9), "make": (3, 2)}

_BLANK = Picture(f"{FOLDER}/blank.png", Drawing(), Box.centred(2, 2))
_EYES_BOX = Box(-38, -264, 76, 32)
_FINENESS = 1.5  # Pixels to the point. At 1 her face would blur as she sways between pixels.
_IDLE_SECONDS, _SWAY_DEGREES, _BREATH = 6.4, 0.45, 0.003
_ROOT_BONE = "figure"


def _on_head(point):
    return Matrix.placing(*HEAD_ORIGIN, HEAD_SCALE).apply(point)


def _fresh_faced(model):
    """At the figure's size a bare face looks wan, so her lashes and her own colouring are heightened."""
    look = model.look
    return model._replace(
        look=look._replace(lips=mix(model.lips.base, look.lips, 0.55), lids=alpha(model.skin.shade, 0.6))
    )


def body_picture(model):
    """She stands in her sportswear, with her hair drawn back."""
    below, forearms = dressed_pieces(BODY, model)
    face = BODY.on_head(head.bare_head(_fresh_faced(model), made_up=True))
    drawing = group((piece.drawing for piece in below + forearms), face)
    return Picture(f"{ROOT}/model/model{model.number}_1.png", drawing, BODY_BOX, _FINENESS)


def _blink_picture(model):
    lids = head.closed_eyes(_fresh_faced(model), made_up=True)
    return Picture(f"{ROOT}/model/f_close_eye{model.number}.png", BODY.on_head(lids), _EYES_BOX, _FINENESS)


def _add(rig, name, at, picture=_BLANK, **keys):
    rig.bone(name, at, _ROOT_BONE, picture, centre=at, **keys)


def _add_clothes(rig):
    for category in ("shoes", "bottom", "top", "dress"):
        _add(rig, f"{category}_1", CENTRES[category], f"{ROOT}/{category}/1.png")
    _add(rig, "temp_1", SWIMSUIT_BOX.centre)
    _add(rig, "dress_1_m", SWIMSUIT_BOX.centre, Picture(f"{FOLDER}/swimsuit_area.png", Drawing(), SWIMSUIT_BOX))
    _add(rig, "gloves_1", CENTRES["top"])
    _add(rig, "coat_1", CENTRES["coat"])


def _add_face(rig):
    lenses = item_path("h_eye", "default")
    _add(rig, "h_eye_1", _on_head(boxes.LENSES.centre), lenses, scale=HEAD_SCALE / _LENS_SHRINKING)
    for name, centre in _RENDERED_MAKEUP.items():
        _add(rig, name, _on_head(centre))
    _add(rig, "f_brow", _on_head(boxes.BROWS.centre), item_path("brow", 1), scale=HEAD_SCALE)
    _add(rig, "f_close_eye1", _EYES_BOX.centre, f"{ROOT}/model/f_close_eye1.png", scale=1 / _FINENESS)


def _add_finery(rig):
    x, y = _on_head(boxes.NECKLACE.centre)
    _add(rig, "necklace_1", (x - _NECKLACE_SHIFT[0], y - _NECKLACE_SHIFT[1]), scale=HEAD_SCALE / _NECKLACE_SHRINKING)
    _add(rig, "accessories_1", CENTRES["accessories"])
    _add(rig, "hair_1", _on_head(boxes.HAIR.centre), item_path("hair", "default"), scale=HEAD_SCALE)
    _add(rig, "earings_1", _on_head(boxes.EARRINGS.centre), scale=HEAD_SCALE)
    _add(rig, "headwear_1", _on_head(boxes.HEADWEAR.centre), scale=HEAD_SCALE)


def _add_drop_targets(rig):
    """Anything may be dropped anywhere on her. The targets are never drawn."""
    stretch = DROP_BOX.width / _BLANK.box.width, DROP_BOX.height / _BLANK.box.height
    for category in (*CENTRES, *SHARED_CATEGORIES):
        if category != "dress":
            _add(rig, f"{category}_1_m", DROP_BOX.centre, scale=stretch, opacity=0)


def _add_idle(rig):
    """She breathes and sways about her feet."""
    idle = rig.clip("idle", loop=True)
    sway, breath = wave(_SWAY_DEGREES, _IDLE_SECONDS), wave(_BREATH, _IDLE_SECONDS, cycles=2, around=1)
    idle.track(_ROOT_BONE, rotation=sway, scale_y=breath)
    # Rendered makeup follows only HEAD_SCALE of its bone's travel, so those bones travel the rest by themselves.
    for name, centre in _RENDERED_MAKEUP.items():
        lever = (FLOOR - _on_head(centre)[1]) * (1 / HEAD_SCALE - 1)
        across = wave(lever * math.radians(_SWAY_DEGREES), _IDLE_SECONDS)
        idle.track(name, x=across, y=wave(lever * _BREATH, _IDLE_SECONDS, cycles=2))


def armature():
    """Bones are added from back to front. A category's second bone holds what goes behind her."""
    rig = Armature("kwol_dressup")
    rig.bone(_ROOT_BONE, (0, FLOOR))
    for category in ("accessories", "coat"):
        _add(rig, f"{category}_2", CENTRES[category])
    _add(rig, "f_model", BODY_BOX.centre, f"{ROOT}/model/model1_1.png", scale=1 / _FINENESS)
    for add in (_add_clothes, _add_face, _add_finery, _add_drop_targets, _add_idle):
        add(rig)
    return rig


def assets():
    yield from armature().assets(f"{FOLDER}/kwol_dressup.ExportJson")
    for model in MODELS:
        yield body_picture(model)
        yield _blink_picture(model)
