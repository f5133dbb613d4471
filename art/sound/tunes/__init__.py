"""The background music: who plays each of the lead sheets in this folder."""

from pathlib import Path

from art.sound.studio import instruments as the
from art.sound.studio.band import CHORUS, VERSE, Tune, bass, chords, drum, melody, pad, sparkle

CALYPSO = [
    drum(the.KICK, "x...x..."),
    drum(the.RIM, "...x..x."),
    drum(the.SHAKER, "xoxoxoxo"),
    drum(the.HIGH_CONGA, "..o...xx|..o..x..|..o...xx|..x.xxx.", CHORUS),
    drum(the.LOW_CONGA, "........|......xx|........|.......x"),
]
BOSSA = [drum(the.KICK, "o..oo..o"), drum(the.RIM, "x..x..x.|..x..x.."), drum(the.SHAKER, "xoooxooo")]
POP = [
    drum(the.KICK, "x..ox..."),
    drum(the.CLAP, "..x...x.|..x...x.|..x...x.|..x...xx"),
    drum(the.HI_HAT, "oxoxoxox"),
    drum(the.TAMBOURINE, "..x...x.", CHORUS),
]
SURF = [
    drum(the.KICK, "x...x..."),
    drum(the.SNARE, "..xo..x.|..xo..x.|..xo..x.|..x.oxox"),
    drum(the.HI_HAT, "xoxoxoxo"),
    drum(the.TAMBOURINE, "..x...x.", CHORUS),
]
SHUFFLE = [drum(the.KICK, "o.o."), drum(the.RIM, ".x.x"), drum(the.SHAKER, "x.ox.ox.ox.o")]

BANDS = {
    "bgm_home": [
        melody(the.STEEL_DRUM),
        melody(the.FLUTE, CHORUS, -6),
        chords(the.UKULELE, "x-xo-oxo"),
        sparkle(the.MARIMBA, "........|........|........|.....135"),
        bass(the.UPRIGHT_BASS, "1--35-5.|1--51-5."),
        *CALYPSO,
    ],
    "bgm_makeup": [
        melody(the.VIBRAPHONE, VERSE),
        melody(the.FLUTE, CHORUS),
        chords(the.UKULELE, "x-.x-.x-|..x-.x-."),
        pad(the.STRINGS, CHORUS),
        sparkle(the.CELESTA, "........|........|........|....1358"),
        bass(the.UPRIGHT_BASS, "1--55--1"),
        *BOSSA,
    ],
    "bgm_backspa": [
        melody(the.PAN_FLUTE, VERSE),
        melody(the.CELESTA, CHORUS),
        chords(the.HARP, "158T85"),
        pad(the.STRINGS),
        bass(the.UPRIGHT_BASS, "1-----"),
        drum(the.TRIANGLE, "o|.|.|."),
        drum(the.SHAKER, ".oo", CHORUS),
    ],
    "bgm_bikini": [
        melody(the.MARIMBA),
        melody(the.CLARINET, CHORUS, -4),
        chords(the.PIZZICATO, ".x.x"),
        sparkle(the.GLOCKENSPIEL, "....|....|....|...8"),
        bass(the.UPRIGHT_BASS, "1.5.|1.5.|1.5.|1.13"),
        drum(the.KICK, "o.o."),
        drum(the.WOOD_BLOCK, "..o...oo"),
        drum(the.SHAKER, "xoxoxoxo", CHORUS),
    ],
    "bgm_dressup": [
        melody(the.PIANO),
        melody(the.GLOCKENSPIEL, CHORUS, -7),
        chords(the.ELECTRIC_PIANO, "x-.x-.x."),
        pad(the.STRINGS, CHORUS),
        bass(the.ELECTRIC_BASS, "1.8.1.8.|1.8.1585"),
        *POP,
    ],
    "bgm_clean": [
        melody(the.FLUTE, VERSE),
        melody(the.XYLOPHONE, CHORUS),
        chords(the.UKULELE, "x--x-ox--x-o"),
        sparkle(the.MARIMBA, "............|............|............|.........135"),
        bass(the.UPRIGHT_BASS, "1.5.|1353"),
        *SHUFFLE,
    ],
    "bgm_waterballoon": [
        melody(the.XYLOPHONE, VERSE),
        melody(the.STEEL_DRUM, CHORUS),
        chords(the.ELECTRIC_GUITAR, ".x.x.x.x"),
        chords(the.BRASS, "x..x....|........", CHORUS, pan=0.4),
        bass(the.ELECTRIC_BASS, "1-3-5-3-|1-3-5853"),
        *SURF,
    ],
    # The poolside.
    "photo_bgm1": [
        melody(the.MARIMBA, VERSE),
        melody(the.STEEL_DRUM, CHORUS),
        chords(the.UKULELE, "x-xo-ox-"),
        sparkle(the.GLOCKENSPIEL, "........|........|........|......58"),
        bass(the.ELECTRIC_BASS, "1--1-.5."),
        *POP,
    ],
    # A beach at sunset.
    "photo_bgm2": [
        melody(the.GUITAR, VERSE),
        melody(the.VIBRAPHONE, CHORUS),
        chords(the.UKULELE, "1-5x-5x-"),
        pad(the.STRINGS),
        bass(the.UPRIGHT_BASS, "1--3-.5-"),
        drum(the.CLAVES, "o..o..o.|..o.o..."),
        drum(the.SHAKER, "xoooxooo"),
        drum(the.LOW_CONGA, "......oo"),
    ],
    # A disco stage.
    "photo_bgm3": [
        melody(the.ELECTRIC_PIANO, decibels=5),
        melody(the.BRASS, CHORUS, -3),
        chords(the.ELECTRIC_GUITAR, "x.ox..x.o.x.x.o."),
        pad(the.STRINGS),
        sparkle(the.GLOCKENSPIEL, "........|........|........|....8531"),
        bass(the.ELECTRIC_BASS, "18181818"),
        drum(the.KICK, "xxxx"),
        drum(the.CLAP, ".x.x"),
        drum(the.HI_HAT, "oooo"),
        drum(the.OPEN_HI_HAT, ".x.x.x.x"),
    ],
    # Under the sea.
    "photo_bgm4": [
        melody(the.STEEL_DRUM),
        melody(the.PAN_FLUTE, CHORUS, -6),
        chords(the.ORGAN, "..x...x.|..x...xo"),
        sparkle(the.HARP, "........|........|........|........1358TW8."),
        bass(the.ELECTRIC_BASS, "1-.13-5.|1-.5-.1."),
        drum(the.KICK, "..x."),
        drum(the.RIM, "..x."),
        drum(the.HI_HAT, "xoxoxoxo"),
        drum(the.BONGO, "........|.....oxo"),
    ],
    # A land of sweets.
    "photo_bgm5": [
        melody(the.KALIMBA),
        melody(the.GLOCKENSPIEL, CHORUS, -4),
        chords(the.MARIMBA, "1.53.585"),
        pad(the.STRINGS, CHORUS),
        bass(the.ELECTRIC_BASS, "1--1--5-"),
        drum(the.KICK, "x..o...."),
        drum(the.BONGO, "..x..o.x"),
        drum(the.LOW_CONGA, "....x.o."),
        drum(the.SHAKER, "xoxoxoxo"),
    ],
    # A castle garden.
    "photo_bgm6": [
        melody(the.MUSIC_BOX),
        melody(the.CLARINET, CHORUS, -5),
        chords(the.PIZZICATO, ".xo"),
        chords(the.HARP, "135853", CHORUS, pan=0.4),
        bass(the.UPRIGHT_BASS, "1-.|5-."),
        drum(the.TRIANGLE, "o|."),
        drum(the.SHAKER, ".xo"),
    ],
}


def assets():
    for name, band in BANDS.items():
        yield Tune(Path(__file__).with_name(f"{name}.abc"), band)
