"""Dresses and playsuits."""

from art.cast.body import RIBS, WAIST
from art.cast.items.trinkets import blossom
from art.cast.layers import TRUNK, garment
from art.cast.items.trinkets import bow
from art.cast.wardrobe import cuts, trims
from art.cast.wardrobe.fabric import as_fabric
from art.cast.wardrobe.skirts import Skirt
from art.cast.wardrobe.tops import centre_line, puff_sleeves, shoulder_frill
from art.kit import GOLD, WHITE, group, line, path, smooth, sparkle, tones

_PRINCESS_SEAMS = path("M22 -128 Q16 -104 14 -72").mirrored()


def _sash(body, colour, tails=1):
    knot = bow(colour, tails).flipped().at(*body.point(-15, WAIST + 1), 0.95)
    return trims.belt(body, WAIST - 9, 13, colour) + knot


@garment
def sundress(body, cloth, sash, trim=WHITE):
    """A full skirt over a petticoat, a flounced neck and a sash."""
    fabric, cut = as_fabric(cloth), Skirt(WAIST, 126, 56, bell=0.85)
    yield TRUNK, trims.frill(cut.row(body, 0.98), trim, 19, 14) + cut.draped(body, fabric)
    seams = fabric.creases([body.posed(_PRINCESS_SEAMS)], 1.8)
    yield TRUNK, cuts.bodice(body, fabric.plain(), cuts.FLOUNCE_NECK, WAIST, details=seams)
    yield TRUNK, trims.buttons(centre_line(body, -128, -92, 4)) + shoulder_frill(body, trim) + _sash(body, sash)


@garment
def maxi_dress(body, cloth, trim=GOLD):
    """High-waisted and flowing to the ankles, with a deep flounce."""
    fabric, cut = as_fabric(cloth), Skirt(RIBS + 6, 244, 36, folds=6, bell=1.2)
    yield TRUNK, cut._replace(hem=304, flare=56, folds=11, bell=2.2).draped(body, fabric.plain())
    yield TRUNK, cut.draped(body, fabric)
    crossing = body.posed("M0 -156 Q-10 -128 -30 -106").stroke(fabric.tones.ink, 1)
    yield TRUNK, cuts.bodice(body, fabric, cuts.V_NECK, RIBS + 6, details=crossing)
    yield TRUNK, trims.binding(cuts.whole_neckline(body, cuts.V_NECK), trim, 1.8) + trims.belt(body, RIBS, 9, trim)


@garment
def party_dress(body, top, sash, *tiers):
    """A sweetheart bodice over a froth of flounces."""
    yield TRUNK, Skirt(WAIST, 122, 58, folds=6, bell=0.8).tiered(body, [as_fabric(cloth) for cloth in tiers])
    yield TRUNK, cuts.bodice(body, as_fabric(top), cuts.SWEETHEART_NECK, WAIST)
    yield TRUNK, trims.belt(body, WAIST - 7, 11, sash)
    yield TRUNK, group(
        blossom(size, sash).at(*body.point(x, y))
        for x, y, size in ((-24, WAIST + 6, 7), (-13, WAIST, 10), (26, -166, 7))
    )


@garment
def tea_dress(body, cloth, belt, trim=WHITE):
    """Puffed sleeves, a collar, and buttons down to a hem below the knee."""
    fabric, cut = as_fabric(cloth), Skirt(WAIST, 186, 46, folds=8)
    yield from puff_sleeves(body, fabric, trim)
    yield TRUNK, trims.lace(cut.row(body, 1.005), trim, 14) + cut.draped(
        body, fabric, cut.row(body, 0.93).stroke(belt, 4)
    )
    yield TRUNK, cuts.bodice(body, fabric, cuts.CREW_NECK, WAIST, cuts.SLEEVED_ARMHOLE)
    yield TRUNK, trims.buttons(centre_line(body, -158, -92, 5), belt) + trims.collar(body, trim, round_tips=True)
    yield TRUNK, trims.belt(body, WAIST - 6, 10, belt) + trims.buckle(*body.point(0, WAIST + 3), 11)


@garment
def tennis_dress(body, cloth, trim):
    """Sleeveless, with a collar and a short pleated skirt from the hips."""
    fabric, cut = as_fabric(cloth), Skirt(-30, 86, 28, folds=12)
    yield TRUNK, cut.pleated(
        body, fabric.plain(), (cut.row(body, 0.76) + cut.row(body, 0.85)).stroke(tones(trim).base, 3.4)
    )
    placket = body.posed(line((0, -174), (0, -140))).stroke(tones(trim).base, 7)
    yield TRUNK, cuts.bodice(body, fabric, cuts.CREW_NECK, -28, details=placket) + trims.belt(body, -34, 9, trim)
    yield TRUNK, trims.buttons(centre_line(body, -164, -143, 3), radius=1.8) + trims.collar(body, trim)


@garment
def mermaid_gown(body, cloth, top, fin):
    """Close to the knee, where it bursts into a tail."""
    fabric, cut = as_fabric(cloth), Skirt(WAIST, 166, -9, bell=3)
    tail = Skirt(140, 306, 62, folds=9, bell=1.1, narrowing=14)
    yield TRUNK, tail.draped(body, as_fabric(fin)) + tail._replace(hem=250, flare=44, folds=7).draped(
        body, fabric.plain()
    )
    yield TRUNK, cut.fitted(body, fabric) + trims.buttons(cut.row(body, 1).points(15), radius=2.8)
    yield TRUNK, cuts.bodice(body, as_fabric(top), cuts.SWEETHEART_NECK, WAIST + 2)
    yield TRUNK, trims.buttons(body.posed(cuts.girdle(WAIST + 2)).points(11), radius=2.8)
    yield TRUNK, group(sparkle(*body.point(x, y), size) for x, y, size in ((-20, -132, 7), (-22, 14, 8), (18, 96, 6)))


@garment
def ball_gown(body, cloth, underskirt, trim=WHITE):
    """A bell to the floor under a swagged overskirt."""
    fabric, cut = as_fabric(cloth), Skirt(WAIST, 290, 76, folds=9, bell=0.7)
    yield from puff_sleeves(body, fabric.plain(), trim)
    yield TRUNK, trims.frill(cut.row(body, 0.99), trim, 19, 15) + cut.draped(body, as_fabric(underskirt))
    for side in (-1, 1):
        edge = smooth(
            cut.point(body, side * across, down) for across, down in ((0, 0), (0.25, 0.22), (0.6, 0.44), (1.03, 0.54))
        )
        swag = edge.then(smooth(cut.column(body, side * 1.05, 0, 0.54)).reversed()).closed()
        pulls = [
            smooth([edge.point(0), cut.point(body, side * 0.5, down * 0.7), cut.point(body, side, down)])
            for down in (0.16, 0.3, 0.43)
        ]
        yield TRUNK, trims.frill(edge if side > 0 else edge.reversed(), trim, 9)
        yield TRUNK, fabric.sewn(swag, details=fabric.light(pulls[1].at(0, -8).closed(), 4) + fabric.creases(pulls, 3))
    lacing = body.posed(line(*((side * (9 - row), -150 + row * 13) for row, side in enumerate((-1, 1) * 3))).mirrored())
    yield TRUNK, cuts.bodice(
        body, fabric.plain(), cuts.SQUARE_NECK, WAIST, cuts.SLEEVED_ARMHOLE, lacing.stroke(trim, 1.5)
    )
    yield TRUNK, trims.lace(body.posed(line((-20, -163), (20, -163))), trim) + trims.belt(body, WAIST - 4, 7, trim)
    yield TRUNK, blossom(9, trim).at(*body.point(0, WAIST + 4))


@garment
def playsuit(body, cloth, sash, trim=WHITE):
    """A top and loose shorts in one."""
    fabric = as_fabric(cloth)
    for arm in body.arms:
        yield arm, trims.lace(trims.limb_edge(arm, 0.3, 2, 14), trim) + cuts.sleeve(arm, fabric, 0.3, flare=14.4)
    yield TRUNK, group(trims.lace(trims.limb_edge(leg, 0.37, 1, 27), trim, 8) for leg in body.legs)
    yield TRUNK, cuts.trousers(body, fabric, 0.37, WAIST, 2, flare=27.5)
    yield TRUNK, cuts.bodice(body, fabric, cuts.V_NECK, WAIST, cuts.SLEEVED_ARMHOLE)
    yield TRUNK, trims.binding(cuts.whole_neckline(body, cuts.V_NECK), trim, 2) + _sash(body, sash, 0.8)
