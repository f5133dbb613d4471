"""The two kinds of work in a bake, both done by other processes: evaluating a maker and carrying out a recipe."""

import os
import pickle
import subprocess
import sys
import tempfile
from pathlib import Path
from typing import NamedTuple

from baker.files import digest

RESULT = "result"

_ENVIRONMENT = {
    **os.environ,
    # The order of sets must not differ from run to run.
    "PYTHONHASHSEED": "0",
    # The bake is parallel already.
    "RAYON_NUM_THREADS": "1",
    "MAGICK_THREAD_LIMIT": "1",
    # For each blur rsvg-convert allocates several buffers as big as the picture. Keeping that memory, instead of
    # handing it back to the system every time, makes a big picture up to ten times faster.
    "MALLOC_MMAP_THRESHOLD_": str(32 << 20),
    "MALLOC_TRIM_THRESHOLD_": str(1 << 30),
}


class BakeError(Exception):
    """A failure that is worded for the artist."""


def _run(command, folder):
    """Runs a command and returns the processor seconds it took."""
    try:
        process = subprocess.Popen(
            command,
            cwd=folder,
            env=_ENVIRONMENT,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
        )
    except OSError as error:
        raise BakeError(f"cannot run {command[0]}: {error.strerror}") from error
    with process:
        output = process.stdout.read().decode(errors="replace")
        _, status, usage = os.wait4(process.pid, 0)
    if status:
        raise BakeError(f"{Path(command[0]).name} failed\n{output.rstrip()}")
    return usage.ru_utime + usage.ru_stime


class Recipe(NamedTuple):
    """An asset as art.kit.assets describes it."""

    path: str
    inputs: dict
    commands: list

    def key(self):
        """A name that changes whenever the result may."""
        return digest(repr(([(name, digest(data)) for name, data in self.inputs.items()], self.commands)).encode())

    def carry_out(self):
        """Returns the finished bytes and the processor seconds they took."""
        with tempfile.TemporaryDirectory(prefix="bake-") as folder:
            for name, data in self.inputs.items():
                Path(folder, name).write_bytes(data)
            seconds = sum(_run(command, folder) for command in self.commands)
            if not Path(folder, RESULT).exists():
                raise BakeError(f"the recipe left no file called '{RESULT}'")
            return Path(folder, RESULT).read_bytes(), seconds


def evaluate(project, maker):
    """Returns a maker's recipes, the paths it used and the processor seconds it took."""
    module = maker.removesuffix(".py").removesuffix("/__init__").replace("/", ".")
    with tempfile.NamedTemporaryFile(prefix="bake-") as file:
        seconds = _run([sys.executable, Path(__file__).with_name("evaluate.py"), project, module, file.name], project)
        recipes, used = pickle.load(file)
    return [Recipe(*recipe) for recipe in recipes], used, seconds
