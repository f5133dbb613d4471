"""What a module's `assets()` yields: a path under the assets folder and the recipe for that file."""

import csv
import io
import json
from pathlib import Path

from art.kit.geometry import Box

JPEG_QUALITY = 90


class Asset:
    """A file that commands make from input files, in an empty working folder of their own.

    `inputs` maps file names to text or bytes, and each command is a list of arguments. The result is whatever is
    then called `Asset.RESULT`. Equal inputs and commands must give equal bytes, for results are cached by them.
    """

    RESULT = "result"

    def __init__(self, path, inputs, commands=()):
        self.path = path
        self.inputs = {name: data.encode() if isinstance(data, str) else data for name, data in inputs.items()}
        self.commands = [[str(argument) for argument in command] for command in commands]


class TextFile(Asset):
    """A file with the given text."""

    def __init__(self, path, text):
        super().__init__(path, {self.RESULT: text})


class JsonFile(TextFile):
    """A file with the given data as JSON."""

    def __init__(self, path, data):
        super().__init__(path, json.dumps(data, indent=1) + "\n")


class CsvFile(TextFile):
    """A table with a row of column names. A row is a sequence, or a dictionary that may leave cells out."""

    def __init__(self, path, columns, rows):
        text = io.StringIO()
        table = csv.DictWriter(text, columns, lineterminator="\n")
        table.writeheader()
        table.writerows(row if isinstance(row, dict) else dict(zip(columns, row, strict=True)) for row in rows)
        super().__init__(path, text.getvalue())


class CopiedFile(Asset):
    """A copy of an existing file."""

    def __init__(self, path, source):
        super().__init__(path, {self.RESULT: Path(source).read_bytes()})


class Picture(Asset):
    """A box of a drawing as PNG or, if the path says so, JPEG. Without a box it is cropped to the drawing.

    `box` afterwards tells which area was taken, and `size` how many pixels that gave.
    """

    def __init__(self, path, drawing, box=None, scale=1):
        if not box and not drawing.bounds:
            raise ValueError(f"{path}: an empty drawing needs a box")
        self.box = Box(*box) if box else drawing.bounds.snapped()
        self.size = round(self.box.width * scale), round(self.box.height * scale)
        render = ["rsvg-convert", "--unlimited", "picture.svg", "--output"]
        if path.endswith((".jpg", ".jpeg")):
            encode = ["convert", "picture.png", "-strip", "-quality", JPEG_QUALITY, f"jpeg:{self.RESULT}"]
            commands = [[*render, "picture.png", "--background-color=white"], encode]
        else:
            commands = [[*render, self.RESULT]]
        super().__init__(path, {"picture.svg": drawing.svg(self.box, scale)}, commands)
