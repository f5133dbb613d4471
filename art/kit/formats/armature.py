"""Writes armatures (.ExportJson): bones whose pictures the game may exchange."""

from art.kit.assets import Picture, TextFile
from art.kit.formats.document import pair, placement, to_json
from art.kit.formats.rig import Rig, upright
from art.kit.geometry import Matrix


class Armature(Rig):
    """An armature that the game creates by `name`."""

    def __init__(self, name):
        super().__init__()
        self.name = name
        self.pictures = {}

    def bone(self, name, at=None, parent=None, picture=None, centre=None, z=None, rotation=0, scale=1, opacity=1):
        """Adds a bone that turns about `at` and shows `picture` around `centre`; either defaults to the other.

        A path names a picture that is made elsewhere. A `Picture` is baked with the armature and, unless `centre`
        says otherwise, stays where it was drawn.
        """
        if isinstance(picture, Picture):
            self.pictures[picture.path] = picture
            picture, centre = picture.path, centre or picture.box.centre
        at = at or centre or (0, 0)
        bone = self._add_bone(name, at, parent, rotation=rotation, scale=scale, opacity=opacity)
        bone["z"] = z
        if picture:
            x, y = Matrix.placing(rotate=-rotation, pivot=at).apply(centre or at)
            scale_x, scale_y = pair(scale)
            bone["displays"] = [{"picture": picture, **placement(upright((x / scale_x, y / scale_y)))}]

    def assets(self, path):
        """The armature's file and the pictures that were given to its bones."""
        yield TextFile(path, to_json({"name": self.name, **self._data()}))
        yield from self.pictures.values()
