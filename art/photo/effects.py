"""The six effects that can be switched on, and the booth's two bursts of sparkles.

All six may run at once on a software renderer, so each keeps to a few dozen small particles.
"""

from art.cast.items.trinkets import blossom, butterfly
from art.common.particles import HEART, MAGIC_COLOURS, SPARKLE, STAR
from art.kit import GOLD, PARTY_COLOURS, PINK, RED, SKY, VIOLET, WHITE, Picture, Tones, across, circle, group, heart
from art.kit import polar, radial, rect, ribbon, shine, sphere, star, tones
from art.kit.formats import particle
from art.kit.scenery import BACKGROUND
from art.kit.scenery.water import bubble

BUBBLE, BUTTERFLY, FLOWER, STREAMER = (
    f"particle/photo/{name}.png" for name in ("bubble", "butterfly", "flower", "streamer")
)
PASTELS = ("#ff9cd0", "#ffe45c", "#8ce4ff", "#d0a8ff")

# Emitters that the game does not place are measured from the screen's corner. These fill a screen of any shape, and
# their particles grow in where they are born, so that an effect is everywhere as soon as it is switched on.
EVERYWHERE = dict(position=(BACKGROUND.width / 2, BACKGROUND.height / 2), area=BACKGROUND[2:], life=(2.5, 4))
GROWING_IN = dict(sizes=[0, 1, 1, 1, 1, 1, 1, 1, 0.8], opacities=[1, 1, 1, 1, 1, 0])


def symbols():
    """What stands for each effect on its check box, about 44 across."""
    gold_star = star(0, 0, 15, rounding=2).fill(sphere(GOLD), tones(GOLD).ink, 1)
    red_heart = heart(0, 1, 21).fill(sphere(RED), tones(RED).ink, 1) + shine("M-15 -4 Q-15 -13 -7 -13", 4)
    scraps = (
        rect(-5.5, -3.5, 11, 7, 1).at(*polar(17 * (index > 0), index * 51), rotate=index * 70).fill(colour)
        for index, colour in enumerate((*PARTY_COLOURS, RED, SKY))
    )
    blue_bubble = circle(0, 0, 14).fill(radial("#e4f8ff", "#6cc8f8"), SKY, 1) + bubble(14)
    return [
        butterfly(48, VIOLET),
        group(blue_bubble.at(*place) for place in [(-7, 6, 1.1), (13, -9, 0.7), (-6, -17, 0.4)]),
        group(gold_star.at(*place) for place in [(0, -7, 1.15), (-15, 12, 0.65, -20), (15, 12, 0.65, 20)]),
        red_heart,
        group(scraps),
        blossom(23, PINK),
    ]


def _pictures():
    """All but the bubble are pale, to be tinted by their emitters. Its rim shows on any background."""
    film = radial((0.55, WHITE, 0.12), (0.86, "#a8ecff", 0.5), (1, "#ffc4f0", 0.9))
    yield Picture(BUBBLE, circle(0, 0, 32).fill(film, WHITE, 1.5) + bubble(32))
    pale = Tones(WHITE, WHITE, "#d0bcdc", "#80609c")
    yield Picture(BUTTERFLY, butterfly(62, pale, "#b078c8"))
    yield Picture(FLOWER, blossom(26, pale._replace(shade="#ffb0c8", ink="#d890b4")))
    yield Picture(STREAMER, ribbon("M-14 0 Q-7 -8 0 0 T14 0", 9, 9).fill(across(WHITE, "#d8d0e8", WHITE)))


def _drifting(file, picture, colours=(), count=30, **keys):
    """An effect of which about `count` particles are alive, on the tallest screen."""
    rate = 2 * count / sum(EVERYWHERE["life"])
    return particle(file, picture, colours, rate=rate, burst=count // 2, **EVERYWHERE, **GROWING_IN, **keys)


def _effects():
    """In the order of the check boxes, which counts the files down."""
    flutter = dict(direction=(-50, 50), speed=(40, 80), sway=(8, 20), sway_rate=(0.8, 1.5), rotation=(-35, 35))
    yield _drifting("particle/particle6.plist", BUTTERFLY, PASTELS, 24, size=(38, 60), **flutter)
    rise = dict(direction=0, speed=(50, 110), sway=(6, 16), sway_rate=(0.3, 0.6))
    yield _drifting("particle/particle5.plist", BUBBLE, count=36, size=(26, 68), **rise)
    fountain = dict(direction=(-9, 9), speed=(560, 820), gravity=(0, -520), life=(1.7, 2.2), spin=(-200, 200))
    yield particle("particle/particle4.plist", STAR, ("#ffd83c", "#fff08c"), rate=8, size=(20, 38), **fountain)
    # A heart lives for one round of the emitter, so that the whole outline stays in sight. It first sinks by
    # 100 points, which takes that outline off the faces.
    trail = dict(
        life=3.6,
        direction=180,
        speed=800,
        drag=8,
        rotation=(-20, 20),
        sizes=[0.7, 1.1, 1, 1, 0.7],
        opacities=[1] * 9 + [0],
    )
    yield particle("particle/particle3.plist", HEART, ("#ff3c6c", "#ff6ca8"), rate=18, size=(26, 36), **trail)
    tumble = dict(direction=180, sway=(8, 22), rotation=(0, 360))
    confetti = dict(size=(20, 32), speed=(110, 190), spin=(-320, 320), **tumble)
    yield _drifting("particle/particle2.plist", STREAMER, PARTY_COLOURS, 120, **confetti)
    petals = dict(size=(28, 48), speed=(40, 80), spin=(-70, 70), sway_rate=(0.2, 0.5), **tumble)
    yield _drifting("particle/particle1.plist", FLOWER, (WHITE, "#ffb4d4", "#ffd4e4"), 42, **petals)


def _bursts():
    twinkle = dict(life=(0.4, 0.8), sizes=[0.2, 1, 0.2], spin=(-120, 120))
    arrival = dict(burst=22, rate=36, duration=1, area=(190, 300), direction=180, speed=(40, 320), size=(26, 56))
    yield particle("particle/photo_prince.plist", SPARKLE, MAGIC_COLOURS, **arrival, **twinkle)
    shutter = dict(rate=150, duration=0.15, position=(340, 600), area=(560, 800), size=(50, 110))
    yield particle("particle/photo_photo.plist", SPARKLE, **shutter, **twinkle)


def assets():
    yield from _pictures()
    yield from _effects()
    yield from _bursts()
