"""Each loading picture shows the activity that it leads to; the sixth serves all other ways."""

from art.balloon.balloons import COLOURS, splash, tied
from art.cast import pose
from art.cast.body import FLOOR
from art.cast.character import Character
from art.cast.items.headwear import hair_flower
from art.cast.models import JASMINE, LILY, SELENA, TAYLOR
from art.common import hostesses
from art.common.particles import BUBBLE
from art.kit import AQUA, CORAL, GOLD, PINK, VIOLET, WHITE, Picture, alpha, ellipse, ground_shadow, group, lettering
from art.kit import linear, mix, rect, text, tones
from art.kit.formats import particle
from art.kit.scenery import BACKGROUND, furniture, party, plants, sky, water
from art.map import stalls

MORNING = ((0, "#68c4f8"), (0.6, "#c8f0f8"), (1, "#fff0c8"))
CANDY_FLOSS = ((0, "#b88cf4"), (0.55, "#ffb8dc"), (1, "#fff0d8"))
EVENING_SEA = ("#8c64d8", "#c884dc", "#ffb8c8")
HORIZON, SHORE = 470, 600
SOLES = 872  # On the shortest screen this leaves room for the caption below their feet.


def _garden(stops, seed, sea=sky.TROPICAL_SEA):
    left, top, width, _ = BACKGROUND
    cloud_shade = mix(stops[1][1], WHITE, 0.3)
    return group(
        sky.sky((left, top, width, HORIZON - top), stops),
        sky.sun(320, 300, 48),
        (sky.cloud(seed + x, cloud_shade).at(x, y, size) for x, y, size in [(170, -90, 1), (520, -10, 0.8)]),
        sky.sea((left, HORIZON, width, SHORE - HORIZON), sea, seed),
        water.deck((left, SHORE, width, BACKGROUND.bottom - SHORE), 150, convergence=0.55),
        plants.palm(400 + 8 * seed, 30).at(-30, SHORE, 0.9),
        plants.palm(450 - 8 * seed, -30).at(670, SHORE, 0.9),
        plants.hedge(left, BACKGROUND.right, SHORE + 6, 84, seed),
    )


def _standing(character, x=320, scale=1.02, soles=SOLES):
    shadow = ground_shadow(8, FLOOR - 10, 70, colour=furniture.DECK_SHADOW)
    return (shadow + character.drawing()).at(x, soles - FLOOR * scale, scale)


def _workshop():
    return group(_garden(sky.DAY, 1), stalls.workshop().at(320, 790, 1.24), _standing(hostesses.designer(), 344))


def _boutique():
    return group(_garden(CANDY_FLOSS, 2), stalls.wardrobe().at(320, 740, 1.36), _standing(hostesses.stylist()))


def _spa():
    guest = hostesses.spa_guest().drawing()
    return group(_garden(MORNING, 3), stalls.spa_corner().at(320, 810, 1.8), guest.at(334, 566, 1.1))


def _pool():
    return water.pool(ellipse(320, 712, 520, 78), 14, 20)


def _balloon_fight():
    flying = zip(COLOURS, [(60, 520, 0.7, -40), (320, 232, 0.56, 30), (590, 560, 0.6, 50)])
    return group(
        _garden(sky.DAY, 4),
        _pool(),
        splash(96, "loading").at(320, 232),
        (tied(colour).at(*place) for colour, place in flying),
        _standing(hostesses.thrower(SELENA, PINK, "ponytail", "cheer"), 424, 0.88, SOLES - 12),
        _standing(hostesses.thrower(TAYLOR, VIOLET, flipped=True), 216, 0.9),
    )


def _salon():
    return group(
        _garden(sky.SUNSET, 5, EVENING_SEA), stalls.makeup_table().at(320, 760, 1.72), _standing(hostesses.beautician())
    )


def _friends():
    def friend(model, stance, expression):
        return Character(model, stance, expression=expression, on_head=hair_flower(model.look.flower))

    return group(
        _garden(sky.DAY, 6),
        _pool(),
        party.confetti((-40, -200, 720, 700), 70),
        _standing(friend(TAYLOR, pose.WAVING, "wink"), 144, 0.92, SOLES - 24),
        _standing(friend(SELENA, pose.WAVING.flipped(), "smile"), 502, 0.92, SOLES - 24),
        _standing(friend(JASMINE, pose.STANDING.but(head=-5, sway=-1), "cheer"), 390, 0.92),
        _standing(friend(LILY, pose.STANDING.but(head=5), "cheer"), 256, 0.92, SOLES + 2),
    )


PICTURES = (
    (_workshop, "Design Time!", PINK),
    (_boutique, "Dress Up!", VIOLET),
    (_spa, "Spa Time!", AQUA),
    (_balloon_fight, "Splash!", CORAL),
    (_salon, "Makeover!", PINK),
    (_friends, "Let's Party!", PINK),
)


def _captioned(scene, headline, colour):
    return group(
        scene,
        party.twinkles((10, 20, 620, 170), 12, headline, 18),
        lettering(headline, 96, colour).at(320, 126, rotate=-3),
        plants.hedge(BACKGROUND.x, BACKGROUND.right, BACKGROUND.bottom + 10, 130, headline),
        plants.corner_plants().at(-52, 950, 0.8, 36),
        plants.corner_plants(GOLD).at(-52, 950, 0.8, 36).flipped(320),
        rect(190, 884, 260, 62, 31).fill(alpha(WHITE, 0.92), tones(colour).light, 4).shadowed(),
        text("Loading...", 44, linear(colour, tones(colour).ink)).at(320, 927),
    )


def assets():
    for number, (scene, headline, colour) in enumerate(PICTURES, 1):
        yield Picture(f"content/loading/loading{number}.jpg", _captioned(scene(), headline, colour), BACKGROUND)
    yield particle(
        "particle/loading.plist",
        BUBBLE,
        burst=6,
        rate=9,
        area=(700, 60),
        life=(2.5, 4),
        direction=(-8, 8),
        speed=(160, 320),
        sway=(6, 22),
        sway_rate=(0.4, 0.9),
        size=(20, 60),
        opacities=[0, 1, 1, 1, 1, 0],
    )
