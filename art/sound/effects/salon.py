"""The tools of the makeup table and the spa."""

from art.sound.studio.foley import bubble, bubbling, crackling, knock, pop, rubbing, squirt, thud
from art.sound.studio.recipes import Effect, Loop
from art.sound.studio.synthesis import hiss, steady_hiss


def _loops():
    lather = rubbing(0.8, 1300).repeated(2, 0.8)
    yield Loop(
        "tool/foam", 1.6, lather * 0.7 + bubbling(1.6, 45, 900, 3200) * 0.4 + crackling(1.6, 120, 3000, 7000) * 0.3
    )
    yield Loop("tool/shower", 2, steady_hiss(2, 3400, sharpness=0.5) + bubbling(2, 170, 800, 4200) * 0.3)
    pat = thud(170) * 0.4 + hiss(0.24, 2200, 1300).struck(0.015)
    yield Loop("tool/powder", 1.2, (pat + pat.at(0.29) * 0.7).repeated(2, 0.6))
    yield Loop("tool/brush", 1.3, rubbing(0.7, 3400) + rubbing(0.6, 3000).at(0.7))
    yield Loop("tool/pencil", 0.9, (rubbing(0.4, 2600, 3) + rubbing(0.5, 2300, 3).at(0.4)).fluttering(90, 0.4))
    yield Loop("tool/lipstick", 1.2, rubbing(1.2, 950, 3) + bubbling(1.2, 7, 1100, 1900) * 0.12)
    yield Loop("tool/wipe", 1.5, rubbing(0.7, 1500) + rubbing(0.8, 1300).at(0.7))
    yield Loop("tool/massage", 1.6, rubbing(1.6, 620, 1.5) + bubbling(1.6, 9, 350, 800) * 0.15)


def _touches():
    yield Effect("tool/Popping", pop(440) + bubble(1100).at(0.07) * 0.4)
    yield Effect("tool/ointment_use", squirt(0.32, 520))
    peel = crackling(0.2, 45, 1800, 5000).swelling(0.5, 0.8, 1) + hiss(0.2, 1800, 4200).swelling(0.2, 0.4)
    yield Effect("tool/sticker_use", peel + thud(230).at(0.26) * 0.7)
    # Oil, glugging out of its bottle once that has tilted.
    glugs = bubble(300) + bubble(345).at(0.17) + bubble(390).at(0.33) + bubble(450).at(0.5) * 0.8
    yield Effect("tool/cotton_use", pop(600) * 0.7 + (glugs + bubbling(0.7, 10, 700, 1500) * 0.2).at(0.45))
    warmth = hiss(0.8, 4500, 3500).swelling(1, 0.6, 0.3)
    yield Effect("tool/stone_use", knock(820, 0.07) + knock(1010, 0.06).at(0.09) * 0.5 + warmth.at(0.08) * 0.2)


def assets():
    yield from _loops()
    yield from _touches()
