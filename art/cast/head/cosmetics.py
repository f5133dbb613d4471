"""Makeup as it lies on a face: worn by the models when they are made up, and painted by the player."""

from art.cast.head.eyes import LASH, lashes, upper_lid
from art.kit import WHITE, across, alpha, glow, group, lighter, path, smooth

LID = upper_lid()
LOWER_LID = path("M34 -25 C46 -18 60 -14 79 -14 C102 -14 119 -24 127 -45")
_LID_AREA = path(
    "M36 -30 C36 -70 56 -95 86 -96 C108 -97 128 -92 140 -78 C140 -64 134 -52 126 -42 C100 -30 60 -26 36 -30Z"
)


def eye_shadow(*colours):
    """The colours on the right lid, from the nose outwards. It covers the eye too, so it also suits a closed one."""
    colours = colours if len(colours) > 1 else (lighter(colours[0], 0.3), colours[0])
    paint = across(alpha(colours[0], 0.55), *(alpha(colour, 0.92) for colour in colours))
    return _LID_AREA.fill(paint).blurred(4.5) + glow(74, -82, 22, 8, WHITE, 0.5, -8)


def liner(thickness=8, wing=(146, -66)):
    """The shape of a line along the right upper lid that ends in a wing with the given tip."""
    top = smooth(LID.point(at, -thickness * share) for at, share in ((0.05, 0.1), (0.3, 0.7), (0.55, 1), (0.82, 1.15)))
    x, y = top.point(1)
    flick = path(f"M{x} {y} C{x + 10} {y + 5} {wing[0] - 10} {wing[1] + 5} {wing[0]} {wing[1]}")
    back = path(f"M{wing[0]} {wing[1]} C{wing[0] - 4} {wing[1] + 10} 134 -46 124 -39")
    return top.then(flick).then(back).then(smooth(LID.points(7, 0.95, 0.05, 0.5))).closed()


def full_lashes():
    """A made-up right eye's liner and lashes."""
    return group(
        liner(7, (142, -62)).fill(LASH),
        lashes(LID, 6, 28, 4.8, 0.5, 0.93).fill(LASH),
        lashes(LOWER_LID.at(0, -1.5), 4, 13, 2.4, start=0.62, side=1).fill(LASH),
    )


def blush(colour, strength=0.55):
    """Colour on both cheeks."""
    return (glow(94, 30, 58, 46, colour, strength, -18) + glow(98, 12, 24, 10, WHITE, 0.22, -20)).mirrored()
