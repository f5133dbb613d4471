"""Measures the baked sounds, for the faults that an ear would catch."""

import math
import subprocess
import unittest
from array import array
from functools import cache
from itertools import pairwise
from pathlib import Path

from art.sound.studio.band import LeadSheet
from art.sound.studio.recipes import RATE

PROJECT = Path(__file__).resolve().parents[2]
FOLDER = PROJECT / "build/assets/sound"
FULL_SCALE = 32768
# By folder: how loud the loudest tenth of a second may be, in decibels. Music stays under every voice.
LOUDNESS = {"model": (-20, -13), "bg": (-27, -21)}
EFFECT_LOUDNESS = (-31, -16)
TOOL_LOOPS = [f"tool/{name}.mp3" for name in "foam shower powder brush pencil lipstick wipe massage".split()]


@cache
def samples(file):
    """The sound in mono. LAME's decoder, like the game's, drops the padding at both ends."""
    wave = subprocess.check_output(["lame", "--quiet", "--decode", file, "-"])
    mono = ["sox", "-V1", "--no-dither", "--type=wav", "-", "--type=s16", "--channels=1", "-"]
    return array("h", subprocess.check_output(mono, input=wave))


def level(stretch):
    """The mean power of some samples, in decibels of full scale."""
    return 20 * math.log10(max(1, math.hypot(*stretch)) / math.sqrt(len(stretch)) / FULL_SCALE)


def loudest_moment(sound):
    """The level of the loudest tenth of a second."""
    return max(level(sound[at : at + RATE // 10]) for at in range(0, len(sound), RATE // 20))


class SoundTest(unittest.TestCase):
    def setUp(self):
        self.files = sorted(FOLDER.rglob("*.mp3"))
        self.tunes = sorted(FOLDER.glob("bg/*.mp3"))
        self.assertTrue(self.tunes, "bake first")

    def test_every_sound_is_its_own_and_as_loud_as_its_kind(self):
        heard = {}
        for file in self.files:
            with self.subTest(str(file.relative_to(FOLDER))):
                sound = samples(file)
                softest, loudest = LOUDNESS.get(file.relative_to(FOLDER).parts[0], EFFECT_LOUDNESS)
                self.assertLess(max(max(sound), -min(sound)), 0.75 * FULL_SCALE)
                self.assertGreater(loudest_moment(sound), softest)
                self.assertLess(loudest_moment(sound), loudest)
                self.assertEqual(heard.setdefault(sound.tobytes(), file), file)

    def test_a_tune_lasts_exactly_its_bars(self):
        for file in self.tunes:
            with self.subTest(file.name):
                sheet = LeadSheet(PROJECT / f"art/sound/tunes/{file.stem}.abc")
                self.assertGreaterEqual(sheet.seconds, 20)
                self.assertAlmostEqual(len(samples(file)), sheet.seconds * RATE, delta=1)

    def test_a_loop_has_neither_a_gap_nor_a_click_at_its_seam(self):
        for file in [*self.tunes, *(FOLDER / name for name in (*TOOL_LOOPS, "ui/sewing_machine.mp3"))]:
            with self.subTest(file.name):
                sound = samples(file)
                end, start = sound[-RATE // 100 :], sound[: RATE // 100]
                self.assertGreater(level(start), level(end) - 10)
                steepest = max(abs(second - first) for side in (end, start) for first, second in pairwise(side))
                self.assertLess(abs(start[0] - end[-1]), max(1.5 * steepest, FULL_SCALE / 200))
