"""Pictures for any particle system, and the sparkle on an item that has just been unlocked."""

from art.kit import WHITE, Box, Picture, heart, radial, sparkle, star
from art.kit.formats import particle
from art.kit.scenery.water import bubble

# All but the bubble are white, to be tinted by the emitter.
SPARKLE = "particle/common/sparkle.png"
STAR = "particle/common/star.png"
HEART = "particle/common/heart.png"
BUBBLE = "particle/common/bubble.png"

MAGIC_COLOURS = (WHITE, "#ffe45c", "#ff8cc4", "#8cf0ff")


def assets():
    box, sheen = Box.centred(64, 64), radial(WHITE, WHITE, "#e4dcec", centre=(0.4, 0.35), radius=0.7)
    yield Picture(SPARKLE, sparkle(0, 0, 31), box)
    yield Picture(STAR, star(0, 2, 32, rounding=5).fill(sheen), box)
    yield Picture(HEART, heart(0, 0, 30).fill(sheen), box)
    yield Picture(BUBBLE, bubble(30), box)
    yield particle(
        "particle/signature.plist",
        STAR,
        MAGIC_COLOURS,
        burst=16,
        rate=26,
        duration=1.5,
        area=(50, 50),
        life=(0.5, 0.9),
        speed=(50, 170),
        drag=1.5,
        size=(14, 30),
        sizes=[0.3, 1, 0.3],
        spin=(-220, 220),
    )
