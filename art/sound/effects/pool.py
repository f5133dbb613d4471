"""Cleaning the pool, and the water-balloon fight."""

from art.sound.studio.foley import bubble, bubbling, clink, crackling, knock, pop, rubbing, splash, thud, whoosh
from art.sound.studio.recipes import Effect
from art.sound.studio.synthesis import hiss, tone

FILLING_SECONDS = 2.6


def _cleaning():
    yield Effect("ui/woosh", whoosh(0.34, 450, 1900, 700))
    yield Effect("ui/tweezers_close", clink(2300) * 0.6 + (clink(2900) + knock(800, 0.04)).at(0.07))
    yield Effect("ui/drop_dirty", thud(150) + knock(330, 0.12).at(0.11) * 0.4 + crackling(0.2, 16, 1200, 3500) * 0.35)
    # It serves both the net that lifts a leaf and the hand that throws a balloon.
    yield Effect("ui/net_hand_out", whoosh(0.3, 700, 2600) + bubbling(0.3, 7, 800, 2000).at(0.12) * 0.25)
    squeak = tone(0.12, 1250, 1750, 1900).fluttering(60, 0.4).swelling(1, 0.8)
    foam = rubbing(0.36, 1700) + bubbling(0.5, 16, 900, 2800) * 0.4
    yield Effect("ui/soap_rubbing", foam + (squeak + squeak.at(0.15)).at(0.3) * 0.25)
    # She springs off the board, flies, and lands in the water as her last picture shows.
    spring = tone(0.45, 170, 330, 420).fluttering(22, 0.7).struck(0.005)
    yield Effect("ui/diving", spring * 0.5 + whoosh(0.7, 500, 1600, 600).at(0.3) * 0.35 + splash(1.4, 240).at(1.05))


def _fighting():
    # The note of a vessel rises as it fills.
    stream = hiss(FILLING_SECONDS, 420, 620, 1150, sharpness=7) + hiss(FILLING_SECONDS, 2800) * 0.4
    gurgle = bubbling(FILLING_SECONDS, 110, 500, 2200)
    yield Effect("ui/watering", (stream + gurgle * 0.4).swelling(*[1] * 9))
    # The balloon falls for a second before it bursts.
    fall = tone(0.9, 1150, 900, 480).swelling(1, 0.8, 0.6)
    yield Effect("ui/water_drop", bubble(620) * 0.6 + fall.at(0.08) * 0.14 + splash(0.6, 380).at(1))
    rustle = crackling(0.6, 130, 1800, 6500) + hiss(0.6, 3800) * 0.6
    yield Effect("ui/shake_leaves", rustle.fluttering(7, 0.7).swelling(1, 0.9, 0.6))
    yield Effect("ui/hit1", pop(330) * 0.6 + splash(0.7, 340).at(0.015))
    yield Effect("ui/hit2", pop(440) * 0.6 + splash(0.55, 450).at(0.015))


def assets():
    yield from _cleaning()
    yield from _fighting()
