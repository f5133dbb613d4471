"""Writers of the game's layouts, armatures, skeletons and particles. docs/formats.md shows how to use them."""

from art.kit.formats.armature import Armature
from art.kit.formats.clip import Clip, tween, wave
from art.kit.formats.layout import BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, LEFT, RIGHT, TOP, TOP_LEFT, TOP_RIGHT, Layout
from art.kit.formats.particles import particle
from art.kit.formats.skeleton import Skeleton

# fmt: off
__all__ = [
    "Armature", "Clip", "Layout", "Skeleton", "particle", "tween", "wave",
    "BOTTOM", "BOTTOM_LEFT", "BOTTOM_RIGHT", "LEFT", "RIGHT", "TOP", "TOP_LEFT", "TOP_RIGHT",
]
# fmt: on
