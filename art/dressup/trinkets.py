"""The things that accessories are made of, each drawn by itself. Those that are carried hang from the origin."""

from art.cast.items.trinkets import seashell
from art.cast.wardrobe import prints, trims
from art.cast.wardrobe.collection import BLUSH, ICE, LEMON, LILAC, MINT, TAN
from art.kit import AQUA, CORAL, GOLD, LIME, PINK, SHADOW, VIOLET, WHITE, Box, Tones, alpha, arc, circle, combined, drop
from art.kit import group, heart, line, linear, path, polar, polygon, radial, rect, scallops, shaded, shine, sparkle
from art.kit import sphere, spread, taper, tones
from art.kit.scenery.plants import hibiscus

STRAW = Tones("#fff4d0", "#f8d890", "#d8a050", "#a87030")


def straw_tote():
    """A woven beach bag with a towel looking out of it."""
    basket = polygon([(-38, 38), (38, 38), (30, 98), (-30, 98)], 9)
    weave = group(
        line((-40 - row % 2 * 4, 42 + row * 5), (44, 42 + row * 5)).stroke(STRAW.shade, 2.4, 0.55, (4, 4), "butt")
        for row in range(12)
    )
    bands = line((-40, 56), (40, 56)).stroke(PINK, 7) + line((-40, 65), (40, 65)).stroke(AQUA, 4)
    towel = shaded(
        rect(-11, -20, 22, 40, 7), AQUA, inside=prints.stripes(WHITE, width=3, step=7)(Box.centred(24, 44)), outline=1
    )
    return group(
        towel.at(-21, 38, rotate=-14),
        shaded(basket, STRAW, inside=weave + bands, outline=1.2),
        trims.binding(path("M-17 46 C-18 -14 18 -14 17 46"), TAN, 3),
        trims.buttons([(-17, 46), (17, 46)], GOLD, 2.6),
        hibiscus(PINK).at(15, 76, 0.3),
    )


def melon_bag():
    """Half a watermelon on a golden chain."""
    pips = combined(
        drop(*polar(radius, angle, (0, 36)), 1.8)
        for radius, angles in ((12, (50, 130)), (22, (25, 68, 112, 155)))
        for angle in angles
    )
    return group(
        trims.buttons(path("M-25 36 C-16 -12 16 -12 25 36").points(22), GOLD, 2.2),
        shaded(arc(0, 36, 38, 40, 0, 180).closed(), LIME, outline=1.2),
        arc(0, 36, 32, 34, 0, 180).closed().fill(WHITE),
        shaded(arc(0, 36, 29, 31, 0, 180).closed(), "#ff5470", inside=pips.fill("#501830"), outline=0),
        trims.binding(line((-37, 36), (37, 36)), GOLD, 2.4),
    )


def shell_bag():
    """A scallop shell with a pearl clasp, around the origin."""
    return seashell(26, LILAC) + trims.buttons([(0, 20)], WHITE, 4.4)


def sunglasses(lens, frame, tint):
    """In head space. `lens` is the right one; the glass is light enough to show her eyes."""
    glass = linear(alpha(tones(tint).shade, 0.8), alpha(tones(tint).light, 0.45))
    wire = path("M0 -62 Q12 -64 24 -56 M136 -66 L156 -60").mirrored() + lens.mirrored()
    glints = group(shine(line((x - 26, -22), (x + 8, -78)), 13, 0.7) for x in (-92, 68))
    return group(lens.fill(glass).mirrored(), glints, wire.stroke(tones(frame).ink, 17), wire.stroke(frame, 11))


def bangles(edges):
    """One on each of the edges, with a charm on the last."""
    rings = (trims.binding(edge, colour, 3.2) for edge, colour in zip(edges, (PINK, GOLD, AQUA, VIOLET, GOLD)))
    x, y = edges[-1].point(0.6)
    return group(rings, heart(x + 1, y + 6, 4.4).fill(sphere(PINK), tones(PINK).ink, 0.7))


def wings():
    """A butterfly's, spread from the origin."""
    upper = path("M4 0 C24 -70 84 -128 128 -122 C150 -98 132 -22 70 8 C46 16 22 12 4 0Z")
    lower = path("M4 4 C50 2 104 24 108 72 C108 104 84 122 62 104 C34 82 14 46 4 4Z")
    veins = taper(
        "M8 -2 Q66 -56 120 -112 M8 -2 Q74 -34 128 -72 M8 0 Q60 -8 104 -24 M8 6 Q62 34 98 72 M8 8 Q42 56 72 100",
        2.4,
        0.3,
    )
    spots = combined(
        circle(*spot)
        for spot in ((118, -100, 8), (120, -76, 5.4), (111, -54, 4), (98, -106, 4), (88, 86, 7), (94, 62, 4))
    )
    sheen = radial(WHITE, ICE.base, LILAC.base, PINK, centre=(0, 0), radius=175, absolute=True)
    half = group(
        (shape.fill(sheen, VIOLET, 3) for shape in (lower, upper)),
        veins.fill(VIOLET, opacity=0.55),
        spots.fill(WHITE, opacity=0.9),
        sparkle(84, -66, 10),
    )
    return half.mirrored()


def fan():
    """An open paper fan, with its rivet at the origin."""
    leaf = scallops(arc(0, 0, 68, 68, -20, -160), 10, 3).then(arc(0, 0, 27, 27, -160, -20)).closed()
    ribs = combined(line(polar(-6, angle), polar(68, angle)) for angle in spread(11, -160, -20))
    painted = group(
        prints.floret(colour, 9, 5).at(*polar(49, angle))
        for colour, angle in zip((PINK, WHITE, CORAL, WHITE, PINK), spread(5, -144, -36))
    )
    paper = shaded(leaf, MINT, inside=painted + ribs.stroke(MINT.ink, 0.8, 0.4), outline=1.2)
    return trims.binding(ribs.scaled(0.5), LEMON, 1.6) + paper


def swim_ring():
    """Upright, hanging from the origin."""
    ring = circle(0, 44, 54).minus(circle(0, 44, 25))
    wedges = combined(
        polygon([(0, 44), polar(70, angle, (0, 44)), polar(70, angle + 45, (0, 44))]) for angle in range(20, 360, 90)
    )
    roundness = radial((0.44, SHADOW, 0.35), (0.62, SHADOW, 0), (0.82, SHADOW, 0), (1, SHADOW, 0.35))
    return group(
        ring.fill(BLUSH.light),
        wedges.fill(PINK).clipped(ring),
        ring.fill(roundness, tones(PINK).ink, 1.3),
        shine(arc(0, 44, 43, 43, 175, 250), 6),
    )
