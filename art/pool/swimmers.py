"""The frames of the closing scene: one friend floats with a drink while another dives in.

They are drawn in the design area, y down, and cut out around the points at which the game shows them. Both keep to
the water and the bare deck, where no decoration stands behind them.
"""

from art.cast import hands, pose
from art.cast.character import Character
from art.cast.models import JASMINE, SELENA
from art.cast.pose import LEFT, Arm, Leg, Pose
from art.cast.wardrobe.outfits import PLAY_CLOTHES, outfit
from art.common.swimmer import ARM_ON_RING, Swimmer
from art.kit import PINK, SHADOW, WHITE, Box, Picture, alpha, ground_shadow, linear, rect
from art.kit.scenery.furniture import DECK_SHADOW, juice
from art.kit.scenery.water import ripples

FOLDER = "content/cleanpool"
DRINK_BOX = Box.centred(380, 720, (191, 254))
DIVE_BOX = Box.centred(500, 620, (411, 271))
AFLOAT = (118, 576, 0.68)
DIVER_SCALE = 0.52
ENTRY = (440, 520)
SURFACING = (461, 446)  # Her head comes up where the game makes the splash.


def _in_water(figure, x, y, radius):
    """What is below the water line at y shows only faintly."""
    above = figure.cropped((x - 400, y - 800, 800, 800))
    depth = rect(x - 200, y, 400, 46).fill(linear(alpha(WHITE, 0.45), alpha(WHITE, 0)))
    return ripples(radius, radius * 0.32).at(x, y) + figure.masked(depth) + above


def _drink_frames():
    steps = (
        (Arm(16, 146, 128, hands.GRIP, (1, 0.75)), 0, "smile"),
        (Arm(20, 176, 196, hands.GRIP, (0.9, 0.85)), 4, "smile"),
        (Arm(10, 200, 236, hands.GRIP, (0.7, 0.75)), 12, "relaxed"),
        (Arm(30, 160, 124, hands.GRIP), -8, "cheer"),
    )
    for arm, tilt, expression in steps:
        stance = Pose(arm, ARM_ON_RING, sway=0.4, head=-4)
        floater = Swimmer((PINK, WHITE), JASMINE, stance, outfit(top="cherry swing"), expression)
        yield floater.holding(LEFT, juice().at(0, 14, (-0.6, 0.6), tilt)).drawing().at(*AFLOAT)


def _dive_frames():
    def diver(stance, expression, x, y, turn=0):
        figure = Character(SELENA, stance, PLAY_CLOTHES[SELENA.name], expression, "ponytail").drawing()
        return figure.at(x, y, DIVER_SCALE, turn).shadowed((2, 3), 3, alpha(SHADOW, 0.5))

    arm, leg = Arm(156, 186, 186, hands.FLAT), Leg(-2, -1, 0)
    ready = Pose(arm, arm, leg, leg, sway=0)
    yield ground_shadow(590, 548, 36, 9, DECK_SHADOW) + diver(ready, "cheer", 588, 360)
    yield diver(pose.DIVING, "laugh", 478, 396, -48)
    yield _in_water(diver(pose.DIVING, "relaxed", ENTRY[0] + 50, ENTRY[1] - 100, -153), *ENTRY, 40)
    yield _in_water(diver(pose.CHEERING, "laugh", SURFACING[0], SURFACING[1] + 48), *SURFACING, 52)


def assets():
    for number, frame in enumerate(_drink_frames(), 1):
        yield Picture(f"{FOLDER}/modeldrink/{number}.png", frame, DRINK_BOX)
    for number, frame in enumerate(_dive_frames(), 1):
        yield Picture(f"{FOLDER}/model_dive/{number}.png", frame, DIVE_BOX)
