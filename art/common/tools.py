"""A tool of a tray: how it behaves, its pictures, and its row in the tool table."""

from typing import NamedTuple

from art.common.tool_table import COLUMNS, FREE, TAP, effects
from art.kit import LIME, SHADOW, WHITE, Box, CsvFile, Picture, ellipse, glow
from art.kit.controls import NEXT, button_picture

FOOT_ROOM = 10  # Below a tool, for its shadow.
LEAST_WIDTH = 56  # Keeps even a pencil easy to grab, and still fits eleven tools on a page.

# With these the dragged picture is also the one that rests in the tray, over its stand and its shadow.
TILTED = effects("DefaultShadow_8", "UsingShadow_3", "AfterShadow_4", "Click_1")
UPRIGHT = effects("DefaultShadow_8", "UsingShadow_5", "AfterShadow_4", "Click_1")
USED_UP = effects("DefaultShadow_8", "UsingShadow_5_Lashes", "AfterShadow_delay", "Click_1")


class Tool(NamedTuple):
    """Cells of the tool table, and the pictures that they name."""

    cells: dict
    pictures: tuple = ()

    def doing(self, **cells):
        """The tool with more cells filled in."""
        return self._replace(cells={**self.cells, **cells})


def _point(box, point):
    """A point of a drawing as the table wants it: in fractions of the picture, from its lower left corner."""
    return f"{{{(point[0] - box.x) / box.width:.3f},{(box.bottom - point[1]) / box.height:.3f}}}"


def _box_around(drawing):
    bounds = drawing.bounds.snapped()
    reach = max(-bounds.x, bounds.right, LEAST_WIDTH // 2)
    return Box(-reach, bounds.y, 2 * reach, FOOT_ROOM - bounds.y)


def _mat(width):
    return ellipse(0, -2, width, min(10, width * 0.36)).fill("#ffd4e6", WHITE, 2)


def held(stem, drawing, motion=TILTED, stand=None, tip=None):
    """A tool that is dragged to the model. It works at its top, or at `tip`, and the finger holds it well below.

    The paths of its pictures begin with `stem`.
    """
    bounds = drawing.bounds
    stand = stand or _mat(max(22, bounds.width * 0.45))
    box = _box_around(drawing + stand)
    middle = bounds.centre[0]
    tip = tip or (middle, bounds.y + min(bounds.width, 60) * 0.25)
    grip = middle, min(tip[1] + 70, bounds.bottom - 16)
    shadow = glow(middle + 3, bounds.bottom - 2, min(bounds.width * 0.6, 25), 7, SHADOW, 0.45)
    layers = {"defaultImg": ("stand", stand), "useImg": ("tool", drawing)}
    if motion["afterEffect"] != USED_UP["afterEffect"]:  # Its effects would never bring a shadow back.
        layers["selectImg"] = "shadow", shadow
    pictures = {column: Picture(f"{stem}_{part}.png", layer, box) for column, (part, layer) in layers.items()}
    points = dict(dragPoint=_point(box, grip), responsePoint=_point(box, tip), actionPoint=_point(box, tip))
    paths = {column: picture.path for column, picture in pictures.items()}
    return Tool({"tag": FREE, **motion, **points, **paths}, tuple(pictures.values()))


def tapped(resting, chosen):
    """A tool that stays in the tray and hops when it is tapped. Both are a path and a drawing."""
    box = _box_around(resting[1] + chosen[1])
    pictures = tuple(Picture(path, drawing, box) for path, drawing in (resting, chosen))
    cells = dict(tag=FREE, defaultImg=resting[0], selectImg=chosen[0], **effects("Default_1", click="Click_2"))
    return Tool(cells, pictures)


def finish(path):
    """The button at the end of a tray that leads on to the next activity."""
    button = button_picture(path, NEXT, LIME, 50)
    return Tool(dict(effects("DefaultNext_Scale"), tag=FREE, defaultImg=path, soundClick=""), (button,))


def tray_assets(table_path, pages):
    """The table of a tray with these pages of tools, and the tools' own pictures."""
    rows = ({"page": number, "soundClick": TAP, **tool.cells} for number, page in enumerate(pages, 1) for tool in page)
    yield CsvFile(table_path, COLUMNS, rows)
    yield from {picture.path: picture for page in pages for tool in page for picture in tool.pictures}.values()
