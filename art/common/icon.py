"""The application's icon: Lily by the pool."""

from art.cast import pose
from art.cast.character import Character
from art.cast.items.headwear import hair_flower
from art.cast.models import LILY
from art.kit import PINK, WHITE, Box, Picture, group, rect, sparkle
from art.kit.scenery import party, sky, water

BOX = Box.centred(512, 512)
PIXELS = 256


def icon():
    """The icon, filling `BOX`."""
    frame = rect(*BOX.grown(-12), 112)
    lily = Character(LILY, pose.STANDING.but(head=5), on_head=hair_flower())
    scene = group(
        sky.sky(BOX),
        sky.rays(0, -20, 460, opacity=0.6),
        water.pool_water((-256, 60, 512, 196)),
        party.beach_ball(62).at(190, 70),
        lily.drawing().at(-14, 736, 3.1),
        sparkle(180, -160, 38),
        sparkle(-200, -20, 24),
    )
    return scene.clipped(frame) + frame.stroke(WHITE, 16) + rect(*BOX.grown(-4), 120).stroke(PINK, 7)


def assets():
    yield Picture("icon.png", icon(), BOX, PIXELS / BOX.width)
