"""A model lying on her front in her sports top, her cheek on a pillow. Her spine is x = 0; y is the design area's."""

from art.backspa.profile import resting_head
from art.cast.items.trinkets import bow
from art.cast.modelling import moulded
from art.kit import SHADOW, WHITE, alpha, circle, glow, group, path, pattern, scallops, shaded, taper, tones

_BODY = path(
    "M0 160 H36 C32 196 29 226 35 248 C42 272 76 280 106 288 C134 295 146 314 149 346"
    " C152 390 156 440 164 490 C167 506 174 520 178 540 C184 570 188 604 191 640"
    " H160 C150 606 136 570 130 536 C127 520 125 508 121 494 C114 464 108 428 105 396"
    " C103 446 80 494 78 540 C77 574 98 604 108 640 H0"
).symmetric()
_SCOOP = path("M0 516 C48 516 80 462 82 392 C83 346 80 310 74 278")
_ARMHOLE = path("M93 283 C96 324 96 366 106 398")
_FLANK = path("M106 398 C104 446 82 494 80 540 C79 574 100 604 110 640 H0")
_TOP = _SCOOP.then(_ARMHOLE).then(_FLANK).symmetric()
_SASH = path("M0 550 Q44 550 80 541 L83 564 Q44 574 0 574").symmetric()
_PILLOW = path(
    "M0 34 C70 34 130 30 172 22 C188 20 192 30 188 44 C182 100 182 170 186 228"
    " C188 246 178 254 162 252 C120 250 70 258 0 258"
).symmetric()


def _back(skin):
    side = group(
        glow(120, 322, 24, 30, skin.light, 0.9, -20),
        glow(134, 420, 12, 80, skin.light, 0.6, -6),
        glow(50, 346, 30, 42, skin.light, 0.75, 12),
        glow(62, 286, 40, 9, skin.light, 0.6, 18),
        taper("M30 326 C22 356 28 388 58 404", 11, 0.6).fill(skin.shade, opacity=0.5).blurred(4),
        taper("M104 366 Q104 384 105 400", 2.6, 0.8).fill(skin.ink, opacity=0.8),
        glow(152, 518, 14, 20, skin.shade, 0.25),
        taper("M144 520 Q152 528 161 519", 1.6).fill(skin.ink, opacity=0.25),
    )
    marks = group(
        side.mirrored(),
        taper("M-2 262 C2 340 2 460 0 580", 9, 0.65).fill(skin.shade, opacity=0.55).blurred(3),
        taper("M-2 196 C2 226 14 250 36 268", 12).fill(skin.shade, opacity=0.4).blurred(4),
        glow(26, 220, 34, 22, skin.shade, 0.9, 35),
        glow(-14, 244, 12, 28, skin.light, 0.7, 8),
    )
    return moulded([_BODY], skin, marks, depth=7)


def _top(cloth):
    dots = pattern((circle(6, 6, 2.3) + circle(18, 18, 2.3)).fill(WHITE, opacity=0.75), 24, 24)
    folds = taper(path("M88 474 Q70 512 44 530 M66 578 Q78 596 80 620").mirrored(), 5).fill(cloth.shade, opacity=0.6)
    lace = scallops(_SCOOP, 17, 5).then(_SCOOP.reversed()).closed().mirrored()
    hems = (_SCOOP + _ARMHOLE).mirrored()
    return group(
        _TOP.at(1, -3).fill(alpha(SHADOW, 0.14)).clipped(_BODY),
        shaded(_TOP, cloth, 7, _TOP.fill(dots) + folds),
        lace.fill(WHITE, cloth.shade, 0.8),
        hems.stroke(cloth.shade, 4.4) + hems.stroke(WHITE, 2.8),
        shaded(_SASH, WHITE, 3, outline=1),
        bow(WHITE, width=70).at(0, 560).shadowed((0, 2), 1.5),
    )


def _pillow():
    creases = taper(path("M180 32 Q152 54 126 62 M178 244 Q152 226 126 222").mirrored(), 7)
    hollow = glow(0, 160, 190, 130, tones(WHITE).shade) + creases.fill(tones(WHITE).shade, opacity=0.8)
    frill = scallops(_PILLOW.reversed(), 54, 9).closed().fill("#ffd0e4", "#f08cb8", 1.3)
    return frill.shadowed((2, 5), 4) + shaded(_PILLOW, WHITE, 12, hollow)


def guest(model):
    """All of her that the blanket leaves to be seen."""
    head = resting_head(model).at(16, 168, 0.5, -8).shared()
    shadow = _BODY.fill(WHITE) + head
    return group(
        _pillow(),
        shadow.silhouette(alpha(SHADOW, 0.25)).blurred(4.5).at(4, 6),
        _back(model.skin),
        _top(model.cloth),
        head,
    )
