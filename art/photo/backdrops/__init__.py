"""The places in which she can be photographed, in the order of their tunes.

The figures stand with their feet at y = 832 and hide x = 30 to 460 from y = 150 down, so the best of each place is
above them and on the right.
"""

from functools import cache

from art.kit import Picture
from art.kit.scenery import BACKGROUND
from art.photo.backdrops import candyland, disco, garden, poolside, seabed, sunset


@cache
def backdrops():
    """All six, each covering `BACKGROUND`."""
    return [place.backdrop() for place in (poolside, sunset, disco, seabed, candyland, garden)]


def assets():
    for number, drawing in enumerate(backdrops(), 1):
        yield Picture(f"content/bg/photo_bg{number}.jpg", drawing, BACKGROUND)
