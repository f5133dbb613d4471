"""The four models afloat in their swim rings. Places are in the design area, with y down."""

from typing import NamedTuple

from art.cast import hands, pose
from art.cast.body import CROWN
from art.cast.items.headwear import hair_flower
from art.cast.models import JASMINE, LILY, SELENA, TAYLOR
from art.cast.wardrobe.outfits import outfit
from art.common import motion
from art.common.swimmer import ARM_ON_RING, Swimmer
from art.kit import CORAL, GOLD, LIME, PINK, VIOLET, WHITE, Box, heart, lighter, sphere
from art.kit.formats import wave
from art.kit.formats.layout import DESIGN_SIZE
from art.kit.scenery import furniture
from art.pool import treats

HEIGHT = 344  # From her crown to her ripples, in figure space.

WAVE = pose.Arm(24, 166, 172, hands.OPEN)
CARRY = pose.Arm(16, 146, 128, hands.GRIP, (1, 0.75))


def _swimmer(model, stance, top, ring):
    return Swimmer(ring, model, stance, outfit(top=top), on_head=hair_flower(model.look.flower))


class Place(NamedTuple):
    """The area that a child taps for a swimmer, where the game puts her skeleton's root, and her busy arm."""

    swimmer: Swimmer
    area: Box
    root: tuple
    arm: str
    aside: float  # How far right of the area's middle she floats.


def _place(swimmer, root, centre, size, arm, aside=0):
    """Takes the game's own numbers, in which y is up."""
    height = DESIGN_SIZE[1]
    area = Box.centred(*size, (centre[0], height - centre[1]))
    return Place(swimmer, area, (root[0], height - root[1]), arm, aside)


def places():
    """In the order of the models' numbers."""
    lily = _swimmer(LILY, pose.Pose(WAVE, ARM_ON_RING, sway=0.4, head=4), "candy vest", (PINK, WHITE))
    taylor = _swimmer(
        TAYLOR,
        pose.Pose(CARRY._replace(upper=12, lower=154), ARM_ON_RING._replace(upper=12, lower=2), sway=0.4, head=-4),
        "daisy peplum",
        (LIME, WHITE),
    )
    selena = _swimmer(SELENA, pose.Pose(CARRY, ARM_ON_RING, sway=0.4, head=-3), "rainbow tee", (GOLD, CORAL))
    jasmine = _swimmer(JASMINE, pose.Pose(ARM_ON_RING, WAVE, sway=0.4, head=4), "cherry swing", (VIOLET, WHITE))
    taylor.holding(pose.LEFT, furniture.juice().at(0, 12, 0.62))
    selena.holding(pose.LEFT, treats.ice_cream(lighter(PINK), treats.CREAM).at(0, 14, 1.1))
    return [
        # The two in front keep left, for the more-games button stands in Taylor's area.
        _place(lily, (200, -450), (200, 200), (250, 400), "left", -32),
        _place(taylor, (400, -450), (500, 200), (250, 400), "left", -62),
        _place(selena, (200, -200), (250, 550), (250, 300), "left"),
        _place(jasmine, (500, -250), (500, 550), (250, 300), "right"),
    ]


def _add_hearts(rig, clip, around, scale):
    """Hearts that rise beside her head."""
    for index, (x, y, size) in enumerate([(-78, -10, 13), (80, 10, 16), (62, -30, 10)]):
        name, at = f"heart_{index}", (around[0] + x * scale, around[1] + y * scale)
        start = index * clip.seconds / 8
        middle, end = start + clip.seconds * 0.3, start + clip.seconds * 0.72
        rig.bone(name, at, opacity=0)
        rig.piece(name, heart(*at, size * scale).fill(sphere(PINK), WHITE, 2), name)
        clip.track(name, y=[(start, 0), (end, 46, "out")], opacity=[(start, 0), (middle, 1), (end, 0)])


def skeleton(place):
    """With the clips "1", at ease, and "01", delighted to be picked."""
    swimmer, area, root, arm, aside = place
    scale = area.height / HEIGHT
    hips = area.centre[0] + aside - root[0], area.y - CROWN * scale - root[1]
    rig = swimmer.skeleton(scale, hips)

    # The game changes clips at the end of a loop, so they are short and start in the same pose.
    idle, picked = rig.clip("1", loop=True, seconds=2), rig.clip("01", loop=True, seconds=1.6)
    direction = 1 if swimmer.model.number in (1, 4) else -1
    motion.breathe(idle, 0.4 * swimmer.model.number, 1.3 * direction)
    motion.gesture(idle, arm, 4)
    idle.track("body", y=wave(3 * direction, idle.seconds))
    idle.track("ripples_behind", scale=wave(0.04, idle.seconds, around=1))
    motion.breathe(picked, 1.2, 2.6 * direction)
    motion.gesture(picked, arm, 15, cycles=3)
    picked.track("body", y=wave(6, picked.seconds, 2, -0.25, 6), scale=wave(0.02, picked.seconds, 2, -0.25, 1.02))
    picked.track("ripples_behind", scale=wave(0.08, picked.seconds, 2, around=1))
    _add_hearts(rig, picked, (hips[0], hips[1] - 250 * scale), scale)
    return rig


def assets():
    for place in places():
        yield from skeleton(place).assets(f"animation/home/model_{place.swimmer.model.number}")
