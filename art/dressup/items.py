"""The pictures of everything that the figure can put on, and their icons, which are the items themselves."""

from art.cast.body import Body
from art.cast.figure import BODY, CENTRES, ROOT
from art.cast.layers import BEHIND, INSIDE, TRUNK, layered, overlay
from art.cast.pose import Arm, Leg, Pose
from art.cast.wardrobe import collection
from art.dressup.accessories import accessories
from art.kit import Box, Picture, group

ICON_BOX = Box.centred(84, 84)
_SLENDEREST, _MOST_WIDENING = 1.4, 1.5

RACKS = {
    "top": collection.TOPS,
    "bottom": collection.BOTTOMS,
    "dress": collection.DRESSES,
    "coat": collection.COATS,
    "shoes": collection.SHOES,
}

# Garments are shown on an invisible dummy whose arms and legs stay clear of each other.
_DUMMY = Body(Pose(Arm(20, 20, 20), Arm(20, 20, 20), Leg(1, -3, 4), Leg(1, -3, 4), sway=0))


def displayed(garment):
    """A garment by itself, as in a shop window."""
    layers = layered(_DUMMY, [garment])
    return group(layers[layer] for layer in (INSIDE, BEHIND, *_DUMMY.legs, *_DUMMY.arms, TRUNK))


def _icon(drawing):
    """Long garments are widened, or they would be mere slivers on their tiles."""
    slenderness = drawing.bounds.height / drawing.bounds.width
    return drawing.scaled((min(max(slenderness / _SLENDEREST, 1), _MOST_WIDENING), 1)).fitted(ICON_BOX.grown(-2))


def _centred_picture(asset_path, drawing, centre):
    """Cropped as closely as it can be while the centre of its bone stays in its middle."""
    box, (x, y) = (drawing.bounds or Box.centred(2, 2, centre)).snapped(), centre
    size = 2 * max(x - box.x, box.right - x), 2 * max(y - box.y, box.bottom - y)
    return Picture(asset_path, drawing, Box.centred(*size, centre))


def _item(category, number, garment, icon):
    folder = f"{ROOT}/{category}"
    behind, in_front = overlay(BODY, garment)
    # The front picture is needed even when it is empty, for the sparkle appears on it.
    yield _centred_picture(f"{folder}/{number}.png", in_front, CENTRES[category])
    if behind.bounds:
        yield _centred_picture(f"{folder}/{number}_2.png", behind, CENTRES[category])
    yield Picture(f"{folder}/icon/{number}.png", _icon(icon), ICON_BOX)


def assets():
    for category, rack in RACKS.items():
        for number, garment in enumerate(rack.values(), 1):
            yield from _item(category, number, garment, displayed(garment))
    for number, accessory in enumerate(accessories(), 1):
        yield from _item("accessories", number, accessory.worn, accessory.icon)
