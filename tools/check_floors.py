"""Fails when a source includes a floor above its own, or a library that belongs to another part of the house."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FLOORS = [
    "engine/",
    "Classes/util/",
    "Classes/bridge/",
    "Classes/ui/",
    "Classes/depends/",
    "Classes/component/",
    "Classes/scene/",
    "Classes/app/",
    "host/",
]
# The start of a library's header names, and the folders that may include them.
CONFINED = {"SDL": ("engine/", "host/desktop/"), "GLES2/": ("engine/",), "jni.h": ("host/jni/",)}
INCLUDE = re.compile(r'^#include [<"](.+)[>"]', re.MULTILINE)


def floor_of(path):
    """The number of the floor that a path lies on; -1 for a library's header."""
    return next((number for number, folder in enumerate(FLOORS) if path.startswith(folder)), -1)


def trespasses(source, header):
    if header.startswith("tests/") or floor_of(header) > floor_of(source):
        return True
    return any(header.startswith(library) and not source.startswith(homes) for library, homes in CONFINED.items())


def main():
    sources = [
        path for folder in FLOORS for path in sorted((ROOT / folder).rglob("*")) if path.suffix in (".h", ".cpp")
    ]
    faults = [
        f"{path.relative_to(ROOT)} may not include {header}"
        for path in sources
        for header in INCLUDE.findall(path.read_text())
        if trespasses(path.relative_to(ROOT).as_posix(), header)
    ]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
