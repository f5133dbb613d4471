"""The voices of the four models and of the guide."""

from typing import NamedTuple

from art.sound.studio.recipes import PYTHON, RATE, Layer, program

_INTONATION = program("intonation.py")
_TRIM = "silence 1 1s -62d reverse silence 1 1s -66d fade 0.02 reverse fade 0.005"
# Takes out the synthesiser's boom and boxiness, and brings the consonants forward.
_POLISH = "highpass 120 equalizer 320 1q -3 equalizer 3200 1q 4 treble 4 6000"


class Speaker(NamedTuple):
    """A pitch in hertz, and the semitones that a stress adds. More `pace` is quicker.

    More `brightness` sounds younger, but a few hundredths are enough: beyond that the vowels get hard to tell apart.
    """

    pitch: float
    swing: float
    brightness: float
    pace: float

    def says(self, line):
        """A layer of her speaking. A * stands before each syllable that she stresses."""
        # Playing the take faster raises the formants, so it is spoken lower and slower by as much.
        pitch, stretch = round(self.pitch / self.brightness, 1), round(self.brightness / self.pace, 3)
        speak = [*PYTHON, "source", line, pitch, self.swing, stretch, "take.wav"]
        return Layer(_INTONATION, speak, f"{_TRIM} speed {self.brightness} rate {RATE} {_POLISH}")

    def exclaims(self, line):
        """The same, higher and livelier."""
        return self._replace(pitch=self.pitch * 1.15, swing=self.swing + 1).says(line)

    def sings(self, syllable, pitch):
        """One short note."""
        return self._replace(pitch=pitch, swing=0.5, pace=1.3).says(syllable)


LILY = Speaker(pitch=224, swing=6, brightness=1.03, pace=0.95)
TAYLOR = Speaker(pitch=238, swing=6.5, brightness=1.05, pace=1)
SELENA = Speaker(pitch=204, swing=5.5, brightness=1.01, pace=0.91)
JASMINE = Speaker(pitch=190, swing=6.5, brightness=0.98, pace=0.96)
# Whichever model the child has chosen, one friendly voice guides her through the activities.
GUIDE = Speaker(pitch=214, swing=6, brightness=1, pace=0.92)
