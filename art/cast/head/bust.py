"""The neck and shoulders under the portrait's head."""

from art.cast.outline import BUST
from art.kit import WHITE, across, glow, group, path, scallops, taper

TOP = path(
    "M0 322 C56 322 96 286 100 222 C116 226 132 231 146 236 C140 290 146 340 158 372 C168 430 160 500 150 560 L0 560"
).symmetric()
NECKLINE = path("M-100 222 C-96 286 -56 322 0 322 C56 322 96 286 100 222")


def _skin(skin):
    side = group(
        taper("M12 246 C32 232 70 234 112 238", 9, 0.3).fill(skin.shade, opacity=0.5),
        taper("M16 236 C36 225 68 227 98 230", 6, 0.3).fill(skin.light, opacity=0.6),
        glow(182, 306, 24, 42, skin.light),
        glow(158, 440, 16, 130, skin.shade),
    )
    shading = group(
        BUST.stroke(skin.shade, 22, opacity=0.6).blurred(7),
        glow(2, 132, 96, 58, skin.shade),
        glow(2, 140, 70, 30, skin.shade),
        glow(0, 286, 84, 36, skin.light, 0.7),
        glow(0, 238, 11, 9, skin.shade, 0.6),
        side.mirrored(),
    )
    return BUST.fill(skin.base) + shading.clipped(BUST) + BUST.stroke(skin.ink, 2.2)


def bust(model):
    """Her shoulders in a plain sleeveless top."""
    light, base, shade, ink = model.cloth
    folds = path("M142 330 C130 350 118 362 100 372 M54 340 C50 370 48 400 48 430").mirrored()
    return group(
        _skin(model.skin),
        TOP.fill(across((0, shade), (0.2, base), (0.4, light), (0.75, base), (1, shade)), ink, 1.8),
        taper(folds, 5).fill(shade, opacity=0.45),
        scallops(NECKLINE, 15, 15).then(NECKLINE.reversed()).closed().fill(WHITE, shade, 1.2),
    )
