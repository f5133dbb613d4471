"""The three backgrounds: the studio, the show window and the cutting table. Drawn in the design area, y down."""

from art.cast.body import FLOOR
from art.common.props import STEEL, scissors, sewing_machine, spool
from art.kit import AQUA, CORAL, GOLD, LIME, PARTY_COLOURS, PINK, SAND, SHADOW, VIOLET, WHITE, Box, Picture, across
from art.kit import alpha, arc, circle, combined, cylinder, ellipse, glow, ground_shadow, group, heart, lighter, line
from art.kit import linear, path, pattern, polar, polygon, radial, rect, scallops, seeded, shaded, smooth, sphere
from art.kit import spread, taper, tones
from art.kit.scenery import BACKGROUND, party, plants, sky, water
from art.map import stalls
from art.workshop import FOLDER
from art.workshop.fabrics import CLOTHS
from art.workshop.measuring import tape, tape_case

SKIRTING = 690
MINT, LILAC = "#8ce4dc", "#d0b0f8"
_SOLES = (330, 460 + FLOOR)  # Of the model in the show.
_FORM_FOOT = (330, 722)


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


def _roll(cloth, height):
    """A roll of fabric that stands on the origin."""
    tube = rect(-19, -height, 38, height, 5)
    round_it = across((0, SHADOW, 0.2), (0.3, WHITE, 0.3), (0.55, WHITE, 0), (1, SHADOW, 0.35))
    light, _, shade, ink = tones(cloth.colour)
    end = ellipse(0, 2 - height, 19, 7).fill(light, ink, 1) + ellipse(0, 2 - height, 9, 3).fill(shade)
    return tube.fill(cloth.paint(0.6)) + tube.fill(round_it, ink, 1.2) + end


def _basket_of_rolls(*numbers):
    basket = polygon([(-66, -104), (66, -104), (54, 0), (-54, 0)], 10)
    weave = combined(line((-70, -y), (70, -y)) for y in range(10, 100, 14)).stroke("#c88848", 8, 0.5, (16, 9))
    leans = zip(numbers, (-26, 26, 0), (230, 214, 266), (-7, 8, 0))
    return group(
        ground_shadow(0, 0, 64, opacity=0.3),
        (_roll(CLOTHS[number], height).at(x, -14, rotate=lean) for number, x, height, lean in leans),
        shaded(basket, "#f4c484", 6, weave),
        shaded(rect(-72, -112, 144, 18, 9), "#f4c484"),
    )


def _shelf(things):
    board = rect(-66, 0, 132, 11, 5)
    return group(board.at(2, 6).fill(SHADOW, opacity=0.14), things, shaded(board, WHITE))


def _spools(*colours):
    return group(spool(colour).at(x, 0, 1.05) for colour, x in zip(colours, (-40, 0, 40)))


def _folded(*numbers):
    """A pile of folded fabrics on the origin."""
    folds = (
        (CLOTHS[number], rect(-48 + level % 2 * 6, -20 * (level + 1), 92, 20, 9))
        for level, number in enumerate(numbers)
    )
    return group(
        fold.fill(cloth.paint(0.5))
        + fold.fill(linear(alpha(WHITE, 0.3), alpha(SHADOW, 0.2)), tones(cloth.colour).ink, 1)
        for cloth, fold in folds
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
        _shelf(_spools(PINK, GOLD, VIOLET)).at(62, 270),
        _shelf(_folded(3, 2, 0)).at(62, 400),
        _shelf(_folded(6, 5, 1)).at(578, 290),
        _shelf(_spools(CORAL, LIME, AQUA)).at(578, 400),
        _rug(PINK).at(_SOLES[0], _SOLES[1] - 6),
        _basket_of_rolls(1, 2, 0).at(66, 756),
        _sewing_table().at(572, 756),
        plants.corner_plants().at(BACKGROUND.x, BACKGROUND.bottom).mirrored(320),
    )


def _swipe_hint():
    """Chevrons that say there is more on both sides."""
    chevron = polygon([(-14, -30), (2, -30), (24, 0), (2, 30), (-14, 30), (8, 0)], 4)
    return chevron.fill(linear(tones(GOLD).light, GOLD), WHITE, 4).shadowed().at(592, 400).mirrored(_FORM_FOOT[0])


def show_window():
    """A lit niche and a podium for the dress form."""
    x, y = _FORM_FOOT
    podium = arc(0, 26, 170, 40, 0, 180).then(line((-170, 0), (170, 0))).closed()
    return group(
        _room(LILAC, 660),
        stalls.bulb_mirror(420, 620).at(x, 668),
        glow(x, 380, 190, 290, WHITE, 0.85),
        party.twinkles(Box(150, 130, 360, 460), 12, 3, 14),
        _washing_line(-190),
        party.bunting((-44, -10), (684, -10), 30, 34),
        _swipe_hint(),
        _basket_of_rolls(4, 6, 7).at(46, 770, 0.9),
        _basket_of_rolls(8, 9, 3).at(606, 770, 0.9),
        ground_shadow(x, y + 44, 170, 34, opacity=0.35),
        group(
            podium.fill(cylinder(PINK), tones(PINK).ink, 1.2),
            (circle(*point, 4).fill(sphere(WHITE)) for point in arc(0, 14, 170, 40, 12, 168).points(17)),
            ellipse(0, 0, 170, 40).fill(linear("#ffe4f0", WHITE), GOLD, 4),
        ).at(x, y),
        plants.corner_plants(CORAL).at(BACKGROUND.x, BACKGROUND.bottom).mirrored(320),
    )


def _planks():
    chance = seeded("planks")
    joints = range(20, 700, 120)
    grain = combined(
        smooth((x + chance.uniform(-5, 5), top + step * 90) for step in range(4))
        for x, top in ((chance.uniform(-40, 680), chance.uniform(-400, 1100)) for _ in range(110))
    )
    return group(
        rect(*BACKGROUND).fill(linear("#ffe0b4", "#f4bc88")),
        taper(grain, 3).fill("#d8945c", opacity=0.3),
        combined(line((x, BACKGROUND.y), (x, BACKGROUND.bottom)) for x in joints).stroke("#d08c58", 2.5, 0.7),
    )


def _cutting_mat():
    """Pale, so that every fabric stands out on it."""
    box = Box.centred(560, 720, (320, 420))
    grid = pattern(path("M0 20 H40 M20 0 V40").stroke("#b8a8e8", 1.4), 40, 40)
    return group(
        rect(*box, 30).at(3, 6).fill(SHADOW, opacity=0.18),
        rect(*box, 30).fill(linear("#fcf8ff", "#e8dcfc"), "#a890dc", 2),
        rect(*box.grown(-18), 16).fill(grid, "#b8a8e8", 2),
    )


def _button(colour):
    holes = combined(circle(*polar(5.5, angle), 2.2) for angle in range(45, 360, 90))
    light, _, shade, ink = tones(colour)
    return group(
        circle(1, 3, 18).fill(SHADOW, opacity=0.2),
        circle(0, 0, 18).fill(sphere(colour), ink, 1.2),
        circle(0, 0, 12.5).fill(light, shade, 1.4),
        holes.fill(ink),
    )


def _pincushion():
    pins = (
        line(polar(16, angle), polar(58, angle)).stroke(STEEL.shade, 2.4)
        + circle(*polar(58, angle), 6).fill(sphere(colour))
        for angle, colour in zip(spread(5, -165, -15), PARTY_COLOURS[1:])
    )
    return group(shaded(heart(0, 4, 48), PINK), heart(0, 4, 38).stroke(WHITE, 2, dash=(5, 5)), pins)


def cutting_table():
    """Seen from above, with the sewing things pushed to its ends."""
    buttons = ((236, 24), (282, -6), (330, 30), (14, 330), (628, 680), (300, 880), (346, 912), (250, 1060), (420, -150))
    things = (
        scissors().at(520, 880, 1.5, -52),
        _pincushion().at(110, 890, rotate=-12),
        tape(path("M560 -60 C480 -20 440 -110 360 -80 S200 -60 150 -130")) + tape_case(48).at(570, -84),
        spool(AQUA).at(440, 40, 1.3, 70),
        spool(VIOLET).at(40, -70, 1.5, -20),
        spool(GOLD).at(110, 1090, 1.5, 30),
        _folded(1, 2, 3).at(500, 1110, 1.6, -8),
    )
    return group(
        _planks(),
        _cutting_mat(),
        (thing.shadowed((2, 5), 2.5) for thing in things),
        (_button(PARTY_COLOURS[index % len(PARTY_COLOURS)]).at(*place) for index, place in enumerate(buttons)),
    )


def assets():
    for name, scene in (("bg_bikini", studio), ("bg_bikinistyle", show_window), ("bg_design", cutting_table)):
        yield Picture(f"{FOLDER}/{name}.jpg", scene(), BACKGROUND)
