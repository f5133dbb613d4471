"""A small synthesiser for the noises that no instrument makes. Times are seconds and pitches hertz."""

import math
from array import array
from itertools import accumulate, pairwise
from operator import add, mul

from art.kit import seeded
from art.sound.studio.recipes import RATE, Layer

_OVERLAP = 0.1


def _curve(values, count):
    """`count` numbers that pass through the values, at even distances and in straight lines."""
    if len(values) == 1:
        return [values[0]] * count
    stretch = count // (len(values) - 1) + 1
    curve = []
    for first, last in pairwise(values):
        slope = (last - first) / stretch
        curve += [first + slope * step for step in range(stretch)]
    return curve[:count]


class Wave:
    """Samples. Waves are mixed with + and made softer with * and a number."""

    def __init__(self, samples):
        self.samples = list(samples)

    def __add__(self, other):
        return mixed([(0, self), (0, other)])

    def __mul__(self, gain):
        return Wave([sample * gain for sample in self.samples])

    def _times(self, gains):
        return Wave(map(mul, self.samples, gains))

    def _normalised(self):
        return self * (1 / max(map(abs, self.samples)))

    def at(self, seconds):
        """The same, starting later."""
        return Wave([0] * round(seconds * RATE) + self.samples)

    def repeated(self, count, interval):
        """The same several times."""
        return mixed((turn * interval, self) for turn in range(count))

    def swelling(self, *levels):
        """Rises from silence, passes through the levels and returns to silence."""
        return self._times(_curve((0, *levels, 0), len(self.samples)))

    def struck(self, attack=0.001):
        """Starts at once and dies away, like anything that is hit or plucked."""
        count, rise = len(self.samples), attack * RATE
        return self._times(min(1, step / rise) * (1 - step / count) ** 4 for step in range(count))

    def fluttering(self, rate, depth=0.5):
        """Wavers in loudness, so many times a second."""
        turn = math.tau * rate / RATE
        return self._times(1 - depth * (1 + math.cos(turn * step)) / 2 for step in range(len(self.samples)))

    def band(self, *pitches, sharpness=1):
        """Keeps what is near a pitch, which glides through the given ones. The result peaks at 1."""
        tunings = _curve([math.tan(math.pi * pitch / RATE) for pitch in pitches], len(self.samples))
        damping, band_state, low_state, result = 1 / sharpness, 0, 0, []
        # A state-variable filter, which stays stable while its pitch moves.
        for sample, tuning in zip(self.samples, tunings):
            band = (band_state + tuning * (sample - low_state)) / (1 + tuning * (tuning + damping))
            band_state = 2 * band - band_state
            low_state += 2 * tuning * band
            result.append(band)
        return Wave(result)._normalised()

    def layer(self):
        """The wave as a layer of a sound."""
        convert = ["sox", "-R", "--type=f32", f"--rate={RATE}", "--channels=1", "source", "take.wav"]
        return Layer(array("f", (self._normalised() * 0.5).samples).tobytes(), convert)


def mixed(cues):
    """The sum of (start, wave) pairs."""
    total = []
    for seconds, wave in cues:
        start = round(seconds * RATE)
        end = start + len(wave.samples)
        total += [0] * (end - len(total))
        total[start:end] = map(add, total[start:end], wave.samples)
    return Wave(total)


def tone(seconds, *pitches):
    """A pure tone that glides through the pitches."""
    turns = _curve([math.tau * pitch / RATE for pitch in pitches], round(seconds * RATE))
    return Wave(map(math.sin, accumulate(turns)))


def hiss(seconds, *pitches, sharpness=1):
    """Noise around a pitch that glides through the given ones: air, water, or one thing rubbing on another."""
    chance = seeded((seconds, pitches)).random
    noise = Wave([chance() - 0.5 for _ in range(round(seconds * RATE))])
    # One pass would leave a harsh fizz far above the pitch.
    return noise.band(*pitches, sharpness=sharpness).band(*pitches, sharpness=0.5)


def steady_hiss(seconds, *pitches, sharpness=1):
    """Hiss for a loop of that length: its end fades out over its start, at an even power."""
    wave = hiss(seconds + _OVERLAP, *pitches, sharpness=sharpness)
    count, overlap = len(wave.samples), _OVERLAP * RATE
    return wave._times(math.sqrt(min(1, step / overlap, (count - step) / overlap)) for step in range(count))


def scattered(seconds, count, make, low, high):
    """`make(pitch)` again and again at random moments, with random pitches and strengths."""
    chance = seeded((seconds, count, low, high))
    # A few different ones are as good as all different, and much quicker to make.
    kinds = [make(low * (high / low) ** chance.random()) * chance.uniform(0.3, 1) for _ in range(min(count, 24))]
    return mixed(((turn + chance.random()) * seconds / count, chance.choice(kinds)) for turn in range(count))
