"""A model lying on her front in her sports top, hugging a pillow. Her spine is x = 0; y is the design area's."""

from art.kit import SHADOW, WHITE, Box, alpha, circle, glow, group, path, pattern, scallops, shaded, taper, tones
from art.backspa.profile import resting_head
from art.cast.modelling import moulded

_BODY = path(
    "M0 170 H42 C38 220 36 250 50 268 C66 286 104 288 132 284 C150 281 160 274 176 270 C192 266 204 260 216 252"
    " C200 222 176 186 150 160 L184 130 C228 164 270 222 277 252 C281 272 266 286 248 300"
    " C226 318 204 338 186 354 C172 366 166 380 164 404 C160 460 146 530 136 584 C134 604 134 620 136 640 H0"
).symmetric()
_NECK = Box(-120, 160, 240, 150)
_SCOOP = path("M0 542 C80 542 118 490 118 410 C118 360 114 320 102 285")
_ARMHOLE = path("M132 282 C142 320 144 380 164 416")
_TOP = _SCOOP.then(_ARMHOLE).then(path("M164 416 C160 470 148 530 139 584 V640 H0")).symmetric()
_PILLOW = path(
    "M0 38 C70 38 130 34 172 26 C188 24 192 34 188 48 C182 100 182 160 186 208"
    " C188 226 178 234 162 234 C120 240 70 254 0 254"
).symmetric()


def _back(skin):
    side = group(
        glow(70, 312, 60, 22, skin.light, 0.6),
        glow(42, 366, 14, 52, skin.shade, 0.35, -4),
        glow(184, 304, 54, 22, skin.light, 0.7, -32),
        glow(254, 256, 16, 20, skin.light, 0.6),
        taper("M214 252 Q226 254 234 262", 3, 0.2).fill(skin.ink, opacity=0.7),
    )
    marks = group(
        side.mirrored(),
        taper("M0 270 C2 380 2 480 0 640", 10, 0.7).fill(skin.shade, opacity=0.45).blurred(3.5),
        glow(26, 238, 56, 34, skin.shade),
    )
    return moulded([_BODY], skin, marks, depth=11)


def _top(cloth):
    dots = pattern((circle(8, 8, 3) + circle(24, 24, 3)).fill(WHITE, opacity=0.75), 32, 32)
    hems = (_SCOOP + _ARMHOLE).mirrored()
    piping = hems.stroke(cloth.shade, 7) + hems.stroke(WHITE, 4.6)
    return _TOP.at(1, -3).fill(alpha(SHADOW, 0.14)).clipped(_BODY) + shaded(_TOP, cloth, 7, _TOP.fill(dots)) + piping


def _pillow():
    creases = taper(path("M180 36 Q152 58 126 66 M178 224 Q152 206 126 202").mirrored(), 7)
    hollow = glow(0, 160, 190, 130, tones(WHITE).shade) + creases.fill(tones(WHITE).shade, opacity=0.8)
    frill = scallops(_PILLOW.reversed(), 54, 9).closed().fill("#ffd0e4", "#f08cb8", 1.3)
    return frill.shadowed((2, 5), 4) + shaded(_PILLOW, WHITE, 12, hollow)


def guest(model):
    """All of her that the blanket leaves to be seen."""
    back = _back(model.skin).shared()
    head = resting_head(model).at(20, 180, 0.53, -6).shared()
    return group(
        _BODY.at(5, 8).fill(alpha(SHADOW, 0.25)).blurred(5),
        back,
        _pillow(),
        back.cropped(_NECK),
        _top(model.cloth),
        head.silhouette(alpha(SHADOW, 0.25)).blurred(4).at(2, 5).without(_BODY),
        head,
    )
