"""Movements for the skeleton of an `art.cast.character.Character`. Each adds looping tracks to a clip."""

from art.kit.formats import wave

BLINK_SECONDS = 0.13


def breathe(clip, blink_at, liveliness=1):
    """She sways a little, tilts her head and blinks once."""
    seconds = clip.seconds
    clip.track("body", rotation=wave(0.6 * liveliness, seconds))
    clip.track("head", rotation=wave(2.2 * liveliness, seconds, phase=0.5))
    clip.track("eyelids", opacity=[(0, 0), (blink_at, 1, "step"), (blink_at + BLINK_SECONDS, 0, "step")])


def gesture(clip, side, degrees, cycles=1):
    """She swings her "left" or "right" forearm, and the upper arm follows."""
    clip.track(f"{side}_forearm", rotation=wave(degrees, clip.seconds, cycles))
    clip.track(f"{side}_arm", rotation=wave(degrees / 4, clip.seconds, cycles))
