"""Everyday noises that effects are built from."""

from art.sound.studio.synthesis import hiss, mixed, scattered, tone


def bubble(pitch):
    """A bubble or a drip: its pitch rises as it nears the surface, and small ones are over sooner."""
    return tone(0.02 + 50 / pitch, pitch, pitch * 1.9).struck()


def pop(pitch):
    """A round, friendly pop."""
    return tone(0.11, pitch * 0.6, pitch * 1.3, pitch * 1.5, pitch * 1.5).struck(0.003) + tick(pitch * 4) * 0.15


def tick(pitch):
    """The tiniest of knocks."""
    return hiss(0.02, pitch, sharpness=3).struck(0.0003)


def knock(pitch, seconds=0.1):
    """Wood, plastic or stone, which ring briefly and out of tune."""
    overtones = tone(seconds * 0.6, pitch * 2.3).struck() * 0.5 + tone(seconds * 0.3, pitch * 3.9).struck() * 0.3
    return tone(seconds, pitch).struck() + overtones + tick(pitch * 3) * 0.5


def thud(pitch):
    """Something soft that lands."""
    return tone(0.18, pitch * 1.6, pitch, pitch * 0.8).struck(0.003) + hiss(0.09, pitch * 4).struck() * 0.6


def clink(pitch):
    """A small piece of metal."""
    partials = ((1, 1), (1.51, 0.6), (2.32, 0.35))
    return mixed((0, tone(0.16 / ratio, pitch * ratio).struck() * level) for ratio, level in partials) + tick(pitch)


def whoosh(seconds, *pitches):
    """Something that flies by."""
    return hiss(seconds, *pitches, sharpness=2).swelling(0.3, 1, 0.5, 0.15)


def rubbing(seconds, pitch, sharpness=1):
    """A stroke there and a lower one back, which overlap a little."""
    stroke = seconds * 0.6
    there = hiss(stroke, pitch * 0.8, pitch * 1.2, pitch, sharpness=sharpness).swelling(0.8, 1, 0.5)
    back = hiss(stroke, pitch, pitch * 0.85, pitch * 0.65, sharpness=sharpness).swelling(0.7, 0.8, 0.4)
    return there + back.at(seconds / 2)


def bubbling(seconds, count, low, high):
    """Many bubbles, between two pitches."""
    return scattered(seconds, count, bubble, low, high)


def crackling(seconds, count, low, high):
    """Leaves, paper or foam."""
    return scattered(seconds, count, tick, low, high)


def splash(seconds, pitch):
    """The slap, the spray, the gulp of the hole that closes, and the drops that fall back."""
    spray = hiss(seconds, pitch * 7, pitch * 12, pitch * 8, sharpness=0.6).struck(0.02)
    drops = bubbling(seconds, round(seconds * 50), pitch * 2, pitch * 10).swelling(1, 0.7, 0.4, 0.2)
    return thud(pitch / 2) * 0.5 + spray + bubble(pitch).at(0.05) * 0.4 + drops * 0.35


def squirt(seconds, pitch):
    """Cream that leaves a tube."""
    squeeze = hiss(seconds, pitch, pitch * 1.6, pitch * 3, sharpness=5).fluttering(38, 0.8).swelling(1, 0.8, 0.6)
    return squeeze + bubble(pitch).at(seconds * 0.85) * 0.6


def puff(seconds):
    """One press of a spray bottle."""
    return tick(1500) * 0.4 + hiss(seconds, 4200, 6000, 5200).swelling(1, 0.9, 0.7, 0.4, 0.15)


def snip():
    """Blades that slide along each other and close."""
    slide = hiss(0.11, 2600, 5200, sharpness=3).fluttering(140, 0.6).swelling(0.5, 0.8, 1)
    return slide + (clink(2700) * 0.3 + knock(900, 0.04) * 0.5).at(0.1)
