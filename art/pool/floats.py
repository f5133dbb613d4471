"""The pool floats. Each swims around the origin."""

from art.kit import AQUA, CORAL, GOLD, LIME, PINK, RED, SKY, VIOLET, WHITE, Tones, circle, combined, drop, ellipse, glow
from art.kit import group, heart, line, linear, path, polar, scallops, seeded, shaded, shine, smooth, sparkle, sphere
from art.kit import spread, star, taper, tones
from art.kit.scenery.party import flamingo_float
from art.kit.scenery.water import ripples
from art.pool.litter import WICKER
from art.pool.treats import GREEN, LEMON, MELON

FLAMINGO = Tones("#ffd0e4", "#ff84b4", "#e0488c", "#a82864")
RAINBOW = (RED, CORAL, GOLD, LIME, SKY, VIOLET)
EYE = "#402040"
WAKE = ripples(102, 44).at(0, 56)
RING = ellipse(0, 44, 108, 56).minus(ellipse(0, 32, 48, 17))


def _ring(colour, print_=None):
    gleam = shine("M-90 40 C-80 64 -50 76 -16 78", 9) + ellipse(-2, 78, 4, 3).fill(WHITE, opacity=0.85)
    return shaded(RING, colour, 8, print_) + gleam


def _eye(x, y):
    lashes = path("M3 -5 l5 -4 M5 -2 l6 -2").stroke(EYE, 1.6)
    return (ellipse(0, 0, 5, 6.5).fill(EYE) + circle(-1.6, -2.4, 2).fill(WHITE) + lashes).at(x, y)


def _wing(colour):
    wing = path(
        "M-36 4 C-36 -22 10 -22 50 -34 C52 -22 46 -14 38 -10 C44 -2 34 6 24 7 C26 16 14 22 2 20 C-14 24 -36 20 -36 4Z"
    )
    feathers = taper("M-4 -4 Q18 -2 38 -10 M-10 8 Q8 11 24 7", 3).fill(tones(colour).shade)
    return shaded(wing, colour, 3, feathers).at(26, 66)


def _flamingo():
    return flamingo_float().at(0, 48, 1.2)


def _tresses(spine, step):
    locks = (taper(spine, 17).at(step[0] * index, step[1] * index) for index in range(len(RAINBOW)))
    return group(lock.fill(colour, tones(colour).ink, 1) for lock, colour in zip(locks, RAINBOW))


def _unicorn():
    head = path(
        "M-98 52 C-104 20 -84 -8 -82 -34 C-96 -26 -122 -22 -128 -40 C-132 -56 -110 -64 -100 -80"
        " C-86 -102 -44 -98 -38 -62 C-34 -30 -48 10 -46 42 C-52 68 -90 70 -98 52Z"
    )
    horn = path("M-96 -84 L-104 -130 L-78 -92Z")
    muzzle = glow(-122, -40, 24, colour=FLAMINGO.base, opacity=0.6)
    return group(
        _tresses("M78 22 C80 -20 104 -30 126 -34", (1.6, 7)),
        _ring(
            WHITE, group(star(x, y, 8, rounding=2).fill(VIOLET) for x, y in ((-36, 82), (80, 62), (30, 4), (76, 26)))
        ),
        _wing(GOLD),
        _tresses("M-66 -92 C-40 -104 -18 -88 -14 -66", (1.5, 17)),
        shaded(horn, GOLD, 2, path("M-98 -96 l16 -4 M-100 -108 l12 -3").stroke(tones(GOLD).shade, 2)),
        shaded(head, WHITE, 5, muzzle),
        shaded(
            "M-66 -88 C-68 -102 -60 -112 -52 -116 C-46 -104 -46 -92 -52 -82Z", WHITE, 2, glow(-56, -96, 8, 14, PINK)
        ),
        _eye(-86, -64) + glow(-76, -48, 11, colour=PINK, opacity=0.6),
        circle(-119, -46, 2).fill(FLAMINGO.ink) + path("M-120 -33 Q-110 -30 -104 -38").stroke(FLAMINGO.ink, 1.5),
    )


def _duck():
    bill = path("M-92 -38 C-104 -34 -118 -42 -126 -36 C-126 -22 -104 -8 -82 -16 C-78 -24 -84 -36 -92 -38Z")
    shades = heart(-56, -50, 15) + heart(-88, -52, 13)
    return group(
        shaded("M66 14 C88 6 104 -8 114 -26 C130 4 120 34 100 50Z", LEMON, 4),
        _ring(LEMON),
        _wing(GOLD),
        shaded(ellipse(-64, 26, 34, 40), LEMON, 5),
        taper("M-54 -80 Q-58 -96 -46 -104 M-56 -80 Q-68 -90 -66 -102", 8).fill(LEMON.base, LEMON.ink, 1.2),
        shaded(circle(-58, -40, 45), LEMON, 5),
        shaded(bill, CORAL, 3) + path("M-120 -31 Q-102 -20 -85 -24").stroke(tones(CORAL).ink, 1.4),
        line((-76, -54), (-16, -56)).stroke(PINK, 4),
        shades.fill(linear(VIOLET, EYE), PINK, 4) + shine("M-64 -50 L-57 -58 M-95 -52 L-89 -59", 3),
        glow(-46, -24, 13, colour=CORAL, opacity=0.6),
    )


def _doughnut():
    chance = seeded("sprinkles")
    icing = smooth((polar(104 - index % 2 * 13, index * 20) for index in range(18)), closed=True).at(0, 34, (1, 0.48))
    sprinkles = group(
        line((-4, 0), (4, 0))
        .at(*ellipse(0, 34, 74, 31).point(along, chance.uniform(-8, 8)), rotate=chance.uniform(0, 180))
        .stroke(colour, 3.6)
        for along, colour in zip(spread(30), (WHITE, GOLD, AQUA, VIOLET, LIME) * 6)
    )
    topping = icing.fill(linear(FLAMINGO.light, PINK), FLAMINGO.shade) + sprinkles
    return _ring(WICKER, topping).at(0, -8, 1.12)


def _melon_raft():
    half = path("M-124 -6 C-150 128 150 110 124 -26Z")
    pips = combined(
        drop(0, 0, 5).at(x, y, rotate=-x / 2)
        for x, y in ((-66, 14), (-36, 36), (6, 42), (48, 28), (72, 0), (-16, 8), (26, 4))
    )
    seams = combined(line((0, -16), polar(130, turn, (0, -16))) for turn in spread(5, 25, 145))
    flesh = half.scaled(0.9, (0, -16)).fill("#f0fcd0") + half.scaled(0.82, (0, -16)).fill(sphere(MELON))
    return group(
        shaded(half.at(0, 18), tones(GREEN).shade, 4),
        shaded(half, GREEN, 4, flesh + seams.stroke(tones(MELON).shade, 2, 0.3) + pips.fill(EYE)),
        shine("M-92 2 C-92 24 -76 42 -54 52", 7, 0.7),
    ).at(0, 8)


def _shell():
    lilac = Tones("#fce8ff", "#dcb0fc", "#a870e0", "#7440b0")
    rim = path("M-104 10 C-136 -132 136 -132 104 10")
    fan = scallops(rim.reversed(), 7, 13).then(line((-50, 44), (50, 44))).closed()
    ribs = taper(combined(line((0, 50), point) for point in rim.points(8)[1:-1]), 6, 0.8)
    pearl = Tones(WHITE, "#fff4f8", "#e8b8dc", "#b87cb0")
    seat = scallops(ellipse(0, 52, 104, 38).reversed(), 14, 7).closed()
    return group(
        shaded(fan, lilac, 7, glow(0, 10, 100, 80, FLAMINGO.light) + ribs.fill(lilac.shade, opacity=0.7)),
        shaded(seat, lilac, 6, ellipse(0, 46, 82, 25).fill(linear(FLAMINGO.base, FLAMINGO.light))),
        circle(0, 22, 32).fill(sphere(pearl), pearl.ink),
        sparkle(-14, 8, 14) + sparkle(70, -62, 11) + sparkle(-76, -40, 8),
    )


def floats():
    """A flamingo, a doughnut, a unicorn, a slice of melon, a duck and a shell."""
    return [toy().scaled(0.92) for toy in (_flamingo, _doughnut, _unicorn, _melon_raft, _duck, _shell)]
