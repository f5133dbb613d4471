"""The yes-or-no dialogs. Each question has a picture, for those who cannot read it."""

from art.common.buttons import CLICK
from art.kit import AQUA, CORAL, GOLD, LIME, PINK, RED, SAND, SHADOW, SKY, WHITE, Box, Picture, candy, circle, drop
from art.kit import ellipse, glow, group, heart, linear, path, polygon, rect, shaded, sphere, star, taper, text, tones
from art.kit.controls import CROSS, TICK, button_picture, panel
from art.kit.formats import Layout
from art.kit.formats.layout import DESIGN_CENTRE
from art.kit.scenery import plants, sky

FOLDER = "ui/studio_ui/popup"
VEIL = "#30104ca0"
PANEL_BOX = Box.centred(600, 560)
TITLE_BOX = Box(-230, -170, 460, 330)
ANSWER_RADIUS = 56
VIGNETTE = ellipse(0, 0, 150, 104)


def flowery_panel(colour):
    """The dialog's board, with flowers on two corners."""
    spray = group(
        (plants.leaf(plants.FRESH_GREEN).at(0, 0, 1.35, angle) for angle in (85, 185)),
        (plants.leaf().at(0, 0, 1.1, angle) for angle in (55, 215)),
        plants.frangipani().at(46, -8, 0.7),
        plants.hibiscus(CORAL).at(0, 0, 0.72),
    )
    return group(panel(500, 430, colour, 50), spray.at(-226, -194), spray.scaled(0.8).flipped().at(230, -198))


def _vignette(*scene):
    return group(VIGNETTE.stroke(tones(GOLD).base, 13), VIGNETTE.stroke(WHITE, 9), group(scene).clipped(VIGNETTE))


def _beach_house():
    window = circle(0, 0, 13).fill(sphere(SKY), WHITE, 4)
    roof = path("M0 -82 L-80 -14 L-68 -2 L0 -58").symmetric()
    return _vignette(
        sky.sky((-150, -104, 300, 150)),
        sky.cloud(3).at(-96, -34, 0.4),
        sky.sea((-150, 30, 300, 40)),
        ellipse(0, 104, 200, 52).fill(linear("#fff0d8", SAND)),
        plants.palm(330, 30).at(96, 70, 0.33),
        polygon([(0, -66), (58, -16), (58, 70), (-58, 70), (-58, -16)]).fill(linear("#ffe8d8", WHITE), "#d89ca8", 1.5),
        shaded(polygon([(-17, 70), (-17, 14), (17, 14), (17, 70)], 6), AQUA),
        circle(9, 44, 2.5).fill(GOLD),
        window.at(-37, 22, 0.85).mirrored(),
        heart(0, -20, 13).fill(sphere(PINK)),
        shaded(roof, PINK, 3),
        plants.bush(1, 0.42).at(-62, 76).mirrored(),
    )


def _sleepy_sun():
    ink = tones(GOLD).ink
    face = taper("M-34 -4 Q-23 8 -12 -4", 4.5).mirrored() + taper("M-13 16 Q0 28 13 16", 4.5)
    return _vignette(
        sky.sky((-150, -104, 300, 160), sky.SUNSET),
        star(0, 6, 84, 0.74, 12, 6).fill("#ffe890"),
        circle(0, 6, 56).fill(sphere(GOLD), tones(GOLD).shade, 1.5),
        face.fill(ink),
        glow(-36, 16, 15, 11, PINK, 0.7).mirrored(),
        sky.sea((-150, 50, 300, 60), ("#b070d8", "#6c8ce8")),
        (text("z", size).at(x, y) for x, y, size in [(82, -22, 26), (100, -40, 34)]),
    )


def _party_map():
    sheet = path("M-96 -52 L-32 -68 L32 -52 L96 -68 V52 L32 68 L-32 52 L-96 68Z")
    pin = drop(0, 0, 17).rotated(180).fill(sphere(PINK), tones(PINK).ink) + circle(0, 0, 6).fill(WHITE)
    marks = group(
        ellipse(-6, 30, 48, 22, -8).fill(candy(AQUA), WHITE, 4),
        plants.palm(300, 30).at(-68, 16, 0.17),
        path("M-72 40 C-60 0 -20 -40 10 -16 S40 10 60 4").stroke(PINK, 4, dash=(5, 9)),
        rect(-32, -70, 64, 140).fill(SHADOW, opacity=0.08),
    )
    return _vignette(sky.sky((-150, -104, 300, 208)), shaded(sheet, "#fff0cc", 3, marks).shadowed(), pin.at(62, -30))


def _question(picture, words):
    return picture.at(0, -44) + text(words, 54, linear(PINK, tones(PINK).ink), WHITE, 4).at(0, 124)


def dialog_layout(panel_picture, titles, yes=f"{FOLDER}/yes.png", no=f"{FOLDER}/no.png"):
    """A dialog on a picture of `PANEL_BOX`. `titles` maps the names "title" and "title1" to pictures."""
    layout = Layout(opening=["standby"])
    layout.veil("popup_1", VEIL)
    board = layout.image("popup_1_abs", panel_picture, at=DESIGN_CENTRE)
    middle_x, middle_y = PANEL_BOX.width / 2, PANEL_BOX.height / 2
    # The game plays this once the board has landed.
    standby = layout.clip("standby")
    for name, picture in titles.items():
        board.image(name, picture, at=(middle_x, middle_y + 26))
        standby.pop_in(name, 0.25)
    for name, picture, side in (("popup_btn_no", no, -1), ("popup_btn_yes", yes, 1)):
        board.button(name, picture, at=(middle_x + side * 110, middle_y - 208), sound=CLICK)
        standby.track(name, scale=[(0.2, 1), (0.35, 1.12), (0.55, 1)])
    return layout


def assets():
    go_home, go_to_map, leave = (f"{FOLDER}/{name}.png" for name in ("go_home", "go_to_map", "leave"))
    yield Picture(go_home, _question(_beach_house(), "Go back home?"), TITLE_BOX)
    yield Picture(go_to_map, _question(_party_map(), "Back to the map?"), TITLE_BOX)
    yield Picture(leave, _question(_sleepy_sun(), "Leave the party?"), TITLE_BOX)
    yield button_picture(f"{FOLDER}/yes.png", TICK, LIME, ANSWER_RADIUS)
    yield button_picture(f"{FOLDER}/no.png", CROSS, RED, ANSWER_RADIUS)
    for name, colour, title in (("popup", PINK, go_home), ("popup_1", AQUA, go_to_map)):
        board = Picture(f"{FOLDER}/{name}.png", flowery_panel(colour), PANEL_BOX)
        yield board
        yield dialog_layout(board.path, {"title": title, "title1": leave}).asset(f"ui/{name}.csb")
