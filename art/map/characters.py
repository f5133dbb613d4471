"""The eight characters of the map, each fitted into the area that a child taps for her."""

from typing import NamedTuple

from art.cast.body import CROWN, FLOOR
from art.cast.character import Character
from art.cast.models import SELENA, TAYLOR
from art.common import hostesses, motion
from art.common.particles import MAGIC_COLOURS, STAR
from art.common.swimmer import HalfLength
from art.kit import AQUA, CORAL, PINK, VIOLET, WHITE, text, tones
from art.kit.controls import pill
from art.kit.formats import particle, wave

LABEL_HEIGHT = 54


class Station(NamedTuple):
    """`root` and `centre`, the middle of the tapped area, are the game's own numbers, in which y is up."""

    character: Character
    root: tuple
    centre: tuple
    height: float
    scale: float
    arm: str
    label: str
    colour: str


def stations():
    """In the order of their skeletons' numbers."""
    return [
        Station(hostesses.photographer(), (2680, -400), (2720, 240), 500, 0.62, "left", "Photos", VIOLET),
        Station(
            hostesses.thrower(TAYLOR, VIOLET, kind=HalfLength), (740, 760), (730, 860), 150, 0.56, "right", None, None
        ),
        Station(
            hostesses.thrower(SELENA, PINK, "ponytail", "cheer"),
            (965, 550),
            (950, 760),
            400,
            0.52,
            "right",
            "Splash!",
            CORAL,
        ),
        Station(hostesses.beautician(), (1670, 620), (1670, 765), 340, 0.46, "left", "Makeup", PINK),
        Station(hostesses.designer(), (-135, 60), (334, 460), 430, 0.57, "left", "Design", AQUA),
        Station(hostesses.stylist(), (2245, 640), (2260, 830), 350, 0.48, "left", "Dress Up", VIOLET),
        Station(hostesses.pool_keeper(), (1325, 250), (1322, 520), 250, 0.7, "left", "Pool", PINK),
        Station(hostesses.spa_guest(), (1740, 0), (1800, 380), 300, 0.5, "left", "Spa", AQUA),
    ]


def _add_label(rig, clip, station, at):
    words = text(station.label, 32, WHITE, tones(station.colour).ink, 2.2)
    rig.bone("label", at)
    rig.piece("label", (pill(words.bounds.width + 30, LABEL_HEIGHT, station.colour) + words.at(0, 9)).at(*at), "label")
    clip.track("label", scale=wave(0.04, clip.seconds, 2, around=1))


def skeleton(station, seconds):
    """With the one clip "01"."""
    x = station.centre[0] - station.root[0]
    top = station.root[1] - station.centre[1] - station.height / 2
    rig = station.character.skeleton(station.scale, (x, top - CROWN * station.scale))
    clip = rig.clip("01", loop=True, seconds=seconds)
    motion.breathe(clip, seconds * 0.6, 1.6)
    motion.gesture(clip, station.arm, 13, cycles=2)
    if station.label:
        # The label looks like a button, so it has to lie where a tap counts.
        below_her = min(station.height - LABEL_HEIGHT / 2 + 6, (FLOOR - CROWN) * station.scale + 14)
        _add_label(rig, clip, station, (x, top + below_her))
    return rig


def assets():
    # Loops of different lengths keep the characters out of step.
    for number, station in enumerate(stations(), 1):
        yield from skeleton(station, 2.6 + 0.15 * number).assets(f"animation/map/model_{number}")
    yield particle(
        "particle/map_enter4.plist",
        STAR,
        MAGIC_COLOURS,
        burst=36,
        rate=40,
        duration=1.2,
        area=(60, 160),
        life=(0.7, 1.2),
        speed=(120, 340),
        drag=1.6,
        gravity=(0, -90),
        size=(20, 44),
        sizes=[0.3, 1, 0.5],
        spin=(-200, 200),
    )
