"""The food carts. Each stands around the origin, on the ground at y = 112."""

from art.kit import AQUA, CORAL, GOLD, LIME, PINK, RED, SKY, VIOLET, WHITE, across, alpha, circle, combined, cylinder
from art.kit import ground_shadow, group, lighter, line, linear, metal, path, polar, rect, shaded, shine, spread, taper
from art.kit import tones
from art.kit.scenery.furniture import citrus_slice, juice
from art.pool import treats
from art.pool.litter import WICKER

COUNTER_TOP = 14
EAVES = -74
MINT, BERRY, CHOCOLATE = "#98f0c8", "#ffa0c8", "#b87850"


def awning(colour, ridge, bulge):
    """Seven stripes that run from a ridge of the given half width down to scalloped eaves."""
    _, _, shade, ink = tones(colour)
    edges = [
        path(f"M{side * ridge} -114 Q{side * (ridge + 96) / 2 + side * bulge} {-94 - bulge * 0.7} {side * 96} {EAVES}")
        for side in spread(8, -1, 1)
    ]
    stripes = []
    for index, (left, right) in enumerate(zip(edges, edges[1:])):
        start, end = left.point(1)[0], right.point(1)[0]
        flap = path(f"M{start} {EAVES} C{start} {EAVES + 22} {end} {EAVES + 22} {end} {EAVES}Z")
        stripes.append(left.then(right.reversed()).closed().fill(WHITE if index % 2 else colour))
        stripes.append(flap.fill(linear("#f0e4f4", WHITE) if index % 2 else linear(shade, colour), ink, 1))
    roof = edges[0].then(edges[-1].reversed()).closed()
    return group(stripes, roof.fill(across(alpha(WHITE, 0.3), alpha(WHITE, 0), alpha(ink, 0.25)), ink, 1.2))


def thatch(width, height):
    """A straw roof whose tip is the origin."""
    layers = []
    for size in (1, 0.72, 0.42):
        ends = [
            (side * width * size, height * size * (1.08 - 0.16 * side * side))
            for side in spread(round(23 * size), -1, 1)
        ]
        straws = combined(taper(f"M0 0 Q{x * 0.55} {y * 0.42} {x} {y}", 15, 0.8) for x, y in ends)
        layers.append(straws.fill(linear(WICKER.shade, WICKER.base, WICKER.light), WICKER.shade, 1))
    return group(layers, rect(-7, -8, 14, 12, 4).fill(cylinder(WICKER), WICKER.ink, 1))


def _wheel(x, colour):
    spokes = combined(line((0, 0), polar(20, turn)) for turn in range(0, 360, 45))
    tyre = circle(0, 0, 21)
    ink = tones(colour).ink
    return group(
        spokes.stroke(ink, 3.6) + spokes.stroke(WHITE, 2),
        tyre.stroke(ink, 8) + tyre.stroke(colour, 5.5),
        treats.ball(0, 0, 6, GOLD),
    ).at(x, 89)


def _front(colour):
    planks = combined(line((x, 20), (x, 90)) for x in spread(7, -60, 60)).stroke(WHITE, 9, 0.35)
    return shaded(rect(-80, 20, 160, 68, 12), colour, 5, planks)


def _bamboo_front():
    canes = [rect(x - 8, 20, 16, 90, 5) for x in spread(10, -72, 72)]
    knots = combined(
        line((x - 7, y + index % 2 * 12), (x + 7, y + index % 2 * 12))
        for index, x in enumerate(spread(10, -72, 72))
        for y in (46, 82)
    )
    return group((cane.fill(cylinder(WICKER), WICKER.ink, 1) for cane in canes), knots.stroke(WICKER.shade, 2.5))


def _stall(roof, front, goods, emblem):
    return group(
        ground_shadow(4, 110, 84, 10),
        (rect(x - 3, EAVES, 6, 92).fill(metal(GOLD), tones(GOLD).ink, 1) for x in (-77, 77)),
        roof,
        front,
        (treat.at(x, COUNTER_TOP + 1) for x, treat in zip(spread(len(goods), -48, 48), goods)),
        rect(-90, COUNTER_TOP, 180, 11, 5).fill(linear(WHITE, "#ecdcf0"), tones(WHITE).ink, 1.2),
        circle(0, 56, 25).fill(WHITE, GOLD, 3),
        emblem.fitted((-18, 37, 36, 38)),
    )


def _cart(colour, trim, roof, goods, emblem):
    handle = path("M78 44 C92 44 94 30 106 30")
    return group(
        handle.stroke(tones(GOLD).ink, 6) + handle.stroke(GOLD, 4),
        _stall(roof, _front(colour), goods, emblem),
        shine("M-72 32 L-72 66", 4, 0.6),
        (_wheel(x, trim) for x in (-52, 52)),
    )


def carts():
    """Ice cream, lemonade, fruit, cupcakes, popcorn and a coconut bar."""
    cones = [
        treats.ice_cream(*scoops) for scoops in ((BERRY, MINT), (CHOCOLATE, treats.CREAM), (MINT, GOLD), (GOLD, BERRY))
    ]
    juices = [juice(colour).scaled(0.52) for colour in (GOLD, PINK, LIME)]
    fruit = [treats.orange_heap(), treats.pineapple(), treats.melon_slice().scaled(0.9)]
    cakes = [treats.cupcake(*colours) for colours in ((BERRY, AQUA), (treats.CREAM, PINK), (MINT, VIOLET))]
    coconuts = [treats.coconut_drink(), juice().scaled(0.45), treats.coconut_drink()]
    return [
        _cart(lighter(AQUA, 0.2), PINK, awning(PINK, 56, 14), cones, cones[0]),
        _cart(GOLD, SKY, awning(GOLD, 76, 0), juices, citrus_slice(18, treats.LEMON.base)),
        _cart(LIME, CORAL, awning(treats.GREEN, 40, 22), fruit, treats.melon_slice()),
        _cart(lighter(PINK, 0.3), VIOLET, awning(VIOLET, 0, 30), [cake.scaled(1.15) for cake in cakes], cakes[0]),
        _cart(RED, GOLD, awning(RED, 0, -10), [treats.popcorn().scaled(1.15)] * 3, treats.popcorn()),
        _stall(thatch(108, 60).at(0, -114), _bamboo_front(), coconuts, treats.pineapple()),
    ]
