"""One bake: evaluate the makers that changed, carry out the recipes that are new, and update the assets folder."""

import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from queue import SimpleQueue

from baker.cache import Cache, Evaluation
from baker.files import remove_all_but, write_atomically
from baker.recipes import BakeError, evaluate
from baker.sources import Sources

STEPS_PER_LOG_LINE = 50


class Bake:
    """A failure is collected and spoils only its own assets. `steps` counts the makers and recipes that had to run."""

    def __init__(self, project, cache_folder, jobs):
        self._project = project
        self._cache = Cache(cache_folder)
        self._sources = Sources(project)
        self._pool = ThreadPoolExecutor(jobs)
        self._finished = SimpleQueue()
        self._evaluations = {}
        self._started_keys = set()
        self._errors = []
        self.steps = 0

    def run(self, out, only=()):
        """Brings the folder `out` up to date, or only what the selected sources make. Returns the errors."""
        for maker in self._selected_makers(only):
            if evaluation := self._cache.evaluation(maker, self._sources):
                self._evaluations[maker] = evaluation
            else:
                self._start(maker, self._evaluate, maker)
        try:
            self._finish_steps()
        finally:
            self._pool.shutdown(cancel_futures=True)
        outputs = self._outputs()
        if not only and not self._errors:
            remove_all_but(out, outputs)
        written = sum(self._install(out / path, key) for path, key in outputs.items())
        print(f"Baked {len(outputs)} assets, {written} of them new")
        return self._errors

    def seconds_by_folder(self):
        """The processor time that each folder of art/ takes when nothing is cached."""
        seconds = Counter()
        for maker, evaluation in self._evaluations.items():
            keys = filter(self._cache.has_result, {key for _, key in evaluation.outputs})
            seconds["/".join(maker.split("/")[:2])] += evaluation.seconds + sum(map(self._cache.seconds, keys))
        return seconds

    def _selected_makers(self, only):
        self._errors += [f"nothing in {name} defines assets()" for name in only if not self._sources.makers_under(name)]
        return sorted({maker for name in only or ["art"] for maker in self._sources.makers_under(name)})

    def _start(self, name, work, *arguments):
        """Queues a step; `work` returns the recipes that follow from it."""
        self.steps += 1
        self._pool.submit(work, *arguments).add_done_callback(lambda step: self._finished.put((name, step)))

    def _finish_steps(self):
        done = 0
        while done < self.steps:
            name, step = self._finished.get()
            try:
                for key, recipe in step.result():
                    if key not in self._started_keys:
                        self._started_keys.add(key)
                        self._start(recipe.path, self._carry_out, key, recipe)
            except BakeError as error:
                self._errors.append(f"{name}: {error}")
            done += 1
            self._show_progress(done, name)

    def _show_progress(self, done, name):
        line = f"Baking [{done}/{self.steps}] {name}"
        if sys.stdout.isatty():
            print(f"\r\033[K{line}", end="\n" if done == self.steps else "", flush=True)
        elif done % STEPS_PER_LOG_LINE == 0:
            print(line, flush=True)

    def _evaluate(self, maker):
        recipes, used, seconds = evaluate(self._project, maker)
        keyed = [(recipe.key(), recipe) for recipe in recipes]
        evaluation = Evaluation(self._sources.state_of(used), [(recipe.path, key) for key, recipe in keyed], seconds)
        # A source that was edited meanwhile may have been read in either state.
        if Sources(self._project).match(evaluation.sources):
            self._cache.store_evaluation(maker, self._sources, evaluation)
        self._evaluations[maker] = evaluation
        return keyed

    def _carry_out(self, key, recipe):
        if not self._cache.has_result(key):
            self._cache.store_result(key, *recipe.carry_out())
        return []

    def _outputs(self):
        """The key of each asset path."""
        keys, makers = {}, {}
        for maker, evaluation in sorted(self._evaluations.items()):
            for path, key in evaluation.outputs:
                if path in makers:
                    self._errors.append(f"{path} is made twice, by {makers[path]} and by {maker}")
                elif Path(path).is_absolute() or ".." in Path(path).parts:
                    self._errors.append(f"{maker}: {path} lies outside the assets folder")
                else:
                    keys[path], makers[path] = key, maker
        return keys

    def _install(self, target, key):
        """Writes an asset unless it is there already or its recipe failed. Returns whether it wrote."""
        if not self._cache.has_result(key):
            return False
        data = self._cache.result(key)
        if target.is_file() and target.read_bytes() == data:
            return False
        write_atomically(target, data)
        return True
