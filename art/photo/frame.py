"""The card on which a photo is shown, in the booth and in the workshop. A mail carries a picture of it."""

from art.common.dialogs import VEIL
from art.cast.items.trinkets import seashell, starfish
from art.kit import CORAL, GOLD, PINK, RED, SKY, WHITE, Box, Picture, circle, group, lettering, linear, pattern, rect
from art.kit import sparkle, tones
from art.kit.controls import CROSS, MAIL, button_picture
from art.kit.formats import Layout, tween, wave
from art.kit.formats.layout import DESIGN_CENTRE, DESIGN_SIZE
from art.kit.scenery import plants

FOLDER = "ui/studio_ui/show"
CLOSE = f"{FOLDER}/close.png"

# The photo is taken at the design area's full size, and only shown smaller.
PHOTO_SCALE = 0.68
CARD = Box(0, 0, 512, 780)
WINDOW = Box.centred(DESIGN_SIZE[0] * PHOTO_SCALE, DESIGN_SIZE[1] * PHOTO_SCALE, (CARD.width / 2, 364))
# The game waits this long for the clips "in" and "out".
CLIP_SECONDS = 0.3


def _spray(colour):
    return group(
        (plants.leaf(plants.FRESH_GREEN).at(0, 0, 1.3, angle) for angle in (88, 182)),
        (plants.leaf().at(0, 0, 1, angle) for angle in (68, 202)),
        plants.frangipani().at(42, -4, 0.6),
        plants.hibiscus(colour).scaled(0.58),
    )


def _card():
    """It is opaque up to its corners, which are the corners of the mail's picture."""
    window = rect(*WINDOW.grown(-3), 16)
    paper = rect(*CARD).minus(window)
    dots = pattern((circle(7, 7, 3) + circle(21, 21, 3)).fill(WHITE, opacity=0.55), 28, 28)
    return group(
        paper.fill(linear("#ffb4d8", "#ffe4c4", "#9cecf0")),
        paper.fill(dots),
        rect(*CARD.grown(-4)).stroke(WHITE, 8, cap="square"),
        rect(*WINDOW.grown(3), 22).stroke(tones(GOLD).base, 15),
        rect(*WINDOW.grown(2), 21).stroke(WHITE, 11),
        _spray(PINK).at(46, 44),
        lettering("Pool Party", 58).at(CARD.width / 2, 66),
        (
            plants.frangipani().at(CARD.width / 2 + x, 734, size)
            for x, size in [(-112, 0.55), (-68, 0.75), (68, 0.75), (112, 0.55)]
        ),
        plants.hibiscus(CORAL).at(CARD.width / 2, 728, 0.62),
        starfish(36, CORAL).at(62, 706, rotate=-14),
        seashell(30, "#ffc4dc").at(452, 712, rotate=16),
        (sparkle(*place) for place in [(492, 420, 12), (20, 300, 11)]),
    )


def _layout(card, mail):
    """The workshop plays no clip, so everything rests where it is seen."""
    layout = Layout()
    layout.veil("show4_veil", VEIL)
    board = layout.panel("show4_abs", at=DESIGN_CENTRE, size=card.size, touchable=True)
    middle_x, middle_y = WINDOW.centre
    board.panel("show_Panel", at=(middle_x, CARD.height - middle_y), size=DESIGN_SIZE, scale=PHOTO_SCALE)
    board.image("card", card.path, at=CARD.centre)
    board.button("show_frame_close", CLOSE, at=(CARD.width - 12, CARD.height - 12))
    layout.button("btn_mail", mail.path, at=(DESIGN_CENTRE[0], 138))
    layout.veil("flash", WHITE, touchable=False, opacity=0)

    arrive = layout.clip("in").fade("flash", 0.9, 0, CLIP_SECONDS).fade("show4_veil", 1, 1, 0.01)
    arrive.track("show4_abs", scale=tween(1.4, 1, CLIP_SECONDS, ease="out"), rotation=tween(-6, 0, CLIP_SECONDS))
    layout.clip("standby", loop=True).track("show_frame_close", rotation=wave(6, 2.4))
    layout.clip("out").pop_out("show4_abs", CLIP_SECONDS).fade("show4_veil", 1, 0, CLIP_SECONDS)
    return layout


def assets():
    card = Picture(f"{FOLDER}/card.png", _card(), CARD)
    mail = button_picture(f"{FOLDER}/mail.png", MAIL, SKY, 42)
    yield from (card, mail, button_picture(CLOSE, CROSS, RED, 42))
    yield _layout(card, mail).asset("ui/show_4.csb")
