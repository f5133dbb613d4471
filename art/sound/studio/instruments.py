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
    """A key of the General MIDI drum kit, and the decibels that make it sit well in a band."""

    key: int
    trim: float = 0


PIANO = Instrument(0, 2)
ELECTRIC_PIANO = Instrument(4, -2)
CELESTA = Instrument(8, 3)
GLOCKENSPIEL = Instrument(9, 3)
MUSIC_BOX = Instrument(10)
VIBRAPHONE = Instrument(11, -1)
MARIMBA = Instrument(12, 5)
XYLOPHONE = Instrument(13, 7)
ORGAN = Instrument(17, 1)
UKULELE = Instrument(24, -1)  # A nylon-strung guitar, played high.
GUITAR = Instrument(25, 5)
ELECTRIC_GUITAR = Instrument(27, 2)
UPRIGHT_BASS = Instrument(32)
ELECTRIC_BASS = Instrument(33, -1)
PIZZICATO = Instrument(45, -1)
HARP = Instrument(46, -2)
STRINGS = Instrument(49, 1)
BRASS = Instrument(61)
CLARINET = Instrument(71, -2)
FLUTE = Instrument(73, -2)
PAN_FLUTE = Instrument(75, -2)
KALIMBA = Instrument(108, 3)
STEEL_DRUM = Instrument(114, 4)
APPLAUSE = Instrument(126)

KICK = Drum(36, -1)
RIM = Drum(37)
SNARE = Drum(38, -4)
CLAP = Drum(39, -3)
HI_HAT = Drum(42, -2)
OPEN_HI_HAT = Drum(46, -6)
TAMBOURINE = Drum(54, -4)
BONGO = Drum(60, -1)
HIGH_CONGA = Drum(63, -4)
LOW_CONGA = Drum(64, -6)
SHAKER = Drum(70, -4)
CLAVES = Drum(75)
WOOD_BLOCK = Drum(76)
TRIANGLE = Drum(81)
