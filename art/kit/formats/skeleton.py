"""Writes skeletons: skeleton.json, skeleton.atlas and the picture into which their pieces are packed."""

import math

from art.kit.assets import Picture, TextFile
from art.kit.drawing import group
from art.kit.formats.document import placement, to_json
from art.kit.formats.rig import Rig, upright
from art.kit.geometry import Box, spread

GUTTER = 2  # Keeps filtering from bleeding one piece into the next.
MESH_CELL = 24
PICTURE = "skeleton.png"


def pack(sizes):
    """Shelves named sizes, tallest first, into a roughly square sheet. Returns each one's box."""
    area = sum((width + GUTTER) * (height + GUTTER) for width, height in sizes.values())
    limit = max(math.sqrt(area) * 1.2, *(width for width, _ in sizes.values())) + GUTTER
    boxes = {}
    x = y = next_shelf = GUTTER
    for name, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        if x + width > limit:
            x, y = GUTTER, next_shelf
        boxes[name] = Box(x, y, width, height)
        x += width + GUTTER
        next_shelf = max(next_shelf, y + height + GUTTER)
    return boxes


def _grid(box, weights):
    """A skinned mesh of even cells over a box."""
    columns, rows = (math.ceil(length / MESH_CELL) + 1 for length in (box.width, box.height))
    uvs = [(across, down) for down in spread(rows) for across in spread(columns)]
    points = [box.point(*uv) for uv in uvs]
    corners = (row * columns + column for row in range(rows - 1) for column in range(columns - 1))
    steps = (0, 1, columns, 1, columns + 1, columns)
    return {
        "vertices": [upright(point) for point in points],
        "uvs": uvs,
        "triangles": [corner + step for corner in corners for step in steps],
        "weights": [weights(*point) for point in points],
    }


class Skeleton(Rig):
    """A skeleton whose pieces are drawings, all in one space. Pieces are drawn in the order they are added."""

    def __init__(self):
        super().__init__()
        self.drawings = {}
        self.slots = []
        self.skin = {}

    def bone(self, name, at=(0, 0), parent=None, opacity=1):
        """Adds a bone that turns about `at`."""
        self._add_bone(name, at, parent, opacity=opacity)

    def piece(self, name, drawing, bone, weights=None):
        """Hangs a drawing on a bone. With `weights`, a function from x and y to {bone: share}, it bends."""
        self._require(bone)
        if name in self.drawings:
            raise ValueError(f"there are two pieces called {name!r}")
        box = drawing.bounds.snapped()
        self.drawings[name] = drawing
        self.slots.append({"name": name, "bone": bone, "attachment": name})
        shape = _grid(box, weights) if weights else placement(upright(box.centre))
        self.skin[name] = {name: {"region": name, **shape}}

    def bend(self, upper, lower, start, end):
        """Weights for a piece that follows bone `upper` up to the point `start` and bone `lower` from `end` on."""
        self._require(upper)
        self._require(lower)
        along_x, along_y = end[0] - start[0], end[1] - start[1]

        def weights(x, y):
            way = ((x - start[0]) * along_x + (y - start[1]) * along_y) / (along_x**2 + along_y**2)
            share = min(1, max(0, way))
            return {upper: 1 - share, lower: share}

        return weights

    def assets(self, folder):
        """The three files of the skeleton."""
        boxes = {name: drawing.bounds.snapped() for name, drawing in self.drawings.items()}
        regions = pack({name: (box.width, box.height) for name, box in boxes.items()})
        sheet = group(
            drawing.at(regions[name].x - boxes[name].x, regions[name].y - boxes[name].y)
            for name, drawing in self.drawings.items()
        )
        used = Box.around(corner for region in regions.values() for corner in region.corners)
        yield Picture(f"{folder}/{PICTURE}", sheet, used.grown(GUTTER))
        yield TextFile(f"{folder}/skeleton.atlas", to_json({"picture": PICTURE, "regions": regions}))
        yield TextFile(f"{folder}/skeleton.json", to_json(self._data(slots=self.slots, skins={"default": self.skin})))
