"""The pointing hand, the trail of light and the arrow that show a child what to do."""

from art.kit import AQUA, GOLD, PINK, SHADOW, WHITE, Box, Picture, Tones, circle, glow, group, lerp, linear, path
from art.kit import polygon, rect, shaded, shine, sphere, spread, taper, tones

GLOVE = Tones(WHITE, WHITE, "#d4c4f0", "#8c64bc")

# The scenes anchor the hand near its upper left corner, where the finger tip therefore lies.
HAND_BOX = Box(-8, -9, 116, 122)
TRAIL_BOX = Box(0, -25, 134, 50)


def pointing_hand():
    """A gloved hand whose finger tip is at the origin."""
    glove = path(
        "M-10 10 C-10 -3 10 -3 10 10 L10 40 C14 33 26 35 26 45 C31 40 41 42 41 52 C47 48 54 52 54 61"
        " C55 80 52 92 42 104 L2 104 C-8 94 -20 80 -28 66 C-33 56 -21 49 -15 57 L-10 64Z"
    )
    creases = taper("M10 38 V60 M26 44 V62 M41 51 V66 M-10 62 Q-8 70 -4 75", 2.6, 0.3)
    cuff = rect(-4, 98, 52, 17, 8)
    upright = group(
        shaded(glove, GLOVE, 4, creases.fill(GLOVE.ink, opacity=0.8), outline=2.4),
        shaded(cuff, PINK, outline=2),
        shine("M3 103 H32", 3.4),
    )
    return upright.rotated(-29).scaled(0.93).shadowed((2, 3), 1.6)


def light_trail():
    """Glowing arrow heads that lead to the right."""
    head = polygon([(-9, -14), (0, -14), (11, 0), (0, 14), (-9, 14), (1, 0)], 2)
    paint = linear(tones(GOLD).light, GOLD)
    return group(
        glow(72, 0, 62, 25, "#fff6b0", 0.9),
        (head.fill(paint, tones(GOLD).shade, 1.6).at(lerp(22, 114, way), 0, lerp(0.55, 1.1, way)) for way in spread(5)),
    )


def swipe_track(length):
    """A two-headed arrow around the origin. A tray's page dots lie on it, and it says that the tray slides."""
    tip, neck = length / 2, length / 2 - 32
    half = [(neck, -11), (neck, -27), (tip + 3, 0), (neck, 27), (neck, 11)]
    arrow = polygon([*half, *((-x, -y) for x, y in half)], 5)
    light, base, shade, ink = tones(AQUA)
    return group(
        arrow.at(0, 2).stroke(SHADOW, 9, 0.2),
        arrow.stroke(WHITE, 7),
        arrow.fill(linear(light, (0.4, base), (0.75, shade)), ink, 1.4),
        shine(f"M{neck + 5} -17 L{tip - 10} -3", 4).mirrored(),
    )


def swipe_hint(length):
    """The track on which a tray's page dots lie, and under its right head a hand that swipes to the left, the way
    that the light leads. Its finger tip keeps clear of the dots' line, where it would read as one more page."""
    hand = light_trail().flipped().at(-22, 30, 0.62) + pointing_hand()
    return swipe_track(length) + hand.at(length / 2 - 24, 20, 0.85)


def swiping_hand():
    """The pointing hand, with a spot of light where it touches."""
    return circle(0, 0, 16).fill(sphere(GOLD), WHITE, 3) + pointing_hand()


def assets():
    yield Picture("content/public/hand.png", pointing_hand(), HAND_BOX)
    yield Picture("content/public/guide_right.png", light_trail(), TRAIL_BOX)
