"""A model's own hair, drawn back behind her ears and shoulders, and the lining with which a hair item hides it.

Her own hair is part of her face's picture. Every item is therefore lined with the same shapes, a little larger.
"""

from functools import cache

from art.cast.hair.crowns import CAP, Hair, backing, tucked
from art.cast.hair.curls import coils, ringlet
from art.cast.hair.locks import fan, lock, plait, sheet
from art.kit import group, mix, path

CURLY_STYLES = ("curls", "afro")

_PARTING = -44
_BEHIND_NECK = "M0 -150 L172 -150 C184 -60 180 40 180 120 C180 180 176 230 168 270 L0 270"
_CURLY_CROWN = path("M0 -292 C100 -294 166 -230 166 -130 C166 -104 166 -90 164 -78 C150 -160 92 -212 0 -222")
_CURLY_LINING = path("M0 -312 C110 -314 186 -240 184 -130 L158 -56 C134 -134 96 -190 0 -192")
_CURLY_MANE = path("M0 -150 H236 C250 -20 246 90 216 170 C204 204 190 236 172 270 H0")


def _swept_fringe(colour):
    """It stays clear of the brows and of what is painted on her face."""
    return group(
        sheet(
            "M-44 -206 C-66 -184 -108 -168 -130 -120 C-142 -94 -147 -70 -149 -48",
            "M-44 -214 C-80 -248 -140 -216 -160 -150 C-170 -112 -164 -74 -149 -48",
            colour,
        ),
        sheet(
            "M-44 -206 C0 -178 70 -186 112 -140 C134 -112 146 -80 149 -48",
            "M-44 -214 C0 -262 110 -240 152 -166 C172 -126 168 -80 149 -48",
            colour,
        ),
        sheet(
            "M-44 -210 C0 -204 60 -206 104 -176 C134 -156 152 -126 164 -92",
            "M-44 -214 C-2 -256 76 -240 122 -196 C148 -170 164 -130 164 -92",
            colour,
        ),
    )


def _straight(colour):
    return fan("M96 -20 C92 80 70 170 74 270", "M174 -170 C196 -40 194 140 178 280", 4, colour, (0.62,))


def _wavy(colour):
    return group(
        lock("M104 20 C96 100 56 130 72 200 C80 236 74 260 60 290", 56, colour, (0.6,), 0.55),
        lock("M166 -190 C196 -90 150 -20 164 60 C180 140 140 180 166 290", 54, colour, (0.56, 0.8), 0.2),
        lock("M150 -60 C156 30 108 70 128 140 C146 200 100 240 116 310", 68, colour, (0.44, 0.72), 0, 0.56),
    )


def _curly(colour):
    return group(
        ringlet("M96 70 C84 120 80 170 82 220", 54, colour, 0.55),
        ringlet("M160 -70 C168 20 164 140 158 230", 56, colour, 0.25),
        ringlet("M134 30 C126 100 122 170 120 230", 58, colour),
    )


def _let_down(colour, locks):
    """What falls behind her neck; it ends out of sight behind her shoulders."""
    return backing(_BEHIND_NECK, colour) + locks(colour).mirrored()


@cache
def drawn_back(model):
    """Her own hair, which keeps the character of the style that she likes best."""
    colour, style = model.hair, model.hairstyle
    if style in CURLY_STYLES:
        return Hair(coils(_CURLY_CROWN.symmetric(), 17, colour), back=_let_down(colour, _curly))
    wreath = style == "braid" and plait("M-140 -180 C-100 -292 126 -296 154 -150", 15, 54, colour, tuft=False)
    crown = group(tucked(colour, _PARTING, snug=0.068), wreath, _swept_fringe(colour))
    return Hair(crown, back=_let_down(colour, _wavy if style == "waves" else _straight))


def lined(hair, colour, curly):
    """A style with whatever it needs beneath it to hide anyone's own hair."""
    if curly:
        brow = coils(_CURLY_LINING.symmetric(), 22, colour)
        nape = coils(_CURLY_MANE.symmetric(), 24, colour)
    else:
        # Set back into the shade, so that braids and tails stand out before it.
        shady = colour._replace(light=mix(colour.light, colour.base, 0.6), base=mix(colour.base, colour.shade, 0.5))
        brow = CAP.fill(colour.shade) + _swept_fringe(colour).at(0, 3, (0.98, 1))
        nape = _let_down(shady, _straight).scaled((1.06, 1))
    return Hair(brow + hair.crown, hair.lengths, hair.back + nape)
