"""Speaks a line with a lively tune. It runs as a program of its own, in a recipe's folder.

Flite's own intonation is that of someone reading the news. So it speaks in a monotone here, which can be cut into
single vibrations of the voice, and these are laid out again closer together or further apart.

    intonation.py LINE PITCH SWING STRETCH WAVE_FILE

A * in the line stands before a syllable to stress. PITCH is in hertz, SWING is how many semitones a stress rises, and
STRETCH above 1 is slower.
"""

import math
import re
import subprocess
import sys
from array import array
from bisect import bisect
from itertools import groupby
from operator import add, mul
from typing import NamedTuple

RATE = 32000
MONOTONE = 200
PERIOD = RATE // MONOTONE
RAW = ["--type=f32", f"--rate={RATE}", "--channels=1", "-"]
WINDOW = [0.5 - 0.5 * math.cos(math.pi * step / PERIOD) for step in range(2 * PERIOD)]


class Phone(NamedTuple):
    """A speech sound, and the seconds at which it starts and ends."""

    name: str
    start: float
    end: float

    def is_vowel(self):
        """Whether it is the heart of a syllable."""
        return self.name[0] in "aeiou"


def speak(text, stretch, file):
    """Has Flite speak in a monotone, and returns the phones."""
    settings = (f"int_f0_target_mean={MONOTONE}", "int_f0_target_stddev=0", f"duration_stretch={stretch}")
    options = [word for setting in settings for word in ("--setf", setting)]
    report = subprocess.check_output(["flite", "-voice", "slt", *options, "-psdur", "-t", text, "-o", file], text=True)
    names, ends = zip(*((name, float(end)) for name, end in re.findall(r"(\w+):([\d.]+)", report)))
    return list(map(Phone, names, (0, *ends), ends))


def stressed_vowels(line, phones):
    """The vowels that follow the stars."""
    vowels = [phone for phone in phones if phone.is_vowel()]
    for star in re.finditer(r"([\w']*)\*", line):
        # Spelling does not tell how many syllables the words before have, but Flite does.
        before = line[: star.start()].replace("*", "")
        syllables = sum(phone.is_vowel() for phone in speak(before, 0.1, "none")) if before else 0
        yield vowels[syllables + len(re.findall("[aeiou]+", star[1]))]


def tune(phones, stresses):
    """The height of the voice as a function of time, where 1 is a stress.

    It sinks through each phrase, lifts a little on each full vowel, leaps on a stress and falls at the end.
    """
    pauses = [phone for phone in phones if phone.name == "pau"]
    starts = [pause.end for pause in pauses[:-1]]
    lifts = [(phone, 0.22) for phone in phones if phone.is_vowel() and phone.name != "ax" and phone not in stresses]
    lifts += [(phone, 1) for phone in stresses]

    def height(seconds):
        phrase = max(0, bisect(starts, seconds) - 1)
        start, end = starts[phrase], pauses[phrase + 1].start
        progress = min(1, max(0, (seconds - start) / (end - start)))
        line = 0.1 - 0.25 * progress - 0.3 * math.exp(min(0, seconds - end) / 0.15)
        return line + sum(size * hill(vowel, seconds) for vowel, size in lifts)

    return height


def hill(vowel, seconds):
    """A rise to 1 and a fall, around a vowel."""
    length = vowel.end - vowel.start
    return math.exp(-(((seconds - vowel.start - 0.45 * length) / (0.07 + 0.35 * length)) ** 2))


def is_voiced(samples, at):
    """Whether the sound repeats itself there, as a vowel does and a hiss does not."""
    this, following = samples[at - PERIOD : at], samples[at : at + PERIOD]
    energy = sum(map(mul, this, this)) * sum(map(mul, following, following))
    return sum(map(mul, this, following)) > 0.5 * math.sqrt(energy)


def vibrations(samples):
    """The position of each vibration's pulse and whether it is voiced. Hiss is cut into pieces of the same length."""
    grid = range(2 * PERIOD, len(samples) - 2 * PERIOD, PERIOD)
    for voiced, run in groupby(grid, lambda at: is_voiced(samples, at)):
        run = list(run)
        offset = pulse_offset(samples[run[0] : run[-1] + PERIOD]) if voiced else 0
        yield from ((at + offset, voiced) for at in run)


def pulse_offset(samples):
    """How far from a multiple of the period the pulses of a voiced stretch lie."""
    strongest = max(range(PERIOD), key=lambda phase: sum(map(abs, samples[phase::PERIOD])))
    return strongest if strongest < PERIOD / 2 else strongest - PERIOD


def retuned(samples, pitch_at):
    """The same speech at the pitch that a function of time gives."""
    pulses, voicing = zip(*vibrations(samples))
    result, position = [0.0] * len(samples), pulses[0]
    while position < pulses[-1]:
        nearest = bisect(pulses, position + PERIOD / 2) - 1
        pulse, start = pulses[nearest], round(position) - PERIOD
        grain = map(mul, samples[pulse - PERIOD : pulse + PERIOD], WINDOW)
        result[start : start + 2 * PERIOD] = map(add, result[start : start + 2 * PERIOD], grain)
        position += RATE / pitch_at(position / RATE) if voicing[nearest] else PERIOD
    return array("f", result)


def main(line, pitch, swing, stretch, file):
    """Writes the spoken line to the file."""
    phones = speak(line.replace("*", ""), stretch, "monotone.wav")
    height = tune(phones, list(stressed_vowels(line, phones)))
    monotone = array("f", subprocess.check_output(["sox", "-R", "--volume=0.4", "monotone.wav", *RAW]))
    speech = retuned(monotone, lambda seconds: float(pitch) * 2 ** (float(swing) * height(seconds) / 12))
    subprocess.run(["sox", "-R", *RAW, file], input=speech.tobytes(), check=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
