"""The room: a poolside cabana whose lit arch frames the model. Drawn in the portrait's head space."""

from art.cast.items.trinkets import bead, bow, enamel
from art.common.hints import swipe_track, swiping_hand
from art.common.table import PAGE_DOTS_Y, table
from art.kit import AQUA, CORAL, GOLD, SHADOW, WHITE, Box, Picture, across, circle, glow, group, heart, linear, metal
from art.kit import path, pattern, rect, taper, tones
from art.kit.controls import panel
from art.kit.formats import BOTTOM, RIGHT, Layout, particle
from art.kit.scenery import BACKGROUND
from art.kit.scenery.party import bunting, lantern_string, twinkles
from art.kit.scenery.plants import frangipani, frond, hibiscus, monstera
from art.kit.scenery.sky import cloud, sea, sky

SCREEN = Box.centred(BACKGROUND.width, BACKGROUND.height, (0, 60))
ARCH = path("M-268 330 V-110 C-268 -270 -156 -384 0 -384 C156 -384 268 -270 268 -110 V330")
HORIZON = 110

COUNTER_TOP = 268
COUNTER_HEIGHT = 500  # Down to the bottom of the tallest screen.
GRID_SIZE = (104, 616)  # One tile wide. The column ends in half a tile, which shows that it scrolls.
GRID_SHIFT = (25, 5)  # Where the scene sets the grid, from the panel's middle.
SHELF_SIZE = (132, 580)
SWIPE_REMINDER = "particle/swipe_reminder.plist"
SECONDS_BETWEEN_REMINDERS = 7


def _wall():
    print_ = rect(0, 0, 32, 72).fill(WHITE, opacity=0.28) + heart(48, 18, 6).fill(WHITE, opacity=0.7)
    wall = rect(*SCREEN)
    return wall.fill(linear("#d8b8f8", "#ffd0e4", "#ffbcd4")) + wall.fill(pattern(print_, 64, 72))


def _view():
    """Pale, so that every skin and hair colour stands out against it."""
    leaves = frond("M-290 -130 C-250 -200 -200 -240 -130 -250", 60) + frond(
        "M-290 -110 C-240 -120 -200 -90 -180 -30", 54
    )
    return group(
        sky(Box(-270, -390, 540, 390 + HORIZON)),
        cloud(1).at(-200, 60, 0.7),
        cloud(4).at(210, -10, 0.6),
        sea(Box(-270, HORIZON, 540, 220)),
        leaves.mirrored(),
        rect(*SCREEN).fill(WHITE, opacity=0.3),
        glow(0, -60, 330, 400, WHITE, 0.7),
    ).clipped(ARCH.closed())


def _frame():
    bulbs = (
        glow(*point, 34, colour="#fff4b8") + circle(*point, 10).fill("#fffef4", "#f4cc70", 2)
        for point in ARCH.points(21)
    )
    bands = (("#b0589022", 56), ("#b0589022", 48), ("#d89c40", 40), ("#ffe9a0", 37), ("#fff4f8", 28))
    return group((ARCH.stroke(*band) for band in bands), bulbs)


def _curtain():
    cloth = path("M370 -660 H170 C180 -400 250 -120 322 10 C300 120 290 240 286 340 H370Z")
    folds = path(
        "M210 -660 C216 -400 270 -130 330 10 M262 -660 C262 -400 296 -130 338 10 M316 -660 C312 -400 326 -130 346 10 M334 20 C320 120 314 240 312 340"
    )
    return group(
        cloth.at(-6, 4).fill(SHADOW, opacity=0.12),
        cloth.fill(across("#ff9cc8", "#ffb8d8", "#f484b8"), "#d85c98"),
        (taper(folds, width).fill("#d8509c", opacity=0.16) for width in (26, 12)),
        taper(folds.at(-18, 0), 9).fill(WHITE, opacity=0.35).clipped(cloth),
        rect(312, 2, 60, 18, 9).fill(metal(GOLD, (0, 1)), tones(GOLD).ink),
    )


def _background():
    posy = group(
        monstera().at(0, 40, 0.9, 24),
        monstera().at(-20, 40, 0.8, -16),
        hibiscus(CORAL).at(10, -10, 0.7),
        frangipani().at(56, 24, 0.9),
    )
    return group(
        _wall(),
        _view(),
        _frame(),
        _curtain().mirrored(),
        lantern_string((-370, -590), (370, -590), 70),
        bunting((-370, -650), (370, -650), 26),
        twinkles(Box(-240, -340, 480, 420), 12),
        posy.at(-322, 250).mirrored(),
    )


def _counter():
    """Its long skirt shows only on tall screens, where a garland keeps it from looking bare."""
    swag = path("M0 0 C40 70 140 70 180 0")
    pearls = group(bead(7).at(*point) for point in swag.points(16)) + enamel(heart(90, 84, 22), WHITE)
    garland = group(
        [pearls.at(x, 0) for x in range(0, 720, 180)], [bow(AQUA, width=84).at(x, 0) for x in range(0, 721, 180)]
    )
    track = swipe_track(628).at(SCREEN.width / 2, COUNTER_TOP - PAGE_DOTS_Y)
    counter = group(table(COUNTER_HEIGHT, skirt=330), garland.at(0, 304), track)
    return counter.cropped((0, 0, SCREEN.width, COUNTER_HEIGHT))


def _swipe_reminder():
    """Now and then a hand sweeps along the page dots, below the tools. As an emitter, no timeline interrupts it."""
    hand = Picture("particle/swiping_hand.png", swiping_hand(), Box.centred(232, 232))
    yield hand
    sweep = dict(life=1.8, direction=-90, speed=230, size=200, opacities=[0, 1, 1, 1, 1, 1, 0])
    yield particle(SWIPE_REMINDER, hand.path, rate=1 / SECONDS_BETWEEN_REMINDERS, attached=True, **sweep)


def _layout(counter, board):
    layout = Layout(opening=["in_table", "in_item"])
    layout.image("counter", counter.path, at=(320, COUNTER_TOP - COUNTER_HEIGHT), anchor=BOTTOM)
    items = layout.panel("dress_item", size=GRID_SIZE, at=(572 - GRID_SHIFT[0], 604), pin=RIGHT)
    items.image("shelf", board.path, at=(GRID_SIZE[0] / 2 + GRID_SHIFT[0], GRID_SIZE[1] / 2 + GRID_SHIFT[1]))
    # The tray comes last, so that a tool in the hand passes over the items. It slides in alone: the counter stays, for
    # it hides where the portrait ends.
    layout.panel("table", at=(320, 0), anchor=BOTTOM, size=(SCREEN.width, 310))
    layout.particle("swipe_reminder", SWIPE_REMINDER, at=(520, PAGE_DOTS_Y))
    away = (SHELF_SIZE[0] + 30, 0)
    layout.clip("in_table").slide_in("table", (0, -560))
    layout.clip("in_item").slide_in("dress_item", away, 0.3)
    layout.clip("out_item").slide_out("dress_item", away)
    return layout.asset("ui/make_1.csb")


def assets():
    width, height = SHELF_SIZE
    counter = Picture("content/makeup/counter.png", _counter())
    ends = group(frangipani().at(0, side * (height / 2 - 8), 0.75) for side in (-1, 1))
    board = Picture("content/makeup/item_panel.png", panel(width, height) + ends, Box.centred(width, height).grown(20))
    yield Picture("content/bg/bg_makeup.jpg", _background(), SCREEN)
    yield from _swipe_reminder()
    yield from (counter, board, _layout(counter, board))
