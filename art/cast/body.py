"""The body that all four models share, in a pose.

Figure space has its origin between the hips and y down. What lies on the trunk is drawn upright and symmetric, and
`Body.posed` then bends it into the stance, so that one cut of a garment fits every pose.
"""

import math

from art.cast.limb import Limb, interpolated
from art.cast.pose import LEFT, RIGHT
from art.kit import Matrix, as_shape, path, smooth, spread

HEAD_SCALE = 0.23
HEAD_ORIGIN = (0, -236)
NECK_PIVOT = (0, -208)
CROWN = -312

SHOULDERS, ARMPITS, BUST, RIBS, WAIST, HIPS, CROTCH, FLOOR = -177, -146, -128, -102, -72, 0, 26, 372

SHOULDER_LINE = path("M10.1 -222 L10.1 -202 C10.2 -193 13 -190 20 -187 C28 -183.6 37 -181 44.6 -176.2")
FOOT = path(
    "M-7 -4 C-8.6 2 -7.6 7 -8.6 13 C-10.4 20 -8.6 24 -6 28 C-4 33 -5.2 39 -3.6 44 C-2.6 50 1 54 6 53.4"
    "C12 53 19 49.6 21 45 C22 41 18.6 36 16 30 C12.6 22 8.6 13 7.8 4 C8 1 7 -2 6.8 -4Z"
)

_TRUNK_PROFILE = (
    (-156, 36), (-144, 35), (-130, 36.6), (-118, 35.6), (-104, 32.6), (-88, 29.6), (-74, 28.4),
    (-60, 30.4), (-44, 35.8), (-26, 42), (-8, 46), (10, 47.8), (40, 47.8),
)  # fmt: skip
_ARM_PROFILE = (
    (0, 12.4, 12.4), (0.15, 12.8, 11.8), (0.45, 11.6, 11.2), (0.8, 9.7, 9.5), (1, 9.2, 9.2),
    (1.2, 10, 9.6), (1.5, 8.5, 8), (1.85, 5.8, 5.7), (2, 5.2, 5.2),
)  # fmt: skip
_LEG_PROFILE = (
    (0, 23.6, 23.6), (0.15, 24.8, 22), (0.4, 23, 20), (0.7, 18.4, 16.4), (0.9, 14.8, 14.4), (1, 14, 14),
    (1.12, 14.5, 13.6), (1.3, 16.4, 14.8), (1.5, 14.2, 12.4), (1.75, 9.6, 8.5), (1.92, 7.1, 7), (2, 6.9, 7.1),
)  # fmt: skip
_SHOULDER_JOINT, _ARM_LENGTHS = (40, -164.6), (88, 76)
_HIP_JOINT, _LEG_LENGTHS = (23.4, 2), (164, 152)
_PALM_CENTRE = (0, 21)
_HIP_SHIFT, _HIP_TILT, _SHOULDER_TILT = 7, 0.085, 0.035


def half_width(y):
    """Half the width of the upright trunk at a height."""
    return interpolated(_TRUNK_PROFILE, y)[0]


def flank(top, bottom, ease=0):
    """The right edge of the upright trunk between two heights, `ease` away from the skin."""
    return smooth((half_width(y) + ease, y) for y in spread(max(3, round((bottom - top) / 13)), top, bottom))


class Body:
    """`arms` and `legs` are (left, right) pairs of limbs."""

    def __init__(self, pose):
        self.pose = pose
        self.arms = self._pair((pose.left_arm, pose.right_arm), _SHOULDER_JOINT, _ARM_LENGTHS, _ARM_PROFILE)
        self.legs = self._pair((pose.left_leg, pose.right_leg), _HIP_JOINT, _LEG_LENGTHS, _LEG_PROFILE)

    def _pair(self, poses, root, lengths, profile):
        return tuple(
            Limb(side, self.point(side * root[0], root[1]), pose, lengths, profile)
            for side, pose in zip((LEFT, RIGHT), poses)
        )

    def point(self, x, y):
        """Where the stance takes a point of the upright trunk: the hips shift and tilt against the shoulders."""
        low = (1 - math.cos(math.pi * min(max((y - ARMPITS) / (HIPS - ARMPITS), 0), 1))) / 2
        tilt = _SHOULDER_TILT * (1 - low) - _HIP_TILT * low
        return x + self.pose.sway * _HIP_SHIFT * low, y + self.pose.sway * tilt * x

    def posed(self, shape):
        """A shape or path data on the upright trunk, bent into the stance."""
        return as_shape(shape).warped(lambda point: self.point(*point))

    def on_head(self, drawing):
        """Places something that is drawn in the portrait's space."""
        return drawing.at(*HEAD_ORIGIN, HEAD_SCALE).rotated(self.pose.head, NECK_PIVOT)

    def arm(self, side):
        return self.arms[side == RIGHT]

    def palm(self, side):
        """The middle of a hand: where a prop goes."""
        arm = self.arm(side)
        return Matrix.placing(*arm.end, rotate=arm.headings[2] - 90).apply(_PALM_CENTRE)

    def hand_shapes(self, arm):
        """The shapes whose union is the hand of an arm."""
        return [self.in_hand(arm, shape) for shape in arm.pose.hand.shapes()]

    @staticmethod
    def in_hand(arm, thing):
        """Places something that is drawn in the hand's own space."""
        return arm.at_end(thing, facing=-1)
