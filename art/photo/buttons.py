"""The booth's own buttons, and the bar of effects that unfolds from one of them."""

from art.common.buttons import CLICK
from art.kit import AQUA, CORAL, GOLD, LIME, PINK, VIOLET, WHITE, Box, Picture, candy, circle, cylinder, line, path
from art.kit import radial, rect, ribbon, star, tones
from art.kit.controls import CAMERA, PEARL, TICK, button_picture
from art.kit.formats import Layout, tween
from art.kit.formats.layout import BOTTOM_RIGHT, RIGHT
from art.photo.effects import symbols
from art.photo.frame import FOLDER

# A column at the right edge, which leaves the figures free. The game lifts it by 100 points, clear of the banner.
COLUMN_X = 578
BOX_PITCH = 76
BAR = Box(0, 0, 6 * BOX_PITCH + 78, 84)
CHECK_BOX = Box.centred(BOX_PITCH, BOX_PITCH)

_PERSON = circle(0, -9, 6.5) + path("M-10 16 C-10 -2 10 -2 10 16Z")
FRIENDS = _PERSON.at(-12, -1).mirrored()
LANDSCAPE = path("M-20 15 L-8 -8 L2 6 L9 -1 L20 15Z") + circle(11, -14, 5)
WAND = ribbon(line((-16, 17), (-3, 4)), 3, 3) + star(0, 0, 15).at(6, -6, rotate=12) + star(-15, -12, 4, 0.4, 4)

# Name, symbol, colour, radius and height.
BUTTONS = (
    ("btn_people", FRIENDS, CORAL, 46, 360),
    ("btn_bg", LANDSCAPE, AQUA, 46, 260),
    ("btn_camera", CAMERA, PINK, 55, 150),
    ("btn_particle", WAND, VIOLET, 46, 40),
)


def _check_box_pictures(number, symbol):
    plate = circle(0, 0, 32)
    lit = plate.fill(radial(WHITE, "#fff2a8"), tones(GOLD).shade, 7) + plate.stroke(GOLD, 5)
    tick = circle(0, 0, 11).fill(candy(LIME), WHITE, 2) + TICK.scaled(0.36).fill(WHITE, WHITE, 1.2)
    return (
        Picture(f"{FOLDER}/effect_{number}.png", plate.fill(PEARL, tones(VIOLET).ink, 1.2) + symbol, CHECK_BOX),
        Picture(f"{FOLDER}/effect_{number}_on.png", lit + symbol + tick.at(-24, -23), CHECK_BOX),
    )


def _add_bar(layout):
    """Yields its pictures. It grows to the left from behind "btn_particle"."""
    rail = Picture(f"{FOLDER}/bar.png", rect(*BAR, 42).fill(cylinder("#b884f0", (0, 1)), WHITE, 4))
    yield rail
    *_, y = BUTTONS[-1]
    bar = layout.image("bar", rail.path, at=(COLUMN_X + 18, y), anchor=RIGHT, pin=BOTTOM_RIGHT, touchable=True)
    for number, symbol in enumerate(symbols(), 1):
        off, on = _check_box_pictures(number, symbol)
        yield from (off, on)
        at = 46 + (number - 1) * BOX_PITCH, rail.size[1] / 2
        bar.check_box(f"btn_particle_{number}", off.path, on.path, at=at)
    layout.clip("open").track("bar", scale=tween(0, 1, 0.3, ease="out"))
    layout.clip("close").track("bar", scale=tween(1, 0, 0.25, ease="in"))


def assets():
    layout = Layout(opening=["in", "open"])
    yield from _add_bar(layout)
    arrive = layout.clip("in").slide_in("bar", (0, -200), 0.3)
    for index, (name, symbol, colour, radius, y) in enumerate(BUTTONS):
        picture = button_picture(f"{FOLDER}/{name}.png", symbol, colour, radius)
        yield picture
        # The game itself plays a click for the other two.
        sound = CLICK if name in ("btn_people", "btn_bg") else None
        layout.button(name, picture.path, at=(COLUMN_X, y), pin=BOTTOM_RIGHT, sound=sound)
        arrive.slide_in(name, (160, 0), 0.35, index * 0.04)
    layout.button("public_btn_down", "ui/studio_ui/public/public_btn_down.png", at=(62, 40))
    yield layout.asset("ui/show_btn.csb")
