"""The desktop's rewarded video: a flamingo ferries a present across the pool while the seconds count down."""

from art.cast.models import MODELS
from art.host.props import gift_box, gift_lid, gold_star, medallion
from art.host.stage import Stage
from art.kit import GOLD, LIME, PARTY_COLOURS, PINK, VIOLET, WHITE, Box, Picture, glow, group, path, sparkle, spread
from art.kit import text, tones
from art.kit.controls import round_button
from art.kit.formats import BOTTOM, tween, wave
from art.kit.formats.layout import DESIGN_CENTRE
from art.kit.scenery import BACKGROUND
from art.kit.scenery.furniture import parasol
from art.kit.scenery.party import balloon_bunch, beach_ball, bunting, confetti, flamingo_float
from art.kit.scenery.plants import hedge, palm
from art.kit.scenery.sky import cloud, island, rays, sea, sky
from art.kit.scenery.water import deck, pool, ripples

SCREEN = Box.centred(BACKGROUND.width, BACKGROUND.height)
HORIZON = -120
BEAT = 0.9  # How long each number is shown.
OPENS = 3 * BEAT
SECONDS = OPENS + 0.8


def _backdrop():
    water = path("M-420 50 C-240 10 -120 44 20 34 C160 24 280 4 420 40 V800 H-420Z")
    return group(
        sky(Box(SCREEN.x, SCREEN.y, SCREEN.width, HORIZON - SCREEN.y)),
        rays(0, -270, 620),
        cloud(1).at(-230, -220, 0.8),
        cloud(4).at(190, -560),
        island().at(90, HORIZON),
        sea(Box(SCREEN.x, HORIZON, SCREEN.width, 90)),
        deck(Box(SCREEN.x, -40, SCREEN.width, 200)),
        hedge(-380, 380, -30, 56, seed=3),
        palm(330, 30).flipped().at(322, -8, 0.9),
        parasol(GOLD).at(-280, -4, 0.72),
        pool(water),
        bunting((-370, -466), (370, -466), 36),
    )


def _add_ferry(stage, clip):
    ferry = stage.panel("ferry", at=(320, 262))
    flamingo = flamingo_float().scaled(1.6)
    stage.put(ferry, "flamingo", ripples(198, 64).at(0, 22) + flamingo)
    gift = ferry.panel("gift", at=(20, -8))
    stage.put(gift, "burst", glow(0, 0, 170, colour="#fff6b0") + rays(0, 0, 260, 12, "#fff6b0", 0.9), (0, 280))
    stage.put(gift, "confetti", confetti(Box.centred(330, 280), 50).scaled(1.6), (0, 340))
    stage.put(gift, "prize", gold_star(104).shadowed() + sparkle(74, -66, 24), (0, 280))
    stage.put(gift, "box", gift_box())
    stage.put(gift, "lid", gift_lid(), (0, 96))
    # The near half of the ring is drawn again, so that the present sits inside it.
    near_half = path("M-80 -12 H-40 C-30 14 50 14 60 -12 L130 -40 V100 H-80Z")
    stage.put(ferry, "near_half", flamingo.clipped(near_half))

    clip.track("ferry", x=tween(330, 0, OPENS * 0.7, ease="out"), y=wave(7, SECONDS, 3), rotation=wave(2, SECONDS, 2))
    clip.track("gift", rotation=wave(4, OPENS, 6))
    flight = dict(seconds=0.5, delay=OPENS, ease="out")
    clip.track("lid", x=tween(0, 170, **flight), y=tween(0, 90, **flight), rotation=tween(0, 38, **flight))
    clip.slide_in("prize", (0, -200), delay=OPENS)
    for name in ("burst", "confetti", "prize"):
        clip.pop_in(name, delay=OPENS)


def _add_count_down(stage, clip):
    for beat, colour in enumerate((PINK, VIOLET, LIME)):
        name, start = f"count_{3 - beat}", beat * BEAT
        digit = text(str(3 - beat), 54, WHITE, tones(colour).ink, 2.4).at(-1, 19)
        stage.put(stage, name, round_button(digit, colour, 104), (320, 740))
        clip.track(name, scale=[*tween(0, 1, 0.3, start, "back_out"), *tween(1, 0, 0.12, start + BEAT - 0.06, "in")])


def _add_cheering(stage, clip):
    for index, (model, colour, x) in enumerate(zip(MODELS, PARTY_COLOURS, spread(4, 86, 554))):
        stage.put(stage, model.name.lower(), medallion(model, colour, 70), (x, 88), pin=BOTTOM)
        clip.track(model.name.lower(), y=wave(8, SECONDS, 4, index / 4), rotation=wave(6, SECONDS, 2, index / 2))


def assets():
    """The layout "host/reward_clip.csb"; the reward is due when its clip "play" ends."""
    backdrop = Picture("host/reward_clip/backdrop.jpg", _backdrop(), SCREEN)
    stage = Stage("reward_clip", opening=["play"])
    stage.veil("veil")
    stage.image("backdrop", backdrop.path, at=DESIGN_CENTRE)
    clip = stage.clip("play", seconds=SECONDS)

    stage.put(stage, "balloons", balloon_bunch().scaled(0.8), (84, 420))
    clip.track("balloons", y=tween(0, 230, SECONDS, ease="linear"), rotation=wave(5, SECONDS, 2))
    stage.put(stage, "ball", beach_ball(44), (72, 250))
    clip.track("ball", y=wave(10, SECONDS, 3, 0.3), rotation=tween(0, 140, SECONDS, ease="linear"))
    _add_ferry(stage, clip)
    _add_count_down(stage, clip)
    _add_cheering(stage, clip)
    return [backdrop, *stage.assets()]
