"""The table of things that a video unlocks. Each screen lists its own as `REWARDS` in its rewards.py."""

import importlib
from pathlib import Path
from typing import NamedTuple

from art.kit import CsvFile

ART = Path(__file__).parent.parent


class Reward(NamedTuple):
    """Earning `id` unlocks the items `first` to `last`, counted from 1, of a category."""

    id: str
    category: str
    first: int
    last: int


def grid_items(category, *indices):
    """Locks items of a grid. The game earns each under its category followed by its index."""
    return [Reward(f"{category}{index}", category, index, index) for index in indices]


def tool(tag):
    """Makes a tool's tag earnable. The tag itself is the lock, so the row covers no items."""
    return Reward(tag, tag, 0, 0)


def _all_rewards():
    for screen in sorted(file.parent.name for file in ART.rglob("rewards.py") if file != Path(__file__)):
        yield from importlib.import_module(f"art.{screen}.rewards").REWARDS


def assets():
    # Screens that share a category, as makeup and dress-up share hair, may list the same rows.
    rows = ((row.id, row.category, f"{{{row.first},{row.last}}}") for row in dict.fromkeys(_all_rewards()))
    yield CsvFile("config/REWInfo.csv", ["RewardId", "ImgName", "Range"], rows)
