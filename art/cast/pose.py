"""How a figure stands. Left and right are the viewer's.

Angles are degrees away from the body, measured from straight down: 0 hangs, 90 points sideways, 180 points up and a
negative angle crosses the body. The same numbers therefore give mirror images on the two sides.
"""

from typing import NamedTuple

from art.cast import hands

LEFT, RIGHT = -1, 1


class Arm(NamedTuple):
    """The directions of upper arm, forearm and hand. `reach` shortens the two bones as they point at the viewer."""

    upper: float = 12
    lower: float = 16
    end: float = 24
    hand: hands.Hand = hands.RELAXED
    reach: tuple = (1, 1)


class Leg(NamedTuple):
    """The directions of thigh, shin and foot. `reach` shortens the two bones as they point at the viewer."""

    upper: float = -1
    lower: float = -1
    end: float = 0
    reach: tuple = (1, 1)


class Pose(NamedTuple):
    """`sway` puts the weight on the right (1) or left (-1) leg; `head` tilts the head clockwise, in degrees."""

    left_arm: Arm = Arm()
    right_arm: Arm = Arm()
    left_leg: Leg = Leg(-0.5, 9, 8)
    right_leg: Leg = Leg(-3, -2.5, -3)
    sway: float = 1
    head: float = 0

    def but(self, **changes):
        """The same pose with some fields changed."""
        return self._replace(**changes)

    def flipped(self):
        """The mirror image of the pose; the light and the face stay as they are."""
        return Pose(self.right_arm, self.left_arm, self.right_leg, self.left_leg, -self.sway, -self.head)


ARM_AT_EASE = Arm(12, 25, 44)
ARM_ON_HIP = Arm(39, -46, -34, hands.RESTING, (1, 0.72))
ARM_WAVING = Arm(42, 160, 166, hands.OPEN)
ARM_HOLDING = Arm(14, 128, 112, hands.GRIP, (1, 0.8))
ARM_OFFERING = Arm(18, 100, 98, hands.FLAT, (1, 0.85))
ARM_RAISED = Arm(138, 160, 160, hands.OPEN)
ARM_THROWING = Arm(104, 178, 170, hands.OPEN)
ARM_POINTING = Arm(40, 118, 122, hands.POINTING)
ARM_PROPPING = Arm(16, 9, 58, hands.FLAT)
ARM_OVERHEAD = Arm(168, 200, 196, hands.FLAT)

STANDING = Pose(ARM_AT_EASE, Arm(15, 19, 34))
HAND_ON_HIP = Pose(ARM_AT_EASE, ARM_ON_HIP)
WAVING = Pose(ARM_WAVING, ARM_ON_HIP, head=4)
HOLDING = Pose(ARM_HOLDING, ARM_ON_HIP, head=-3)
PRESENTING = Pose(ARM_OFFERING, ARM_ON_HIP, head=-4)
POINTING = Pose(ARM_POINTING, ARM_ON_HIP, head=3)
CHEERING = Pose(ARM_RAISED, ARM_RAISED, head=-4)
JUMPING = Pose(ARM_RAISED, ARM_RAISED, Leg(2, 58, 40, (1, 0.8)), Leg(-2, -1, -8), head=5)
THROWING = Pose(Arm(38, 62, 78, hands.OPEN), ARM_THROWING, Leg(7, 6, 4), Leg(3, 2, 2), sway=0.6, head=-5)
MEASURING = Pose(Arm(27, 33, 48), Arm(27, 33, 48), sway=0.4, left_leg=Leg(-1, 4, 3), right_leg=Leg(-2, -1.5, -2))
SITTING = Pose(ARM_HOLDING, ARM_PROPPING, Leg(40, -6, 4, (0.55, 1)), Leg(-48, 14, -12, (0.6, 1)), sway=0.3, head=-4)
DIVING = Pose(ARM_OVERHEAD, ARM_OVERHEAD, Leg(-2.6, -1, -10), Leg(-2.6, -1, -10), sway=0)
