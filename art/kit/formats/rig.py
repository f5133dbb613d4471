"""The bones that armatures and skeletons share. Points are given as in a drawing, with y down."""

from art.kit.formats.clip import Animated
from art.kit.formats.document import placement


def upright(point):
    """A point of a drawing in the game's coordinates, where y is up."""
    return [point[0], 0 - point[1]]


class Rig(Animated):
    """Bones and the clips that move them. The drawing's origin is the rig's."""

    def __init__(self):
        super().__init__()
        self.bones = {}

    def _add_bone(self, name, at, parent, **placed):
        if name in self.bones:
            raise ValueError(f"there are two bones called {name!r}")
        if parent:
            self._require(parent)
        self.bones[name] = {"name": name, "parent": parent, **placement(upright(at), **placed)}
        return self.bones[name]

    def _require(self, bone):
        if bone not in self.bones:
            raise ValueError(f"there is no bone {bone!r} yet")

    def _data(self, **rest):
        return {"bones": list(self.bones.values()), **rest, "clips": [clip.data(self.bones) for clip in self.clips]}
