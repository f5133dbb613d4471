"""The pattern pieces from which the garments are sewn: bodices, sleeves and trousers.

A neckline is the right half of the opening, from the middle out to the shoulder. None dips below the sportswear's.
"""

from art.cast.body import ARMPITS, BUST, CROTCH, RIBS, WAIST, flank, half_width
from art.cast.limb import JOINT
from art.kit import WHITE, combined, ellipse, group, line, linear, path, rect, smooth, taper

SPORT_NECK = path("M0 -153 C18 -153 23 -157 23.4 -186.4")
SCOOP_NECK = path("M0 -159 C12 -159 20 -168 20.6 -188")
CREW_NECK = path("M0 -176 C8 -176 14 -182 15 -191")
FLOUNCE_NECK = path("M0 -165 C8 -165 13.6 -172 19 -188.4")
V_NECK = path("M0 -156 C7 -162 15 -176 17.6 -189.6")
SQUARE_NECK = path("M0 -162 L17 -163 Q20 -163.4 20.2 -167 L20.8 -188")
SWEETHEART_NECK = path("M0 -156 C4 -165 13 -168 20.6 -165 L21 -188")

SPORT_ARMHOLE = path("M29.6 -184.2 C29 -168 30 -154 35.8 -145")
STRAP_ARMHOLE = path("M31.6 -184 C31.4 -168 32.4 -156 36.8 -148")
SLEEVED_ARMHOLE = path("M33 -184 Q40 -181.4 45 -177.8 C43 -168 39 -158 37 -148")

HEM_SAG = 4


def girdle(y, ease=0, sag=HEM_SAG):
    """The curve of a hem or belt across the upright trunk, from left to right."""
    reach = half_width(y) + ease
    return path(f"M{-reach} {y} C{-reach / 2} {y + sag * 1.3} {reach / 2} {y + sag * 1.3} {reach} {y}")


def bodice_shape(neck, armhole, hem, ease=1.2):
    """The upright outline of a fitted top that ends at the height `hem`."""
    reach = half_width(hem) + ease
    lower_edge = path(f"M{reach} {hem} Q{reach / 2} {hem + HEM_SAG} 0 {hem + HEM_SAG}")
    return neck.then(armhole).then(flank(ARMPITS + 4, hem, ease)).then(lower_edge).symmetric()


def bodice_folds(body, fabric, hem):
    """The light and shade that make a bodice round."""
    under_bust = taper(f"M-36 {BUST + 4} C-22 {BUST + 19} 22 {BUST + 19} 36 {BUST + 4}", 8)
    tucks = path(f"M31 {RIBS - 2} Q24 {RIBS + 6} 15 {RIBS + 8} M28 {WAIST - 12} Q22 {WAIST - 6} 13 {WAIST - 5}")
    return group(
        fabric.light(body.posed(ellipse(-8, BUST - 9, 22, 7) + ellipse(-10, RIBS + 14, 5, 18)), 4),
        fabric.shade(body.posed(under_bust), 2.6, 0.4),
        hem > RIBS + 10 and fabric.creases([body.posed(tucks.mirrored())], 1.3),
    )


def bodice(body, fabric, neck, hem, armhole=STRAP_ARMHOLE, details=None):
    """A fitted top. `details` are drawn on the cloth, in the stance."""
    shape = body.posed(bodice_shape(neck, armhole, hem))
    return fabric.sewn(shape, details=group(details, bodice_folds(body, fabric, hem)))


def whole_neckline(body, neck):
    """Both halves of a neckline as one curve from left to right, in the stance."""
    return body.posed(neck.flipped().reversed().then(neck))


def belt_shape(body, y, height, ease=2):
    """A band around the trunk, in the stance."""
    return body.posed(girdle(y, ease).then(girdle(y + height, ease).reversed()).closed())


def limb_folds(limb, fabric, end, width):
    """The light along a sleeve or trouser leg, and the creases where it bends."""
    places = [along for along in (0.3, 0.92, 1.06, 1.8) if along < end - 0.05]
    creases = [
        smooth(
            [
                limb.point(along - 0.03, -reach),
                limb.point(along + 0.02, -reach / 3),
                limb.point(along + 0.03, reach / 2),
            ]
        )
        for along in places
        for reach in limb.radii(along, 2)[1:]
    ]
    ridge = taper(limb.lengthwise(0, end, -0.25 * limb.side), width, 0.4)
    return group(fabric.light(ridge, width / 4), creases and fabric.creases(creases))


def sleeve(arm, fabric, end, ease=2, flare=0, details=None):
    """A sleeve down to a place along the arm."""
    return fabric.sewn(
        *arm.tube(0, end, ease, flare), details=group(details, limb_folds(arm, fabric, end, 6)), depth=2.4
    )


def puff_sleeve(arm, fabric):
    """A short sleeve, gathered into a ball."""
    ball = ellipse(*arm.point(0.1, 1), 23, 15.6, arm.headings[0])
    gathers = [
        smooth(arm.point(along, side * reach) for along, reach in ((0.1, 9), (0.22, 8), (0.33, 5)))
        for side in (-1, 0, 1)
    ]
    glint = fabric.light(ellipse(*arm.point(0.02, -3 * arm.side), 5, 9))
    return fabric.sewn(ball, details=group(glint, fabric.creases(gathers)), depth=2.4)


def trousers(body, fabric, end, top=WAIST + 6, ease=1.5, flare=0, details=None):
    """Shorts or trousers from the height `top` down to a place along the legs."""
    seat = girdle(top, ease).then(flank(top, 4, ease)).then(line((0, CROTCH + 4)))
    seat = seat.then(flank(top, 4, ease).flipped().reversed()).closed()
    legs = [shape for leg in body.legs for shape in leg.tube(0, end, ease, flare)]
    inseam = smooth([body.point(0, CROTCH - 2), *_between_legs(body, min(end, JOINT))])
    folds = group(
        details,
        (limb_folds(leg, fabric, end, 13) for leg in body.legs),
        (inseam.stroke(fabric.tones.shade, width, opacity=0.22) for width in (4, 7, 11)),
        inseam.stroke(fabric.tones.ink, 1.1),
    )
    return fabric.sewn(body.posed(seat), *legs, details=folds, depth=3.4)


def _between_legs(body, end):
    for along in (0.2, (0.23 + end) / 2, end + 0.05):
        (left_x, left_y), (right_x, right_y) = (leg.point(along) for leg in body.legs)
        yield (left_x + right_x) / 2, (left_y + right_y) / 2


def side_stripes(body, end):
    """Lines down the outside of both legs, from the waist on."""
    hip = flank(WAIST, -12, -4)
    return combined(body.posed(hip.scaled((leg.side, 1))).then(leg.lengthwise(0.04, end, 0.84)) for leg in body.legs)


def fading_below(drawing, y):
    """Lets a piece blend into the one that continues it, over the 20 points below a height."""
    veil = linear(WHITE, "#000", start=(0, y), end=(0, y + 20), absolute=True)
    return drawing.masked(rect(*drawing.bounds).fill(veil))
