"""What stands around a pool."""

from art.kit import AQUA, CORAL, GOLD, PINK, WHITE, Tones, across, alpha, as_shape, between, circle, combined, cylinder
from art.kit import darker, ellipse, ground_shadow, group, lighter, line, linear, mix, path, polar, polygon, radial
from art.kit import rect, scallops, shaded, shine, sphere, tones

WOOD = Tones("#fbe0b0", "#e4b478", "#bc8450", "#8c5c34")
DECK_SHADOW = "#a06048"
CREAM = "#fff8f4"


def pole(spine, width=6, colour=WOOD):
    """A round rod along a shape or path data."""
    spine = as_shape(spine)
    light, base, _, ink = tones(colour)
    highlight = spine.at(-width * 0.16, -width * 0.16).stroke(light, width * 0.3)
    return spine.stroke(ink, width + 2) + spine.stroke(base, width) + highlight


def parasol(colour=PINK, stripe=CREAM, tilt=-7):
    """An open parasol about 240 wide and 260 high."""
    hem = [(-118, 0), (-94, 10), (-50, 16), (0, 18), (50, 16), (94, 10), (118, 0)]
    ribs = [path(f"M0 -72 Q{x * 0.78} -60 {x} {y}") for x, y in hem]
    ink = tones(colour).shade
    canopy = [ellipse(0, 6, 114, 16).fill(tones(colour).ink)]
    for index, (left, right) in enumerate(zip(ribs, ribs[1:])):
        cloth = (colour, stripe)[index % 2]
        valance = scallops(line(hem[index], hem[index + 1]), 1, 15).closed()
        canopy.append(valance.fill(mix(cloth, ink, 0.2), ink, 1))
        canopy.append(left.then(right.reversed()).closed().fill(linear(lighter(cloth, 0.35), cloth), ink, 1))
    dome = ribs[0].then(line(*hem)).then(ribs[-1].reversed())
    top = group(
        canopy,
        dome.fill(across(alpha(WHITE, 0.2), alpha(ink, 0), alpha(ink, 0.32))),
        shine("M-92 -20 Q-66 -54 -20 -64", 5, 0.6),
        circle(0, -77, 6.5).fill(sphere(GOLD), tones(GOLD).ink, 1),
    )
    return group(
        ground_shadow(14, 2, 84, 15, DECK_SHADOW),
        path("M-24 0 C-22 -16 22 -16 24 0 C16 7 -16 7 -24 0Z").fill(cylinder(WHITE), tones(WHITE).ink, 1),
        (pole("M0 -9 V-190", 5, WHITE) + top.at(0, -186)).rotated(tilt),
    )


def lounger(colour=AQUA):
    """A striped sun bed about 200 long, with its head on the left."""
    back, front = [(-66, -92), (-26, -44), (84, -44)], [(-100, -84), (-52, -24), (100, -24)]
    stripes = combined(line(*(between(*pair, share) for pair in zip(back, front))) for share in (0.08, 0.5, 0.92))
    cushion = polygon(back + front[::-1])
    _, base, shade, ink = tones(colour)
    return group(
        ground_shadow(6, -2, 104, 14, DECK_SHADOW, 0.5),
        pole("M-22 -30 L-20 -12 M72 -34 L76 -12 M-86 -62 L-84 -2 M-46 -18 L-52 2 M84 -18 L90 2", 5),
        pole(line(*front).at(-2, 9), 6),
        cushion.at(0, 5).fill(shade, ink, 6),
        cushion.at(0, 5).stroke(shade, 4),
        cushion.fill(WHITE, WHITE, 4),
        stripes.stroke(base, 4.5),
        shaded(rect(-22, -11, 44, 22, 10).at(-72, -78, rotate=-10), GOLD, outline=1),
    )


def citrus_slice(radius=16, colour="#ffa428"):
    """A round slice of orange, lemon or lime."""
    segments = combined(line((0, 0), polar(radius * 0.8, angle)) for angle in range(0, 360, 45))
    return group(
        circle(0, 0, radius).fill(colour, tones(colour).shade, 1),
        circle(0, 0, radius * 0.8).fill(radial(lighter(colour, 0.55), lighter(colour, 0.15)), "#fffbe8", radius * 0.1),
        segments.stroke("#fffbe8", radius * 0.07),
    )


def juice(colour=CORAL):
    """A tall glass of juice with a straw and a slice of orange, about 130 high."""
    glass = path(
        "M0 -96 H-25 C-22 -76 -32 -62 -29 -42 C-27 -28 -14 -22 -4 -19 L-3 -7 Q-18 -5 -20 0 Q-10 3 0 3"
    ).symmetric()
    straw = path("M2 -40 L-10 -116 L-30 -126")
    drink = rect(-40, -84, 80, 64).fill(linear(lighter(GOLD, 0.2), colour, darker(colour, 0.1)))
    ice = combined(rect(-7, -7, 14, 14, 3).at(x, y, rotate=x * 3) for x, y in [(-9, -72), (10, -64)])
    return group(
        citrus_slice().at(24, -96),
        straw.stroke(tones(PINK).shade, 6)
        + straw.stroke(WHITE, 4.4)
        + straw.stroke(PINK, 4.4, dash=(5, 5), cap="butt"),
        glass.fill("#e8faffb0"),
        (drink + ice.fill(WHITE, opacity=0.5) + ellipse(0, -84, 25, 3).fill("#fff0b8")).clipped(glass),
        glass.stroke("#78b4d8", 1.3),
        shine("M-18 -90 C-16 -74 -26 -58 -20 -36", 5),
    )


def side_table(colour=WHITE):
    """A small round table whose top is at y = -56."""
    _, base, shade, ink = tones(colour)
    return group(
        ground_shadow(4, 0, 38, 8, DECK_SHADOW),
        pole("M-16 -52 L-26 0 M16 -52 L26 0 M0 -52 V-6", 4),
        ellipse(0, -52, 40, 10).fill(shade, ink, 1),
        ellipse(0, -56, 40, 10).fill(base, ink, 1),
    )
