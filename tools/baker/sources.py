"""The state of art/ at the start of a bake."""

import os
import re
from pathlib import Path

from baker.files import digest

_DEFINES_ASSETS = re.compile(rb"^def assets\(", re.MULTILINE)


class Sources:
    """`digests` has an entry for each file and each folder's listing; `makers` are the files that define `assets()`."""

    def __init__(self, project):
        self.digests = {}
        self.makers = []
        for folder, subfolders, names in os.walk(project / "art"):
            subfolders[:] = sorted(set(subfolders) - {"__pycache__"})
            relative = Path(folder).relative_to(project)
            self.digests[str(relative)] = digest(repr((subfolders, sorted(names))).encode())
            for name in sorted(names):
                content = Path(folder, name).read_bytes()
                self.digests[str(relative / name)] = digest(content)
                if name.endswith(".py") and _DEFINES_ASSETS.search(content):
                    self.makers.append(str(relative / name))

    def makers_under(self, selection):
        """The makers in a folder, or the one that is named, with or without its extension."""
        selected = Path(selection).with_suffix("")
        return [maker for maker in self.makers if Path(maker).with_suffix("").is_relative_to(selected)]

    def state_of(self, paths):
        """The digests of those paths that are sources."""
        return {path: self.digests[path] for path in sorted(paths) if path in self.digests}

    def match(self, state):
        """Whether the sources are still as `state_of` once found them."""
        return state.items() <= self.digests.items()
