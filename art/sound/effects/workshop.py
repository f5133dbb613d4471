"""The tools of the swimsuit workshop."""

from art.sound.studio import instruments as the
from art.sound.studio.foley import clink, crackling, knock, puff, rubbing, snip, tick
from art.sound.studio.recipes import Effect, Loop, SpokenEffect
from art.sound.studio.speakers import GUIDE
from art.sound.studio.synthesis import hiss, mixed, steady_hiss, tone

STITCHES, STITCH_SECONDS = 12, 0.125


def _sewing_machine():
    """The needle goes down and comes up, over the motor's hum."""
    seconds = STITCHES * STITCH_SECONDS
    stitch = knock(310, 0.07) + (tick(2600) * 0.8 + clink(1900) * 0.12).at(STITCH_SECONDS * 0.45)
    hum = tone(seconds, 160) + tone(seconds, 320) * 0.6 + tone(seconds, 480) * 0.3
    whirr = steady_hiss(seconds, 1100, sharpness=3).fluttering(2 / STITCH_SECONDS)
    return Loop("ui/sewing_machine", seconds, stitch.repeated(STITCHES, STITCH_SECONDS) + hum * 0.06 + whirr * 0.3)


def _starting_to_sew():
    """The click of the knob, and how to steer: nothing else is heard before the first stitch."""
    advice = GUIDE.says("Slide *left and *right, to stay between the *dots!")
    click = the.XYLOPHONE.plays("c'").quieter(4), knock(700, 0.05).layer().quieter(8)
    return SpokenEffect("ui/tap_sewing", *click, advice.at(0.15))


def assets():
    ratchet = mixed((0.3 * (tooth / 14) ** 0.75, knock(1100 + 45 * tooth, 0.02)) for tooth in range(14))
    yield Effect("ui/ruler_pick", ratchet + hiss(0.32, 1800, 3400).swelling(1, 1) * 0.3)
    yield Effect("ui/spray", puff(0.38))
    steam = hiss(0.75, 2800, 4200, 3200, sharpness=0.8).swelling(1, 0.8, 0.5, 0.2)
    yield Effect("ui/ironing", steam + crackling(0.5, 30, 3000, 7000) * 0.25 + rubbing(0.55, 700) * 0.4)
    yield Effect("ui/scissors", snip())
    yield _starting_to_sew()
    yield _sewing_machine()
