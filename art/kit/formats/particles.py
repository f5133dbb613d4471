"""Writes particle descriptions (.plist). Directions are the game's: y up, and 0 degrees straight up."""

import plistlib

from art.kit.assets import TextFile
from art.kit.formats.document import colour_bytes, pair

_RANGES = {"life", "direction", "speed", "sway", "sway_rate", "size", "rotation", "spin"}
_PLAIN = {"rate", "burst", "duration", "position", "area", "gravity", "drag", "sizes", "opacities"}
_SWITCHES = {"additive", "attached"}


def particle(path, picture, colours=(), **keys):
    """An emitter of `picture`. A range is (least, most), or one number; docs/formats.md lists the keys."""
    unknown = set(keys) - _RANGES - _PLAIN - _SWITCHES
    if unknown:
        raise TypeError(f"{path}: unknown keys {sorted(unknown)}")
    data = {"picture": picture, **{key: pair(value) if key in _RANGES else value for key, value in keys.items()}}
    if colours:
        data["colours"] = [colour_bytes(colour)[:3] for colour in colours]
    return TextFile(path, plistlib.dumps(data, sort_keys=False).decode())
