"""Tests of the baker, on small projects of their own."""

import contextlib
import io
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from baker.bake import Bake  # noqa: E402


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.project / "assets"
        shutil.copytree(PROJECT / "art/kit", self.project / "art/kit")
        self.write("__init__.py", "")

    def write(self, name, content):
        (self.project / "art" / name).write_text(content)

    def maker(self, name, *assets, imports=""):
        self.write(f"{name}.py", f"from art.kit import *\n{imports}\ndef assets():\n    return [{', '.join(assets)}]\n")

    def bake(self, *only, cache="cache"):
        """Returns the errors and how many makers and recipes ran."""
        bake = Bake(self.project, self.project / cache, jobs=4)
        with contextlib.redirect_stdout(io.StringIO()):
            return bake.run(self.out, only), bake.steps

    def baked(self):
        return {str(path.relative_to(self.out)): path.read_bytes() for path in self.out.rglob("*") if path.is_file()}

    def test_pictures_get_their_format_and_the_same_bytes_each_time(self):
        ball = "shaded(circle(0, 0, 20), PINK)"
        self.maker("ball", f"Picture('a/ball.png', {ball}, (-30, -25, 60, 50))", f"Picture('a/ball.jpg', {ball})")
        self.assertEqual(self.bake()[0], [])
        first = self.baked()
        self.assertEqual(first["a/ball.png"][16:24], bytes([0, 0, 0, 60, 0, 0, 0, 50]))
        self.assertEqual(first["a/ball.jpg"][:2], b"\xff\xd8")
        self.bake(cache="another cache")
        self.assertEqual(self.baked(), first)

    def test_only_what_uses_a_changed_source_runs_again(self):
        self.write("words.py", "WORD = 'one'")
        self.write("tune.txt", "do")
        self.maker("importer", "TextFile('word', WORD)", "TextFile('fixed', 'x')", imports="from art.words import WORD")
        self.maker("reader", "CopiedFile('tune', 'art/tune.txt')")
        self.bake()
        self.assertEqual(self.bake(), ([], 0))

        self.write("words.py", "WORD = 'three'")
        self.assertEqual(self.bake(), ([], 3))
        self.write("tune.txt", "re")
        self.assertEqual(self.bake(), ([], 2))
        self.assertEqual(self.baked(), {"word": b"three", "fixed": b"x", "tune": b"re"})

    def test_a_maker_that_lists_a_folder_sees_new_files(self):
        self.maker("lister", "TextFile('list', ' '.join(glob('art/*.txt')))", imports="from glob import glob")
        self.bake()
        self.write("new.txt", "")
        self.bake()
        self.assertEqual(self.baked(), {"list": b"art/new.txt"})

    def test_only_a_full_bake_removes_what_is_no_longer_made(self):
        self.maker("first", "TextFile('old/file', '1')")
        self.maker("second", "TextFile('kept', '2')")
        self.bake()
        self.maker("first", "TextFile('new', '1')")
        self.bake("art/first")
        self.assertEqual(set(self.baked()), {"old/file", "new", "kept"})
        self.bake()
        self.assertEqual({path.name for path in self.out.iterdir()}, {"new", "kept"})

    def test_a_failure_is_reported_each_time_and_spoils_nothing_else(self):
        cases = [
            ("TextFile('good', 'again')", "good is made twice"),
            ("TextFile('../escape', '')", "outside the assets folder"),
            ("1 / 0", "ZeroDivisionError"),
            ("Asset('bad', {'result': 'half'}, [['false']])", "bad: false failed"),
            ("Asset('bad', {}, [['true']])", "left no file"),
            ("Asset('bad', {}, [['no-such-program']])", "cannot run no-such-program"),
        ]
        self.maker("good", "TextFile('good', 'fine')")
        for asset, message in cases:
            self.maker("wrong", asset)
            for _ in range(2):
                with self.subTest(asset):
                    (error,), _ = self.bake()
                    self.assertIn(message, error)
                    self.assertEqual(self.baked(), {"good": b"fine"})


if __name__ == "__main__":
    unittest.main()
