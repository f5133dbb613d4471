"""Earrings and necklaces."""

from art.cast import boxes
from art.cast.items.catalogue import item_icons, item_pictures
from art.cast.items.trinkets import SILVER, bead, blossom, bow, butterfly, chain, enamel, jewel, leaf
from art.cast.items.trinkets import seashell, starfish, tassel
from art.cast.outline import EAR_LOBE
from art.kit import AQUA, CORAL, GOLD, LIME, PARTY_COLOURS, PINK, RED, SKY, VIOLET, WHITE, circle, drop, ellipse, group
from art.kit import heart, metal, path, ribbon, spread, star, tones

CHOKER = path("M-44 166 C-24 184 24 184 44 166")
SHORT = path("M-52 190 C-74 274 74 274 52 190")
LONG = path("M-54 192 C-70 230 -36 274 0 282 C36 274 70 230 54 192")


def _dangling(charm, length, colour=GOLD):
    return chain(f"M0 0 L0 {length}", colour, 2.5) + bead(6, colour) + charm.at(0, length)


def _hoop():
    ring = ellipse(0, 32, 21, 32)
    return ring.stroke(tones(GOLD).ink, 8.5) + ring.stroke(metal(GOLD, (1, 1)), 6) + bead(6, GOLD)


def _cherries():
    stalks = path("M0 0 C-2 18 -6 30 -12 42 M0 0 C6 16 10 34 11 50").stroke(tones(LIME).shade, 3)
    return group(stalks, leaf(26, 20), bead(13, RED).at(-12, 48), bead(13, RED).at(11, 57), bead(5, GOLD))


def earrings():
    """One earring of every pair, hanging from the origin."""
    return [
        _dangling(bead(9).at(0, -18) + bead(14).at(0, 4), 38),
        _hoop(),
        _dangling(jewel(drop(0, 26, 16), AQUA), 22),
        _dangling(jewel(heart(0, 10, 21), PINK), 28),
        _cherries(),
        _dangling(tassel(VIOLET), 16),
        _dangling(enamel(star(0, -30, 13, rounding=2), SKY) + enamel(star(0, 6, 22, rounding=3), GOLD), 58, SILVER),
        _dangling(seashell(24, "#ff9cb8").rotated(180).at(0, 20), 16),
        blossom(17, WHITE, petals=7).at(0, 7) + blossom(24, CORAL).at(0, 45),
    ]


def _strung(curve, count, pieces):
    """Pieces hung along a curve in turn, those in the middle on top."""
    places = sorted(enumerate(spread(count)), key=lambda place: -abs(place[1] - 0.5))
    return group(pieces[index % len(pieces)].at(*curve.point(at), rotate=curve.angle(at)) for index, at in places)


def _pearls():
    outer = path("M-58 196 C-98 312 98 312 58 196")
    return _strung(SHORT, 14, [bead(7.5)]) + _strung(outer, 16, [bead(8.5)])


def _lei():
    curve = path("M-72 204 C-112 340 112 340 72 204")
    return _strung(
        curve,
        11,
        [blossom(27, colour, WHITE if colour == GOLD else GOLD) for colour in (PINK, GOLD, WHITE, CORAL, VIOLET)],
    )


def _gem_collar():
    stones = (
        jewel(drop(0, size * 2, size), colour, SILVER).at(*SHORT.point(at), rotate=SHORT.angle(at) * 0.7)
        for at, size, colour in ((0.2, 7, SKY), (0.8, 7, SKY), (0.34, 10, VIOLET), (0.66, 10, VIOLET), (0.5, 15, SKY))
    )
    return group(stones, _strung(SHORT, 20, [bead(5, SILVER)]))


def _beach_finds():
    shells = [seashell(17, "#ffd8b0").rotated(180).at(0, 14)]
    return group(
        _strung(SHORT, 19, [bead(5.5, AQUA), bead(5)]),
        _strung(path("M-42 236 C-24 260 24 260 42 236"), 2, shells),
        starfish(28, CORAL).at(0, 278),
    )


def necklaces():
    """Every necklace, lying on the neck."""
    charms = [chain("M0 0 L0 12", width=2) + enamel(star(0, 22, 14, rounding=2), GOLD)]
    return [
        _pearls(),
        chain(LONG) + jewel(heart(0, 300, 27), PINK),
        _lei(),
        _beach_finds(),
        ribbon(CHOKER, 15, 15).fill(VIOLET, tones(VIOLET).ink) + bow(VIOLET, width=78).at(0, 182) + bead(7).at(0, 182),
        _strung(LONG, 13, [bead(11, colour) for colour in PARTY_COLOURS]),
        _gem_collar(),
        chain(SHORT) + _strung(path("M-50 228 C-30 262 30 262 50 228"), 5, charms),
        chain(LONG, SILVER) + butterfly(78, AQUA, PINK).at(0, 290) + circle(0, 274, 3).fill(WHITE),
    ]


def assets():
    singles = earrings()
    yield from item_pictures("earings", (one.at(*EAR_LOBE, 1.15).mirrored() for one in singles), boxes.EARRINGS)
    yield from item_icons("earings", (one.at(one.bounds.width * 0.55, 0).mirrored() for one in singles))
    strings = necklaces()
    yield from item_pictures("necklace", (one.shadowed((1, 3), 2) for one in strings), boxes.NECKLACE)
    yield from item_icons("necklace", strings)
