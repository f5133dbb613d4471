"""The six swimsuits as they are worn. Each covers the sportswear, and yields its parts from back to front.

The game fills a suit's stencil with the chosen fabric and lays the suit's finish over it. So the parts that are of
that fabric are `Panel`s, which draw nothing but light, shade and outline; trims are opaque.
"""

from art.cast.body import BUST, CROTCH, RIBS, WAIST
from art.cast.figure import BODY, SWIMSUIT_BOX
from art.cast.items.trinkets import blossom
from art.cast.layers import under_forearms
from art.cast.items.trinkets import bow
from art.cast.wardrobe import cuts, trims
from art.cast.wardrobe.fabric import Fabric
from art.cast.wardrobe.skirts import Skirt
from art.cast.wardrobe.tops import shoulder_frill
from art.kit import GOLD, PINK, RED, SKY, WHITE, Drawing, Picture, Tones, circle, group, line, path, shaded
from art.workshop import FOLDER

NAVY = Tones("#8c9ce8", "#4450b0", "#303488", "#20205c")
_RIM = 3  # How far shade creeps in from a panel's edge.
_OUTLINE = 1.3  # Wide enough to hide the steps of a stencil, which knows no half-covered pixels.
_LEG = 0.24
_BOARD_SHORTS = 0.3


class Panel(Drawing):
    """The finish of a part that is cut from the chosen fabric, with the shapes of that part."""

    def __init__(self, finish, shapes):
        super().__init__(finish.markup, finish.bounds, finish.defs)
        self.shapes = shapes


class ChosenFabric(Fabric):
    """Stands in for whichever fabric the player picks."""

    def __init__(self):
        super().__init__(Tones(WHITE, WHITE, "#7c3c8c", "#5c2c64"), sheen=0.2)

    def sewn(self, *shapes, details=None, depth=_RIM):
        area = group(shape.fill(WHITE) for shape in shapes)
        rim = (
            f'<feGaussianBlur stdDeviation="{depth}"/><feOffset dx="{-depth * 0.6:.1f}" result="core"/>'
            f'<feFlood flood-color="{self.tones.shade}" flood-opacity="0.55"/><feComposite in2="core" operator="out"/>'
        )
        outline = group(shape.stroke(self.tones.ink, 2 * _OUTLINE) for shape in shapes).without(*shapes)
        return Panel(group(details, area.filtered(rim, depth)).clipped(*shapes) + outline, shapes)

    def shade(self, shape, blur=1, strength=0.5):
        return super().shade(shape, blur, strength * 0.5)


CHOSEN = ChosenFabric()


def _bound_neck(body, neck, colour=WHITE):
    return trims.binding(cuts.whole_neckline(body, neck), colour)


# Trims that both the worn suit and its pattern on the cloth show, each at its own size: `width` is a band's.


def zipper(spine, width):
    """A white zip down the front, with a golden pull at its top."""
    return trims.binding(spine, WHITE, width) + trims.buttons([spine.point(0)], GOLD, width * 1.25)


def wave_badge():
    """A round surf badge, 20 across, around the origin."""
    crest = path("M-9 3 C-6 -3 -1 -7 4 -6 C8 -5 9 -1 7 2 C5 -1 1 -1 0 2 C-1 5 2 7 5 7 C0 9 -6 8 -9 3Z")
    return group(
        circle(0, 0, 10).fill(WHITE, NAVY.ink, 1.4),
        shaded(crest, SKY, 1.2, outline=0.8).clipped(circle(0, 0, 8.6)),
        circle(-4.5, -4, 1.6).fill(GOLD),
    )


def sport_band(edge, width):
    """A flat navy band with a white stripe along its middle. It ends square, at the garment's sides."""
    return group(
        edge.stroke(NAVY.ink, width + 1.6, cap="butt"),
        edge.stroke(NAVY.base, width, cap="butt"),
        edge.at(0, width * -0.3).stroke(NAVY.light, width * 0.12, 0.7, cap="butt"),
        edge.stroke(WHITE, width * 0.24, cap="butt"),
    )


def hem_stripe(edge, width):
    """A white stripe with a navy line along it."""
    return edge.stroke(WHITE, width) + edge.stroke(NAVY.base, width * 0.3)


def _cuffed_shorts(body, end, top, cuff, details=None):
    yield cuts.trousers(body, CHOSEN, end, top, details=details)
    yield from (trims.cuff(leg, end + 0.01, cuff, 1.8, length=0.035) for leg in body.legs)


def frills(body):
    """A flounced top, and shorts with a frill at the waist."""
    yield cuts.trousers(body, CHOSEN, _LEG, WAIST + 8)
    yield from (trims.lace(trims.limb_edge(leg, _LEG, 1.5)) for leg in body.legs)
    yield trims.frill(body.posed(cuts.girdle(WAIST + 14, 4)), WHITE, 13, 9)
    yield trims.belt(body, WAIST + 7, 7, PINK)
    midriff = path(f"M0 {RIBS - 14} C6 {RIBS - 2} 22 {RIBS + 1} 40 {RIBS - 2} V{RIBS + 20} H0").symmetric()
    yield cuts.bodice(body, CHOSEN, cuts.FLOUNCE_NECK, RIBS + 12, details=body.posed(midriff).fill(PINK, WHITE, 1.6))
    yield trims.lace(body.posed(cuts.girdle(RIBS + 11, 1, 3)))
    yield shoulder_frill(body, WHITE)
    yield _bound_neck(body, cuts.FLOUNCE_NECK, PINK)


def surfer(body):
    """A cropped rash top with short sleeves and a zip, and short board shorts."""
    stripes = cuts.side_stripes(body, _BOARD_SHORTS).stroke(WHITE, 4)
    yield cuts.trousers(body, CHOSEN, _BOARD_SHORTS, WAIST + 8, 2, 26, stripes)
    yield from (trims.cuff(leg, _BOARD_SHORTS + 0.01, NAVY, 2, 26.4, 0.04) for leg in body.legs)
    yield trims.belt(body, WAIST + 8, 8, NAVY)
    yield bow(WHITE, 1).at(*body.point(0, WAIST + 17), 0.42)
    for arm in body.arms:
        yield cuts.sleeve(arm, CHOSEN, 0.3, flare=14)
        yield trims.cuff(arm, 0.33, NAVY, 2, 14.2, 0.05)
    yield cuts.bodice(body, CHOSEN, cuts.CREW_NECK, RIBS + 20, cuts.SLEEVED_ARMHOLE)
    yield trims.belt(body, RIBS + 16, 5, NAVY, 1.6)
    yield zipper(body.posed(line((0, -167), (0, BUST))), 2.4)
    yield trims.binding(cuts.whole_neckline(body, cuts.CREW_NECK), NAVY, 4)
    yield wave_badge().at(*body.point(19, BUST - 4), 0.6)


def racer(body):
    """A one-piece with dark panels in its sides."""
    panel = path("M42 -136 C26 -116 14 -100 14 -80 C14 -56 34 -40 52 -14 L60 -80Z").mirrored()
    sides = body.posed(panel).fill(NAVY.base, WHITE, 2.4)
    seat = cuts.trousers(body, CHOSEN, _LEG, WAIST)
    top = body.posed(cuts.bodice_shape(cuts.SCOOP_NECK, cuts.STRAP_ARMHOLE, WAIST + 4))
    inseam = body.posed(line((0, CROTCH - 2), (0, CROTCH + 20))).stroke(CHOSEN.tones.ink, 1.1)
    yield CHOSEN.sewn(top, *seat.shapes, details=group(sides, cuts.bodice_folds(body, CHOSEN, RIBS), inseam))
    yield from (trims.cuff(leg, _LEG + 0.01, NAVY, 1.8, length=0.03) for leg in body.legs)
    yield trims.binding(body.posed(cuts.STRAP_ARMHOLE.mirrored()), NAVY, 2.2)
    yield _bound_neck(body, cuts.SCOOP_NECK, NAVY)


def skirted(body):
    """A top with a V-neck and a pointed hem, over a pleated swim skirt."""
    yield cuts.trousers(body, CHOSEN, _LEG - 0.03)
    skirt = Skirt(WAIST + 8, 34, 20, folds=9)
    yield skirt.pleated(body, CHOSEN, skirt.row(body, 0.86).stroke(WHITE, 3.4))
    yield trims.belt(body, WAIST + 7, 7, WHITE)
    hem = path(f"M-34 {RIBS + 7} Q-16 {RIBS + 12} 0 {RIBS + 26} Q16 {RIBS + 12} 34 {RIBS + 7}")
    shapes = cuts.bodice_shape(cuts.V_NECK, cuts.STRAP_ARMHOLE, RIBS + 7), hem.closed()
    yield CHOSEN.sewn(*map(body.posed, shapes), details=cuts.bodice_folds(body, CHOSEN, RIBS))
    yield trims.lace(body.posed(hem))
    yield _bound_neck(body, cuts.V_NECK)
    yield blossom(9, PINK).at(*body.point(0, -154))


def sailor(body):
    """A sailor's collar and tie, and high shorts with golden buttons."""
    yield from _cuffed_shorts(body, _LEG + 0.06, WAIST - 8, WHITE)
    yield trims.belt(body, WAIST - 9, 8, WHITE)
    yield trims.buttons([body.point(side * 15, y) for side in (-1, 1) for y in (-56, -42, -28)], GOLD, 3)
    for arm in body.arms:
        yield cuts.sleeve(arm, CHOSEN, 0.3, flare=14)
        yield trims.cuff(arm, 0.33, WHITE, 2, 14.2, 0.05)
    yield cuts.bodice(body, CHOSEN, cuts.SCOOP_NECK, RIBS + 8, cuts.SLEEVED_ARMHOLE)
    lapel = path("M0 -152 C10 -160 17 -174 17 -190 L36 -183 C38 -166 20 -148 0 -138Z")
    braid = path("M32 -183 C33 -167 18 -152 0 -142")
    for side in (-1, 1):
        half, stripe = (body.posed(shape.scaled((side, 1))) for shape in (lapel, braid))
        yield Fabric(WHITE).sewn(half, details=stripe.stroke(NAVY.base, 1.8), depth=1.4)
    yield bow(RED, 0.9).at(*body.point(0, -140), 0.62)


def swim_dress(body):
    """A sleeveless one-piece with a high neck, piped seams, a striped band and a short flared skirt."""
    yield cuts.trousers(body, CHOSEN, _LEG - 0.03)
    skirt = Skirt(WAIST - 2, 34, 26, folds=6, bell=1.2)
    yield skirt.draped(body, CHOSEN, hem_stripe(skirt.row(body, 0.9), 5))
    seams = body.posed(path("M36 -148 C24 -130 18 -104 16 -76").mirrored())
    yield cuts.bodice(body, CHOSEN, cuts.CREW_NECK, WAIST, details=trims.binding(seams, WHITE, 1.6))
    yield sport_band(body.posed(cuts.girdle(WAIST - 4, 1.8, 2)), 8)
    yield trims.binding(body.posed(cuts.STRAP_ARMHOLE.mirrored()), WHITE, 2.2)
    yield _bound_neck(body, cuts.CREW_NECK)


SUITS = (frills, surfer, racer, skirted, sailor, swim_dress)


def tailored(suit, body):
    """The shapes that are cut from the chosen fabric, and the finish that lies over them."""
    shapes, finish = [], Drawing()
    for part in suit(body):
        if isinstance(part, Panel):
            shapes += part.shapes
            finish = finish.without(*part.shapes)
        finish += part
    return shapes, finish


def assets():
    for number, suit in enumerate(SUITS, 1):
        shapes, finish = tailored(suit, BODY)
        stencil = group(shape.fill(WHITE) for shape in shapes)
        yield Picture(f"{FOLDER}/temple/{number}.png", under_forearms(BODY, stencil), SWIMSUIT_BOX)
        yield Picture(f"{FOLDER}/shadow/{number}_1.png", under_forearms(BODY, finish), SWIMSUIT_BOX)
