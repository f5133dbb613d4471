"""Her head in profile, eyes closed and hair put up. In head space, facing right."""

from art.kit import GOLD, WHITE, Box, circle, combined, glow, group, line, path, polar, sphere, taper
from art.cast.hair.crowns import hair_tie
from art.cast.hair.curls import coils
from art.cast.hair.locks import fan, lock, plait
from art.cast.hair.styles import bun
from art.kit.scenery.plants import hibiscus

_FACE = path(
    "M40 -262 C104 -236 138 -176 140 -112 C141 -86 133 -68 135 -50 C137 -26 150 -8 161 5 C170 19 159 32 146 36"
    " C144 46 148 54 149 60 C149 66 146 70 142 73 C146 78 146 86 141 91 C134 96 133 102 134 110"
    " C136 134 118 146 96 142 C50 134 0 104 -24 48"
)
_BEHIND_JAW = path("M-24 48 L-50 -10 L-130 -200")
_IN_FRONT_OF_JAW = Box(70, -270, 110, 420)  # Behind it the outline thins out, so that head and neck are one.
_EAR = path("M-14 -34 C-22 -62 -62 -60 -62 -24 C-62 2 -44 14 -36 26 C-28 36 -12 30 -12 14")
_LID = path("M40 -50 C58 -22 98 -18 120 -42")
_UPPER_LIP = path("M148 55 C153 61 149 69 142 73 C128 73 114 68 104 58 C120 63 136 61 148 55Z")
_LOWER_LIP = path("M142 73 C150 78 148 89 139 92 C124 92 112 76 104 58 C114 68 128 73 142 73Z")
_SKULL = path(
    "M126 -180 C120 -270 30 -318 -60 -304 C-170 -284 -216 -170 -190 -70 C-176 -10 -150 44 -116 72"
    " C-80 50 -66 0 -66 -40 C-40 -76 -10 -70 6 -76 C20 -130 70 -170 126 -180Z"
)
_KNOT = (-184, -226)
_LASH_COLOUR = "#2c1428"
_FRECKLES = ((52, 4), (68, -6), (74, 12), (90, 2), (104, 10), (110, -6), (126, -2))


def _closed_eye(model):
    lashes = combined(
        line(_LID.point(at), polar(length, angle, _LID.point(at)))
        for at, length, angle in ((0.02, 24, 178), (0.15, 26, 152), (0.3, 25, 132), (0.46, 22, 116), (0.62, 17, 102))
    )
    return group(
        glow(84, -62, 52, 32, model.skin.shade, 0.6),
        glow(84, -52, 30, 14, model.skin.light, 0.8),
        taper(lashes, 6, 0.2).fill(_LASH_COLOUR),
        taper(_LID, 9, 0.35).fill(_LASH_COLOUR),
        taper("M126 -112 C100 -126 62 -122 36 -96", model.features.brow_width + 3, 0.3).fill(model.brow),
    )


def _smile(model):
    light, base, shade, ink = model.lips
    return group(
        _LOWER_LIP.fill(base, shade, 2),
        _UPPER_LIP.fill(shade),
        taper("M143 73 C126 74 110 66 98 52", 5).fill(ink),
        taper("M102 46 Q94 50 93 59", 3.5).fill(model.skin.ink, opacity=0.6),
        glow(135, 82, 9, 5, light),
    )


def _face(model):
    light, base, shade, ink = model.skin
    outline = _FACE.then(_BEHIND_JAW).closed()
    freckles = combined(circle(*point, 2.6) for point in _FRECKLES).fill(ink, opacity=0.55)
    modelling = group(
        _FACE.stroke(shade, 22, opacity=0.6).blurred(8),
        glow(84, -140, 54, 44, light, 0.7),
        glow(54, 28, 62, 48, model.look.cheeks, 0.42),
        glow(66, 4, 36, 18, light, 0.6),
        glow(152, 6, 10, 10, light),
        model.features.marks == "freckles" and freckles,
    )
    return group(
        outline.fill(base),
        modelling.clipped(outline),
        _FACE.stroke(ink, 3.4).cropped(_IN_FRONT_OF_JAW) + taper("M96 142 C50 134 4 106 -20 54", 4, 0.15).fill(ink),
        taper("M152 27 C144 22 136 26 132 30 M130 28 C122 24 124 14 130 10", 4).fill(ink, opacity=0.7),
        _closed_eye(model),
        _smile(model),
    )


def _ear(skin):
    return group(
        _EAR.fill(skin.base),
        glow(-34, -12, 18, 30, skin.shade),
        _EAR.stroke(skin.ink, 3),
        taper("M-24 -30 C-34 -52 -58 -36 -44 -4 M-22 -12 C-34 -12 -34 2 -26 8", 4.5).fill(skin.ink, opacity=0.6),
        circle(-24, 22, 7).fill(sphere(WHITE), GOLD, 2),
    )


def _swept_back(hair):
    return group(
        _SKULL.fill(hair.shade),
        fan("M-62 14 C-50 -70 -100 -160 -170 -226", "M-116 74 C-190 20 -236 -130 -176 -226", 4, hair, (0.5,)),
        fan(
            "M130 -178 C84 -166 50 -92 -10 -62 C-80 -36 -156 -120 -176 -226",
            "M130 -178 C140 -270 36 -328 -60 -312 C-116 -302 -160 -270 -176 -226",
            5,
            hair,
            (0.3, 0.72),
        ),
        lock("M16 -86 C-10 -40 22 -10 8 34 C2 54 6 70 18 80", 14, hair),
    )


def _hair(model):
    """What lies on the pillow behind her head, and what lies on her head."""
    hair = model.hair
    match model.hairstyle:
        case "curls":
            return coils(circle(-190, -226, 84), 24, hair), coils(_SKULL.scaled(0.96, (-60, -160)), 19, hair)
        case "braid":
            return plait("M-140 -226 C-280 -260 -290 -110 -250 30", 10, 96, hair), _swept_back(hair)
        case "sleek":
            tail = lock("M-160 -240 C-330 -300 -330 -80 -270 -10 C-250 20 -250 60 -280 90", 96, hair, (0.25, 0.6), 0.2)
            over = lock("M-160 -230 C-290 -250 -280 -90 -240 -30 C-216 10 -206 50 -226 96", 70, hair, (0.3, 0.65))
            return tail + over, _swept_back(hair)
    return bun(hair).at(-206, -250, 1.2, -55), _swept_back(hair)


def resting_head(model):
    """Her head without a neck."""
    behind, above = _hair(model)
    return group(
        behind,
        _face(model),
        above,
        _ear(model.skin),
        hair_tie(*_KNOT, 110, model.cloth, -58),
        hibiscus(model.look.flower).at(-74, -112, 0.95, 20).shadowed(),
    )
