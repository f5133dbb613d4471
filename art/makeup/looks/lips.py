"""Lipsticks and glosses."""

from art.cast.head.mouth import lips
from art.cast.items.catalogue import item_pictures
from art.kit import CORAL, GOLD, LIME, RED, SKY, VIOLET, across, rect
from art.makeup.canvases import LIPS
from art.makeup.looks.glitter import glitter

LIPSTICKS = ("#e81c3c", "#ff4898", "#ff6c40", "#b81868", "#ff98c0", "#a048e0", "#8c1830", "#f08878")
GLOSSES = ("#ff70b8", "#ff3050", "#ff9438", "#ffc838", "#c080ff", "#38b8ff", "#40dcb8", "#e830c8")
BALM = "#ff6484"
FULLNESS = 1.06  # A little beyond the fullest natural lips, which must not show around the colour.


def _gloss(colour):
    return lips(colour, fullness=FULLNESS, finish=glitter(LIPS.box, 110, size=0.8))


def assets():
    rainbow = rect(*LIPS.box.grown(-10)).fill(across(RED, CORAL, GOLD, LIME, SKY, VIOLET))
    yield from item_pictures("lipstick", (lips(colour, fullness=FULLNESS, gloss=0.7) for colour in LIPSTICKS), LIPS.box)
    yield from item_pictures("lip_gloss", map(_gloss, GLOSSES), LIPS.box)
    yield from item_pictures("lip_balm", [lips(BALM, fullness=FULLNESS, gloss=1.15)], LIPS.box)
    yield from item_pictures("lip_rainbow", [lips(VIOLET, fullness=FULLNESS, finish=rainbow)], LIPS.box)
