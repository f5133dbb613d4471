"""The skin of a body. It is never shown by itself: `art.cast.character` always dresses it."""

from art.cast.body import FOOT, HIPS, SHOULDER_LINE, flank
from art.cast.hands import NAIL
from art.cast.layers import TRUNK
from art.cast.limb import END, JOINT
from art.cast.modelling import OUTLINE, moulded
from art.kit import combined, ellipse, glow, group, mix, path, polar, smooth, taper

_BLUSH = "#ff7c8c"
_SOCKET = path("M44.6 -176.2 C43 -170 39 -162 36 -156")
_TOE_GAPS = path(
    "M5.4 45 Q6.4 49 6.4 53 M10 44.4 Q11.4 48 11.4 52 M13.8 43 Q15.4 46 15.4 50.4 M17 41.4 Q18.6 44 18.6 48"
)
_TOE_NAILS = ((2.2, 49.6, 2.1), (8.8, 50.2, 1.4), (13.3, 48.8, 1.2), (16.9, 46.8, 1), (19.6, 44, 0.9))


def _sheen(limb, skin, width):
    """The light along both bones, which stays on the viewer's left whichever side the limb is on."""
    lines = (limb.lengthwise(start, end, -0.25 * limb.side) for start, end in ((0.02, 0.9), (1.08, 1.9)))
    return group(
        taper(spine, width * share, 0.35).fill(skin.light, opacity=0.85) for spine, share in zip(lines, (1, 0.7))
    )


def _elbow_crease(arm, skin):
    bend = arm.headings[1] - arm.headings[0]
    if abs(bend) < 40:
        return None
    inwards = arm.headings[0] + bend / 2 + (90 if bend > 0 else -90)
    return taper(smooth(polar(reach, inwards, arm.joint) for reach in (3, 10, 20)), 1.4, 0.7).fill(
        skin.ink, opacity=0.7
    )


def _arm(body, arm, skin):
    marks = group(_sheen(arm, skin, 7).blurred(1.8), _elbow_crease(arm, skin))
    limb = moulded([*arm.tube(), *body.hand_shapes(arm)], skin, marks, depth=2.3, strength=0.9)
    return limb + body.in_hand(arm, arm.pose.hand.details(skin))


def _leg(leg, skin):
    kneecap = smooth([leg.point(1.03, 6), leg.point(1.075, 0), leg.point(1.04, -6)])
    toes = group(
        _TOE_GAPS.stroke(skin.ink, 0.7, opacity=0.8),
        combined(ellipse(x, y, size, size * 1.1) for x, y, size in _TOE_NAILS).fill(mix(NAIL, skin.light, 0.2)),
        taper("M-4.6 -1 Q-6.6 4 -4 8", 1.2).fill(skin.shade),
        glow(5, 27, 6, 17, skin.light, 0.8, rotate=-14),
    )
    marks = group(
        _sheen(leg, skin, 14).blurred(2.8),
        glow(*leg.point(JOINT), 12, 16, _BLUSH, 0.2),
        glow(*leg.point(0.98, -2 * leg.side), 6, 9, skin.light, 0.8),
        taper(kneecap, 1.5).fill(skin.shade, opacity=0.7),
        leg.at_end(toes),
    )
    return moulded([*leg.tube(end=END), leg.at_end(FOOT)], skin, marks, depth=3.2)


def _trunk(body, skin):
    """Open at the shoulders, where it lies over the roots of the arms and must blend into them."""
    side = flank(-156, HIPS)
    outline = body.posed(SHOULDER_LINE.then(_SOCKET).then(side).symmetric())
    edges = body.posed((SHOULDER_LINE + side).mirrored())
    collarbones = taper(path("M4 -178 C9 -182 18 -180.6 29 -180.4"), 1.5, 0.3).mirrored()
    shading = group(
        edges.at(-0.8, 0).stroke(skin.shade, 5, opacity=0.8, cap="butt").blurred(1.8),
        glow(1, -203, 19, 14, skin.shade),
        glow(-4, -166, 22, 11, skin.light, 0.7),
        glow(*body.point(-6, -84), 14, 24, skin.light, 0.6),
        body.posed(collarbones + taper("M-3.4 -180 Q0 -175 3.4 -180", 1.2)).fill(skin.shade, opacity=0.8),
    )
    return group(edges.stroke(skin.ink, 2 * OUTLINE, cap="butt"), outline.fill(skin.base), shading.clipped(outline))


def skin_layers(body, skin):
    """Yields the skin, in the given tones, as a garment yields its layers."""
    yield from ((leg, _leg(leg, skin)) for leg in body.legs)
    yield from ((arm, _arm(body, arm, skin)) for arm in body.arms)
    yield TRUNK, _trunk(body, skin)
