"""Eyes and brows. One side is drawn and mirrored, except for the catchlights."""

from art.kit import WHITE, alpha, as_shape, circle, combined, ellipse, glow, group, line, linear, mix, path, polar
from art.kit import ribbon, smooth, spread, taper

LASH = "#2c1420"
PUPIL = "#170c18"
IRIS_X, IRIS_Y, IRIS_RADIUS = 76, -46, 30


def upper_lid(corner=(126, -45)):
    """The edge of the right upper lid, from the nose outwards. Over the iris it is the same for everyone."""
    return path(f"M34 -26 C38 -54 56 -71 80 -71 C100 -71 116 -62 {corner[0]} {corner[1]}")


def lower_lid(features):
    """The edge of her right lower lid, from the outer corner inwards."""
    return path("M{} {} {}".format(*features.eye_corner, features.lower_lid))


def opening(features):
    """What her lids leave free of the right eye."""
    return upper_lid(features.eye_corner).then(lower_lid(features)).closed()


def lashes(lid, count, length, width, start=0.45, end=0.97, side=-1):
    """Lashes that curl outwards from a lid, longest at its outer end; `side` 1 hangs them below it."""
    root, lean = (-2, 40) if side < 0 else (1, 52)
    hairs = []
    for share in spread(count):
        place = start + (end - start) * share
        reach = length * (0.55 + 0.45 * share)
        hair = path("M-.2 -.14 C.2 .14 .66 .16 1 -.1").scaled((reach, -side * reach))
        hairs.append(hair.at(*lid.point(place, root), rotate=lid.angle(place) + side * (lean + 26 * share)))
    return taper(combined(hairs), width, 0.25)


def lash_line(features):
    """The dark edge of her right upper lid, with her own few lashes."""
    lid = upper_lid(features.eye_corner)
    flick = taper(path("M-12 -10 C-4 -2 8 -1 17 -9").at(*features.eye_corner), 6, 0.35)
    return ribbon(lid.at(0.5, -2), 1, 4.5, 7, 8, 5) + flick + lashes(lid, 2, 19, 4.4, start=0.76, end=0.88)


def iris(colour, figure=None):
    """An iris around the origin, from its `Tones`; `figure` is drawn under the pupil."""
    rays = combined(line(polar(15, angle), polar(24 + angle % 3, angle)) for angle in range(-20, 210, 14))
    paint = linear((0.1, colour.ink), (0.42, colour.shade), (0.7, colour.base))
    return group(
        ellipse(0, 0, IRIS_RADIUS - 1, IRIS_RADIUS).fill(paint, outline=colour.ink, width=2.8),
        glow(0, 18, 25, 14, colour.light),
        rays.stroke(colour.ink, 0.9, opacity=0.28),
        figure or circle(0, 0, 14).fill(PUPIL),
        circle(0, 0, IRIS_RADIUS).fill(linear((0.1, PUPIL, 0.7), (0.42, PUPIL, 0))),
        ellipse(-11, -8, 7.5, 6.5, -30).fill(WHITE),
        circle(13, 10, 3.4).fill(WHITE, opacity=0.95),
    )


def _open_eye(model, side, iris_scale):
    features = model.features
    lid, window = upper_lid(features.eye_corner), opening(features)
    white = group(
        window.fill(WHITE),
        [lid.stroke("#8878b0", width, opacity=0.17) for width in (10, 18, 27)],
        glow(35, -26, 9, 9, "#f4949c"),
    )
    crease = lid.at(1, -features.crease).scaled((1.03, 1), (80, 0))
    lines = group(
        taper(lower_lid(features), 3, 0.25).fill(mix(model.skin.ink, LASH), opacity=0.85),
        taper(smooth(crease.points(6, 0.16, 0.94)), 2.6, 0.55).fill(model.skin.ink, opacity=0.7),
        lash_line(features).fill(LASH),
    )
    eyeball = white.scaled((side, 1)) + iris(model.iris).at(side * IRIS_X, IRIS_Y, iris_scale)
    return eyeball.clipped(window.scaled((side, 1))) + lines.scaled((side, 1))


def _shut_eye(model, side, edge):
    lid = path(edge)
    return group(
        glow(78, -56, 36, 16, model.skin.light, 0.55),
        taper(lid, 8, 0.62).fill(LASH),
        lashes(lid, 5, 20, 4.6, side=1).fill(LASH),
    ).scaled((side, 1))


def eye(model, side, state="open"):
    """The eye on the right (`side` 1) or left (-1) of the picture: "open", "wide", "closed" or "laughing"."""
    if state == "closed":
        return _shut_eye(model, side, "M33 -30 C56 -12 104 -10 130 -44")
    if state == "laughing":
        arch = taper("M36 -26 C54 -60 104 -62 128 -32", 9, 0.6) + taper("M112 -44 C122 -38 132 -40 140 -48", 5, 0.3)
        return (arch + taper("M118 -38 C126 -31 134 -30 142 -34", 4, 0.3)).fill(LASH).scaled((side, 1))
    return _open_eye(model, side, 0.84 if state == "wide" else 1)


def brow(spine, width, colour):
    """A right brow: soft at the nose, with single hairs showing, and sharp at the tail."""
    spine = as_shape(spine)
    hairs = combined(
        line(spine.point(at, width * 0.3), spine.point(at + 0.08, -width * 0.4)) for at in spread(9, 0, 0.6)
    )
    paint = linear((0, alpha(colour, 0.25)), (0.25, alpha(colour, 0.9)), (1, colour), end=(1, 0))
    body = ribbon(spine, width * 0.85, width, width * 0.95, width * 0.7, 0.5)
    return body.fill(paint) + taper(hairs, 1.5).fill(colour, opacity=0.7)


def brows(model, lift=0, tilt=0):
    """Her own brows, raised by `lift` and with their inner ends turned up by `tilt` degrees."""
    features = model.features
    one = brow(features.brow, features.brow_width, model.brow).rotated(tilt, (100, -125)).at(0, -lift)
    return one.at(0, -features.raised_brow) + one.flipped()
