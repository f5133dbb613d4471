"""The two boards of cards from which a background and a friend are picked."""

from art.common.dialogs import VEIL
from art.kit import AQUA, CORAL, GOLD, LIME, PINK, VIOLET, WHITE, Box, Picture, lighter, radial, rect
from art.kit.controls import panel
from art.kit.formats import Layout, wave
from art.kit.formats.layout import DESIGN_CENTRE, DESIGN_SIZE
from art.kit.scenery import sky
from art.photo.backdrops import backdrops
from art.photo.frame import CLIP_SECONDS, CLOSE, FOLDER
from art.photo.friends import friends
from art.photo.puppy import puppy
from art.photo.rewards import LOCKED_FRIENDS

BOARD = Box.centred(584, 548)
CARD = Box.centred(160, 228)
COLUMNS = 3
PITCH = (176, 246)
BADGE = "content/public/public_btn_free.png"
FRIEND_COLOURS = (LIME, GOLD, VIOLET, AQUA, PINK)


def _card(name, view, colour):
    window = rect(*CARD.grown(-6), 16)
    mount = rect(*CARD, 21).fill(WHITE, lighter(colour, 0.2), 2).shadowed((0, 2), 1.5)
    return Picture(f"{FOLDER}/{name}.png", mount + view.clipped(window), CARD.grown(7))


def _places(count):
    """The middles of the cards on a board, in two centred rows."""
    for index in range(count):
        row, column = divmod(index, COLUMNS)
        in_row = min(COLUMNS, count - row * COLUMNS)
        yield (column - (in_row - 1) / 2) * PITCH[0], (0.5 - row) * PITCH[1]


def _add_board(layout, backing, picture, cards):
    """Lays out the cards, by name, over the node named `backing`. Answers the board, whose origin is its middle."""
    board = layout.panel("board", at=DESIGN_CENTRE)
    board.image("board_picture", picture.path, touchable=True)
    arrive = layout.clip("in").pop_in("board", CLIP_SECONDS).fade(backing, 0, 1)
    for index, ((name, card), at) in enumerate(zip(cards.items(), _places(len(cards)))):
        board.button(name, card.path, at=at)
        arrive.pop_in(name, CLIP_SECONDS, 0.08 + index * 0.04)
    layout.clip("out").pop_out("board", CLIP_SECONDS).fade(backing, 1, 0, CLIP_SECONDS)
    return board


def _board_picture(name, colour):
    return Picture(f"{FOLDER}/{name}.png", panel(BOARD.width, BOARD.height, colour, 44), BOARD.grown(10))


def _background_picker():
    scale = CARD.width / DESIGN_SIZE[0]
    cards = {
        f"show_btn_bg{number}": _card(f"bg_{number}", view.at(-320, -480).scaled(scale), AQUA)
        for number, view in enumerate(backdrops(), 1)
    }
    picture, layout = _board_picture("backgrounds", AQUA), Layout()
    layout.veil("show2_abs", VEIL)
    board = _add_board(layout, "show2_abs", picture, cards)
    board.button("show_btn_close", CLOSE, at=(BOARD.right - 22, BOARD.bottom + 8))
    return picture, *cards.values(), layout.asset("ui/show_2.csb")


def _friend_picker():
    """A touch beside the board closes it, and goes on to whatever lies there."""
    names = ["btn_no", *(f"btn_people_{number}" for number in range(1, len(friends()) + 1))]
    portraits = [puppy().at(0, 92, 0.86), *(friend.at(0, 236, 1.02) for friend in friends())]
    cards = {}
    for name, portrait, colour in zip(names, portraits, FRIEND_COLOURS):
        wall = rect(*CARD).fill(radial(WHITE, lighter(colour, 0.35), radius=0.75)) + sky.rays(0, 0, 200, opacity=0.7)
        cards[name] = _card(name, wall + portrait, CORAL)
    picture, layout = _board_picture("friends", CORAL), Layout()
    layout.veil("show3_abs", VEIL, touchable=False)
    badges = _add_board(layout, "show3_abs", picture, cards).panel("public_btn_free")
    standby, places = layout.clip("standby", loop=True), list(_places(len(cards)))
    for number in LOCKED_FRIENDS:
        x, y = places[number]
        badges.image(f"badge_{number}", BADGE, at=(x + 48, y - 80), scale=1.15)
    for index, name in enumerate(names):
        standby.track(name, rotation=wave(1.5 * (-1) ** index, 2.6))
    return picture, *cards.values(), layout.asset("ui/show_3.csb")


def assets():
    yield from _background_picker()
    yield from _friend_picker()
