"""The application's icon: Lily by the pool."""

from art.cast import head
from art.cast.models import LILY
from art.kit import PINK, WHITE, Box, Picture, group, rect, sparkle
from art.kit.scenery import party, plants, sky, water

BOX = Box.centred(512, 512)
PIXELS = 256


def icon():
    """The icon, filling `BOX`."""
    frame = rect(*BOX.grown(-12), 112)
    ring = party.swim_ring().at(0, 236, 2.9)
    scene = group(
        sky.sky(BOX),
        sky.rays(0, -20, 460, opacity=0.6),
        water.pool_water((-256, 90, 512, 166)),
        ring,
        head.head(LILY, "cheer").at(0, 8, 0.86, 5),
        ring.cropped((-256, 222, 512, 100)),
        plants.hibiscus().at(-128, -112, 1.05),
        sparkle(190, -170, 34),
        sparkle(-204, 20, 22),
    )
    return scene.clipped(frame) + frame.stroke(WHITE, 16) + rect(*BOX.grown(-4), 120).stroke(PINK, 7)


def assets():
    yield Picture("icon.png", icon(), BOX, PIXELS / BOX.width)
