"""Buttons, choices and rewards. Whatever has a pitch is in C major, so that any two go together."""

from art.sound.studio import instruments as the
from art.sound.studio.foley import clink, knock, pop, tick, whoosh
from art.sound.studio.recipes import Effect
from art.sound.studio.synthesis import hiss, tone


def _buttons():
    yield Effect("ui/button1", the.MARIMBA.plays("G c e2", 16), pop(520).layer().quieter(6))
    yield Effect("ui/button_common1", the.MARIMBA.plays("e g2", 14), pop(660).layer().quieter(6))
    yield Effect("ui/button_common2", pop(520) + knock(784, 0.08) * 0.3)
    yield Effect("ui/button_next", the.STEEL_DRUM.plays("G c e g3", 13), whoosh(0.4, 700, 3000).layer().quieter(12))
    yield Effect("ui/button_shop_pop", pop(392) + pop(523).at(0.06) + pop(659).at(0.12))
    shutter = knock(1300, 0.03) + tick(4000) + hiss(0.07, 3000).struck() * 0.6
    winding = hiss(0.25, 1400, 1900, sharpness=5).fluttering(70, 0.9).swelling(1, 1, 1)
    yield Effect("ui/button_camera", shutter + shutter.at(0.085) * 0.8 + winding.at(0.2) * 0.3)
    yield Effect("tool/button2", knock(1050, 0.05) * 0.7 + pop(700).at(0.05))
    yield Effect("tool/select7", the.KALIMBA.plays("g2"), pop(784).layer().quieter(5))
    yield Effect("tool/tweezers_pick", the.CELESTA.plays("g c' e'2", 20), clink(2093).layer().quieter(10))
    yield Effect("ui/pick_up_tool", knock(620, 0.06) * 0.6 + tone(0.12, 440, 880).swelling(1, 0.6).at(0.02) * 0.5)


def _rewards():
    twinkle = the.GLOCKENSPIEL.plays("c' g e' c' g'2", 14)
    yield Effect("ui/magic", the.HARP.plays("C E G A c d e g a c'4", 26), twinkle.at(0.25).quieter(5))
    yield Effect("got", the.VIBRAPHONE.plays("c e g e [gc']4", 11), twinkle.at(0.36).quieter(7))
    yield Effect("ui/fix_success", the.MARIMBA.plays("c g", 12), the.GLOCKENSPIEL.plays("[ec']3").at(0.16).quieter(3))
    yield Effect("ui/measuredone", the.VIBRAPHONE.plays("e a [gc']3", 10))
    yield Effect(
        "ui/congrats",
        the.BRASS.plays("[EG] [Gc] z [Ge] [Af]2 [Bd]2 [EGcg]7", 8),
        the.STEEL_DRUM.plays("G c z e f2 d2 g g g g c'3", 8).quieter(3),
        the.APPLAUSE.plays("C2", 1).at(0.6).quieter(6),
    )
    # A shrug rather than a scolding.
    yield Effect(
        "ui/miss", the.MARIMBA.plays("A2 F2 D3"), tone(0.5, 440, 390, 260).swelling(1, 0.8).layer().quieter(12)
    )


def assets():
    yield from _buttons()
    yield from _rewards()
