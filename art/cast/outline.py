"""The outlines that hair, makeup and jewellery must agree on."""

from art.cast.models import MODELS
from art.kit import path

SKULL = path("M0 -270 C90 -270 152 -205 152 -105 C152 -70 152 -40 148 -8")
EAR = path("M144 -42 C154 -62 176 -56 174 -28 C172 -4 162 18 150 24 C142 27 137 20 137 12Z")
EAR_LOBE = (152, 16)
BUST = path(
    "M0 60 L46 60 C44 110 41 150 46 178 C54 214 108 222 150 238 C196 254 210 296 214 356 C217 420 222 490 226 560 L0 560"
).symmetric()


def face_outline(model):
    """Her face without the ears."""
    return SKULL.then(path(model.features.jaw)).symmetric()


# Hair and masks that all four wear are cut to the slimmest jaw, so that they leave no gap beside any of them.
SLIMMEST_FACE = face_outline(MODELS[0])
