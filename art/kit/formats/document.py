"""What the three JSON formats have in common when they are written."""

import json

from art.kit.colour import channels

DECIMALS = 4
LINE_WIDTH = 120


def pair(value):
    """Accepts one number for both axes, or two."""
    return [value, value] if isinstance(value, (int, float)) else list(value)


def colour_bytes(colour):
    """A colour of the drawing kit as red, green, blue and alpha from 0 to 255."""
    return [round(channel * 255) for channel in channels(colour)]


def placement(at=(0, 0), rotation=0, scale=1, opacity=1):
    """The keys that place a node, bone or picture, without those at their defaults."""
    keys = {
        "at": (list(at), [0, 0]),
        "rotation": (rotation, 0),
        "scale": (pair(scale), [1, 1]),
        "opacity": (opacity, 1),
    }
    return {key: value for key, (value, default) in keys.items() if value != default}


def _tidy(value):
    """Rounds numbers and drops keys whose value is None."""
    if isinstance(value, dict):
        return {key: _tidy(item) for key, item in value.items() if item is not None}
    if isinstance(value, (list, tuple)):
        return [_tidy(item) for item in value]
    return round(value, DECIMALS) if isinstance(value, float) else value


def _lines(value, indent):
    """Keeps on one line whatever fits, and all rows of plain values, so that the file reads well."""
    flat = json.dumps(value)
    if len(indent) + len(flat) <= LINE_WIDTH or "{" not in flat:
        return flat
    inner = indent + "  "
    if isinstance(value, dict):
        items = [f"{json.dumps(key)}: {_lines(item, inner)}" for key, item in value.items()]
    else:
        items = [_lines(item, inner) for item in value]
    return f"{flat[0]}\n" + ",\n".join(inner + item for item in items) + f"\n{indent}{flat[-1]}"


def to_json(data):
    """The text of a document."""
    return _lines(_tidy(data), "") + "\n"
