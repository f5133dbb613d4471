"""The bare skin of a face: ears, modelling, nose and each woman's own marks."""

from functools import cache

from art.cast.outline import EAR, face_outline
from art.kit import WHITE, circle, combined, ellipse, glow, group, mix, path, taper

FRECKLES = [(10, -6), (26, 4), (38, 12), (48, 2), (56, 17), (68, 6), (79, 19), (90, 7), (100, 16), (66, 28), (110, 4)]


def _ear(skin):
    return group(
        EAR.fill(skin.base, outline=skin.ink, width=2),
        glow(157, -16, 14, 30, skin.shade, rotate=12),
        taper("M150 -34 C158 -50 172 -42 164 -14", 3.2).fill(skin.ink, opacity=0.7),
        taper("M151 -20 C158 -18 158 -6 151 2", 2.6).fill(skin.ink, opacity=0.5),
    )


def _modelling(model):
    skin = model.skin
    half = group(
        glow(72, -72, 66, 40, skin.shade, 0.5, -8),
        glow(30, -52, 20, 44, skin.shade, 0.4, 12),
        glow(92, 30, 62, 46, model.look.cheeks, 0.2, -15),
        glow(84, 6, 46, 22, skin.light, 0.7, -12),
        glow(104, -104, 30, 12, skin.light, 0.55, 18),
    )
    return group(
        face_outline(model).at(-3, -2).stroke(skin.shade, 32, opacity=0.66).blurred(11),
        glow(-14, -160, 100, 56, skin.light, 0.75),
        half.mirrored(),
        glow(0, 103, 24, 9, skin.shade, 0.7),
        glow(-2, 119, 26, 13, skin.light, 0.75),
        glow(0, 44, 6, 11, skin.shade, 0.45),
    )


def _nose(model):
    skin, width = model.skin, model.features.nose_width
    nostril = taper(f"M{width - 13} 32 C{width - 9} 27 {width - 4} 27 {width - 1} 30", 4).fill(skin.ink, opacity=0.9)
    wing = taper(f"M{width} 14 C{width + 7} 19 {width + 6} 28 {width} 31", 2.4).fill(skin.ink, opacity=0.45)
    return group(
        glow(width * 0.8, -2, 10, 38, skin.shade, 0.55, -10),
        glow(-width * 0.85, 4, 8, 28, skin.shade, 0.3, 12),
        glow(1, 32, width * 1.5, 11, skin.shade),
        glow(0, 20, width * 1.3, 15, model.look.cheeks, 0.2),
        glow(-2, -14, 8, 36, skin.light, 0.85),
        glow(-3, 15, 10, 8, mix(skin.light, WHITE), 0.9),
        (nostril + wing).mirrored(),
    )


def _marks(model):
    skin = model.skin
    match model.features.marks:
        case "freckles":
            dots = combined(circle(x, y, 1.4 + index % 3 * 0.4) for index, (x, y) in enumerate(FRECKLES))
            return (dots + dots.flipped().at(-2, 2)).fill(skin.ink, opacity=0.55)
        case "beauty spot":
            return ellipse(72, 46, 2.8, 2.6).fill(skin.ink)
        case "dimples":
            return taper(path("M64 50 C68 55 68 62 65 68").mirrored(), 3.4).fill(skin.ink, opacity=0.3)
    return None


@cache
def skin(model):
    """Her face with no eyes, brows or mouth on it."""
    outline = face_outline(model)
    return group(
        _ear(model.skin).mirrored(),
        outline.fill(model.skin.base),
        _modelling(model).clipped(outline),
        _nose(model).at(0, -3),
        _marks(model),
        outline.stroke(model.skin.ink, 2.2),
    )
