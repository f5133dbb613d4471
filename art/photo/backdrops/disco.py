"""A dance floor under a mirror ball."""

import math

from art.kit import GOLD, WHITE, across, alpha, circle, glow, ground_shadow, group, heart, lighter, line, linear, polar
from art.kit import polygon, radial, rect, seeded, sparkle, sphere, star, tones
from art.kit.scenery import BACKGROUND, party, sky
from art.photo.backdrops.bands import strip

STAGE_EDGE = 664
VANISHING_POINT = (320, 330)
LIGHTS = ("#ff6cc0", "#5ce4f8", "#ffdc5c", "#b484ff")
BALL = (320, 52)
BALL_RADIUS = 68


def _neon(shape, colour, width=6):
    halo = (shape.stroke(colour, width * spill, opacity=0.12) for spill in (5, 3.6, 2.4))
    return group(halo, shape.stroke(colour, width * 1.3), shape.stroke(lighter(colour, 0.8), width * 0.5))


def _mirror_ball():
    chance = seeded("mirrors")

    def corner(longitude, latitude):
        ring, height = polar(BALL_RADIUS, latitude)
        return ring * math.sin(math.radians(longitude)), height

    def mirror(west, north, step=15):
        corners = ((west, north), (west + step, north), (west + step, north + step), (west, north + step))
        tint = chance.choice((WHITE, WHITE, "#c8c4f4", "#9c94dc", *(lighter(light) for light in LIGHTS)))
        return polygon([corner(*angles) for angles in corners]).fill(tint, "#6c54b4", 0.8)

    shade = radial(alpha(WHITE, 0.6), alpha(WHITE, 0), "#40209090", centre=(0.38, 0.32), radius=0.72)
    return group(
        line((0, -300), (0, 0)).stroke("#d8d0f8", 4, dash=(7, 6)),
        glow(0, 0, 170, colour="#f4d0ff", opacity=0.7),
        (mirror(west, north) for west in range(-90, 90, 15) for north in range(-90, 90, 15)),
        circle(0, 0, BALL_RADIUS).fill(shade),
        sparkle(-32, -34, 34) + sparkle(48, 26, 20),
    )


def _beam(x, angle, colour):
    fade = linear(alpha(colour, 0.6), alpha(colour, 0.2), alpha(colour, 0), start=(0, 0), end=(0, 1100), absolute=True)
    return polygon([(-10, 0), (10, 0), (130, 1100), (-130, 1100)]).fill(fade).at(x, BACKGROUND.y, rotate=angle)


def _floor():
    """Lit tiles, which grow by a fixed share from row to row."""
    centre, horizon = VANISHING_POINT

    def corner(column, row):
        nearness = 1.14**row
        return centre + (column - 0.5) * 84 * nearness, horizon + (STAGE_EDGE - horizon) * nearness

    def lit_tile(column, row):
        colour = LIGHTS[(column + 2 * row + row // 2) % len(LIGHTS)]
        corners = [corner(column + right, row + down) for right, down in ((0, 0), (1, 0), (1, 1), (0, 1))]
        return polygon(corners).fill(radial(lighter(colour, 0.7), colour, radius=0.62), "#4c2494", 3.5)

    return group(
        (lit_tile(column, row) for row in range(8) for column in range(-5, 6)),
        rect(*strip(STAGE_EDGE)).fill(linear((0, "#8020c8", 0.55), (0.25, "#8020c8", 0))),
        glow(270, 830, 300, 70, opacity=0.6),
        _neon(line((BACKGROUND.x, STAGE_EDGE), (BACKGROUND.right, STAGE_EDGE)), LIGHTS[1], 4),
    )


def _loudspeaker():
    def cone(y, radius, colour):
        return group(
            circle(0, y, radius).fill(radial("#140c40", "#4c3c9c")),
            _neon(circle(0, y, radius), colour, 3),
            circle(0, y, radius * 0.36).fill(sphere(colour)),
        )

    cabinet = rect(-58, -200, 116, 200, 14).fill(across("#50389c", "#281860"), "#b498f8", 2.5)
    return group(ground_shadow(0, 0, 70, 14), cabinet, cone(-152, 25, LIGHTS[1]), cone(-62, 42, LIGHTS[0]))


def _star_of_lamps():
    outline = star(320, 430, 290, 0.56, rounding=22)
    lamps = (glow(*at, 17, colour=GOLD) + circle(*at, 5.5).fill("#fffce8") for at in outline.points(60))
    return group(
        outline.fill(radial("#ffc0e8", "#e85cc8", "#9438d0")),
        sky.rays(320, 440, 330, 18, opacity=0.4).clipped(outline),
        outline.stroke(tones(GOLD).shade, 24),
        outline.stroke(GOLD, 18),
        lamps,
    )


def backdrop():
    """The whole picture."""
    chance = seeded("specks")
    wall = strip(bottom=STAGE_EDGE)
    specks = (
        circle(*wall.point(chance.random(), chance.random()), chance.uniform(3, 11)).fill(light, opacity=0.35)
        for light in LIGHTS * 22
    )
    return group(
        sky.sky(wall, ("#181058", "#3c2498", "#8c38c4")),
        specks,
        (_beam(x, angle, light) for x, angle, light in zip((0, 190, 450, 640), (-22, 12, -12, 22), LIGHTS)),
        _star_of_lamps(),
        _neon(heart(0, 0, 42).at(540, 176, rotate=14), LIGHTS[0]),
        _neon(star(0, 0, 42, rounding=5).at(92, 150, rotate=-14), LIGHTS[1], 5),
        party.twinkles(wall, 26, size=13),
        _floor(),
        _loudspeaker().at(584, 716).mirrored(320),
        _mirror_ball().at(*BALL),
    )
