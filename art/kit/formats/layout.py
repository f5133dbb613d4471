"""Writes layouts (.csb): trees of widgets for the 640 x 960 design area, with y up."""

from art.kit.assets import TextFile
from art.kit.formats.clip import Animated
from art.kit.formats.document import colour_bytes, placement, to_json

DESIGN_SIZE = (640, 960)
DESIGN_CENTRE = (320, 480)

# Places in a box, for a node's `pin` (the edges of its parent that it keeps to) and its `anchor`.
TOP_LEFT, TOP, TOP_RIGHT = (0, 1), (0.5, 1), (1, 1)
LEFT, RIGHT = (0, 0.5), (1, 0.5)
BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT = (0, 0), (0.5, 0), (1, 0)

_COMMON_KEYS = {"size", "anchor", "pin", "stretch", "visible", "z", "cascade", "touchable", "margin", "sound"}


class Parent:
    """Something that nodes are added to. Each method returns the new node, which is a parent in turn."""

    def __init__(self, keys=None):
        self.keys = keys
        self.children = []

    def panel(self, name, colour=None, clip=None, **keys):
        """A box, invisible without a colour. With no size it simply groups its children around its position."""
        return self._add("panel", name, {"colour": colour and colour_bytes(colour), "clip": clip}, **keys)

    def veil(self, name, colour=None, touchable=True, **keys):
        """A panel that covers the whole screen and swallows the touches meant for what lies beneath."""
        return self.panel(name, colour, at=DESIGN_CENTRE, size=DESIGN_SIZE, stretch=(1, 1), touchable=touchable, **keys)

    def image(self, name, picture, **keys):
        """A picture."""
        return self._add("image", name, {"picture": picture}, **keys)

    def button(self, name, picture, pressed=None, **keys):
        """A button, which needs no second picture to look pressed."""
        return self._add("button", name, {"picture": picture, "pressed": pressed}, **keys)

    def check_box(self, name, picture, selected=None, **keys):
        """A check box that shows the picture `selected` while it is."""
        return self._add("check_box", name, {"picture": picture, "selected": selected}, **keys)

    def scroll(self, name, size, inner, direction="horizontal", clip=True, **keys):
        """A window of `size` onto children that are placed in an area of size `inner`."""
        return self._add("scroll", name, {"inner": inner, "direction": direction, "clip": clip}, size=size, **keys)

    def particle(self, name, file, **keys):
        """An emitter."""
        return self._add("particle", name, {"file": file}, **keys)

    def _add(self, kind, name, own, at=(0, 0), rotation=0, scale=1, opacity=1, **common):
        if not _COMMON_KEYS.issuperset(common):
            raise TypeError(f"{name}: unknown keys {sorted(set(common) - _COMMON_KEYS)}")
        placed = placement(at, rotation, scale, opacity)
        self.children.append(Parent({"type": kind, "name": name, **placed, **own, "cascade": True, **common}))
        return self.children[-1]

    def _names(self):
        for child in self.children:
            yield child.keys["name"]
            yield from child._names()

    def _nodes(self):
        return [{**child.keys, "children": child._nodes() or None} for child in self.children]


class Layout(Parent, Animated):
    """The root of a layout. The first frames of the clips named in `opening` are how it starts."""

    def __init__(self, opening=()):
        Parent.__init__(self)
        Animated.__init__(self)
        self.opening = list(opening)

    def asset(self, path):
        """The layout's file."""
        names = set(self._names())
        clips = [clip.data(names) for clip in self.clips]
        return TextFile(path, to_json({"nodes": self._nodes(), "clips": clips, "opening": self.opening}))
