#!/usr/bin/env python3
"""Turns the sources under art/ into the game's assets. docs/assets.md tells how."""

import argparse
import os
import sys
from pathlib import Path

from baker.bake import Bake

PROJECT = Path(__file__).resolve().parent.parent


def main():
    """Bakes as the command line says and returns the exit status."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=PROJECT / "build/assets", help="the folder to fill")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many programs run at a time")
    parser.add_argument("--only", action="append", default=[], metavar="art/...", help="just this folder or module")
    parser.add_argument("--times", action="store_true", help="list what each folder costs when nothing is cached")
    options = parser.parse_args()

    bake = Bake(PROJECT, Path(os.environ.get("BAKE_CACHE") or PROJECT / "build/bake-cache"), options.jobs)
    errors = bake.run(options.out, options.only)
    if options.times:
        for folder, seconds in sorted(bake.seconds_by_folder().items()):
            print(f"{seconds:7.1f} CPU seconds  {folder}")
    for error in errors:
        print(f"bake: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
