"""The three friends who pop up behind the hedge."""

from typing import NamedTuple

from art.balloon.balloons import WATER, splash, tied
from art.cast import hands, head
from art.cast.body import HEAD_ORIGIN, HIPS
from art.cast.character import Character
from art.cast.models import JASMINE, SELENA, TAYLOR
from art.cast.pose import RIGHT, Arm, Pose
from art.cast.wardrobe.outfits import PLAY_CLOTHES
from art.kit import GOLD, Box, Matrix, Picture, combined, group, linear, path, taper
from art.kit.formats import Armature, wave
from art.kit.scenery.water import droplet

SCALE = 1.45
SECONDS, RISEN, SINKING = 2, 0.45, 1.75
# She rests this far below where she shows herself, which puts even a raised hand behind the hedge.
DEPTH = 440
ABOVE_HIPS = Box(-400, -600, 800, 600 + HIPS)
# Elbows are either well above the hedge or close to the body, so that no hand seems to grow out of the leaves.
_WAVING = Arm(76, 172, 168, hands.OPEN, (0.8, 0.85))
_HANGING = Arm(10, 6, 6)


class Opponent(NamedTuple):
    """`face` is where her face shows, measured from where the game puts her; `swings` gives degrees by piece."""

    character: Character
    face: tuple
    swings: dict


def _opponents():
    def character(model, pose, expression):
        return Character(model, pose, PLAY_CLOTHES[model.name], expression)

    waver = character(SELENA, Pose(_WAVING, _HANGING, head=4), "cheer")
    thrower = character(TAYLOR, Pose(_HANGING, _WAVING._replace(upper=88, lower=178), sway=-1, head=-4), "wink")
    teaser = character(JASMINE, Pose(_WAVING._replace(upper=66, lower=180), _HANGING, sway=0.4), "cheer")
    return [
        Opponent(waver, (-24, -232), {"left_forearm": 14, "left_arm": 3, "head": -4}),
        Opponent(
            thrower.holding(RIGHT, tied(GOLD).at(0, -14, 0.5)),
            (90, -250),
            {"right_forearm": -12, "right_arm": -7, "head": 3},
        ),
        Opponent(teaser, (-56, -290), {"left_forearm": 16, "head": 7}),
    ]


def _soaked(character):
    """Laid over her head: she laughs, with her eyes shut, under a splash that trickles down her face."""
    trickles = combined(
        path("M0 0 C-8 40 10 70 4 110 C0 140 4 160 6 180").at(x, y, (side, length))
        for x, y, side, length in ((-150, -230, 2, 1.3), (-70, -250, -1, 0.7), (60, -250, 1, 0.6), (146, -230, -2, 1.2))
    )
    drops = ((-186, 86, 20), (176, 60, 22), (-112, 40, 13), (104, 22, 12), (-250, -30, 18), (256, -70, 17))
    crown = splash(380, character.model.name, 11)  # It is backed with blue, or dark hair would turn it grey.
    water = group(
        taper(trickles, 30, 0.8).fill(linear(WATER.base, WATER.light), WATER.shade, 4),
        group([crown.silhouette(WATER.base)] * 3, crown).at(0, -310, (1, 0.6)),
        (droplet(radius).at(x, y) for x, y, radius in drops),
    )
    return character.body.on_head(head.face(character.model, "laugh") + head.front_hair(character.model) + water)


def _armature(name, folder, opponent):
    character, (x, y), swings = opponent
    resting = Matrix.placing(x, y + DEPTH, SCALE, pivot=HEAD_ORIGIN)
    rig = Armature(name)

    def add(bone, drawing, pivot, parent, z):
        picture = Picture(f"{folder}/{bone}.png", drawing.transformed(resting))
        rig.bone(bone, resting.apply(pivot), parent, picture, z=z)

    shown = [piece._replace(drawing=piece.drawing.cropped(ABOVE_HIPS)) for piece in character.pieces()]
    stack = {piece.name: (z, piece) for z, piece in enumerate(shown)}
    for bone in ("body", "head", "back_hair", "left_arm", "right_arm", "left_forearm", "right_forearm"):
        z, piece = stack[bone]
        add(bone, piece.drawing, piece.pivot if piece.parent else (0, HIPS), piece.parent, z)
    add("water", _soaked(character), HEAD_ORIGIN, "head", len(stack))

    pop = rig.clip("pop")
    pop.track("body", y=[(0, 0), (RISEN, DEPTH, "back_out"), (SINKING, DEPTH), (SECONDS, 0, "in")])
    pop.track("body", rotation=wave(2.5, SECONDS, 2))
    for bone, degrees in swings.items():
        pop.track(bone, rotation=wave(degrees, SECONDS, 4 if "arm" in bone else 2))
    return rig


def assets():
    for number, opponent in enumerate(_opponents(), 1):
        name = f"Water Balloon{number}"
        folder = f"animation/waterballoon/{name}"
        yield from _armature(name, folder, opponent).assets(f"{folder}/{name}.ExportJson")
