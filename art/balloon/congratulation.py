"""The dialog that ends the fight: on to the photo booth, or play again."""

from art.balloon.balloons import COLOURS, splash, tied
from art.common.dialogs import ANSWER_RADIUS, PANEL_BOX, dialog_layout, flowery_panel
from art.common.particles import STAR
from art.kit import AQUA, GOLD, LIME, PARTY_COLOURS, PINK, VIOLET, WHITE, Box, Picture, cylinder, group, heart
from art.kit import lettering, metal, path, rect, shaded, sparkle, sphere, star, tones
from art.kit.controls import AGAIN, CAMERA, button_picture
from art.kit.formats import particle, wave
from art.kit.scenery.party import confetti

FOLDER = "ui/balloon"
CONFETTI = "particle/congratulation.plist"
SWAY_SECONDS = 2
# In the panel's space, y up, with each star's scale and tilt.
STAR_PLACES = {"star_1": ((205, 478), 0.8, -16), "star_2": ((300, 500), 1, 0), "star_3": ((395, 478), 0.8, 16)}


def _trophy():
    gold, ink = metal(GOLD), tones(GOLD).ink
    handles = path("M56 -14 C104 -26 100 40 40 50").mirrored()
    places = ((-36, -44, 0.56, -24), (36, -44, 0.56, 24), (0, -48, 0.62, 0))
    return group(
        splash(150, "trophy", 11).at(0, 4, (1.3, 0.86)),
        handles.stroke(ink, 13) + handles.stroke(GOLD, 10),
        (tied(colour).at(*place) for colour, place in zip(COLOURS, places)),
        path("M0 -28 H64 C64 30 44 58 11 66 C8 82 14 90 34 96 H0").symmetric().fill(gold, ink),
        rect(-69, -34, 138, 13, 6).fill(gold, ink),
        rect(-48, 94, 96, 20, 6).fill(cylinder(VIOLET), tones(VIOLET).ink),
        heart(0, 16, 24).fill(sphere(PINK), WHITE, 3),
        sparkle(-48, -4, 15),
    )


def _layout():
    layout = dialog_layout(f"{FOLDER}/panel.png", {}, yes=f"{FOLDER}/photo.png", no=f"{FOLDER}/again.png")
    layout.opening += ["in", "standby1"]
    board = layout.children[-1]
    board.image("title", f"{FOLDER}/title.png", at=(300, 400))
    board.image("trophy", f"{FOLDER}/trophy.png", at=(300, 254))
    board.particle("confetti", CONFETTI, at=(300, 760))
    layout.clip("in").pop_in("title").pop_in("trophy", delay=0.05)
    stars, idle = layout.clip("standby1"), layout.clip("standby2", loop=True)
    for index, (name, (place, scale, tilt)) in enumerate(STAR_PLACES.items()):
        board.image(name, f"{FOLDER}/star.png", at=place, scale=scale, rotation=tilt)
        stars.pop_in(name, delay=0.28 * index)
        idle.track(name, rotation=wave(9, SWAY_SECONDS, phase=index / 2))
    idle.track("trophy", scale=wave(0.025, SWAY_SECONDS, around=1))
    return layout


def assets():
    board = flowery_panel(AQUA) + confetti(Box.centred(430, 250, (0, 40)), 26, "congratulation")
    medal = star(0, 0, 54, 0.55, rounding=9)
    yield Picture(f"{FOLDER}/panel.png", board, PANEL_BOX)
    yield Picture(f"{FOLDER}/title.png", lettering("Congratulations!", 60))
    yield Picture(f"{FOLDER}/trophy.png", _trophy(), Box.centred(400, 264))
    yield Picture(
        f"{FOLDER}/star.png",
        (medal.stroke(WHITE, 9) + shaded(medal, GOLD, 4) + sparkle(-14, -14, 12)).shadowed(),
        Box.centred(128, 128),
    )
    yield button_picture(f"{FOLDER}/photo.png", CAMERA, LIME, ANSWER_RADIUS)
    yield button_picture(f"{FOLDER}/again.png", AGAIN, PINK, ANSWER_RADIUS)
    yield particle(
        CONFETTI,
        STAR,
        PARTY_COLOURS,
        rate=12,
        area=(640, 240),
        life=(2.5, 4),
        direction=180,
        speed=(110, 200),
        sway=(8, 30),
        size=(12, 26),
        spin=(-160, 160),
        opacities=[0, 1, 1, 1, 1, 0],
        attached=True,
    )
    yield _layout().asset("ui/popup_congrats.csb")
