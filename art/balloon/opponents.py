"""The three friends who pop up behind the hedge."""

from typing import NamedTuple

from art.balloon.balloons import WATER, splash, tied
from art.cast import hands, head
from art.cast.body import HEAD_ORIGIN, HIPS
from art.cast.character import Character
from art.cast.models import JASMINE, SELENA, TAYLOR
from art.cast.pose import ARM_ON_HIP, RIGHT, Arm, Pose
from art.cast.wardrobe.outfits import PLAY_CLOTHES
from art.kit import GOLD, Box, Matrix, Picture, alpha, group, linear, path, shine
from art.kit.formats import Armature, wave
from art.kit.scenery.water import droplet

SCALE = 1.45
SECONDS, RISEN, SINKING = 2, 0.45, 1.75
# She rests this far below where she shows herself, which puts even a raised hand behind the hedge.
DEPTH = 440
ABOVE_HIPS = Box(-400, -600, 800, 600 + HIPS)
_TEASING = Arm(30, 178, 168, hands.OPEN)


class Opponent(NamedTuple):
    """`face` is where her face shows, measured from where the game puts her; `swings` gives degrees by piece."""

    character: Character
    face: tuple
    swings: dict


def _opponents():
    def character(model, pose, expression):
        return Character(model, pose, PLAY_CLOTHES[model.name], expression)

    waver = character(SELENA, Pose(Arm(40, 162, 168, hands.OPEN), ARM_ON_HIP, head=4), "cheer")
    thrower = character(TAYLOR, Pose(ARM_ON_HIP, Arm(58, 172, 170, hands.OPEN), sway=-1, head=-4), "wink")
    teaser = character(JASMINE, Pose(_TEASING, _TEASING, sway=0.4), "cheer")
    return [
        Opponent(waver, (-24, -232), {"left_forearm": 14, "left_arm": 3, "head": -4}),
        Opponent(
            thrower.holding(RIGHT, tied(GOLD).at(0, -14, 0.5)),
            (90, -250),
            {"right_forearm": -12, "right_arm": -7, "head": 3},
        ),
        Opponent(teaser, (-56, -290), {"left_forearm": 11, "right_forearm": 11, "head": 7}),
    ]


def _soaked(character):
    """Laid over her head: she laughs, with her eyes shut, under a cap of water that runs down her face."""
    cap = path(
        "M-190 -150 C-210 -380 210 -380 190 -150 C188 -90 196 -20 172 -16 C148 -14 158 -150 128 -160"
        " C100 -168 110 -112 84 -112 C58 -112 68 -190 30 -192 C-4 -192 6 -124 -20 -124 C-48 -124 -36 -186 -78 -180"
        " C-112 -174 -102 -96 -128 -96 C-150 -96 -146 -150 -160 -120 C-168 -96 -160 10 -184 10 C-206 8 -192 -90 -190 -150Z"
    )
    drops = ((-186, 86, 20), (176, 60, 22), (-112, 40, 13), (104, 22, 12), (-250, -30, 18), (256, -70, 17))
    water = group(
        splash(400, character.model.name, 11).at(0, -290, (1, 0.62)),
        cap.fill(linear(alpha(WATER.light, 0.8), alpha(WATER.base, 0.8)), WATER.shade, 4),
        shine("M-150 -210 C-130 -280 -60 -304 0 -300", 20),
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
