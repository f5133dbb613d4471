"""The bones of the portrait that are painted on, and the area of head space that each covers.

A canvas takes the size of the first picture painted through it and is centred on its bone, so all pictures for one
bone share its box.
"""

from typing import NamedTuple

from art.cast import boxes
from art.kit import Box


class Canvas(NamedTuple):
    """A bone, and the box that its pictures show."""

    bone: str
    box: Box


EYE_BOX = Box(-172, -124, 344, 132)
FACE_BOX = Box(-160, -210, 320, 364)

GRIME = Canvas("facial_dullness", Box.centred(320, 420))  # Stamped at the origin, so centred there.
POWDER = Canvas("face_cream_1", FACE_BOX)
CONTOUR = Canvas("eyeliner_0", FACE_BOX)  # The lowest carried bone: blush goes over contouring without erasing it.
LINER = Canvas("eyeliner_1", EYE_BOX)
BLUSH = Canvas("blusher_1", Box(-160, -24, 320, 112))
FACE_PAINT = Canvas("blusher_2", FACE_BOX)
LIPS = Canvas("lip_gross", Box(-56, 42, 112, 66))
BROWS = Canvas("brow_1", boxes.BROWS)
SHADOW = Canvas("eye_shadow_1", EYE_BOX)
SHIMMER = Canvas("eye_shadow_2", EYE_BOX)
MASCARA = Canvas("eyelash_1", EYE_BOX)
FALSE_LASHES = Canvas("eyelash_2", EYE_BOX)
