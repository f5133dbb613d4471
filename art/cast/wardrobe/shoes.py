"""Shoes, drawn on the foot: the ankle at the origin, the toes down and to the right."""

from art.cast.layers import INSIDE, garment
from art.cast.items.trinkets import bow
from art.cast.wardrobe import trims
from art.cast.wardrobe.fabric import as_fabric
from art.kit import GOLD, SAND, WHITE, circle, combined, group, line, linear, path, shine, smooth, spread, tones

_SOLE = path(
    "M-9.6 17 C-10 24 -5.4 28 -5 36 C-5 47 -1 53.6 6 53.6 C13 53.4 21 50 21.8 43"
    "C25 47 24 52 19 55 C12 59.6 0 60 -4 54 C-8 47 -7 38 -9 32 C-11.6 27 -12 21 -9.6 17Z"
)
_WEDGE = path(
    "M-10 17 C-12.6 26 -12 38 -10.6 46 C-9 54 -2 61 8 60 C16 59.4 24 55 24 49 L21.8 43 C20 54 -2 60 -4.6 40 C-5 30 -9 26 -10 17Z"
)
_HEEL = path("M-10.6 18 C-11.6 28 -9.6 36 -10 47 L-7 47.6 L-4 30Z")
_PUMP = path(
    "M-9 9 C-12.6 18 -10 25 -7.4 30 C-5.6 38 -7 48 0 55 C4 59 12 60.6 16 58.6 C22 55 24.6 46 21.4 39.6"
    "C19 34 16 28 13.4 22 C16 34 15 39.6 8.6 40.6 C0 41 -4 26 -9 9Z"
)
_CLOSED = path(
    "M-9 1 C-12.6 16 -12 24 -8.6 31 C-7 38 -8 47 -3 53 C2 59 16 58 22 51 C26 45 22 37 18.6 30 C15 22 11 12 9.6 1 Q0 7 -9 1Z"
)
_CLOSED_SOLE = path(
    "M-11.4 21 C-9 31 -7 36 -6 44 C-4 57 18 58 23.8 45 C27 52 21 59.6 10 60.6 C-2 61 -8 56 -9.6 45 C-10 37 -13.6 30 -11.4 21Z"
)
_INSOLE = path("M-9.6 14 C-10 -4 8 -5 10 10 C12 24 22 36 22 45 C20 58 -4 60 -5 42 C-5 30 -9 24 -9.6 14Z")
_ANKLE_STRAP = path("M-7.4 -3 Q0 1.6 7.4 -3")


def _pair(body, shoe, insole=SAND):
    for leg in body.legs:
        yield INSIDE, leg.at_end(_INSOLE.fill(linear(tones(insole).base, tones(insole).light), tones(insole).ink, 1))
        yield leg, leg.at_end(shoe)


def _sole(shape, colour):
    return shape.fill(tones(colour).base, tones(colour).ink, 1)


@garment
def sandals(body, colour, ornament):
    """T-straps with a small drawing where they meet."""
    straps = _ANKLE_STRAP + path("M0 0 Q3 18 7.6 36 M-4 42 Q6 32 18.6 36")
    yield from _pair(body, _sole(_SOLE, SAND) + trims.binding(straps, colour, 2.8) + ornament.at(7, 34))


@garment
def flip_flops(body, colour, sole, ornament=None):
    thong = path("M-5.4 29 Q2 32 5.8 44 Q9 32 15.6 28")
    yield from _pair(
        body, group(_sole(_SOLE, sole), trims.binding(thong, colour, 3), ornament and ornament.at(6, 38)), sole
    )


@garment
def wedges(body, cloth):
    """Rope soles and ribbons that are tied around the ankle."""
    fabric = as_fabric(cloth)
    rope = combined(smooth([(-13, y), (2, y + 12), (26, y + 4)]) for y in spread(9, 16, 48)).stroke(
        tones(SAND).ink, 0.6, 0.6
    )
    vamp = fabric.sewn(path("M-6 29 Q4 24 14.6 25 L20.6 39 Q8 38 -4.4 45Z"), depth=1.5)
    ties = trims.binding(_ANKLE_STRAP + path("M-7.4 -2 L12 20 M7.6 -2 L-7 22"), fabric.tones, 1.8)
    yield from _pair(
        body, group(_sole(_WEDGE, SAND), rope.clipped(_WEDGE), ties, vamp, bow(fabric.tones, 0.6).at(6, -2, 0.4))
    )


@garment
def pumps(body, cloth, ornament, strap=False):
    """Court shoes with a slim heel."""
    fabric = as_fabric(cloth)
    shoe = _sole(_HEEL, fabric.tones.shade) + fabric.sewn(_PUMP, details=shine("M-2 43 Q1 52 9 55", 2.6), depth=1.8)
    yield from _pair(
        body,
        group(shoe, strap and trims.binding(_ANKLE_STRAP, fabric.tones, 2.2), ornament.at(9, 42)),
        fabric.tones.light,
    )


@garment
def trainers(body, cloth, laces=WHITE):
    fabric = as_fabric(cloth)
    toe_cap = path("M-6 48 Q6 37 23 41 L24 60 L-6 60Z").fill(WHITE, fabric.tones.ink, 0.8)
    tongue = path("M-4 2 Q1 -2 6 1 L14 36 Q8 36 2 40Z").fill(fabric.tones.light, fabric.tones.ink, 0.8)
    rungs = combined(line((y * 0.17 - 4.6, y + 1), (y * 0.24 + 5.4, y - 1)) for y in spread(5, 11, 34))
    upper = fabric.sewn(_CLOSED, details=toe_cap, depth=1.8) + tongue + trims.binding(rungs, laces, 1.2)
    shoe = group(upper, _sole(_CLOSED_SOLE, WHITE), bow(laces, 0.4).at(2, 8, 0.36))
    yield from _pair(body, shoe, fabric.tones.shade)


@garment
def boots(body, cloth, trim=WHITE):
    """To the calf, close enough to go under trousers."""
    fabric = as_fabric(cloth)
    for leg in body.legs:
        glints = shine(leg.lengthwise(1.55, 2, -0.4 * leg.side), 3, 0.6) + leg.at_end(
            shine("M-1 38 Q1 49 9 52", 3, 0.7)
        )
        boot = fabric.sewn(
            *leg.tube(1.46, 2, 1.2), leg.at_end(_CLOSED), circle(*leg.point(2.02), 8.8), details=glints, depth=2
        )
        yield leg, group(boot, leg.at_end(_sole(_CLOSED_SOLE, trim)), trims.cuff(leg, 1.5, trim, 1.9, length=0.07))


@garment
def gladiators(body, colour=GOLD, gem=WHITE):
    """Sandals laced up the shin."""
    straps = path("M-7.6 12 Q1 13 9.6 9 M-6.6 26 Q3 25 13.4 21 M-4.4 41 Q7 38 18.4 35 M0 0 Q3 18 7.6 38")
    yield from _pair(body, _sole(_SOLE, tones(colour).shade) + trims.binding(straps, colour, 2.2))
    for leg in body.legs:
        rungs = [leg.across(along) for along in spread(4, 1.66, 1.98)]
        yield leg, trims.binding(combined([*rungs, line(rungs[0].point(0.5), leg.end)]), colour, 2)
        yield leg, trims.buttons([rung.point(0.5) for rung in rungs], gem, 2.4) + leg.at_end(
            trims.buttons([(4.4, 24), (7.6, 38)], gem, 2.6)
        )
