"""Cuts the background into horizontal bands."""

from art.kit import Box, path
from art.kit.scenery import BACKGROUND


def strip(top=BACKGROUND.y, bottom=BACKGROUND.bottom):
    """The background's full width between two heights."""
    return Box(BACKGROUND.x, top, BACKGROUND.width, bottom - top)


def land(skyline):
    """All that lies below a line, given as path data that crosses the background from left to right."""
    return path(f"{skyline} V{BACKGROUND.bottom} H{BACKGROUND.x}Z")
