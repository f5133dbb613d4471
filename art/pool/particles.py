"""Glints, suds, sparkles and spray."""

from art.common.particles import SPARKLE, STAR
from art.kit import GOLD, PARTY_COLOURS, PINK, SKY, WHITE, Picture, circle, lighter
from art.kit.formats import particle
from art.kit.scenery.water import bubble, droplet

SUD = "particle/pool/sud.png"
DROP = "particle/pool/drop.png"


def assets():
    yield Picture(SUD, circle(0, 0, 22).fill("#e8f8ffa0", lighter(SKY), 1.5) + bubble(22))
    yield Picture(DROP, droplet(14, lighter(SKY, 0.6)))

    twinkle = dict(sizes=[0, 1, 0], opacities=[1])
    yield particle("particle/poolwave.plist", SPARKLE, rate=7, area=(340, 260), life=(1, 1.8), size=(14, 34), **twinkle)
    yield particle(
        "particle/cleansoap.plist",
        SUD,
        rate=22,
        area=(90, 50),
        life=(0.6, 1.1),
        speed=(10, 50),
        gravity=(0, 70),
        size=(14, 40),
        sizes=[0.4, 1, 1.1],
    )
    stars = dict(drag=2, spin=(-200, 200), sizes=[0.4, 1, 0.8, 0], opacities=[1])
    yield particle(
        "particle/cleandone.plist",
        STAR,
        burst=16,
        rate=8,
        duration=1,
        area=(50, 30),
        life=(0.5, 0.9),
        speed=(60, 220),
        size=(18, 36),
        colours=[GOLD, WHITE, lighter(PINK)],
        **stars
    )
    yield particle(
        "particle/changedone.plist",
        STAR,
        burst=30,
        rate=14,
        duration=1,
        area=(150, 150),
        life=(0.6, 1),
        speed=(80, 280),
        size=(18, 40),
        colours=[lighter(colour, 0.2) for colour in PARTY_COLOURS],
        **stars
    )
    yield particle(
        "particle/dive.plist",
        DROP,
        burst=24,
        rate=36,
        duration=0.5,
        area=(90, 16),
        life=(0.6, 1),
        direction=(-48, 48),
        speed=(180, 420),
        gravity=(0, -760),
        size=(7, 15),
    )
