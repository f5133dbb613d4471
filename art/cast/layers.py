"""How skin and garments are stacked, and cut into pieces that can move.

A garment is a function of a body that yields (layer, drawing) pairs. A layer is BEHIND, TRUNK, one of the body's
limbs, or INSIDE for linings and insoles, which show only when nobody wears the garment.
"""

import functools
from collections import defaultdict
from typing import NamedTuple

from art.cast.body import FLOOR
from art.cast.limb import JOINT
from art.cast.modelling import OUTLINE
from art.kit import WHITE, Drawing, group, rect

BEHIND, TRUNK, INSIDE = "behind", "trunk", "inside"
_SEAM_OVERLAP = 1.5
_FLATTENED = 0.999


class Piece(NamedTuple):
    """A drawing in figure space that turns about its pivot and is carried by its parent piece."""

    name: str
    drawing: Drawing
    pivot: tuple
    parent: str | None


def garment(sew):
    """Turns `sew(body, ...)` into a function that takes the other arguments and gives the garment."""

    @functools.wraps(sew)
    def choose(*arguments, **options):
        return lambda body: sew(body, *arguments, **options)

    return choose


def layered(body, garments):
    """The drawing of each layer, with later garments on top."""
    layers = defaultdict(Drawing)
    for sew in garments:
        for layer, drawing in sew(body):
            layers[layer] = group(layers[layer], drawing)
    return layers


def _halves(limbs, layers, upper_name, lower_name):
    uppers, lowers = [], []
    for side, limb in zip(("left", "right"), limbs):
        # Flattened first: cutting outline and fill one after the other would let the outline bleed along the cut.
        whole = layers[limb].faded(_FLATTENED).shared()
        upper = Piece(f"{side}_{upper_name}", whole.clipped(*limb.half(0, _SEAM_OVERLAP)), limb.root, "body")
        uppers.append(upper)
        lowers.append(Piece(f"{side}_{lower_name}", whole.clipped(*limb.half(1)), limb.joint, upper.name))
    return uppers, lowers


def body_pieces(body, layers):
    """The pieces from back to front: those that lie below the head, and the forearms, which lie above it."""
    thighs, shins = _halves(body.legs, layers, "thigh", "shin")
    arms, forearms = _halves(body.arms, layers, "arm", "forearm")
    feet = (0, FLOOR)
    legs = [thighs[1], shins[1], thighs[0], shins[0]]
    trunk = Piece("body", layers[TRUNK], feet, None)
    return [Piece("behind", layers[BEHIND], feet, "body"), *legs, *arms, trunk], forearms


def under_forearms(body, drawing):
    """A drawing that is to be laid over a finished figure, less what her forearms and hands should hide."""
    if not drawing.bounds:
        return drawing
    shapes = [shape for arm in body.arms for shape in (*arm.tube(JOINT), *body.hand_shapes(arm))]
    holes = (shape.fill("#000", "#000", 1.5 * OUTLINE) for shape in shapes)
    return drawing.masked(group(rect(*drawing.bounds.grown(1)).fill(WHITE), holes))


def overlay(body, sew):
    """One garment as the two drawings that go behind and in front of a finished figure."""
    layers = layered(body, [sew])
    limbs = (layers[limb] for limb in (*reversed(body.legs), *body.arms))
    forearms = (layers[arm].clipped(*arm.half(1)) for arm in body.arms)
    return layers[BEHIND], group(limbs, under_forearms(body, layers[TRUNK]), forearms)
