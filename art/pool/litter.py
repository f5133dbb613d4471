"""What lies about the pool before it is cleaned, and the basket and bin that take it."""

from art.kit import AQUA, CORAL, GOLD, LIME, PINK, RED, SKY, VIOLET, WHITE, Box, Picture, Tones, across, alpha, circle
from art.kit import combined, cylinder, ellipse, glow, ground_shadow, group, heart, line, linear, metal, path, polar
from art.kit import rect, seeded, shaded, shine, smooth, spread, star, taper, tones
from art.kit.scenery.water import ripples

FOLDER = "content/cleanpool/clean"
CONTAINER_BOX = Box.centred(156, 150)
# The sponge is judged at its lower left corner, so a stain's picture reaches well beyond the stain.
STAIN_BOX = Box.centred(176, 140)

TOWEL_COLOURS = (PINK, GOLD, VIOLET, SKY)
WICKER = Tones("#ffe6b0", "#f0b868", "#c8803c", "#8c5028")
MUD = Tones("#dcc088", "#b4905c", "#947044", "#74502c")
LEAF_TONES = (
    Tones("#ffe080", "#ffa828", "#e06c14", "#9c4410"),
    Tones("#d8f080", "#80c038", "#3c8c2c", "#2c6420"),
    Tones("#ffb078", "#f0603c", "#c0302c", "#841c20"),
    Tones("#fff0a0", "#f0c838", "#c8901c", "#8c5c14"),
)


def towel(colour):
    """A striped towel, dropped in a hurry with one corner turned over."""
    cloth = path("M-38 -32 C-16 -39 8 -24 34 -31 L60 2 C50 12 44 22 40 31 C10 38 -22 21 -58 29 C-58 8 -42 -8 -38 -32Z")
    stripe = path("M0 -40 C-2 -10 -12 10 -14 40")
    stripes = group(stripe.at(x, 0, rotate=-x * 0.4).stroke(WHITE, 7, 0.92) for x in (-26, -4, 18, 40))
    creases = taper("M-44 4 C-24 -6 -6 6 16 0 M-18 -18 C-2 -20 8 -10 24 -14 M-20 18 C0 14 12 26 32 22", 5)
    hem = path("M-38 -31 C-42 -8 -58 8 -58 28")
    fringe = combined(line((x, y), (x - 7, y - 1)) for x, y in hem.points(9))
    corner = path("M34 -31 C44 -24 54 -12 60 2 C46 4 32 0 20 -4 C28 -12 32 -20 34 -31Z")
    _, _, shade, ink = tones(colour)
    return group(
        fringe.stroke(ink, 4.2) + fringe.stroke(WHITE, 2.6),
        shaded(cloth, colour, 4, stripes + creases.fill(shade, opacity=0.5)),
        corner.at(-2, 3).fill(ink, opacity=0.3),
        corner.fill(linear(tones(colour).light, colour), ink),
    )


def hanging_towel(colour):
    """The towel as it hangs from the point where it is pinched."""
    cloth = path(
        "M-5 -8 C-16 10 -40 30 -44 52 C-30 46 -24 60 -10 54 C2 48 8 62 20 56 C30 50 36 52 44 46 C36 26 14 10 5 -8Z"
    )
    stripes = path("M-50 36 Q0 58 50 30 M-36 18 Q0 36 36 14").stroke(WHITE, 7, 0.92)
    folds = taper("M-2 0 C-8 20 -20 36 -24 54 M1 0 C2 20 2 36 3 54 M3 0 C12 18 22 34 28 52", 7, 0.75)
    return shaded(cloth, colour, 4, stripes + folds.fill(tones(colour).shade, opacity=0.55))


def _bottle():
    body = path("M0 -40 L7 -40 C7 -28 17 -28 17 -14 C17 -4 14 0 17 8 L17 34 C17 41 8 41 0 41").symmetric()
    label = rect(-18, -6, 36, 26).fill(cylinder(CORAL)) + circle(0, 7, 8).fill(GOLD, WHITE)
    return group(
        shaded(body, Tones(WHITE, "#c8f4c0", "#68c888", "#2c8858"), 3, label),
        rect(-9, -50, 18, 12, 3).fill(cylinder(CORAL), tones(CORAL).ink),
        shine("M-9 -24 C-12 -10 -11 14 -10 34", 4),
    ).rotated(64)


def _can():
    body = path("M-19 -28 L19 -28 C20 -14 12 -6 14 0 C22 8 19 20 19 28 C10 35 -10 35 -19 28 L-19 6 L-14 -4 L-19 -12Z")
    wave = path("M-22 14 C-6 -8 6 18 22 -8").stroke(WHITE, 7) + star(-3, -12, 7).fill(GOLD)
    return group(
        body.fill(cylinder(RED), tones(RED).ink),
        wave.clipped(body),
        ellipse(0, -28, 19, 7).fill(metal("#d8dcf0"), "#70749c"),
        ellipse(3, -28, 7, 3).fill("#585c84"),
        shine("M-12 -18 C-10 -4 -12 12 -12 28", 4, 0.6),
    ).rotated(-58)


def _banana_peel():
    flaps = (
        "M-2 -18 C14 -12 24 6 44 0 C38 18 8 18 -4 0Z",
        "M2 -18 C-14 -12 -22 10 -44 6 C-34 24 -6 16 4 0Z",
        "M-10 -16 C-14 4 -8 24 8 30 C16 14 12 0 9 -16 C8 -26 4 -30 3 -32 L-4 -32 C-6 -28 -9 -24 -10 -16Z",
    )
    peel = Tones("#fffac0", "#ffe040", "#e8a420", "#a06c14")
    spots = combined(circle(x, y, 1.4) for x, y in ((-20, 8), (-25, 11), (2, 10), (5, 16), (26, 7), (-2, -8)))
    return group((shaded(flap, peel, 3) for flap in flaps), spots.fill(MUD.shade), rect(-4, -39, 8, 9, 2).fill(MUD.ink))


def _paper_cup():
    cup = path("M-22 -24 L22 -24 L15 32 C8 37 -8 37 -15 32Z")
    dots = combined(circle(x, y, 4) for x, y in ((-10, -8), (8, -10), (0, 5), (-10, 20), (10, 18), (18, 2), (-18, 6)))
    straw = line((2, -26), (6, -46), (22, -50))
    return group(
        straw.stroke(tones(PINK).ink, 7) + straw.stroke(WHITE, 5) + straw.stroke(PINK, 5, dash=(4, 5), cap="butt"),
        shaded(cup, VIOLET, 4, dots.fill(WHITE)),
        rect(-26, -31, 52, 10, 4).fill(cylinder(WHITE), tones(WHITE).ink),
    ).at(4, 2, rotate=-66)


def garbage():
    """The four pieces of rubbish, each around the origin."""
    return [_bottle(), _can(), _banana_peel(), _paper_cup()]


def leaf(colours):
    """A fallen leaf around the origin, with its tip to the right."""
    blade = path("M-30 0 C-30 -22 -8 -27 8 -19 C20 -13 28 -8 40 -5 C30 2 24 16 6 21 C-12 26 -28 18 -30 0Z")
    veins = combined(f"M{x} -1 q4 {side * 9} 14 {side * 14}" for x in (-22, -9, 4) for side in (-1, 1))
    return group(
        shaded(blade, colours, 3, veins.stroke(colours.ink, 1.1, 0.5)),
        taper("M-44 6 C-26 -1 4 0 34 -5", 3.6, 0.2).fill(colours.ink),
    )


def leaf_heap():
    """A few leaves on top of each other."""
    places = ((-22, 10, 200), (24, 10, -20), (-10, -12, 240), (14, -10, -60), (0, 14, 20))
    return group(leaf(LEAF_TONES[index % 4]).at(x, y, 1, turn) for index, (x, y, turn) in enumerate(places))


def _stain():
    chance = seeded("stain")
    lobes = zip(range(0, 360, 60), (52, 44, 55, 48, 54, 43))
    edge = (
        polar(reach * share, turn + aside) for turn, reach in lobes for aside, share in ((-11, 1), (11, 1), (30, 0.72))
    )
    splat = smooth(edge, closed=True).scaled((1, 0.56))
    drops = combined(ellipse(*polar(64, turn), 7, 6).scaled((1, 0.56)) for turn in (-32, 28, 100, 165, 215, 280))
    specks = combined(ellipse(chance.uniform(-30, 30), chance.uniform(-13, 13), 3.5, 2) for _ in range(9))
    return group(
        glow(0, 0, 76, 46, MUD.base, 0.55),
        shaded(splat, MUD, 3, specks.fill(MUD.ink, opacity=0.45), outline=1),
        drops.fill(MUD.base, MUD.shade, 1),
        shine("M-32 -4 C-26 -13 -12 -16 0 -15", 3.5, 0.5),
    )


def _basket():
    body = path("M0 -34 L62 -34 L50 52 C46 64 20 66 0 66").symmetric()
    rows = enumerate(spread(8, -20, 62))
    weave = combined(
        rect(x + row % 2 * 11 - 10, y - 5 - x * x / 420, 20, 10, 5) for row, y in rows for x in range(-66, 67, 22)
    )
    roundness = across(alpha(WICKER.ink, 0.25), alpha(WHITE, 0.25), alpha(WICKER.ink, 0), alpha(WICKER.ink, 0.45))
    handle, rim = path("M50 -36 C56 -72 78 -62 64 -28").mirrored(), ellipse(0, -36, 62, 16)
    return group(
        ground_shadow(3, 60, 54, 10),
        handle.stroke(WICKER.ink, 8) + handle.stroke(WICKER.base, 5),
        body.fill(WICKER.shade),
        weave.fill(linear(WICKER.light, WICKER.base), WICKER.shade, 1).clipped(body),
        body.fill(roundness, WICKER.ink),
        rim.fill(linear(WICKER.ink, WICKER.shade)),
        rim.stroke(tones(PINK).ink, 12) + rim.stroke(PINK, 9.5) + rim.stroke(WHITE, 4, dash=(0.1, 12)),
        circle(0, 22, 25).fill(WHITE, PINK, 3),
        towel(PINK).at(1, 22, 0.32),
    )


def _bin():
    body = path("M0 -28 L52 -28 L43 54 C40 65 18 67 0 67").symmetric()
    ribs = combined(line((x, -2), (x * 0.86, 52)) for x in (-36, 36))
    ink = tones(LIME).ink
    return group(
        ground_shadow(3, 61, 48, 9),
        (ellipse(0, 0, 50, 21).fill(cylinder(LIME), ink) + ellipse(0, 2, 40, 14).fill(tones(LIME).shade)).at(4, -51),
        body.fill(cylinder(LIME), ink),
        ribs.stroke(tones(LIME).shade, 5, 0.6),
        ellipse(0, -26, 57, 18).fill(cylinder(LIME), ink),
        ellipse(0, -28, 48, 12).fill(linear("#14481c", ink)),
        circle(0, 26, 24).fill(WHITE, AQUA, 3),
        _can().at(-5, 21, 0.42, 30) + _banana_peel().at(4, 33, 0.36),
        heart(0, -54, 7).fill(tones(LIME).light),
    )


def _on_deck(piece):
    return piece.shadowed((2, 3), 1.5)


def assets():
    for number, (colour, turn) in enumerate(zip(TOWEL_COLOURS, (-6, 4, 8, -10)), 1):
        yield Picture(f"{FOLDER}/towel{number}.png", _on_deck(towel(colour).rotated(turn)), Box.centred(140, 86))
    afloat, *ashore = garbage()
    for number, piece in enumerate([ripples(44, 18).at(0, 12) + afloat, *map(_on_deck, ashore)], 1):
        yield Picture(f"{FOLDER}/garbage{number}.png", piece, Box.centred(116, 88))
    for number, (colours, turn) in enumerate(zip(LEAF_TONES, (-20, 200, 15, 160)), 1):
        floating = ripples(42, 22).at(0, 6) + leaf(colours).rotated(turn)
        yield Picture(f"{FOLDER}/leaves{number}.png", floating, Box.centred(112, 84))
    yield Picture(f"{FOLDER}/leaves0.png", leaf_heap(), Box.centred(140, 110))
    yield Picture(f"{FOLDER}/dirty.png", _stain().scaled(0.8), STAIN_BOX)
    yield Picture(f"{FOLDER}/basket.png", _basket(), CONTAINER_BOX)
    yield Picture(f"{FOLDER}/garbage.png", _bin(), CONTAINER_BOX)
