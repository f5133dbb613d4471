"""Coats, all worn open so that the outfit shows, and roomy enough for every top and dress."""

from art.cast.body import BUST, RIBS, WAIST, half_width
from art.cast.layers import BEHIND, INSIDE, TRUNK, garment
from art.cast.items.trinkets import bow
from art.cast.wardrobe import cuts, trims
from art.cast.wardrobe.fabric import as_fabric
from art.kit import GOLD, WHITE, circle, combined, group, line, path, rect, seeded, smooth, spread, taper

_SHOULDER = path("M14.6 -193 C24 -188 36 -185 46.4 -180 C44 -168 41 -158 39.4 -148")
_EASE = 4
_SLEEVE_EASE = 4.8
_LAPEL = path("M13 -195 L24 -190 L31 -171 L24 -168 L29 -162 C26 -142 20 -124 15 -110 C13 -140 12 -170 13 -195Z")
_COLLAR = path("M12 -197 L22 -193 L32 -174 L20 -163 C14 -172 12 -184 12 -197Z")
_HOOD = path("M12 -203 C24 -206 40 -198 38 -186 C36 -176 22 -166 14 -158 C12 -170 11 -186 12 -203Z")


class _Front:
    """The right front panel on the upright trunk: `gap` from the middle at the hem, and `flare` wider than the body."""

    def __init__(self, hem, gap=15, flare=0, cutaway=0):
        self.opening = smooth([(14.6, -193), (14, -160), (14.6, BUST + 8), (gap, hem + 4 - cutaway)])
        places = zip(spread(8, -148, hem), spread(8))
        self.side = smooth((half_width(y) + _EASE + flare * share**2, y) for y, share in places)
        reach = self.side.point(1)[0]
        self.hem = smooth([self.opening.point(1), ((gap + reach) / 2, hem + 3.4), (reach, hem)])
        self.shape = _SHOULDER.then(self.side).then(self.hem.reversed()).then(self.opening.reversed()).closed()


def _both(body, draw):
    """What `draw(place)` gives for either side, where `place` puts a shape of the right side there."""
    return group(draw(lambda shape, side=side: body.posed(shape.scaled((side, 1)))) for side in (-1, 1))


def _panel(place, front, fabric, details=None):
    drape = smooth((x + 11, y) for x, y in front.opening.points(5, 0.15))
    folds = fabric.light(taper(place(drape), 8)) + fabric.creases([place(drape.at(7, 6))], 1.8)
    shape = place(front.shape)
    return place(front.opening).stroke("#50205038", 5).blurred(1.2) + fabric.sewn(
        shape, details=group(details, folds), depth=2.4
    )


def _sleeves(body, fabric, end, cuff=None, flare=0):
    for arm in body.arms:
        yield arm, cuts.sleeve(arm, fabric, end, _SLEEVE_EASE, flare)
        yield arm, cuff and trims.cuff(arm, end + 0.03, cuff, _SLEEVE_EASE + 0.4, flare, 0.13)


def _back(body, front, fabric):
    """Yields the inside of the back, which shows beside her waist and between the fronts of an empty coat."""
    hem = line((0, front.side.point(1)[1] - 4))
    for layer, top in ((INSIDE, path("M0 -187 Q9 -187 15 -191")), (BEHIND, line((0, -148)))):
        shape = body.posed(top.then(front.side.at(-2, 0)).then(hem).symmetric())
        yield layer, shape.fill(fabric.tones.shade, fabric.tones.ink, 1)


@garment
def denim_jacket(body, cloth, badge=None):
    fabric, front = as_fabric(cloth), _Front(WAIST + 4)
    pocket, seams = path("M20 -146 L35 -146 L35 -131 L27.6 -127 L20 -131Z"), path(
        "M15 -154 L40 -154 M27 -126 L24 -76 M15 -74 L33 -77"
    )

    def half(place):
        details = place(pocket).fill(fabric.tones.light, fabric.tones.ink, 0.8, 0.6) + fabric.stitches(
            place(seams), GOLD
        )
        studs = trims.buttons(
            [*place(front.opening.at(3.6, 0)).points(4, 0.45, 0.94), place(pocket).bounds.point(0.5, 0.3)], GOLD, 1.7
        )
        return _panel(place, front, fabric, details) + studs + fabric.sewn(place(_COLLAR), depth=1.4)

    yield from _back(body, front, fabric)
    yield from _sleeves(body, fabric, 1.6, fabric.tones.light)
    yield TRUNK, group(_both(body, half), badge and badge.at(*body.point(-27, -110)))


@garment
def blazer(body, cloth, trim=WHITE):
    fabric, front = as_fabric(cloth), _Front(-26, 22, 13)

    def half(place):
        welt = trims.binding(place(line((26, -44), (38, -47))), trim, 2.4)
        button = trims.buttons(place(line((20.6, -92), (22, -74))).points(2), GOLD, 2.4)
        return _panel(place, front, fabric) + welt + button + as_fabric(trim).sewn(place(_LAPEL), depth=1.4)

    yield from _sleeves(body, fabric, 1.82, trim)
    yield from _back(body, front, fabric)
    yield TRUNK, _both(body, half)


@garment
def bolero(body, cloth, trim=WHITE):
    """Tiny, with frilled edges and short sleeves."""
    fabric, front = as_fabric(cloth), _Front(RIBS - 2, 24, cutaway=4)
    for arm in body.arms:
        yield arm, trims.frill(trims.limb_edge(arm, 0.48, 4, 16), trim, 9, 7) + cuts.sleeve(
            arm, fabric, 0.5, _SLEEVE_EASE, 17
        )

    def half(place):
        edge = place(front.opening.then(front.hem))
        return trims.lace(edge if edge.point(0)[0] > 0 else edge.reversed(), trim, 7) + _panel(place, front, fabric)

    yield from _back(body, front, fabric)
    yield TRUNK, _both(body, half)


@garment
def kimono(body, cloth, trim):
    """A long beach wrap with wide sleeves and tassels."""
    fabric, front = as_fabric(cloth), _Front(58, 32, 38)

    def half(place):
        tassels = combined(line(point, (point[0], point[1] + 11)) for point in place(front.hem).points(9))
        return (
            trims.binding(tassels, trim, 1.6)
            + _panel(place, front, fabric)
            + trims.binding(place(front.opening), trim, 4.4)
        )

    yield from _sleeves(body, fabric, 1.3, trim, flare=20)
    yield from _back(body, front, fabric)
    yield TRUNK, _both(body, half)


@garment
def hoodie(body, cloth, sleeves, trim=WHITE):
    fabric, front = as_fabric(cloth), _Front(-46, 17, 6)

    def half(place):
        details = place(path("M32 -84 Q30 -66 40 -60")).stroke(fabric.tones.ink, 1.1) + place(front.hem).stroke(
            trim, 15
        )
        zipper = place(front.opening).stroke(trim, 2.4) + place(front.opening).stroke(
            fabric.tones.ink, 1.6, dash=(0.8, 1.4), cap="butt"
        )
        cord = place(path("M19 -166 Q23 -150 21 -128"))
        hood = as_fabric(sleeves).sewn(place(_HOOD), depth=2)
        return group(
            _panel(place, front, fabric, details),
            zipper,
            trims.binding(cord, trim, 1.3),
            trims.buttons([cord.point(1)], GOLD),
            hood,
        )

    yield from _sleeves(body, as_fabric(sleeves), 1.84, trim)
    yield from _back(body, front, fabric)
    yield BEHIND, as_fabric(sleeves).sewn(body.posed(rect(-30, -208, 60, 30, 14)))
    yield TRUNK, _both(body, half)


@garment
def cardigan(body, cloth, trim=WHITE):
    """Knitted in cables, with patch pockets."""
    fabric, front = as_fabric(cloth), _Front(-4, 23, 16)
    cable = smooth((x + 11 + 2 * (-1) ** index, y) for index, (x, y) in enumerate(front.opening.points(34)))
    twin = smooth((x + 11 - 2 * (-1) ** index, y) for index, (x, y) in enumerate(front.opening.points(34)))

    def half(place):
        knit = place(cable + twin).stroke(fabric.tones.shade, 1.1) + place(front.hem).stroke(
            fabric.tones.shade, 18, 0.6, (1, 2), "butt"
        )
        pocket = as_fabric(trim).sewn(place(rect(30, -40, 17, 19, 5)), depth=1.4)
        band = trims.binding(place(front.opening), trim, 4) + trims.buttons(
            place(front.opening).points(6, 0.25, 0.93), fabric.tones, 1.5
        )
        return _panel(place, front, fabric, knit) + pocket + band

    yield from _sleeves(body, fabric, 1.8, trim)
    yield from _back(body, front, fabric)
    yield TRUNK, _both(body, half)


@garment
def fringed_vest(body, cloth, beads):
    fabric, front = as_fabric(cloth), _Front(WAIST + 10, 18)

    def half(place):
        strands = [
            line(point, (point[0] + 1, point[1] + 34 + 8 * (index % 2)))
            for index, point in enumerate(place(front.hem).points(6))
        ]
        fringe = trims.binding(combined(strands), fabric.tones, 1.5) + trims.buttons(
            [strand.point(0.75) for strand in strands], beads
        )
        return fringe + _panel(place, front, fabric, fabric.stitches(place(front.opening.at(3, 0)), WHITE))

    yield from _back(body, front, fabric)
    yield TRUNK, _both(body, half)


@garment
def feather_cape(body, cloth, ribbon):
    """A short cape over both shoulders, edged with down."""
    fabric, down = as_fabric(cloth), as_fabric(WHITE)
    edge = path("M13 -188 C12 -160 16 -128 34 -116 C48 -108 66 -112 77 -126")
    wing = edge.then(path("M77 -126 C70 -146 64 -170 50 -180 C40 -186 26 -188 15 -194")).closed()
    chance = seeded("down")
    tufts = [circle(*point, chance.uniform(4.4, 6.2)) for point in edge.points(22)]

    def half(place):
        folds = fabric.creases([place(path("M30 -176 Q38 -150 38 -120 M42 -174 Q54 -150 58 -118"))], 2.6)
        return fabric.sewn(place(wing), details=folds) + down.sewn(*map(place, tufts), depth=2)

    yield TRUNK, _both(body, half) + bow(ribbon, 0.9).at(*body.point(0, -176), 0.62)
