"""Keyframed motion, shared by layouts, armatures and skeletons (docs/formats.md)."""

import math

CHANNELS = ("x", "y", "rotation", "scale_x", "scale_y", "opacity")
EASES = ("linear", "step", "smooth", "in", "out", "back_in", "back_out", "bounce", "elastic")
WAVE_STEPS = 16


def tween(start, end, seconds, delay=0, ease="smooth"):
    """Keys that hold `start` for `delay` seconds and then go to `end`."""
    return [(delay, start), (delay + seconds, end, ease)]


def wave(amount, seconds, cycles=1, phase=0, around=0):
    """Keys of a sine that loops seamlessly over `seconds`; `phase` is in turns."""
    steps = WAVE_STEPS * cycles
    turns = (phase + step / WAVE_STEPS for step in range(steps + 1))
    return [
        (seconds * step / steps, around + amount * math.sin(math.tau * turn), "linear")
        for step, turn in enumerate(turns)
    ]


def _key(time, value, ease="smooth"):
    if ease not in EASES:
        raise ValueError(f"unknown ease {ease!r}")
    return [time, value, ease]


class Clip:
    """A named animation. It lasts until its last key unless `seconds` says otherwise."""

    def __init__(self, name, loop=False, seconds=0):
        self.name = name
        self.loop = loop
        self.seconds = seconds
        self.tracks = {}

    def track(self, target, **channels):
        """Adds keys, each (time, value) or (time, value, ease), to a node or bone. `scale` sets both axes."""
        if "scale" in channels:
            channels["scale_x"] = channels["scale_y"] = channels.pop("scale")
        for channel, keys in channels.items():
            if channel not in CHANNELS:
                raise ValueError(f"unknown channel {channel!r}")
            known = self.tracks.setdefault(target, {}).setdefault(channel, [])
            known += [_key(*key) for key in keys]
            known.sort(key=lambda key: key[0])
            self.seconds = max(self.seconds, known[-1][0])
        return self

    def slide_in(self, target, offset, seconds=0.4, delay=0, ease="back_out"):
        """Brings `target` from `offset` to where it rests."""
        return self._slide(target, offset, (0, 0), seconds, delay, ease)

    def slide_out(self, target, offset, seconds=0.3, delay=0, ease="back_in"):
        """Takes `target` from where it rests to `offset`."""
        return self._slide(target, (0, 0), offset, seconds, delay, ease)

    def pop_in(self, target, seconds=0.35, delay=0):
        """Grows `target` from nothing, with a slight overshoot."""
        return self.track(target, scale=tween(0, 1, seconds, delay, "back_out"))

    def pop_out(self, target, seconds=0.25, delay=0):
        """Shrinks `target` to nothing."""
        return self.track(target, scale=tween(1, 0, seconds, delay, "back_in"))

    def fade(self, target, start, end, seconds=0.25, delay=0):
        """Takes the opacity of `target` from `start` to `end` (0 to 1)."""
        return self.track(target, opacity=tween(start, end, seconds, delay))

    def _slide(self, target, start, end, *timing):
        return self.track(target, x=tween(start[0], end[0], *timing), y=tween(start[1], end[1], *timing))

    def data(self, targets):
        """The clip as it is written, checked against the names it may move."""
        unknown = sorted(set(self.tracks) - set(targets))
        if unknown:
            raise ValueError(f"clip {self.name!r} moves {unknown}, which do not exist")
        return {"name": self.name, "seconds": self.seconds, "loop": self.loop, "tracks": self.tracks}


class Animated:
    """Something that owns clips, in the order they were made."""

    def __init__(self):
        self.clips = []

    def clip(self, name, loop=False, seconds=0):
        """Starts a new clip and returns it."""
        self.clips.append(Clip(name, loop, seconds))
        return self.clips[-1]
