"""The logo screen, and the two little animations that can play on it."""

import math

from art.kit import GOLD, PINK, WHITE, Box, Drawing, Picture, Tones, arc, circle, combined, glow, ground_shadow, group
from art.kit import lerp, polar, polygon, radial, rect, seeded, shaded, shine, sparkle, spread, tones
from art.kit.scenery import BACKGROUND, party, plants, sky, water
from art.logo.title import foliage, title

FOLDER = "content/default"
FRAME = Box.centred(120, 120)
HORIZON = 60


def _porthole():
    """A flamingo afloat at sunset, seen through a swim ring."""
    view = group(
        sky.sky((-200, -200, 400, 200 + HORIZON), sky.SUNSET[1:]),
        sky.sun(70, 10, 42),
        sky.cloud(4, "#ffc4d8").at(96, -90, 0.55),
        water.pool_water((-200, HORIZON, 400, 150)),
        water.ripples(110, 46).at(12, 112),
    )
    ring = circle(0, 0, 226).minus(circle(0, 0, 176))
    stripes = combined(polygon([(0, 0), polar(300, turn), polar(300, turn + 30)]) for turn in range(15, 360, 60))
    return group(
        glow(6, 22, 300, colour="#1888c8", opacity=0.7),
        view.clipped(circle(0, 0, 180)),
        shaded(ring, Tones(WHITE, WHITE, "#e8b8e0", tones(PINK).shade), 8, stripes.fill(PINK), 2),
        shine(arc(0, 0, 208, 208, 190, 262), 11),
        party.flamingo_float().at(10, 76, 1.42),
    )


def logo_screen():
    """The whole picture."""
    chance = seeded("logo bubbles")
    bubbles = (
        water.bubble(chance.uniform(8, 30)).at(*BACKGROUND.point(chance.random(), chance.random())) for _ in range(34)
    )
    return group(
        rect(*BACKGROUND).fill(radial("#e8fffc", "#7ce4f0", "#28b0e8", centre=(320, 440), radius=760, absolute=True)),
        sky.rays(320, 400, 900, 18, opacity=0.55),
        bubbles,
        party.twinkles(BACKGROUND, 40, size=18),
        _porthole().at(320, 370),
        (foliage() + title()).at(320, 690, 1.06),
        plants.corner_plants().at(-64, 910, 1, 40),
        plants.corner_plants(GOLD).at(704, 60, 1, 220),
    )


def _twinkle(time):
    swell = math.sin(math.pi * lerp(0.06, 0.94, time))
    motes = (sparkle(*polar(48 * time, angle), 9 * swell, tones(GOLD).light) for angle in range(45, 360, 90))
    return group(motes, sparkle(0, 0, 52 * swell).rotated(90 * time))


def _bounce(time):
    height = abs(math.cos(math.pi * time))
    squash = 1 + max(0, 0.25 - height)
    ball = party.beach_ball(22).at(0, -22, rotate=360 * time).at(0, 48 - 58 * height, (squash, 1 / squash))
    return ground_shadow(0, 49, 22 - 10 * height) + ball


def _sheet(name, draw, rows, columns, frames):
    cells = (
        draw(time).at((index % columns + 0.5) * FRAME.width, (index // columns + 0.5) * FRAME.height)
        for index, time in enumerate(spread(frames))
    )
    return Picture(f"{FOLDER}/{name}.png", group(cells), (0, 0, columns * FRAME.width, rows * FRAME.height))


def assets():
    yield Picture(f"{FOLDER}/studio_loading.jpg", logo_screen(), BACKGROUND)
    yield _sheet("right1", _twinkle, rows=2, columns=8, frames=15)
    yield _sheet("right2", _bounce, rows=3, columns=6, frames=18)
    yield Picture(f"{FOLDER}/transparent.png", Drawing(), FRAME)
