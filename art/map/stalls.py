"""The places at which the characters stand, each drawn around the middle of its floor."""

from art.cast.body import Body
from art.cast.layers import overlay
from art.cast.pose import STANDING
from art.cast.wardrobe.collection import DRESSES
from art.common import props
from art.kit import AQUA, CORAL, GOLD, LIME, PINK, SHADOW, VIOLET, WHITE, Tones, arc, circle, combined, drop, ellipse
from art.kit import glow, ground_shadow, group, heart, lighter, line, linear, mix, path, pattern, polygon, radial, rect
from art.kit import scallops, seeded, shaded, spread, star, taper, tones
from art.kit.scenery import party, plants
from art.kit.scenery.furniture import DECK_SHADOW, WOOD, pole
from art.makeup.props import cosmetics, parts

BAMBOO = Tones("#e8f8a8", "#b0dc68", "#78b048", "#4c8438")


def rug(radius, colour):
    """A round mat with a scalloped edge."""
    edge = ellipse(0, 0, radius, radius * 0.24)
    return group(
        ground_shadow(4, 6, radius, radius * 0.26, DECK_SHADOW),
        scallops(edge.reversed(), 30, 6).closed().fill(WHITE, lighter(colour), 1),
        edge.fill(radial(lighter(colour, 0.6), lighter(colour, 0.15))),
        edge.scaled(0.88).stroke(WHITE, 2.5, dash=(0.1, 9)),
    )


def canopy(width, colour, height=70):
    """A striped roof whose scalloped eaves lie on y = 0."""
    ink, edges = tones(colour).shade, spread(2 * round(width / 90) + 2, -width / 2, width / 2)
    stripes = []
    for index, (left, right) in enumerate(zip(edges, edges[1:])):
        cloth = WHITE if index % 2 else colour
        slope = polygon([(left * 0.8, -height), (right * 0.8, -height), (right, 0), (left, 0)])
        valance = scallops(line((left, 0), (right, 0)), 1, 22).closed()
        stripes.append(valance.at(0, 9).fill(SHADOW, opacity=0.14) + valance.fill(mix(cloth, ink, 0.18), ink, 1))
        stripes.append(slope.fill(linear(lighter(cloth, 0.4), cloth), ink, 1))
    return group(stripes, pole(line((-width * 0.41, -height), (width * 0.41, -height)), 8, WHITE))


def hut(width, height, colour):
    """An open-fronted beach hut with curtains."""
    half, wall = width / 2, rect(-width / 2, -height, width, height)
    boards = combined(line((x, -height), (x, 0)) for x in spread(round(width / 30), -half, half))
    drape = path(f"M0 0 H64 C60 {height * 0.3} 34 {height * 0.5} 14 {height * 0.6} Q30 {height * 0.8} 30 {height} H0Z")
    folds = taper(f"M44 0 Q42 {height * 0.3} 10 {height * 0.6} M22 0 Q22 {height * 0.3} 6 {height * 0.6}", 5)
    curtain = shaded(drape, WHITE, 4, folds.fill(tones(WHITE).shade), 1) + pole(f"M0 {height * 0.6} h17", 6, GOLD)
    return group(
        ground_shadow(8, 6, half * 1.05, 24, DECK_SHADOW, 0.5),
        wall.fill(linear(lighter(colour, 0.35), lighter(colour, 0.75), lighter(colour, 0.6))),
        boards.stroke(colour, 1.5, opacity=0.3),
        shaded(rect(-half - 8, -8, width + 16, 16, 6), WOOD),
        (curtain.at(-half, -height) + pole(line((-half, -height), (-half, -6)), 11, WHITE)).mirrored(),
        canopy(width + 56, colour).at(0, -height),
    )


def counter(width, height, colour):
    """A table with a frilled cloth; its top is at y = -height."""
    half = width / 2
    cloth = scallops(line((-half - 6, -8), (half + 6, -8)), round(width / 24), 8).then(
        line((half, -height), (-half, -height))
    )
    pleats = combined(
        taper(line((x, 10 - height), (x * 1.08, 0)), 5) for x in spread(round(width / 24) + 1, -half, half)
    )
    return group(
        ground_shadow(6, 0, half, 13, DECK_SHADOW, 0.5),
        shaded(cloth.closed(), colour, 4, pleats.fill(tones(colour).shade, opacity=0.5), 1),
        scallops(line((-half, 14 - height), (half, 14 - height)), round(width / 16), 8).closed().fill(WHITE),
        shaded(rect(-half - 8, -height - 4, width + 16, 18, 8), WHITE, outline=1),
    )


def swimsuit(colour, motif):
    """A sporty two-piece about 70 wide, pegged to a line at the origin."""
    top = path("M0 20 Q-10 18 -14 0 H-21 C-21 14 -30 22 -30 42 Q-14 47 0 46").symmetric()
    shorts = path("M0 58 Q-16 58 -29 55 Q-36 72 -35 88 Q-20 96 -5 94 L0 84").symmetric()
    spots = pattern((motif.at(5, 5) + motif.at(15, 15)).fill(WHITE), 20, 20)
    return group(
        (shaded(piece, colour, 3, piece.fill(spots), 1) for piece in (top, shorts)),
        path("M-30 42 Q0 51 30 42 M-29 55 Q0 62 29 55").stroke(WHITE, 3.5),
        rect(-20, -7, 5, 13, 2).mirrored().fill(WOOD.base, WOOD.ink, 0.8),
    )


def swimsuits():
    """Four different ones."""
    motifs = (heart(0, 0, 3.6), circle(0, 0, 2.6), star(0, 0, 4), drop(0, 1, 2.4))
    return [swimsuit(colour, motif) for colour, motif in zip((PINK, GOLD, VIOLET, CORAL), motifs)]


def workshop():
    """Swimsuits on a line, a sewing machine and rolls of cloth."""
    cord = path("M-220 -310 Q0 -270 220 -310")
    rolls = (
        shaded(rect(-15, -height, 30, height, 9), colour, 4).at(x, 26, rotate=tilt)
        for x, height, tilt, colour in [(150, 150, -7, LIME), (176, 168, 1, PINK), (200, 140, 10, VIOLET)]
    )
    return group(
        hut(460, 370, AQUA),
        cord.stroke(WHITE, 2.5),
        (suit.at(*cord.point(along), 0.95) for suit, along in zip(swimsuits(), (0.17, 0.34, 0.66, 0.83))),
        rolls,
        counter(104, 56, GOLD).at(176, 48),
        (props.spool(colour).at(x, -10, 0.8) for x, colour in [(148, AQUA), (206, CORAL)]),
        counter(170, 100, PINK).at(-166, 62),
        props.sewing_machine(VIOLET).at(-162, -40, 0.85),
    )


def bulb_mirror(width, height):
    """An arched mirror in a frame of lamps, standing on y = 0."""
    half = width / 2
    frame = line((-half, 0)).then(arc(0, half - height, half, half, 180, 360)).then(line((half, 0)))
    streaks = path("M-200 0 L200 -400 h46 L-154 0Z M-126 0 L274 -400 h14 L-112 0Z").fill(WHITE, opacity=0.55)
    lamps = frame.points(round(frame.length / 44), 0.03, 0.97)
    return group(
        frame.fill(linear("#b0e4f8", "#effcff", "#b8dcf6", end=(1, 1))),
        streaks.clipped(frame),
        frame.stroke("#d89c40", 25) + frame.stroke("#ffe9a0", 22) + frame.stroke("#ffb8d8", 16),
        (glow(*lamp, 22, colour="#fff8d0") + circle(*lamp, 7).fill("#fffef4", "#f4cc70") for lamp in lamps),
    )


def makeup_table():
    """A lit mirror over a table full of makeup."""
    display = [
        (cosmetics.lipstick(PINK), -158, 104),
        (parts.compact(40, CORAL), -98, 76),
        (cosmetics.gloss_tube(CORAL), 82, 84),
        (cosmetics.brush("round", PINK, AQUA), 120, 124),
        (cosmetics.lipstick(VIOLET), 160, 92),
    ]
    return group(
        bulb_mirror(270, 250).at(0, -84),
        counter(360, 92, VIOLET),
        (thing.fitted((x - 50, -90 - height, 100, height)) for thing, x, height in display),
    )


def dress_on_hanger(name):
    """One of the wardrobe's dresses, hanging from the origin."""
    dress = group(overlay(Body(STANDING.but(sway=0)), DRESSES[name]))
    return props.hanger() + dress.at(0, 204)


def wardrobe():
    """A boutique with dresses on a rail and parcels on the floor."""
    dresses = (("cherry tea", -172), ("tropical maxi", -108), ("lilac party", 108), ("daisy sundress", 172))
    boxes = [(-196, 44, 78, 44, AQUA), (-192, 0, 58, 34, GOLD), (200, 46, 70, 54, PINK)]
    return group(
        hut(480, 310, VIOLET),
        pole("M-234 -256 H234", 6, GOLD),
        (dress_on_hanger(name).at(x, -261, 0.42) for name, x in dresses),
        (_gift(width, height, colour).at(x, y) for x, y, width, height, colour in boxes),
    )


def _gift(width, height, colour):
    lid = rect(-width / 2 - 4, -height, width + 8, 13, 4)
    tie = rect(-6, -height, 12, height).fill(WHITE, opacity=0.9)
    return shaded(rect(-width / 2, -height, width, height, 4), colour, 3, tie, 1) + shaded(lid, colour, 2, tie, 1)


def _bamboo(height):
    knots = combined(line((-8, -y), (8, -y)) for y in spread(4, height * 0.2, height - 30))
    return pole(line((0, 0), (0, -height)), 15, BAMBOO) + knots.stroke(BAMBOO.ink, 2)


def spa_corner():
    """A couch before a bamboo screen, with towels, stones and candles."""
    canes = (_bamboo(280 - abs(x) * 0.3 - x % 4 * 8).at(x, -20) for x in range(-144, 150, 18))
    towels = ((-18, 0, WHITE), (22, 0, lighter(PINK)), (2, -33, lighter(AQUA)))
    return group(
        rug(220, LIME).at(0, -4),
        canes,
        (plants.bush(side, 0.95).at(side * 160, -14) for side in (-1, 1)),
        pole("M-130 -110 V-6 M130 -110 V-6 M-130 -44 H130", 11),
        shaded(rect(-158, -138, 316, 40, 18), lighter(VIOLET, 0.35)),
        group(props.rolled_towel(colour).at(x, y, 0.85) for x, y, colour in towels).at(-112, -154),
        props.hot_stones().at(112, -134, 0.75),
        props.candle(PINK, 54).at(-150, 26),
        props.candle(GOLD, 34).at(-118, 36),
        props.candle(AQUA, 44).at(142, 30),
        plants.hibiscus().at(176, 16, 0.4),
    )


def photo_arch():
    """A starry backdrop in an arch of balloons."""
    chance = seeded("arch")
    arch = line((-200, 0)).then(arc(0, -380, 200, 200, 180, 360)).then(line((200, 0)))
    beads = [
        (arch.point(along, aside + chance.uniform(-7, 7)), size * chance.uniform(0.85, 1.15))
        for aside, size, count in ((-22, 29, 28), (16, 26, 26), (-2, 15, 19))
        for along in spread(count, 0.015, 0.985)
    ]
    colours = (PINK, lighter(PINK, 0.5), WHITE, GOLD, lighter(VIOLET, 0.3), lighter(AQUA, 0.3))
    return group(
        ground_shadow(0, 6, 250, 26, DECK_SHADOW, 0.5),
        arch.fill(linear("#9c6ce8", "#f48cc8", "#ffd8b0")),
        party.twinkles((-170, -520, 340, 480), 34, size=17).clipped(arch),
        (party.round_balloon(size, chance.choice(colours)).at(*place) for place, size in beads),
    )


def tripod():
    """A camera on legs, about 290 high."""
    return group(
        ground_shadow(4, 0, 64, 13, DECK_SHADOW),
        pole("M0 -200 L4 -14 M-6 -200 L-54 0 M6 -200 L56 4 M0 -196 V-222", 7, WHITE),
        props.camera(AQUA).at(0, -252, 1.1),
    )
