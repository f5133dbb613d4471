"""The controls: a table of categories along the bottom, the tray of items on the right, and Next."""

from art.cast.items import headwear, jewellery, wigs
from art.cast.wardrobe import collection
from art.common import particles
from art.common.buttons import CLICK
from art.common.table import TABLE_WIDTH, table
from art.dressup import trinkets
from art.dressup.items import displayed
from art.kit import AQUA, GOLD, PINK, SHADOW, WHITE, Box, Picture, circle, group, linear, radial, tones
from art.kit.controls import DOWN, button_picture, panel
from art.kit.formats import BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, RIGHT, Layout, particle

FOLDER = "ui/dress"
NEXT_BUTTON = "studio/ui/studio_ui/public/public_btn_next.png"

# The boxes stand above the banner, which covers the frill. That hides her feet until the table is lowered.
TABLE_HEIGHT, ROW_Y = 186, 130
TABLE_EDGE = 100  # The game lowers the table by the height of its node; this much more stays in sight.
BOX_PITCH = 98  # Leaves half a box in sight at the edge, which shows that the row scrolls.
BOX_AREA = Box.centred(100, 100)

# The game makes its grid 100 shorter than the tray's node, and puts it 25 right of the middle.
TRAY_SIZE = (104, 616)  # Ends in half a tile, which shows that the column scrolls.
GRID_SHORTFALL, GRID_SHIFT = 100, 25
TRAY_AWAY = (220, 0)

HAT, NECKLACE, EARRING = 3, 1, 3  # Which of the shared items stand for their categories.


def _symbols():
    """What stands for each category, in the order of the row."""
    return {
        "top": displayed(collection.TOPS["heart blouse"]),
        "bottom": displayed(collection.BOTTOMS["lemon skirt"]),
        "dress": displayed(collection.DRESSES["daisy sundress"]),
        "coat": displayed(collection.COATS["denim jacket"]),
        "shoes": displayed(collection.SHOES["bow pumps"]),
        "accessories": trinkets.straw_tote(),
        "hair": wigs.on_stand(wigs.wig(*wigs.WIGS[0])),
        "headwear": headwear.headwear()[HAT],
        "necklace": jewellery.necklaces()[NECKLACE],
        "earings": _pair(jewellery.earrings()[EARRING]),
    }


def _pair(earring):
    return earring.at(earring.bounds.width * 0.6, 0).mirrored()


def _category_box(symbol, selected):
    rim, face = (GOLD, "#fff0b0") if selected else (PINK, "#ffe4f2")
    return group(
        selected and circle(0, 0, 50).fill(radial((0.8, "#ffe45c"), (1, "#ffe45c", 0))),
        circle(0, 3, 46).fill(radial((0.85, SHADOW, 0.35), (1, SHADOW, 0))),
        circle(0, 0, 43).fill(linear(*tones(rim)[:3]), tones(rim).ink, 1.2),
        circle(0, 0, 38).fill(radial(WHITE, WHITE, face)),
        symbol.fitted(Box.centred(72, 72) if selected else Box.centred(62, 64)),
    )


def _add_table(layout):
    """Yields its pictures. The box that lowers it stands above its edge, so it is in reach when the table is down."""
    top = Picture(f"{FOLDER}/table.png", table(TABLE_HEIGHT, AQUA, skirt=96), (0, 0, TABLE_WIDTH, TABLE_HEIGHT))
    size = 640, TABLE_HEIGHT - TABLE_EDGE
    node = layout.panel("table", size=size, anchor=BOTTOM_LEFT, pin=BOTTOM_LEFT, stretch=(1, 0))
    node.image("table_top", top.path, at=(320, 0), anchor=BOTTOM, pin=BOTTOM)
    lower = button_picture(f"{FOLDER}/lower.png", DOWN, AQUA, 32)
    lift = button_picture(f"{FOLDER}/raise.png", DOWN.rotated(180), AQUA, 32)
    node.check_box("dress_down", lower.path, lift.path, at=(48, TABLE_HEIGHT + 40), pin=BOTTOM_LEFT)
    yield from (top, lower, lift)

    symbols = _symbols()
    inner = (BOX_PITCH * len(symbols) + 8, TABLE_HEIGHT)
    row = node.scroll("Scroll_dress", (640, TABLE_HEIGHT), inner, anchor=BOTTOM_LEFT, pin=BOTTOM_LEFT, stretch=(1, 0))
    for index, (name, symbol) in enumerate(symbols.items()):
        states = [
            Picture(f"{FOLDER}/{name}{ending}.png", _category_box(symbol, selected), BOX_AREA)
            for ending, selected in (("", False), ("_on", True))
        ]
        row.check_box(
            name, *(state.path for state in states), at=(4 + BOX_PITCH * (index + 0.5), ROW_Y), pin=BOTTOM_LEFT
        )
        yield from states


def _add_tray(layout):
    """Yields its picture."""
    width, height = TRAY_SIZE
    size = width + 26, height - GRID_SHORTFALL + 34
    board = Picture(f"{FOLDER}/tray.png", panel(*size, AQUA, 26), Box.centred(*size).grown(12))
    tray = layout.panel("dress_item", size=TRAY_SIZE, at=(570 - GRID_SHIFT, 584), pin=RIGHT)
    tray.image("tray", board.path, at=(width / 2 + GRID_SHIFT, height / 2))
    layout.clip("in_2").slide_in("dress_item", TRAY_AWAY)
    layout.clip("out").slide_out("dress_item", TRAY_AWAY)
    yield board


def assets():
    layout = Layout(opening=["in_2"])
    yield from _add_table(layout)
    yield from _add_tray(layout)
    layout.button(
        "public_btn_next_1", NEXT_BUTTON, at=(578, TABLE_HEIGHT + 52), scale=0.8, pin=BOTTOM_RIGHT, sound=CLICK
    )
    yield layout.asset("ui/dress.csb")
    yield particle(
        "particle/dress.plist",
        particles.SPARKLE,
        particles.MAGIC_COLOURS,
        burst=22,
        rate=50,
        duration=0.35,
        area=(90, 130),
        life=(0.5, 0.9),
        speed=(50, 190),
        drag=2,
        gravity=(0, -70),
        size=(20, 50),
        sizes=[0.3, 1, 0.2],
        spin=(-160, 160),
    )
