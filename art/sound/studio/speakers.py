"""The four models' voices."""

from typing import NamedTuple

from art.sound.studio.recipes import Layer

_TRIM = "silence 1 1s -52d reverse silence 1 1s -56d fade 0.02 reverse fade 0.005"
# Takes out the synthesiser's boom and boxiness, and brings the consonants forward.
_POLISH = "highpass 120 equalizer 320 1q -3 equalizer 3200 1q 4 treble 4 6000"


class Speaker(NamedTuple):
    """A pitch in hertz and how far it swings; `brightness` shortens the throat, and `pace` above 1 is quicker."""

    pitch: float
    swing: float
    brightness: float
    pace: float

    def says(self, line):
        """A layer of her speaking."""
        # Playing the take faster raises the formants, so it is spoken lower and slower by as much.
        settings = {
            "int_f0_target_mean": self.pitch / self.brightness,
            "int_f0_target_stddev": self.swing / self.brightness,
            "duration_stretch": self.brightness / self.pace,
        }
        options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value:.3f}")]
        speak = ["flite", "-voice", "slt", *options, "-t", line, "-o", "take.wav"]
        return Layer(line, [speak], f"{_TRIM} speed {self.brightness} rate 44100 {_POLISH}")

    def exclaims(self, line):
        """The same, higher and livelier."""
        return self._replace(pitch=self.pitch * 1.2, swing=self.swing * 1.3).says(line)

    def sings(self, syllable, pitch):
        """One steady note."""
        return self._replace(pitch=pitch, swing=4, pace=1.3).says(syllable)


LILY = Speaker(pitch=232, swing=48, brightness=1.09, pace=0.93)
TAYLOR = Speaker(pitch=250, swing=54, brightness=1.13, pace=0.98)
SELENA = Speaker(pitch=214, swing=44, brightness=1.05, pace=0.9)
JASMINE = Speaker(pitch=198, swing=46, brightness=1.01, pace=0.94)
# Whichever model the child has chosen, one friendly voice guides her through the activities.
GUIDE = Speaker(pitch=222, swing=48, brightness=1.07, pace=0.9)
