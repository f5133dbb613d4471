"""Arranges a lead sheet, which is a melody with chord names in ABC notation, for a band.

An accompanying part is a pattern that divides each bar into equal steps, with "|" between bars that differ:

    x        the whole chord, or a drum's stroke        -   holds the step before
    o        the same, softly                           .   a rest
    1 3 5    the chord's root, third or fifth           8 T W   the same an octave higher (eighth, tenth, twelfth)
"""

import re
from fractions import Fraction
from typing import NamedTuple

from art.sound.studio.instruments import Drum, Instrument
from art.sound.studio.recipes import Music, played

WHOLE_TUNE, VERSE, CHORUS = range(16), range(8), range(8, 16)

_NOTES = "=C ^C =D ^D =E =F ^F =G ^G =A ^A =B".split()
_QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "6": (0, 4, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
}
_CHORD_NAME = re.compile(r'"(.*?)"')
_OCTAVE = 12
_MIDDLE_C = 60
# Every part is this many decibels down, so that the faintest instrument can be turned up.
_RESERVE = 4
_DRUM_CHANNEL = 10
_FIRM, _SOFT = 100, 72
_STRUM_TICKS = 8


def _note(key):
    """A MIDI key in ABC notation, whatever the key signature."""
    octave, step = divmod(key - _MIDDLE_C, _OCTAVE)
    return _NOTES[step].lower() + "'" * (octave - 1) if octave > 0 else _NOTES[step] + "," * -octave


def _chord_keys(name, step, lowest):
    """The MIDI keys that a step of a pattern stands for, as low as they go from `lowest`."""
    letter, accidental, quality = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    root = _NOTES.index("=" + letter) + {"#": 1, "b": -1, "": 0}[accidental]
    intervals = _QUALITIES[quality]
    if step in "xo":
        # Keeping every chord within one octave leads the voices smoothly from each to the next.
        return sorted(lowest + (root + interval - lowest) % _OCTAVE for interval in intervals)
    octave, degree = divmod("1358TW".index(step), 3)
    return [lowest + (root - lowest) % _OCTAVE + intervals[degree] + octave * _OCTAVE]


class LeadSheet:
    """An .abc file of sixteen bars, with a unit of an eighth. A bar's chords share it equally."""

    def __init__(self, file):
        self.header, key, body = re.split(r"(?m)(^K:.*\n)", file.read_text())
        self.header += key
        self.bars = [bar.strip() for bar in body.split("|") if bar.strip()]
        if len(self.bars) != len(WHOLE_TUNE):
            raise ValueError(f"{file.name} has {len(self.bars)} bars")
        self.eighths = int(8 * Fraction(re.search(r"(?m)^M:(.*)", self.header)[1]))
        beat, per_minute = re.search(r"(?m)^Q:(.*)=(.*)", self.header).groups()
        self.seconds = float(len(self.bars) * self.eighths / (8 * Fraction(beat)) * 60 / int(per_minute))

    def chord(self, bar, progress):
        """The chord's name at a fraction of a bar."""
        names = _CHORD_NAME.findall(self.bars[bar])
        return names[int(progress * len(names))]


class Part(NamedTuple):
    """One player. Without a pattern she has the melody. `pan` runs from -1, left, to 1."""

    instrument: Instrument | Drum
    pattern: str = ""
    decibels: float = 0
    bars: range = WHOLE_TUNE
    pan: float = 0
    lowest: int = 55

    def score(self, sheet, channel):
        """Her voice of the score."""
        bars = (self._bar(sheet, bar) if bar in self.bars else f"z{sheet.eighths}" for bar in WHOLE_TUNE)
        if isinstance(self.instrument, Drum):
            setup = [f"channel {_DRUM_CHANNEL}"]
        else:
            setup = [f"channel {channel}", f"program {self.instrument.program}", f"chordattack {_STRUM_TICKS}"]
            setup += [f"control 7 {self._level(100)}", f"control 10 {round(64 + 63 * self.pan)}"]
        return "".join(f"%%MIDI {line}\n" for line in [*setup, "beat 105 98 88 2"]) + "|\n".join(bars) + "|\n"

    def _level(self, full):
        """A MIDI volume or velocity, whose square is the amplitude."""
        return min(127, round(full * 10 ** ((self.decibels + self.instrument.trim - _RESERVE) / 40)))

    def _bar(self, sheet, bar):
        if not self.pattern:
            return _CHORD_NAME.sub("", sheet.bars[bar])
        patterns = self.pattern.split("|")
        steps = patterns[bar % len(patterns)]
        return " ".join(
            self._stroke(step[0][0], sheet.chord(bar, step.start() / len(steps)))
            + str(Fraction(len(step[0]) * sheet.eighths, len(steps)))
            for step in re.finditer(r"\.+|.-*", steps)
        )

    def _stroke(self, step, chord):
        if step == ".":
            return "z"
        velocity = _SOFT if step == "o" else _FIRM
        if isinstance(self.instrument, Drum):
            # The drums share a channel, so it is how hard each is struck that balances them.
            keys, velocity = [self.instrument.key], self._level(velocity)
        else:
            keys = _chord_keys(chord, step, self.lowest)
        return f"[I:MIDI=beat {velocity} {velocity} {velocity} 1][{''.join(map(_note, keys))}]"


def melody(instrument, bars=WHOLE_TUNE, decibels=0):
    """Plays the tune itself. A second instrument that joins in is a few decibels down."""
    return Part(instrument, "", decibels, bars)


def bass(instrument, pattern):
    """A bass line, from the C below the bass clef upwards."""
    return Part(instrument, pattern, -2, lowest=36)


def chords(instrument, pattern, bars=WHOLE_TUNE, pan=-0.4):
    """Strummed or broken chords under the melody."""
    return Part(instrument, pattern, -9, bars, pan)


def pad(instrument, bars=WHOLE_TUNE):
    """Held chords in the distance."""
    return Part(instrument, "x-x-", -16, bars, 0.3)


def sparkle(instrument, pattern, bars=WHOLE_TUNE):
    """A few high notes that answer the melody."""
    return Part(instrument, pattern, -10, bars, 0.5, lowest=67)


def drum(instrument, pattern, bars=WHOLE_TUNE):
    """One piece of percussion."""
    return Part(instrument, pattern, 0, bars)


def score(sheet, parts):
    """The whole band's score in ABC notation."""
    channels = (channel for channel in range(1, 17) if channel != _DRUM_CHANNEL)
    return sheet.header + "".join(
        f"V:{number}\n{part.score(sheet, next(channels))}" for number, part in enumerate(parts, 1)
    )


class Tune(Music):
    """The track in sound/bg/ that is named as the lead sheet's file."""

    def __init__(self, file, parts):
        sheet = LeadSheet(file)
        super().__init__(f"bg/{file.stem}", played(score(sheet, parts)), loop=sheet.seconds)
