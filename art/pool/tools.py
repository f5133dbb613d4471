"""The cleaning tools and the arrows that point at their work.

The game holds and judges a tool at fixed fractions of its picture, so all pictures of one tool share a box.
"""

import math

from art.common.props import STEEL
from art.kit import AQUA, CORAL, GOLD, LIME, PINK, SKY, VIOLET, WHITE, Box, Picture, candy, circle, combined, cylinder
from art.kit import ellipse, glow, group, heading, heart, line, linear, metal, path, pattern, polygon, rect, ribbon
from art.kit import seeded, shaded, shine, sparkle, spread, taper, tones
from art.kit.scenery.water import bubble
from art.pool.litter import LEAF_TONES, TOWEL_COLOURS, WICKER, garbage, hanging_towel, leaf

RESTING = "content/cleanpool/pool"
WORKING = "content/cleanpool/clean"

GRABBER_BOX = Box(0, 0, 230, 240)
GRABBER_HANDLE, GRABBER_JAWS = GRABBER_BOX.point(0.87, 0.1), GRABBER_BOX.point(0.61, 0.73)
NET_BOX = Box(0, 0, 260, 180)
NET_HANDLE, NET_HOOP = NET_BOX.point(0.83, 0.16), NET_BOX.point(0.28, 0.61)
SPONGE_BOX = Box.centred(116, 92)
SUDS = ((-34, -27, 11), (-18, -33, 8), (-45, -16, 7), (38, -28, 7))


def _tongs(gape):
    """Upright, with the hinge at the origin and the tips 170 below."""
    arm = path(f"M5 0 C{14 + gape * 0.3} 40 {10 + gape * 0.8} 80 {7 + gape * 0.9} 128")
    paddle = ellipse(0, 0, 13, 27).at(8 + gape * 0.9, 150, rotate=6)
    half = group(
        ribbon(arm, 11, 15, 9).fill(metal(STEEL), STEEL.ink),
        shaded(ribbon(path(f"M6 6 Q{13 + gape * 0.3} 40 {12 + gape * 0.6} 78"), 15, 21, 16), PINK, 3),
        shaded(paddle, PINK, 3, heart(8 + gape * 0.9, 152, 6).fill(WHITE)),
    )
    return half.mirrored() + circle(0, 0, 15).fill(candy(GOLD), tones(GOLD).ink) + heart(0, 0, 8).fill(WHITE)


def _picker(gape):
    """A litter picker, placed like the tongs."""
    claw = ribbon(f"M4 118 C{22 + gape * 0.6} 124 {26 + gape} 150 {4 + gape} 172", 11, 14, 8)
    return group(
        rect(-6, 30, 12, 90).fill(metal(STEEL), STEEL.ink),
        shaded(ribbon("M6 44 C26 40 30 22 25 2", 9, 10, 7), GOLD, 2),
        rect(-13, -16, 26, 72, 13).fill(cylinder(LIME), tones(LIME).ink),
        combined(line((-7, y), (7, y)) for y in (14, 24, 34)).stroke(tones(LIME).shade, 3),
        circle(0, -3, 4.5).fill(WHITE, tones(LIME).ink, 1),
        (shaded(claw, LIME, 2.5) + circle(4 + gape, 171, 6.5).fill(candy(GOLD), tones(GOLD).ink)).mirrored(),
        circle(0, 118, 12).fill(candy(GOLD), tones(GOLD).ink),
    )


def _held(grabber):
    return grabber.at(*GRABBER_HANDLE, rotate=heading(GRABBER_HANDLE, GRABBER_JAWS) - 90)


def _laid_down(tool):
    return tool.shadowed((3, 5), 2.5)


def _grabber_pictures(name, grabber, loads):
    resting = _laid_down(grabber(12).at(186, 80, rotate=56))
    yield Picture(f"{RESTING}/tool_{name}.png", resting, GRABBER_BOX)
    yield Picture(f"{WORKING}/tool_{name}_u.png", _held(grabber(24)), GRABBER_BOX)
    for number, load in enumerate(loads, 1):
        yield Picture(f"{WORKING}/{name}{number}_u.png", load.at(*GRABBER_JAWS) + _held(grabber(5)), GRABBER_BOX)


def net(sag, catch=None):
    """The hoop lies around the origin and the pole runs to the right."""
    reach = math.dist(NET_HOOP, NET_HANDLE)
    mesh = pattern(line((0, 9), (0, 0), (9, 0)).stroke(tones(AQUA).ink, 2.2, 0.7), 9, 9, 45)
    bag = path(f"M-58 -10 C-76 30 -70 {sag} -26 {sag} C14 {sag} 46 30 58 -10 C40 -42 -40 -42 -58 -10Z")
    hoop = ellipse(0, -10, 58, 26)
    whole = group(
        bag.fill(linear("#a4e4f4d0", "#f0fcffd0"), tones(AQUA).ink, 1.5) + bag.fill(mesh),
        catch,
        rect(56, -16, reach - 60, 12).fill(metal(STEEL, (0, 1)), STEEL.ink),
        rect(reach - 48, -21, 72, 22, 11).fill(cylinder(VIOLET, (0, 1)), tones(VIOLET).ink),
        circle(reach + 12, -10, 4).fill(WHITE),
        hoop.stroke(tones(VIOLET).ink, 12) + hoop.stroke(VIOLET, 9),
        shine("M-55 -19 C-44 -35 -6 -39 20 -35", 4),
        rect(52, -20, 20, 20, 5).fill(metal(GOLD, (0, 1)), tones(GOLD).ink),
    )
    return whole.at(*NET_HOOP, rotate=heading(NET_HOOP, NET_HANDLE))


def _sponge():
    chance = seeded("sponge")
    body = path("M-48 -8 C-50 -30 -24 -30 0 -26 C24 -30 50 -30 48 -8 L48 16 C48 36 20 32 0 30 C-20 32 -48 36 -48 16Z")
    pores = combined(
        ellipse(x + chance.uniform(-4, 4), y + chance.uniform(-3, 3), chance.uniform(2, 4.5), chance.uniform(2, 3))
        for x in spread(6, -37, 37)
        for y in (-14, 1)
    )
    scourer = path("M-52 8 C-40 22 -20 16 0 15 C20 16 40 22 52 8 L52 40 L-52 40Z").fill(PINK, tones(PINK).shade)
    suds = group((circle(0, 0, radius).fill("#d8f4ffc0", SKY, 0.8) + bubble(radius)).at(x, y) for x, y, radius in SUDS)
    return _laid_down(shaded(body, GOLD, 4, pores.fill(tones(GOLD).shade, opacity=0.6) + scourer).rotated(-6)) + suds


def _broom():
    """Upright around the origin."""
    head = path("M0 42 L16 42 C30 62 44 90 48 114 C30 122 14 120 0 121").symmetric()
    straws = taper(combined(f"M{x * 0.3} 50 Q{x * 0.8} 84 {x} 122" for x in spread(9, -42, 42)), 3, 0.7)
    return group(
        rect(-6, -122, 12, 170, 6).fill(cylinder(CORAL), tones(CORAL).ink),
        shaded(head, WICKER, 4, straws.fill(WICKER.shade)),
        rect(-21, 38, 42, 20, 7).fill(cylinder(AQUA), tones(AQUA).ink),
        path("M-29 72 Q0 80 29 72").stroke(PINK, 4),
    )


def arrow(size, colour):
    """Points down."""
    outline = polygon([(0, 50), (-48, -2), (-21, -2), (-21, -48), (21, -48), (21, -2), (48, -2)], 9)
    light, base, shade, ink = tones(colour)
    face = outline.fill(linear(light, base, shade), ink, 2) + shine("M-11 -40 L-11 6", 9, 0.7)
    return (outline.stroke(WHITE, 14) + face).scaled(size / 100).shadowed((0, 2), 1.5)


def assets():
    yield from _grabber_pictures("towel", _tongs, map(hanging_towel, TOWEL_COLOURS))
    yield from _grabber_pictures("garbage", _picker, (piece.at(-2, 10) for piece in garbage()))
    yield Picture(f"{RESTING}/string_bag.png", _laid_down(net(54)), NET_BOX)
    yield Picture(f"{RESTING}/string_bag_u.png", net(60), NET_BOX)
    yield Picture(f"{RESTING}/string_bag_s.png", net(62, leaf(LEAF_TONES[0]).at(-16, 34)), NET_BOX)
    yield Picture(f"{RESTING}/sponge.png", _sponge(), SPONGE_BOX)
    yield Picture(f"{RESTING}/broom.png", _broom().at(-22, -6, rotate=14), Box.centred(204, 280))
    # The game puts it right of what it marks. Drawn left of its middle, it stays on screen beside the last stain.
    yield Picture(f"{RESTING}/arrow.png", arrow(50, PINK).at(-32, 22, rotate=170), Box.centred(132, 116))
    target = glow(0, 0, 100, colour="#fff8c0", opacity=0.9) + arrow(104, PINK)
    twinkles = group(sparkle(*place) for place in ((-62, -44, 14), (66, -26, 10), (48, 56, 12)))
    yield Picture(f"{RESTING}/arrow_big.png", target + twinkles, Box.centred(200, 200))
