"""Tops. They end at the waist or just below, over any skirt or trousers, and their sleeves fit under every coat."""

from art.cast.body import BUST, RIBS, WAIST
from art.cast.items.trinkets import blossom
from art.cast.layers import TRUNK, garment
from art.cast.items.trinkets import bow
from art.cast.wardrobe import cuts, trims
from art.cast.wardrobe.fabric import as_fabric
from art.cast.wardrobe.skirts import Skirt
from art.kit import GOLD, WHITE, group, line, path, spread

HEM = WAIST + 16
CROPPED_HEM = RIBS + 14


def centre_line(body, top, bottom, count):
    """Places for buttons down the front."""
    return [body.point(0, y) for y in spread(count, top, bottom)]


def puff_sleeves(body, fabric, trim):
    """Yields both puffed sleeves with their cuffs."""
    for arm in body.arms:
        yield arm, trims.cuff(arm, 0.42, trim, 1.8, length=0.14) + cuts.puff_sleeve(arm, fabric)


def shoulder_frill(body, cloth):
    """A deep flounce along `cuts.FLOUNCE_NECK`."""
    return trims.frill(cuts.whole_neckline(body, cuts.FLOUNCE_NECK), cloth, 20, 5.6)


@garment
def tee(body, cloth, trim=WHITE, motif=None):
    """A short-sleeved T-shirt, perhaps with a drawing on its chest."""
    fabric = as_fabric(cloth)
    for arm in body.arms:
        yield arm, cuts.sleeve(arm, fabric, 0.45, flare=13.6) + trims.cuff(arm, 0.47, trim, 2, 13.8, 0.05)
    front = motif and motif.at(*body.point(0, BUST - 2))
    yield TRUNK, cuts.bodice(body, fabric, cuts.CREW_NECK, HEM, cuts.SLEEVED_ARMHOLE, front)
    yield TRUNK, trims.binding(cuts.whole_neckline(body, cuts.CREW_NECK), trim)


@garment
def tank(body, cloth, trim=WHITE):
    """A sleeveless vest with a bound neck."""
    yield TRUNK, cuts.bodice(body, as_fabric(cloth), cuts.SCOOP_NECK, HEM)
    yield TRUNK, trims.binding(cuts.whole_neckline(body, cuts.SCOOP_NECK), trim, 2.2)
    yield TRUNK, trims.binding(body.posed(cuts.girdle(HEM, 0.6, 3)), trim, 2.2)


@garment
def flounce_top(body, cloth, trim=WHITE):
    """Cropped, with a flounce around the shoulders and a frill below."""
    fabric = as_fabric(cloth)
    yield TRUNK, trims.frill(body.posed(cuts.girdle(CROPPED_HEM - 2, 0.5)), trim, 9, 8)
    yield TRUNK, cuts.bodice(body, fabric, cuts.FLOUNCE_NECK, CROPPED_HEM) + shoulder_frill(body, trim)
    yield TRUNK, bow(fabric.tones, 0.5).at(*body.point(0, -163), 0.45)


@garment
def blouse(body, cloth, trim=WHITE, ribbon=None):
    """Puffed sleeves, a round collar and buttons."""
    fabric = as_fabric(cloth)
    yield from puff_sleeves(body, fabric, trim)
    placket = body.posed(line((0, -174), (0, HEM + 4))).stroke(trim, 7)
    yield TRUNK, cuts.bodice(body, fabric, cuts.CREW_NECK, HEM, cuts.SLEEVED_ARMHOLE, placket)
    yield TRUNK, trims.buttons(centre_line(body, -146, HEM - 6, 5), ribbon or GOLD) + trims.collar(
        body, trim, round_tips=True
    )
    yield TRUNK, ribbon and bow(ribbon, 0.7).at(*body.point(0, -171), 0.5)


@garment
def knotted_shirt(body, cloth, trim=WHITE):
    """A shirt with rolled sleeves, tied above the waist."""
    fabric = as_fabric(cloth)
    for arm in body.arms:
        yield arm, cuts.sleeve(arm, fabric, 0.75, 2.2) + trims.cuff(arm, 0.82, trim, 3.2, length=0.14)
    pulls = body.posed(path("M3 -88 Q16 -94 28 -108 M3 -90 Q10 -100 16 -114").mirrored())
    front = fabric.creases([pulls], 2) + body.posed(line((0, -174), (0, CROPPED_HEM))).stroke(fabric.tones.ink, 0.9)
    yield TRUNK, cuts.bodice(body, fabric, cuts.CREW_NECK, CROPPED_HEM, cuts.SLEEVED_ARMHOLE, front)
    yield TRUNK, trims.buttons(centre_line(body, -160, -108, 4)) + trims.collar(body, trim)
    yield TRUNK, bow(fabric.tones, 0.62).at(*body.point(0, CROPPED_HEM + 3), 0.72)


@garment
def peplum_top(body, cloth, trim=GOLD):
    """A sweetheart bodice with a short flounce over the hips."""
    fabric = as_fabric(cloth)
    yield TRUNK, Skirt(WAIST, WAIST + 40, 11, bell=0.7).draped(body, fabric)
    yield TRUNK, cuts.bodice(body, fabric, cuts.SWEETHEART_NECK, WAIST)
    yield TRUNK, trims.belt(body, WAIST - 5, 7, trim) + blossom(8, trim).at(*body.point(-15, WAIST + 1))


@garment
def sailor_top(body, cloth, trim, scarf):
    """Three-quarter sleeves, a sailor's collar and a knotted scarf."""
    fabric, collar = as_fabric(cloth), as_fabric(trim)
    for arm in body.arms:
        yield arm, cuts.sleeve(arm, fabric, 1.45, 1.6) + trims.cuff(arm, 1.52, collar, 2.2)
    yield TRUNK, cuts.bodice(body, fabric, cuts.V_NECK, HEM, cuts.SLEEVED_ARMHOLE)
    lapel = cuts.V_NECK.then(path("M17.6 -190 L37 -183 C33 -166 16 -150 0 -143")).closed()
    braid = path("M32.6 -184 C29 -168 15 -154 0 -147")
    yield TRUNK, group(
        collar.sewn(
            body.posed(lapel.scaled((side, 1))), details=body.posed(braid.mirrored()).stroke(WHITE, 1.4), depth=1.5
        )
        for side in (-1, 1)
    )
    yield TRUNK, bow(scarf, 0.9).at(*body.point(0, -146), 0.62)


@garment
def swing_top(body, cloth, trim=WHITE):
    """A yoke from which the cloth falls loosely to a lace edge."""
    fabric = as_fabric(cloth)
    yield TRUNK, cuts.bodice(body, fabric, cuts.SQUARE_NECK, RIBS)
    fall = Skirt(RIBS - 8, HEM + 6, 9, folds=6, bell=0.5)
    yield TRUNK, trims.frill(fall.row(body, 0.96), trim, 9, 8) + fall.draped(body, fabric)
    yield TRUNK, trims.belt(body, RIBS - 11, 4, trim) + trims.lace(body.posed(line((-20, -163), (20, -163))), trim)
    yield TRUNK, group(bow(trim, 0.4).at(*body.point(side * 26, -178), 0.4, side * 20) for side in (-1, 1))
