"""A water balloon in every state: limp, at the tap, falling, burst, in the tub and in the air."""

from art.kit import GOLD, PINK, VIOLET, WHITE, Box, Picture, Tones, alpha, circle, combined, ellipse, glow, group, heart
from art.kit import path, polar, radial, seeded, shaded, shine, smooth, sphere, spread, star, taper, tones
from art.kit.scenery.water import droplet

FOLDER = "content/waterballoon"
COLOURS = (PINK, GOLD, VIOLET)
WATER = Tones("#e0fcff", "#70d8fc", "#30a8ec", "#1880c8")

# A limp balloon is held by its mouth, at (0.17, 0.87) of its picture.
LIMP_BOX = Box(0, 0, 130, 112)
# At the tap the mouth is the origin, on the left edge of the picture.
FILLING_BOX = Box(0, -102, 184, 220)
FILLING_STAGES = (
    "M6 -7 C24 -8 34 -20 54 -18 C92 -14 96 48 60 50 C30 52 30 12 6 7Z",
    "M6 -7 C28 -10 38 -40 72 -38 C134 -34 140 74 78 76 C30 78 32 16 6 7Z",
    "M6 -7 C30 -12 40 -64 94 -62 C190 -58 200 104 100 106 C26 108 32 20 6 7Z",
)


def _print(colour, x, y, size):
    """Each colour has a motif of its own: hearts, stars or dots."""
    motif = {PINK: heart(0, 0, 9), GOLD: star(0, 0, 11, rounding=2), VIOLET: circle(0, 0, 7)}[colour]
    places = [(0, 0), *(polar(36, turn) for turn in range(20, 380, 60))]
    return combined(motif.at(*place, rotate=place[0]) for place in places).at(x, y, size / 100).fill(WHITE, opacity=0.6)


def _taut(shape, colour):
    box = shape.bounds
    inside = _print(colour, *box.point(0.56, 0.56), box.height) + glow(
        *box.point(0.6, 0.9), box.height * 0.4, box.height * 0.2, tones(colour).light
    )
    return group(
        shape.fill(sphere(colour)),
        inside.clipped(shape),
        shape.stroke(tones(colour).ink, 1.5),
        ellipse(*box.point(0.4, 0.27), box.height * 0.14, box.height * 0.07, -38).fill(WHITE, opacity=0.85),
        circle(*box.point(0.57, 0.16), box.height * 0.028).fill(WHITE, opacity=0.85),
    )


def _mouth(colour):
    return ellipse(0, 0, 5, 12).fill(sphere(colour), tones(colour).ink)


def _limp(colour):
    skin = path("M0 -7 C20 -8 34 -6 46 -16 C66 -36 112 -28 114 0 C116 26 70 36 48 18 C36 8 20 8 0 7Z")
    wrinkles = taper("M40 -2 Q60 -12 82 -8 M46 6 Q70 16 98 8", 4).fill(tones(colour).shade, opacity=0.6)
    limp = shaded(skin, colour, 3, _print(colour, 82, 0, 56) + wrinkles) + shine("M58 -15 Q78 -25 98 -15", 5)
    return (limp + _mouth(colour)).at(*LIMP_BOX.point(0.17, 0.13), rotate=36).shadowed((2, 4), 2)


def tied(colour):
    """Full and knotted, around the origin."""
    body = path("M0 -54 L5 -54 C14 -36 52 -28 52 12 C52 42 28 58 0 58").symmetric()
    knot = path("M-4 -53 L-12 -68 Q0 -74 12 -68 L4 -53Z").fill(sphere(colour), tones(colour).ink)
    return knot + _taut(body, colour) + ellipse(0, -54, 8, 4.5).fill(sphere(colour), tones(colour).ink)


def splash(radius, name, arms=9):
    """Water bursting outwards from the origin."""
    chance = seeded(name)
    edge, drops = [], []
    for turn in spread(arms + 1, 0, 360)[:-1]:
        reach, gap = radius * chance.uniform(0.62, 0.86), 180 / arms
        arm = ((0.72, -0.24), (0.94, -0.27), (1.02, 0), (0.94, 0.27), (0.72, 0.24))
        edge += [polar(reach * share, turn + gap * aside) for share, aside in arm] + [polar(radius * 0.42, turn + gap)]
        flung = polar(radius * chance.uniform(0.68, 0.92), turn + gap)
        drops.append(droplet(radius * chance.uniform(0.035, 0.06)).at(*flung, rotate=turn + gap - 90))
    sheet = smooth(edge, closed=True)
    film = radial(alpha(WHITE, 0.5), (0.45, WATER.light, 0.7), (1, WATER.base, 0.9))
    return group(
        sheet.fill(film, WATER.shade, 1.5),
        sheet.scaled(0.88).stroke(WHITE, radius / 45, 0.8, dash=(radius * 0.3, radius * 0.42)),
        drops,
    )


def _burst(colour):
    scrap = path("M-16 -8 L-2 -3 L6 -13 L10 -2 L19 2 C10 16 -12 14 -16 -8Z").fill(sphere(colour), tones(colour).ink)
    return splash(130, colour).scaled((1, 0.62)) + group(
        scrap.at(*place) for place in ((-36, -6, 1.2, 20), (30, -20, 1, 150), (16, 22, 0.9, -50))
    )


def assets():
    for number, colour in enumerate(COLOURS, 1):
        yield Picture(f"{FOLDER}/water_balloon{number}_s.png", _limp(colour), LIMP_BOX)
        for stage, outline in enumerate(FILLING_STAGES, 1):
            filling = _taut(path(outline), colour) + _mouth(colour).at(6, 0)
            yield Picture(f"{FOLDER}/water_balloon{number}_u_{stage}.png", filling, FILLING_BOX)
        spill = group(droplet(radius).at(x, y) for x, y, radius in ((-22, -78, 6), (20, -86, 5), (0, -98, 4)))
        yield Picture(f"{FOLDER}/water_balloon{number}_drop.png", spill + tied(colour), Box.centred(110, 220))
        yield Picture(f"{FOLDER}/balloon_fall_{number}.png", _burst(colour), Box.centred(270, 170))
        yield Picture(
            f"{FOLDER}/balloon_{number}.png", tied(colour).scaled(1.3).shadowed((3, 6), 3), Box.centred(160, 196)
        )
