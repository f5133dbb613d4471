"""The frames of the closing scene: one friend sips a drink at the pool's edge while another dives in.

They are drawn in the design area, y down, and cut out around the points at which the game shows them.
"""

from art.cast import hands, pose
from art.cast.character import Character
from art.cast.models import JASMINE, LILY
from art.cast.pose import LEFT, Arm, Leg, Pose
from art.cast.wardrobe.outfits import PLAY_CLOTHES
from art.kit import SHADOW, WHITE, Box, Picture, alpha, ground_shadow, linear, rect
from art.kit.scenery.furniture import DECK_SHADOW, juice
from art.kit.scenery.water import ripples

FOLDER = "content/cleanpool"
SCALE = 0.4
DRINK_BOX = Box.centred(200, 400, (191, 254))
DIVE_BOX = Box.centred(340, 540, (411, 271))
SEAT = (176, 316)
# Where the game makes the splash.
ENTRY = (461, 356)


def _playing(model, stance, expression):
    return Character(model, stance, PLAY_CLOTHES[model.name], expression)


def _in_water(figure, x, y, radius):
    """What is below the water line at y shows only faintly."""
    above = figure.cropped((x - 400, y - 800, 800, 800))
    depth = rect(x - 200, y, 400, 46).fill(linear(alpha(WHITE, 0.45), alpha(WHITE, 0)))
    return ripples(radius, radius * 0.32).at(x, y) + figure.masked(depth) + above


def _drink_frames():
    steps = (
        (pose.ARM_HOLDING, 0, "smile"),
        (Arm(20, 176, 196, hands.GRIP, (0.9, 0.85)), 4, "smile"),
        (Arm(10, 200, 236, hands.GRIP, (0.7, 0.75)), 12, "relaxed"),
        (Arm(48, 156, 124, hands.GRIP), -8, "cheer"),
    )
    for arm, tilt, expression in steps:
        sitter = _playing(JASMINE, pose.SITTING.but(left_arm=arm), expression)
        sitter.holding(LEFT, juice().at(0, 14, (-0.5, 0.5), tilt))
        figure = sitter.drawing().at(*SEAT, SCALE)
        yield ground_shadow(SEAT[0] + 6, SEAT[1] + 4, 30, 8, DECK_SHADOW) + _in_water(
            figure, SEAT[0] - 8, SEAT[1] + 82, 24
        )


def _dive_frames():
    def diver(stance, expression):
        # The shadow sets her off against whichever cart stands behind her.
        return _playing(LILY, stance, expression).drawing().shadowed((4, 6), 6, alpha(SHADOW, 0.6))

    wings = Arm(62, 74, 84, hands.OPEN)
    ready = Pose(wings, wings, Leg(-2, -1, 0), Leg(-2, -1, 0), sway=0)
    leaping = pose.DIVING.but(left_leg=Leg(4, 30, 40), right_leg=Leg(-8, -26, -40))
    yield ground_shadow(336, 280, 28, 7, DECK_SHADOW) + diver(ready, "cheer").at(332, 138, SCALE * 0.96)
    yield ground_shadow(356, 280, 22, 5, DECK_SHADOW) + diver(leaping, "laugh").at(392, 166, SCALE, 48)
    yield _in_water(diver(pose.DIVING, "relaxed").at(ENTRY[0] - 42, ENTRY[1] - 124, SCALE, 158), *ENTRY, 26)
    yield _in_water(diver(pose.CHEERING, "laugh").at(ENTRY[0], ENTRY[1] + 76, SCALE), ENTRY[0], ENTRY[1] + 30, 40)


def assets():
    for number, frame in enumerate(_drink_frames(), 1):
        yield Picture(f"{FOLDER}/modeldrink/{number}.png", frame, DRINK_BOX)
    for number, frame in enumerate(_dive_frames(), 1):
        yield Picture(f"{FOLDER}/model_dive/{number}.png", frame, DIVE_BOX)
