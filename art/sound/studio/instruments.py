"""The sound font's instruments and drums."""

from typing import NamedTuple

from art.sound.studio.recipes import played


class Instrument(NamedTuple):
    """A General MIDI program, and the decibels that make it as loud as the others."""

    program: int
    trim: float = 0

    def plays(self, notes, per_second=12):
        """A layer for an effect: a phrase in ABC notation, at so many plain notes a second."""
        header = f"X:1\nM:none\nL:1/8\nQ:1/8={round(per_second * 60)}\nK:C\n%%MIDI program {self.program}"
        return played(f"{header}\n%%MIDI beat 100 100 100 1\n{notes}\n")


class Drum(NamedTuple):
    """A key of the General MIDI drum kit, and the decibels that make it as loud as the others."""

    key: int
    trim: float = 0


PIANO = Instrument(0)
ELECTRIC_PIANO = Instrument(4)
CELESTA = Instrument(8)
GLOCKENSPIEL = Instrument(9)
MUSIC_BOX = Instrument(10)
VIBRAPHONE = Instrument(11)
MARIMBA = Instrument(12)
XYLOPHONE = Instrument(13)
ORGAN = Instrument(17)
UKULELE = Instrument(24)  # A nylon-strung guitar, played high.
GUITAR = Instrument(25)
ELECTRIC_GUITAR = Instrument(27)
UPRIGHT_BASS = Instrument(32)
ELECTRIC_BASS = Instrument(33)
PIZZICATO = Instrument(45)
HARP = Instrument(46)
STRINGS = Instrument(49)
TRUMPET = Instrument(56)
BRASS = Instrument(61)
CLARINET = Instrument(71)
FLUTE = Instrument(73)
PAN_FLUTE = Instrument(75)
KALIMBA = Instrument(108)
STEEL_DRUM = Instrument(114)
APPLAUSE = Instrument(126)

KICK = Drum(36)
RIM = Drum(37)
SNARE = Drum(38)
CLAP = Drum(39)
HI_HAT = Drum(42)
TAMBOURINE = Drum(54)
BONGO = Drum(60)
HIGH_CONGA = Drum(63)
LOW_CONGA = Drum(64)
SHAKER = Drum(70)
CLAVES = Drum(75)
WOOD_BLOCK = Drum(76)
TRIANGLE = Drum(81)
