"""The decorating step: every item with its icon, and the layout that offers them."""

from art.kit import AQUA, GOLD, WHITE, Box, Picture, group, lighter, sparkle, spread
from art.kit.controls import panel, round_button, tile
from art.kit.formats import BOTTOM, RIGHT, Layout
from art.pool.carts import carts
from art.pool.floats import WAKE, floats
from art.pool.sunshades import sunshades

FOLDER = "content/cleanpool"
ITEM_BOX = Box.centred(300, 270)
ICON_BOX = Box.centred(104, 104)
TAB_BOX = Box.centred(140, 140)
TAB_RADIUS = 54
TAB_BAR = Box.centred(470, 112)
# The game insets its grid by 15 from the left, 35 from the bottom and 45 from the top. All six icons fit, as a
# finger that lingers to scroll would lift one.
GRID_PANEL = Box.centred(134, 704)
GRID_AWAY, TAB_BAR_AWAY = (200, 0), (0, -240)


def _item_pictures(category, items):
    for number, item in enumerate(items, 1):
        yield Picture(f"{FOLDER}/{category}/{number}.png", group(category == "decoration" and WAKE, item), ITEM_BOX)
        icon = tile(98, 96, AQUA) + item.fitted(Box.centred(88, 84))
        yield Picture(f"{FOLDER}/{category}/icon/{number}.png", icon, ICON_BOX)


def _tab_pictures(category, emblem):
    emblem = emblem.fitted(Box.centred(90, 80)).outlined(WHITE, 2)
    resting = round_button(None, lighter(AQUA, 0.3), TAB_RADIUS) + emblem
    chosen = round_button(None, GOLD, TAB_RADIUS) + emblem + sparkle(44, -42, 13)
    yield Picture(f"ui/pool/{category}.png", resting, TAB_BOX)
    yield Picture(f"ui/pool/{category}_on.png", chosen.scaled(1.1), TAB_BOX)


def _layout(categories):
    layout = Layout(opening=["in"])
    bar = layout.image("box1", "ui/pool/tab_bar.png", at=(254, 110), pin=BOTTOM)
    for category, x in zip(categories, spread(3, 100, 390)):
        bar.check_box(category, f"ui/pool/{category}.png", f"ui/pool/{category}_on.png", at=(x, 74))
    grid = layout.panel("box2", size=GRID_PANEL[2:], at=(570, 378), pin=RIGHT)
    grid.image("grid_panel", "ui/pool/grid_panel.png", at=(GRID_PANEL.width / 2, GRID_PANEL.height / 2 - 5))

    entrance = layout.clip("in").slide_in("box1", TAB_BAR_AWAY).track("box2", x=[(0, GRID_AWAY[0])])
    for index, category in enumerate(categories):
        entrance.pop_in(category, delay=0.3 + 0.12 * index)
    layout.clip("in_2").slide_in("box2", GRID_AWAY)
    layout.clip("out_2").slide_out("box2", GRID_AWAY)
    # The grid may be in or out by now, so it shrinks wherever it is.
    layout.clip("out_1").slide_out("box1", TAB_BAR_AWAY).pop_out("box2")
    return layout


def assets():
    categories = {"sunshade": sunshades(), "decoration": floats(), "food_cart": carts()}
    for category, items in categories.items():
        yield from _item_pictures(category, items)
        yield from _tab_pictures(category, items[0])
    yield Picture("ui/pool/tab_bar.png", panel(*TAB_BAR[2:], radius=50), TAB_BAR.grown(10))
    yield Picture("ui/pool/grid_panel.png", panel(GRID_PANEL.width, GRID_PANEL.height - 50))
    yield _layout(categories).asset("ui/pool.csb")
