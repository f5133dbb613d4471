"""The shapes of the dabs that tools paint, and what flies off a tool while it works."""

from art.common.particles import BUBBLE, HEART, MAGIC_COLOURS, SPARKLE
from art.kit import PINK, RED, WHITE, Box, Picture, circle, glow
from art.kit.formats import particle
from art.kit.scenery.water import droplet

NARROW = "content/makeup/brush_narrow.png"
WIDE = "content/makeup/brush_wide.png"
SPRAY = "content/makeup/brush_spray.png"

BUBBLES = "particle/makeup_bubbles.plist"
WATER = "particle/makeup_water.plist"
DUST = "particle/makeup_dust.plist"
SPARKLES = "particle/makeup_sparkles.plist"
HEARTS = "particle/makeup_hearts.plist"

_DROP = "particle/makeup_drop.png"
_PUFF = "particle/makeup_puff.png"


def assets():
    # Generous, so that a small child's wobbly stroke still covers a lid or a cheek.
    yield Picture(NARROW, circle(0, 0, 27).fill(WHITE), Box.centred(56, 56))
    yield Picture(WIDE, circle(0, 0, 43).fill(WHITE), Box.centred(88, 88))
    # Water wipes only a little at each dab, so it has to reach far.
    yield Picture(SPRAY, circle(0, 0, 95).fill(WHITE), Box.centred(192, 192))
    yield Picture(_DROP, droplet(10))
    yield Picture(_PUFF, glow(0, 0, 32), Box.centred(64, 64))
    rising = dict(direction=(-50, 50), sizes=[0.3, 1, 1], sway=(3, 9), area=(36, 24))
    yield particle(BUBBLES, BUBBLE, rate=12, life=(0.7, 1.3), speed=(50, 120), size=(14, 36), **rising)
    yield particle(
        HEARTS, HEART, (PINK, "#ffa8cc", RED), rate=7, life=(0.5, 0.9), speed=(70, 130), size=(12, 22), **rising
    )
    yield particle(
        WATER,
        _DROP,
        rate=90,
        area=(44, 30),
        life=(0.3, 0.55),
        direction=(160, 230),
        speed=(120, 300),
        gravity=(0, -700),
        size=(7, 15),
    )
    yield particle(
        DUST,
        _PUFF,
        (WHITE, "#ffd0e4"),
        rate=18,
        life=(0.4, 0.7),
        speed=(30, 90),
        size=(22, 44),
        sizes=[0.4, 1],
        opacities=[0.6, 0],
    )
    yield particle(
        SPARKLES,
        SPARKLE,
        MAGIC_COLOURS,
        rate=14,
        life=(0.35, 0.7),
        speed=(40, 110),
        gravity=(0, -120),
        size=(12, 26),
        sizes=[0.3, 1, 0.2],
    )
    yield particle(
        "particle/spa_powder.plist",
        SPARKLE,
        MAGIC_COLOURS,
        burst=18,
        rate=40,
        duration=0.7,
        area=(280, 260),
        life=(0.6, 1.1),
        direction=(-30, 30),
        speed=(60, 160),
        size=(24, 56),
        sizes=[0, 1, 0],
        spin=(-90, 90),
    )
