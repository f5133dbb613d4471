"""Headwear. It lies over any hair, so nothing of it has to pass behind the head."""

from art.cast import boxes
from art.cast.items.catalogue import item_icons, item_pictures
from art.cast.items.trinkets import SILVER, bead, blossom, bow, butterfly, enamel, jewel, leaf, seashell, starfish
from art.kit import AQUA, CORAL, GOLD, PINK, RED, SKY, VIOLET, WHITE, Tones, circle, combined, drop, ellipse, group
from art.kit import heart, linear, metal, path, pattern, ribbon, shaded, shine, sparkle, spread, taper, tones
from art.kit.scenery.plants import hibiscus

ALICE_BAND = path("M-176 -130 C-170 -330 170 -330 176 -130")
STRAW = Tones("#fff4cc", "#fadc94", "#dca454", "#a87030")
NAVY = "#3458b8"
POLKA_DOTS = combined(
    circle(14 + column * 24 + row % 2 * 12, row * 20 - 50, 5) for row in range(6) for column in range(4)
).fill(WHITE)


def _band(colour, width=20):
    return shaded(ribbon(ALICE_BAND, 6, width, width, width, 6), colour, 3)


def hair_flower(colour=PINK):
    """A big flower with leaves, worn above the ear."""
    return group(
        leaf(96, 125),
        leaf(90, -50),
        blossom(30, WHITE).at(46, -46),
        blossom(24, GOLD, WHITE).at(-30, 58),
        hibiscus(colour),
    ).at(-146, -192)


def _garland():
    curve = path("M-178 -168 C-130 -290 130 -290 178 -168")
    leaves = (
        leaf(58, curve.angle(at) + side * 65).at(*curve.point(at)) for at in spread(8, 0.04, 0.96) for side in (-1, 1)
    )
    daisies = (blossom(22, WHITE, petals=8).at(*curve.point(at, 10)) for at in spread(6, 0.02, 0.98))
    colours = (CORAL, VIOLET, PINK, GOLD, SKY)
    return group(
        leaves,
        daisies,
        (
            blossom(35, colour, WHITE if colour == GOLD else GOLD).at(*curve.point(at), rotate=at * 200)
            for colour, at in zip(colours, spread(5, 0.12, 0.88))
        ),
    )


def _tiara():
    half = path(
        "M0 -384 C12 -350 26 -330 42 -322 C54 -326 62 -336 68 -350 C72 -322 82 -304 94 -296 C106 -298 116 -304 124 -312 C120 -286 120 -262 124 -244 C84 -266 40 -274 0 -274"
    )
    rim = path("M-124 -246 C-60 -282 60 -282 124 -246")
    side = jewel(drop(66, -298, 9), AQUA) + bead(9).at(68, -352) + bead(8).at(124, -314)
    return group(
        half.symmetric().fill(metal(GOLD), tones(GOLD).ink, 2),
        side.mirrored(),
        jewel(heart(0, -314, 23), PINK, SILVER),
        bead(11).at(0, -386),
        (bead(7.5).at(*point) for point in rim.points(18)),
        sparkle(-34, -340, 16),
    )


def _sun_hat():
    brim = path("M0 -306 C130 -306 268 -250 272 -178 C274 -130 222 -122 180 -146 C130 -176 70 -200 0 -200").symmetric()
    dome = path("M0 -392 C90 -392 146 -350 156 -252 C110 -232 50 -232 0 -234").symmetric()
    weave = pattern(path("M0 3 L6 3 M8 8 L8 14").stroke(STRAW.shade, 1.6, opacity=0.6), 12, 16, 20)
    rings = combined(brim.scaled(size, (0, -270)) for size in (0.7, 0.8, 0.9)).stroke(STRAW.shade, 1.6, opacity=0.7)
    sash = path("M0 -274 C50 -272 106 -274 150 -292 L157 -250 C110 -230 50 -230 0 -232").symmetric()
    return group(
        shaded(brim, STRAW, 9, brim.fill(weave) + rings),
        shaded(dome, STRAW, 14, dome.fill(weave)),
        shaded(sash, PINK, 4),
        bow(PINK, width=130).at(112, -262, rotate=-14),
    ).rotated(-5, (0, -240))


def _sunglasses():
    lens = heart(62, 0, 54)
    side = group(
        ribbon("M110 -14 C136 -6 156 12 168 42", 11, 8).fill(RED, tones(RED).ink),
        lens.stroke(tones(RED).ink, 15),
        lens.fill(linear("#5c2490", "#ff84b8"), RED, 12),
    )
    glint = shine("M-24 8 L10 -26", 12, 0.6) + shine("M-10 18 L22 -14", 5, 0.5)
    return group(path("M-16 -18 Q0 -28 16 -18").stroke(RED, 10), side.mirrored(), glint.at(-62, 0), glint.at(62, 0)).at(
        0, -262
    )


def _cat_ears():
    ear = path("M44 -278 C58 -326 92 -366 134 -382 C156 -340 162 -280 148 -222 C120 -254 84 -272 44 -278Z")
    side = shaded(ear, WHITE, 7) + shaded(ear.scaled(0.58, (116, -286)), "#ff9cc0", 5)
    return side.mirrored() + _band(PINK) + bow(AQUA, width=70).at(122, -244, rotate=38)


def _sailor_cap():
    crown = shaded(path("M0 -384 C70 -384 112 -350 122 -300 L0 -290").symmetric(), WHITE, 10)
    cuff = path("M0 -330 C60 -330 124 -330 158 -316 L134 -236 C90 -254 44 -258 0 -258").symmetric()
    stripe = path("M-160 -296 C-80 -314 80 -314 160 -296").stroke(NAVY, 7)
    anchor = path("M0 -14 L0 16 M-8 -7 L8 -7 M-15 4 C-12 20 12 20 15 4") + circle(0, -18, 4)
    badge = jewel(circle(0, 0, 30), NAVY) + anchor.stroke(WHITE, 4).at(0, 2)
    return group(crown, shaded(cuff, WHITE, 8, stripe + stripe.at(0, 24)), badge.at(0, -294)).rotated(10, (0, -160))


def _shell_crown():
    curve = path("M-156 -204 C-100 -292 100 -292 156 -204")
    pieces = (
        (0.1, starfish(30, GOLD)),
        (0.9, starfish(30, GOLD)),
        (0.29, seashell(44, "#b890f4")),
        (0.71, seashell(44, "#b890f4")),
        (0.5, seashell(60, "#68dce0")),
    )
    standing = (piece.at(*curve.point(at, -piece.bounds.height * 0.42), rotate=curve.angle(at)) for at, piece in pieces)
    return group(standing, (bead(10).at(*point) for point in curve.points(19)))


def _butterflies():
    return group(
        butterfly(70, GOLD, PINK).at(52, -282, rotate=-12),
        butterfly(64, PINK).at(176, -146, rotate=40),
        butterfly(116, SKY, WHITE).at(134, -232, rotate=24),
    )


def _unicorn():
    horn = path("M-28 -284 L-3 -408 Q0 -416 3 -408 L28 -284Z")
    twists = combined(path("M-30 8 Q0 6 30 -12").at(0, y) for y in spread(5, -384, -304))
    ear = ellipse(104, -292, 24, 44, 26)
    flowers = (
        blossom(size, colour).at(x, y)
        for x, y, size, colour in (
            (-78, -264, 22, AQUA),
            (78, -264, 22, AQUA),
            (-42, -274, 27, VIOLET),
            (42, -274, 27, VIOLET),
            (0, -276, 30, PINK),
        )
    )
    return group(
        (shaded(ear, WHITE, 5) + enamel(ear.scaled(0.55, (104, -286)), "#ffa8cc")).mirrored(),
        _band(WHITE, 16),
        horn.fill(metal(GOLD), tones(GOLD).ink),
        taper(twists, 4).fill(tones(GOLD).shade).clipped(horn),
        flowers,
    )


def headwear():
    """Every piece, on the head."""
    return [
        hair_flower(),
        _garland(),
        _tiara(),
        _sun_hat(),
        _band(RED) + bow(RED, width=210, print_=POLKA_DOTS).at(-70, -292, rotate=-16),
        _sunglasses(),
        _cat_ears(),
        _shell_crown(),
        _butterflies(),
        _sailor_cap(),
        _unicorn(),
    ]


def assets():
    pieces = headwear()
    yield from item_pictures("headwear", (piece.shadowed((2, 6), 4) for piece in pieces), boxes.HEADWEAR)
    yield from item_icons("headwear", pieces)
