"""What earlier bakes have worked out. Entries are named by content, so several bakes may share a cache at once."""

import json
from typing import NamedTuple

from baker.files import digest, write_atomically


class Evaluation(NamedTuple):
    """What a maker yielded: pairs of asset path and recipe key, valid for a state of the sources."""

    sources: dict
    outputs: list
    seconds: float


class Cache:
    """Finished files by the key of their recipe, and evaluations by their maker."""

    def __init__(self, folder):
        self._folder = folder

    def _result_file(self, key):
        return self._folder / "results" / key[:2] / key

    def _evaluations_folder(self, maker, sources):
        return self._folder / "evaluations" / digest(f"{maker} {sources.digests[maker]}".encode())

    def has_result(self, key):
        """Whether the recipe with this key has been carried out."""
        return self._result_file(key).exists()

    def result(self, key):
        """The bytes that a recipe gave."""
        return self._result_file(key).read_bytes()

    def seconds(self, key):
        """The processor time that a recipe took."""
        return float(self._result_file(key).with_suffix(".seconds").read_text())

    def store_result(self, key, data, seconds):
        """Keeps what a recipe gave."""
        write_atomically(self._result_file(key).with_suffix(".seconds"), f"{seconds:.3f}".encode())
        write_atomically(self._result_file(key), data)

    def evaluation(self, maker, sources):
        """An evaluation of the maker that still holds and whose results are all here, or None."""
        for file in self._evaluations_folder(maker, sources).glob("*.json"):
            evaluation = Evaluation(*json.loads(file.read_bytes()))
            if sources.match(evaluation.sources) and all(self.has_result(key) for _, key in evaluation.outputs):
                return evaluation
        return None

    def store_evaluation(self, maker, sources, evaluation):
        """Keeps what a maker yielded."""
        name = digest(repr(evaluation.sources).encode()) + ".json"
        write_atomically(self._evaluations_folder(maker, sources) / name, json.dumps(evaluation).encode())
