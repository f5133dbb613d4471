"""The buttons in the upper left corner of the map and of every activity."""

from art.common.buttons import CLICK
from art.kit import AQUA, CORAL, GOLD, LIME, PINK, RED, VIOLET, WHITE, Tones, circle, combined, path, rect, star
from art.kit.controls import HOME, MUSIC, button_picture, embossed
from art.kit.formats import TOP_LEFT, Layout

FOLDER = "ui/studio_ui/public"
RADIUS = 37
PITCH = 82
CORNER = (48, 912)
OUT_OF_SIGHT = (-200, 0)

LIST = combined(rect(-15, y, 30, 4.5, 2) for y in (-13, -2, 9))
FOLD = path("M0 -12 L-17 5 L-11 11 L0 0").symmetric()
MAP = path("M-19 -11 L-9 -15 V11 L-19 15Z M-4.5 -15 L4.5 -11 V15 L-4.5 11Z M9 -11 L19 -15 V11 L9 15Z")
GAMES = (
    path("M0 -11 H-11 C-21 -11 -25 14 -17 14 C-12 14 -11 7 -6 7 H0")
    .symmetric()
    .minus(circle(11, -2, 5), path("M-14 -8 h6 v3 h3 v6 h-3 v3 h-6 v-3 h-3 v-6 h3Z"))
)
GIFT = path("M-15 0 H-3 V15 H-15Z M-18 -9 H-3 V-4 H-18Z M-1 -13 C-8 -26 -20 -13 -1 -13Z").mirrored()
SILENT = Tones("#e0dcf0", "#aca4cc", "#8078a8", "#5c5484")

# Name, symbol, colour, and the column and row in which it lies when the list is open.
LISTED = (
    ("home", HOME, PINK, 0, 1),
    ("map", MAP, LIME, 1, 2),
    ("more", GAMES, VIOLET, 1, 1),
    ("rate", star(0, 0, 20, rounding=2), GOLD, 0, 2),
)


def _picture(name):
    return f"{FOLDER}/public_btn_{name}.png"


def _pictures():
    slash = path("M-19 -19 L19 19")
    muted = embossed(MUSIC, SILENT) + slash.stroke(WHITE, 9) + slash.stroke(RED, 5)
    faces = [
        *(entry[:3] for entry in LISTED),
        ("list", LIST, PINK),
        ("list_open", FOLD, CORAL),
        ("music", MUSIC, AQUA),
        ("music_off", muted, SILENT),
        ("reward", GIFT, CORAL),
    ]
    return (button_picture(_picture(name), symbol, colour, RADIUS) for name, symbol, colour in faces)


def _layout():
    layout = Layout(opening=["in"])
    bar = layout.panel("bar", at=CORNER, pin=TOP_LEFT)
    layout.clip("in").slide_in("bar", OUT_OF_SIGHT)
    layout.clip("out").slide_out("bar", OUT_OF_SIGHT)
    unfold, fold = layout.clip("open"), layout.clip("close")
    for index, (name, _, _, column, row) in enumerate(LISTED):
        node, x, y = f"public_btn_{name}", column * PITCH, -row * PITCH
        bar.button(node, _picture(name), at=(x, y), sound=CLICK)
        unfold.slide_in(node, (-x, -y), 0.3, index * 0.03).pop_in(node, 0.3, index * 0.03)
        fold.slide_out(node, (-x, -y), 0.25).pop_out(node, 0.25)
    # It has no action yet, and a button that does nothing would puzzle a child.
    bar.button("public_btn_reward", _picture("reward"), at=(2 * PITCH, 0), visible=False)
    bar.check_box("public_btn_list", _picture("list"), _picture("list_open"))
    bar.check_box("public_btn_music", _picture("music"), _picture("music_off"), at=(PITCH, 0), sound=CLICK)
    return layout


def assets():
    yield from _pictures()
    yield _layout().asset("ui/btn_2.csb")
