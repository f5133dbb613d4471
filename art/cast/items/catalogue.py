"""Turns a category's list of drawings into the files that the game's item grids look for."""

from art.kit import Box, Picture

ROOT = "content/makeup"
ICON_BOX = Box.centred(82, 82)


def item_path(category, number):
    """Where the game looks for an item's picture."""
    return f"{ROOT}/{category}/{number}.png"


def item_pictures(category, drawings, box):
    """The pictures of a category's items, numbered from 1."""
    return [Picture(item_path(category, number), drawing, box) for number, drawing in enumerate(drawings, 1)]


def item_icons(category, drawings):
    """The icons of a category's items, each fitted to a tile of the grid."""
    return item_pictures(f"{category}/icon", (drawing.fitted(ICON_BOX.grown(-1)) for drawing in drawings), ICON_BOX)
