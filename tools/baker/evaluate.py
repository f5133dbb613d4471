"""Runs one art module's `assets()` and pickles the recipes, with the sources they came from.

This is a program of its own, so that what it has imported and read is exactly what that module depends on.

    evaluate.py PROJECT MODULE RESULT_FILE
"""

import importlib
import os
import pickle
import sys


def watch_reading(paths):
    """From now on, adds to `paths` every file that is opened and every folder that is listed."""

    def hook(event, arguments):
        if event not in ("open", "os.listdir", "os.scandir") or not isinstance(arguments[0], (str, os.PathLike)):
            return
        # An import lists the folders it searches; it does not depend on what else is in them.
        if not sys._getframe(1).f_code.co_filename.startswith("<frozen importlib"):
            paths.add(os.fspath(arguments[0]))

    sys.addaudithook(hook)


def main(project, module, result_file):
    """Evaluates the module and writes (recipes, paths relative to the project)."""
    sys.path[0] = project
    paths = set()
    watch_reading(paths)
    recipes = [(asset.path, asset.inputs, asset.commands) for asset in importlib.import_module(module).assets()]
    paths.update(filter(None, (getattr(loaded, "__file__", None) for loaded in list(sys.modules.values()))))
    used = {os.path.relpath(path, project) for path in paths}
    with open(result_file, "wb") as file:
        pickle.dump((recipes, used), file)


if __name__ == "__main__":
    main(*sys.argv[1:])
