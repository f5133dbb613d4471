"""The background: a seaside dressing room, with a podium before an open arch. Drawn in the design area, y down."""

from art.cast.body import FLOOR
from art.cast.wardrobe.collection import BLUSH, DRESSES, LILAC, MINT, ROSE
from art.dressup import trinkets
from art.dressup.items import displayed
from art.kit import AQUA, GOLD, SAND, SHADOW, WHITE, Box, Picture, across, arc, circle, combined, cylinder, ellipse
from art.kit import glow, ground_shadow, group, heart, line, linear, path, pattern, polygon, radial, rect, scallops
from art.kit import shaded, sphere, spread, taper, tones
from art.kit.scenery import BACKGROUND, furniture, party, plants, sky, water

MIDDLE, SOLES = 340, 460 + FLOOR
SKIRTING = 716
HORIZON = 500
ARCH = path(f"M{MIDDLE} 58 C{MIDDLE + 108} 58 {MIDDLE + 176} 134 {MIDDLE + 176} 240 V{SKIRTING}").symmetric(MIDDLE)


def _wall():
    paper = group(
        rect(0, 0, 28, 56).fill(WHITE, opacity=0.4),
        heart(42, 14, 4).fill(WHITE, opacity=0.8),
        circle(42, 42, 2).fill(WHITE),
    )
    wall = rect(BACKGROUND.x, BACKGROUND.y, BACKGROUND.width, SKIRTING - BACKGROUND.y)
    panels = combined(rect(x, 596, 62, 88, 8) for x in range(-76, 700, 78))
    return group(
        wall.fill(linear("#e4c8fa", "#ffd4e8", "#ffdcd8")),
        wall.fill(pattern(paper, 56, 56)),
        rect(BACKGROUND.x, 576, BACKGROUND.width, SKIRTING - 576).fill(linear(WHITE, "#fce4f0")),
        panels.fill("#fdeaf4", "#ecb8d4", 2),
        (
            rect(BACKGROUND.x - 4, y, BACKGROUND.width + 8, height).fill(linear(WHITE, "#f4c8de"), "#e0a0c4", 1)
            for y, height in ((568, 13), (SKIRTING - 18, 18))
        ),
    )


def _view():
    """Kept calm behind her, so that she and her clothes stand out."""
    box = ARCH.bounds
    shore = path(f"M{box.x} 628 Q{MIDDLE - 60} 596 {MIDDLE + 30} 614 T{box.right} 604 V{SKIRTING} H{box.x}Z")
    return group(
        sky.sky(Box(box.x, box.y, box.width, HORIZON - box.y)),
        glow(MIDDLE, 330, 190, 280, WHITE, 0.6),
        sky.cloud(2).at(222, 396, 0.55),
        sky.cloud(5).at(474, 300, 0.5),
        sky.island().at(470, HORIZON + 1, 0.6),
        sky.sea(Box(box.x, HORIZON, box.width, 140)),
        sky.sailboat().at(462, HORIZON + 30, 0.7),
        shore.stroke(WHITE, 12, 0.85),
        shore.fill(linear("#fff2d8", SAND)),
    ).clipped(ARCH)


def _frame():
    edge = path(f"M{MIDDLE - 176} {SKIRTING} V240 C{MIDDLE - 176} 134 {MIDDLE - 108} 58 {MIDDLE} 58")
    edge = edge.then(edge.flipped(MIDDLE).reversed())
    bulbs = (
        glow(x, y, 17, colour="#fff0a0") + circle(x, y, 6.5).fill(sphere("#fff4c0"), "#e0a840", 1)
        for x, y in edge.points(27, 0.02, 0.98)
    )
    strokes = ((SHADOW + "22", 42), ("#d8a040", 33), ("#ffe490", 30), ("#f0c0d8", 24), (WHITE, 20))
    return group((edge.stroke(colour, width, cap="butt") for colour, width in strokes), bulbs)


def _curtain():
    """The left one, gathered by a cord."""
    cloth = path("M-44 -240 H170 C166 -40 128 170 14 300 C40 380 46 520 40 728 Q0 740 -44 728Z")
    spines = [f"M{x} -240 C{x} -20 {x * 0.75 - 6} 170 {x * 0.22 - 26} 300" for x in range(-10, 170, 34)]
    spines += [f"M{x * 0.5 - 14} 300 Q{x} 420 {x} 760" for x in (-22, 2, 24)]
    folds = taper(combined(spines), 15).fill(ROSE.shade, opacity=0.42) + taper(combined(spines), 9).at(14, 0).fill(
        ROSE.light, opacity=0.7
    )
    cord = path("M-44 312 Q-10 314 18 296")
    return group(
        cloth.at(5, 4).fill(SHADOW, opacity=0.12),
        cloth.fill(across(ROSE.base, "#ff9cc4"), ROSE.shade, 1.5),
        folds.clipped(cloth),
        furniture.pole(cord, 9, GOLD),
    )


def _floor():
    box = Box(BACKGROUND.x, SKIRTING, BACKGROUND.width, BACKGROUND.bottom - SKIRTING)
    return water.deck(box, 150, ("#fff0dc", "#f8c8a0")) + rect(*box._replace(height=40)).fill(
        linear(SHADOW + "30", SHADOW + "00")
    )


def _podium():
    top = ellipse(0, 0, 138, 36)
    side = arc(0, 20, 138, 36, 0, 180).then(line((-138, 0), (138, 0))).closed()
    rug = scallops(ellipse(0, 16, 204, 58).reversed(), 34, 7).closed()
    return group(
        rug.fill(WHITE, LILAC.base, 1.5),
        ellipse(0, 16, 198, 54).fill(radial(LILAC.shade, LILAC.base, "#e4ccff")),
        side.fill(cylinder(ROSE), ROSE.ink, 1.2),
        (circle(x, y, 3.6).fill(sphere(WHITE)) for x, y in arc(0, 11, 138, 36, 12, 168).points(15)),
        top.fill(linear("#ffe4f0", WHITE), GOLD, 4),
        ground_shadow(-10, 0, 62, 13, opacity=0.32),
    ).at(MIDDLE, SOLES - 10)


def _hanger(garment, scale):
    hook = path("M-5 -8 C-5 -16 6 -16 6 -8 C6 -3 0 -3 0 6 L-20 17 H20 L0 6").stroke(tones(GOLD).shade, 2.4)
    return hook + displayed(garment).at(0, 13 + 186 * scale, scale)


def _rail():
    """A clothes rail on the left, where no control hides it."""
    frame = path("M-20 776 V452 Q-20 430 2 430 H126 Q148 430 148 452 V776 M130 780 H166")
    dresses = zip((24, 64, 106), ("starry night", "lilac party", "sunshine"))
    return group(
        ground_shadow(70, 782, 96, 13, opacity=0.25),
        furniture.pole(frame, 7, GOLD),
        (_hanger(DRESSES[name], 0.56).at(x, 438) for x, name in dresses),
        _hat_box(MINT, 84, 44).at(52, 790),
        _hat_box(BLUSH, 62, 34).at(56, 746),
    )


def _hat_box(colour, width, height):
    """Standing on the origin."""
    stripes = combined(line((x, -height), (x, 0)) for x in spread(6, -width * 0.42, width * 0.42)).stroke(
        WHITE, 5, 0.7, cap="butt"
    )
    return group(
        rect(-width / 2, -height, width, height, 5).fill(cylinder(colour), colour.ink, 1.2),
        stripes,
        rect(-width / 2 - 3, -height - 2, width + 6, 12, 4).fill(cylinder(colour), colour.ink, 1.2),
    )


def _potted_palm():
    pot = polygon([(-36, -66), (36, -66), (26, 0), (-26, 0)], 7)
    spines = (
        "M0 -60 Q-6 -200 -62 -250",
        "M0 -60 Q14 -200 74 -236",
        "M0 -60 Q-4 -230 8 -310",
        "M0 -60 Q-14 -150 -72 -160",
        "M0 -60 Q20 -140 78 -150",
    )
    return group(
        ground_shadow(0, 0, 42, opacity=0.3),
        (plants.frond(spine, 36, pairs=16) for spine in spines),
        shaded(pot, AQUA, inside=path("M-40 -36 q10 -12 20 0 t20 0 t20 0 t20 0").stroke(WHITE, 5)),
        shaded(rect(-41, -74, 82, 15, 6), WHITE),
    )


def _shelf(things):
    board = rect(-52, 0, 104, 9, 4)
    return group(board.at(2, 5).fill(SHADOW, opacity=0.14), things, board.fill(linear(WHITE, BLUSH.base), BLUSH.ink, 1))


def assets():
    room = group(
        _wall(),
        _floor(),
        _view(),
        _frame(),
        _shelf(trinkets.straw_tote().at(0, -80, 0.82)).at(92, 352),
        _shelf(trinkets.fan().at(0, -5, 0.66)).at(582, 352),
        _curtain().mirrored(320),
        party.lantern_string((-40, -170), (680, -170), 60),
        party.bunting((-44, -40), (684, -40), 50, 38),
        _rail(),
        _potted_palm().at(586, 776),
        _podium(),
    )
    yield Picture("content/bg/bg_dress.jpg", room, BACKGROUND)
