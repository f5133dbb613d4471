"""The sunshades. Each stands around the origin, on the ground at y = 112."""

from art.kit import AQUA, CORAL, GOLD, PINK, SKY, VIOLET, WHITE, combined, drop, ellipse, ground_shadow, group, lighter
from art.kit import line, linear, path, rect, shaded, shine, sphere, spread, taper, tones
from art.kit.scenery.furniture import DECK_SHADOW, WOOD, juice, lounger, parasol, pole, side_table
from art.kit.scenery.plants import hibiscus
from art.pool.carts import awning, thatch
from art.pool.treats import GREEN, MELON


def _with_lounger(shade, colour):
    table = side_table() + juice().at(0, -55, 0.45)
    # The shade keeps low and to the right, out from under the buttons in the corner of a short screen.
    return group(shade.at(44, 94, 0.72), table.at(104, 98, 0.7), lounger(colour).at(0, 114, 0.86))


def _on_pole(canopy):
    """Like a parasol, with the middle of the canopy's hem at the origin."""
    return ground_shadow(14, 2, 84, 15, DECK_SHADOW) + (pole("M0 0 V-190", 7) + canopy.at(0, -186)).rotated(-6)


def _melon_canopy():
    dome = path("M-120 6 C-108 -96 108 -96 120 6 C70 34 -70 34 -120 6Z")
    hem = path("M-124 4 C-70 34 70 34 124 4")
    places = ((-72, -18), (-36, -6), (4, -2), (44, -6), (78, -20), (-40, -42), (0, -34), (40, -42))
    pips = combined(drop(0, 0, 4.5).at(x, y, rotate=-x / 2) for x, y in places)
    rind = hem.stroke("#f0fcd0", 36) + hem.stroke(GREEN, 22)
    return shaded(dome, MELON, 5, pips.fill("#602038") + rind) + shine("M-92 -24 Q-68 -58 -22 -64", 6, 0.6)


def _flower_canopy():
    def petals(size, count, colour):
        sides = sorted(spread(count, -1, 1), key=abs, reverse=True)
        spines = (
            f"M0 0 Q{side * 104} {14 + 22 * (1 - abs(side))} {side * 124} {104 - 24 * side * side}" for side in sides
        )
        return group(
            taper(spine, 56, 0.72).scaled(size).fill(linear(WHITE, colour), tones(colour).shade, 1.2)
            for spine in spines
        )

    centre = ellipse(0, 0, 20, 12).fill(sphere(GOLD), tones(GOLD).ink, 1)
    return group(petals(1, 7, VIOLET), petals(0.66, 6, PINK), centre).at(0, -66)


def _cabana():
    curtain = path("M-90 -72 L-30 -72 C-34 -20 -60 10 -78 26 C-68 50 -66 80 -66 108 Q-80 114 -94 108 L-88 26Z")
    folds = taper("M-72 -66 Q-72 -10 -83 24 M-52 -66 Q-56 -14 -80 22 M-82 32 L-80 106", 5).fill(tones(WHITE).shade)
    cushions = ((-34, GOLD, -10), (34, PINK, 10), (0, VIOLET, 0))
    return group(
        ground_shadow(4, 108, 100, 13, DECK_SHADOW),
        rect(-86, -72, 172, 160).fill(linear(tones(AQUA).shade, tones(AQUA).light)),
        combined(line((x, -70), (x, 84)) for x in spread(7, -72, 72)).stroke(WHITE, 9, 0.3),
        (shaded(rect(-21, -19, 42, 38, 12).at(x, 48, rotate=tilt), colour) for x, colour, tilt in cushions),
        shaded(rect(-78, 82, 156, 22, 4), WOOD),
        shaded(rect(-80, 62, 160, 26, 12), WHITE),
        (shaded(curtain, WHITE, 3, folds) + hibiscus().at(-82, 26, 0.24)).mirrored(),
        awning(AQUA, 0, -8).scaled((1.08, 1)),
    )


def sunshades():
    """Stripes, straw, a melon, a flower, sunny stripes and a cabana."""
    return [
        _with_lounger(parasol(), AQUA),
        _with_lounger(_on_pole(thatch(134, 96).at(0, -72)), CORAL),
        _with_lounger(_on_pole(_melon_canopy()), GREEN),
        _with_lounger(_on_pole(_flower_canopy()), VIOLET),
        _with_lounger(parasol(CORAL, lighter(GOLD, 0.3)), SKY),
        _cabana().at(34, 14, 0.88),
    ]
