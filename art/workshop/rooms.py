"""Two backgrounds: the studio and the show window. Drawn in the design area, y down."""

from art.cast.body import FLOOR
from art.common.hints import swipe_hint
from art.common.props import sewing_machine
from art.kit import AQUA, CORAL, GOLD, LIME, PINK, SAND, SHADOW, VIOLET, WHITE, Box, Picture, alpha, arc, circle
from art.kit import combined, cylinder, ellipse, glow, ground_shadow, group, lighter, line, linear, path, pattern
from art.kit import polygon, radial, rect, scallops, shaded, sphere, tones
from art.kit.scenery import BACKGROUND, party, plants, sky, water
from art.map import stalls
from art.workshop import FOLDER
from art.workshop.supplies import basket_of_rolls, folded, shelf, spools

SKIRTING = 690
MINT, LILAC = "#8ce4dc", "#d0b0f8"
_SOLES = (330, 460 + FLOOR)  # Of the model in the show.
_FORM_FOOT = (330, 722)
_PAGE_DOTS = (330, 853)


def _across_screen(top, bottom):
    return Box(BACKGROUND.x, top, BACKGROUND.width, bottom - top)


def _room(colour, skirting):
    """Striped paper over white boards, and a wooden floor."""
    wall, dado = rect(*_across_screen(BACKGROUND.y, skirting)), skirting - 130
    paper = rect(0, 0, 30, 60).fill(WHITE, opacity=0.35) + (circle(45, 15, 3) + circle(45, 45, 3)).fill(
        WHITE, opacity=0.8
    )
    boards = combined(line((x, dado), (x, skirting)) for x in range(-30, 700, 32))
    rails = (rect(*_across_screen(y, y + 15).grown(1)) for y in (dado - 8, skirting - 15))
    return group(
        wall.fill(linear(colour, lighter(colour, 0.45), lighter(colour, 0.6))),
        wall.fill(pattern(paper, 60, 60)),
        rect(*_across_screen(dado, skirting)).fill(linear(WHITE, lighter(colour, 0.75))),
        boards.stroke(colour, 2, 0.6),
        (rail.fill(linear(WHITE, lighter(colour, 0.5)), tones(colour).shade, 1) for rail in rails),
        water.deck(_across_screen(skirting, BACKGROUND.bottom), 120, ("#ffe8c8", "#f4bc8c")),
        rect(*_across_screen(skirting, skirting + 40)).fill(linear(alpha(SHADOW, 0.2), alpha(SHADOW, 0))),
    )


def _window():
    box = Box(150, 110, 340, 430)
    pane, horizon = rect(*box, 26), 400
    shore = path("M150 492 Q260 466 350 484 T490 476 V540 H150Z")
    view = group(
        sky.sky(box._replace(height=horizon - box.y)),
        glow(320, 330, 190, 220, WHITE, 0.55),
        sky.cloud(3).at(206, 290, 0.5),
        sky.cloud(6).at(440, 236, 0.42),
        sky.sea(Box(box.x, horizon, box.width, 110)),
        sky.sailboat().at(196, horizon + 32, 0.75),
        shore.stroke(WHITE, 10, 0.85),
        shore.fill(linear("#fff2d8", SAND)),
        plants.palm(420, -50).at(476, 520, 0.42),
    )
    return group(
        pane.at(3, 5).stroke(SHADOW, 26, 0.12),
        view.clipped(pane),
        pane.stroke(tones(MINT).shade, 22),
        pane.stroke(WHITE, 19),
        shaded(rect(128, 536, 384, 20, 9), WHITE),
        stalls.canopy(400, PINK, 64).at(320, 138),
    )


def _sewing_table():
    return group(
        ground_shadow(0, 0, 76, opacity=0.3), stalls.counter(150, 120, PINK), sewing_machine().at(4, -122, 0.8)
    )


def _washing_line(y):
    """Finished swimsuits, above what a short screen shows."""
    cord = path(f"M-44 {y} Q320 {y + 70} 684 {y}")
    suits = [*stalls.swimsuits()] * 2
    return group(
        cord.stroke(WHITE, 4), (suit.at(*point, 1.1) for suit, point in zip(suits, cord.points(6, 0.12, 0.88)))
    )


def _rug(colour):
    return group(
        scallops(ellipse(0, 0, 200, 58).reversed(), 34, 7).closed().fill(WHITE, tones(colour).light, 1.5),
        ellipse(0, 0, 194, 54).fill(radial(lighter(colour, 0.7), lighter(colour, 0.3))),
        ellipse(0, 0, 168, 44).stroke(WHITE, 3, dash=(10, 8)),
    )


def studio():
    """Where she is measured, and later shows what was made."""
    return group(
        _room(MINT, SKIRTING),
        _window(),
        _washing_line(-190),
        party.bunting((-44, 0), (684, 0), 36, 34),
        shelf(spools(PINK, GOLD, VIOLET)).at(62, 270),
        shelf(folded(3, 2, 0)).at(62, 400),
        shelf(folded(6, 5, 1)).at(578, 290),
        shelf(spools(CORAL, LIME, AQUA)).at(578, 400),
        _rug(PINK).at(_SOLES[0], _SOLES[1] - 6),
        basket_of_rolls(1, 2, 0).at(66, 756),
        _sewing_table().at(572, 756),
        plants.corner_plants().at(BACKGROUND.x, BACKGROUND.bottom).mirrored(320),
    )


def _swipe_hint():
    """Chevrons that say there is more on both sides, and under the row of page dots a hand that says how to get there."""
    chevron = polygon([(-20, -34), (4, -34), (28, 0), (4, 34), (-20, 34), (4, 0)], 4)
    chevron = chevron.fill(linear(*tones(AQUA)[:3]), WHITE, 4).shadowed()
    return chevron.at(592, 400).mirrored(_FORM_FOOT[0]) + swipe_hint(340).scaled(1.3).at(*_PAGE_DOTS)


def show_window():
    """A lit niche and a podium for the dress form."""
    x, y = _FORM_FOOT
    podium = arc(0, 26, 170, 40, 0, 180).then(line((-170, 0), (170, 0))).closed()
    return group(
        _room(LILAC, 660),
        stalls.bulb_mirror(420, 620).at(x, 668),
        shaded(rect(x - 226, 656, 452, 20, 9), WHITE),
        glow(x, 380, 190, 290, WHITE, 0.85),
        party.twinkles(Box(150, 130, 360, 460), 12, 3, 14),
        _washing_line(-190),
        party.bunting((-44, -44), (684, -44), 30, 34),
        _swipe_hint(),
        basket_of_rolls(4, 6, 7).at(46, 770, 0.9),
        basket_of_rolls(8, 9, 3).at(606, 770, 0.9),
        ground_shadow(x, y + 44, 170, 34, opacity=0.35),
        group(
            podium.fill(cylinder(PINK), tones(PINK).ink, 1.2),
            (circle(*point, 4).fill(sphere(WHITE)) for point in arc(0, 14, 170, 40, 12, 168).points(17)),
            ellipse(0, 0, 170, 40).fill(linear("#ffe4f0", WHITE), GOLD, 4),
        ).at(x, y),
        plants.corner_plants(CORAL).at(BACKGROUND.x, BACKGROUND.bottom).mirrored(320),
    )


def assets():
    yield Picture(f"{FOLDER}/bg_bikini.jpg", studio(), BACKGROUND)
    yield Picture(f"{FOLDER}/bg_bikinistyle.jpg", show_window(), BACKGROUND)
