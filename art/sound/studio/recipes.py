"""Sounds as assets: layers that are rendered, mixed, put into a room and mastered."""

import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

from art.kit.assets import Asset

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
PYTHON = ("python3", "-IS")

_SOX = ("sox", "-R")
_PRECISE = ("--bits", 32)
# Layers are this far below full scale, so that filters and echoes cannot clip them.
_HEADROOM = 12
_TRIM_END = "reverse silence 1 1s -66d fade 0.01 reverse"


def program(name):
    """The text of a program in this folder. A recipe takes it as an input, so that a change to it rebakes the sound."""
    return Path(__file__).with_name(name).read_text()


class Layer(NamedTuple):
    """One ingredient of a sound: `command` turns `source`, in a file called "source", into "take.wav"."""

    source: bytes | str
    command: list
    effects: str = ""
    start: float = 0
    decibels: float = 0

    def at(self, seconds):
        """The same, starting later."""
        return self._replace(start=self.start + seconds)

    def quieter(self, decibels):
        """The same, further back in the mix. Layers otherwise have equal peaks."""
        return self._replace(decibels=self.decibels - decibels)

    def layer(self):
        """Itself. Whatever has this method can be part of a sound."""
        return self


def _midi(score):
    """A score in ABC notation as a MIDI file. The converter only mentions mistakes, and here they stop the bake."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "score.abc").write_text(score)
        report = subprocess.check_output(["abc2midi", "score.abc", "-o", "score.mid"], cwd=folder, text=True)
        if "Error" in report or "Warning" in report:
            raise ValueError(f"{report}in this score:\n{score}")
        return Path(folder, "score.mid").read_bytes()


def played(score):
    """A layer of sampled instruments that play a score in ABC notation."""
    synthesiser = ["fluidsynth", "-niq", "--gain=0.4", f"--sample-rate={RATE}", "--reverb=0", "--chorus=0"]
    lean = ["-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=", "--audio-file-format=s32"]
    return Layer(_midi(score), [*synthesiser, *lean, "--fast-render=take.wav", SOUND_FONT, "source"])


class Sound(Asset):
    """An MP3 file under sound/, mixed from layers. With `loop`, it lasts that many seconds and repeats seamlessly.

    Each kind of sound has its LOUDNESS, in decibels of full scale at the loudest moment, and its ROOM, as SoX effects.
    """

    CHANNELS = 1
    LOUDNESS: float
    ROOM: str

    def __init__(self, name, *layers, loop=0):
        inputs, commands, tracks = {"mastering.py": program("mastering.py")}, [], []
        for number, layer in enumerate(part.layer() for part in layers):
            source, track = f"source{number}", f"track{number}.wav"
            inputs[source] = layer.source
            commands.append([source if word == "source" else word for word in layer.command])
            effects = f"gain -{_HEADROOM} channels {self.CHANNELS} {layer.effects} rate {RATE}"
            placing = f"norm {layer.decibels - _HEADROOM} pad {layer.start} 1"
            commands.append([*_SOX, "take.wav", *_PRECISE, track, *effects.split(), *placing.split()])
            tracks += ["--volume", 1, track]
        mixing = ["--combine", "mix"] if len(layers) > 1 else []
        commands.append([*_SOX, *mixing, *tracks, "mix.wav", *self.ROOM.split(), *([] if loop else _TRIM_END.split())])
        commands.append([*PYTHON, "mastering.py", "mix.wav", self.RESULT, self.LOUDNESS, round(loop * RATE)])
        super().__init__(f"sound/{name}.mp3", inputs, commands)


class Voice(Sound):
    """Speech, which is the loudest thing in the game. Its name is under sound/model/."""

    LOUDNESS = -16
    ROOM = "reverb 18 60 25 0 8 -9"

    def __init__(self, name, *layers):
        super().__init__(f"model/{name}", *layers)


class Effect(Sound):
    """Something that happens once."""

    LOUDNESS = -20
    ROOM = "highpass 70 reverb 25 50 40 0 5 -8"


class SpokenEffect(Effect):
    """An effect with words in it, and so almost as loud as a voice."""

    LOUDNESS = -17
    ROOM = Voice.ROOM


class Loop(Effect):
    """The noise of a tool at work. It goes on and on, so it is softer than other effects."""

    LOUDNESS = -25

    def __init__(self, name, seconds, *layers):
        super().__init__(name, *layers, loop=seconds)


class Music(Sound):
    """A background track, well under the voices."""

    CHANNELS = 2
    LOUDNESS = -25
    ROOM = "highpass 40 reverb 45 50 70 100 15 -5"
