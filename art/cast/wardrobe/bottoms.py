"""Shorts, trousers and skirts, all from the waist."""

from art.cast.body import WAIST
from art.cast.layers import TRUNK, garment
from art.cast.items.trinkets import bow
from art.cast.wardrobe import cuts, trims
from art.cast.wardrobe.fabric import as_fabric
from art.cast.wardrobe.skirts import Skirt
from art.kit import GOLD, WHITE, group, path, smooth

TOP = WAIST + 4
_BAND = 8
_POCKETS = path("M17 -57 C18 -42 28 -36 39 -37").mirrored()
_FLY = path("M0 -56 L0 14 M7 -55 L7 -14 Q7 -6 0 -4")


def _jeans_seams(body, fabric):
    seams = body.posed(_POCKETS + _FLY)
    return seams.stroke(fabric.tones.ink, 0.9) + fabric.stitches(seams.at(1.2, 1.8), GOLD)


def _waistband(body, cloth):
    return trims.belt(body, TOP - 1, _BAND, cloth, 1.6)


@garment
def shorts(body, cloth, trim=WHITE, belt=None):
    """With pockets and turn-ups."""
    fabric = as_fabric(cloth)
    yield TRUNK, cuts.trousers(body, fabric, 0.36, TOP, 2, details=_jeans_seams(body, fabric))
    yield TRUNK, group(trims.cuff(leg, 0.39, trim, 2.8, length=0.065) for leg in reversed(body.legs))
    yield TRUNK, _waistband(body, belt or fabric) + trims.buckle(*body.point(0, TOP + 7))


@garment
def frilled_shorts(body, cloth, trim=WHITE):
    """Loose, with frilled hems and a sash."""
    fabric = as_fabric(cloth)
    yield TRUNK, group(trims.frill(trims.limb_edge(leg, 0.32, 1, 26), trim, 11, 8) for leg in reversed(body.legs))
    yield TRUNK, cuts.trousers(body, fabric, 0.33, TOP, 2, flare=27)
    yield TRUNK, _waistband(body, trim) + bow(trim, 0.9).at(*body.point(0, TOP + 14), 0.7)


@garment
def capris(body, cloth, trim=WHITE):
    """Slim trousers to the calf, with a stripe down each side."""
    fabric, end = as_fabric(cloth), 1.42
    yield TRUNK, cuts.trousers(body, fabric, end, TOP, 2.2, details=cuts.side_stripes(body, end).stroke(trim, 3))
    yield TRUNK, group(trims.cuff(leg, end + 0.03, trim, 3, length=0.06) for leg in body.legs)
    yield TRUNK, _waistband(body, trim)


@garment
def flares(body, cloth, belt=WHITE, applique=None):
    """Jeans that widen from the knee."""
    fabric = as_fabric(cloth)
    for leg in reversed(body.legs):
        patches = applique and group(
            applique.at(*leg.point(along, aside), size)
            for along, aside, size in ((1.8, 6, 1.2), (1.66, -3, 0.9), (1.52, 4, 0.7))
        )
        details = group(cuts.limb_folds(leg, fabric, 2, 13), fabric.stitches(leg.across(1.93, 2, 22), GOLD), patches)
        yield TRUNK, fabric.sewn(*leg.tube(0.3, 1.05, 2.2), *leg.tube(1.04, 1.98, 2.2, 22), details=details, depth=3.4)
    seat = cuts.trousers(body, fabric, 0.7, TOP, 2.2, details=_jeans_seams(body, fabric))
    yield TRUNK, cuts.fading_below(seat, body.legs[0].point(0.42)[1])
    yield TRUNK, _waistband(body, belt) + trims.buckle(*body.point(0, TOP + 7), 10)


@garment
def pleated_skirt(body, cloth, trim=WHITE):
    fabric, cut = as_fabric(cloth), Skirt(TOP, 84, 26, folds=11)
    yield TRUNK, cut.pleated(body, fabric, (cut.row(body, 0.8) + cut.row(body, 0.87)).stroke(trim, 3.4))
    yield TRUNK, _waistband(body, trim)


@garment
def circle_skirt(body, cloth, trim=WHITE):
    """Full, to the knee, over a frilled petticoat."""
    cut = Skirt(TOP, 128, 54, bell=0.85)
    yield TRUNK, trims.frill(cut.row(body, 0.98), WHITE, 17, 13) + cut.draped(body, as_fabric(cloth))
    yield TRUNK, _waistband(body, trim)


@garment
def tiered_skirt(body, *cloths):
    """A flounce of each cloth."""
    yield TRUNK, Skirt(TOP, 104, 34, folds=6, bell=1.2).tiered(body, [as_fabric(cloth) for cloth in cloths])
    yield TRUNK, _waistband(body, cloths[-1])


@garment
def sarong(body, cloth, trim=GOLD):
    """A long wrap, knotted on one hip, with a fringe of beads."""
    fabric, cut = as_fabric(cloth), Skirt(TOP, 262, 26, folds=5, bell=1.6)
    yield TRUNK, cut.draped(body, fabric)
    knot = body.point(-30, TOP + 16)
    edge = smooth([knot, body.point(-22, 30), body.point(12, 112), body.point(57, 160)])
    flap = edge.then(smooth(cut.column(body, 1.02, 0, 0.7)).reversed()).then(cut.row(body, 0).reversed()).closed()
    pulls = [smooth([knot, body.point(4, y * 0.6 - 18), body.point(44, y)]) for y in (-24, 22, 74)]
    yield TRUNK, fabric.sewn(flap, details=fabric.creases(pulls, 3)) + trims.binding(edge, trim, 2)
    yield TRUNK, trims.buttons(edge.points(15, 0.14, aside=4.5), trim) + bow(trim, 1.2).at(*knot, 0.72, 14)
