"""The armature, with a bone for each place that a tool works on, and the pictures that the scene lays on them.

Such a place is the box of its bone's picture, so the boxes are roomier than what is drawn in them. All lie above the
tray's reach, which ends at y = 550.
"""

from art.backspa import marks
from art.backspa.guest import guest
from art.backspa.terrace import MIDDLE
from art.cast.models import MODELS
from art.kit import AQUA, CORAL, WHITE, Box, Picture, arc, candy, circle, glow, shine, taper
from art.kit.formats import Armature, particle

FOLDER = "content/backspa"
_RIG_FOLDER = "animation/backspa"
_ORIGIN = (355 - MIDDLE, 460)  # Where the scene puts the armature.
_GUEST_BOX = Box(-216, -4, 432, 644)

_PIMPLES = ((-42, 318), (34, 306), (46, 420), (-26, 470))
_SCRATCHES = ((-130, 384), (137, 444), (38, 362), (20, 472))
_STONES = ((0, 314), (0, 390), (0, 466))
_RASH = (-34, 394)
_MIDDLE_OF_BACK = (0, 390)
_SLANT = -24  # Of scratches and plasters.


def _picture(path, drawing, width, height):
    return Picture(path, drawing, Box.centred(width, height))


def _rig():
    rig = Armature("back spa")

    def bones(prefix, places, picture):
        for number, (x, y) in enumerate(places, 1):
            rig.bone(f"{prefix}{number}", picture=picture, centre=(x - _ORIGIN[0], y - _ORIGIN[1]))

    bones("model_", [_GUEST_BOX.centre], f"{FOLDER}/model/1.png")
    oiled, soothed = marks.sheen(80, 116, marks.OIL.light, 9), marks.sheen(46, 50, CORAL, 3)
    bones("oil_", [_MIDDLE_OF_BACK], _picture(f"{_RIG_FOLDER}/oiled.png", oiled, 260, 260))
    bones("emulsion_", [_RASH], _picture(f"{_RIG_FOLDER}/soothed.png", soothed, 130, 130))
    bones("rash_", [_RASH], _picture(f"{_RIG_FOLDER}/rash.png", marks.rash(), 130, 130))
    bones("pimple_", _PIMPLES, _picture(f"{_RIG_FOLDER}/pimple.png", marks.pimple(), 72, 72))
    bones("scratch_", _SCRATCHES, _picture(f"{_RIG_FOLDER}/scratch.png", marks.scratch().rotated(_SLANT), 92, 84))
    plaster = marks.plaster().at(0, 0, 0.66, _SLANT).shadowed((0, 2), 1.5)
    bones("band_adis_u", _SCRATCHES, _picture(f"{FOLDER}/band_adis.png", plaster, 104, 84))
    warmth = glow(0, 0, 64, 40, CORAL)
    bones("stone_", _STONES, _picture(f"{_RIG_FOLDER}/warmth.png", warmth, 130, 80))
    return rig


def _tip_dot():
    dot = circle(0, 0, 15).fill(candy(AQUA), WHITE, 4) + shine(arc(0, 0, 9, 9, 190, 280), 4)
    yield _picture(f"{FOLDER}/tipdot/dot.png", dot.shadowed((0, 2), 2), 52, 52)
    yield _picture(
        f"{FOLDER}/tipdot/dot_ring.png", circle(0, 0, 30).stroke(AQUA, 9) + circle(0, 0, 30).stroke(WHITE, 5), 72, 72
    )


def _steam():
    wisp = taper("M0 34 C-20 14 20 -6 -2 -34", 13).fill(WHITE).blurred(2.2)
    picture = _picture("particle/backspa_steam.png", wisp, 36, 84)
    yield picture
    rising = dict(direction=(-22, 22), speed=(34, 56), sway=(2, 6), sizes=[0.6, 1, 1.3], opacities=[0, 0.9, 0.6, 0])
    yield particle(
        "particle/backspa_hot.plist", picture.path, rate=6, area=(84, 16), life=(1.1, 1.6), size=(22, 32), **rising
    )


def assets():
    yield from (Picture(f"{FOLDER}/model/{model.number}.png", guest(model), _GUEST_BOX) for model in MODELS)
    yield from _rig().assets(f"{_RIG_FOLDER}/back spa.ExportJson")
    yield _picture(f"{FOLDER}/pus.png", marks.pop(), 92, 92)
    # A patch is rubbed by a touch anywhere in its box.
    yield _picture(f"{FOLDER}/ointment/1.png", marks.dollop().scaled(0.75), 200, 200)
    yield _picture(f"{FOLDER}/ointment/2.png", marks.rubbed_in(marks.CREAM).scaled(0.7), 200, 200)
    yield Picture(f"{FOLDER}/oil/1.png", marks.oil_drop())
    yield _picture(f"{FOLDER}/oil/2.png", marks.puddle(), 220, 220)
    yield _picture(f"{FOLDER}/oil/3.png", marks.rubbed_in(marks.OIL), 236, 236)
    yield _picture(f"{FOLDER}/stone/1.png", marks.stone().scaled(0.9).shadowed(), 108, 88)
    yield from _tip_dot()
    yield from _steam()
