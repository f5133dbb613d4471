"""What lies over the home screen's pool: the title, the models' names and the video badge."""

from art.cast.models import MODELS
from art.common.buttons import video_badge
from art.kit import AQUA, CORAL, GOLD, PINK, VIOLET, WHITE, Box, Picture, group, sparkle, sphere, star, text, tones
from art.kit.controls import pill
from art.kit.formats import Layout, tween, wave
from art.logo.title import title

FOLDER = "ui/studio_ui/home"
TITLE_BOX = Box.centred(560, 250)
NAME_BOX = Box.centred(204, 80)
NAME_PLATES = (((171, 88), AQUA), ((441, 88), PINK), ((253, 432), VIOLET), ((503, 432), CORAL))
GLINTS = ((66, 116), (302, 196), (506, 138))
STANDBY_SECONDS = 3


def name_plate(name, colour):
    """A model's name between two stars."""
    stars = star(-86, -18, 15, rounding=2).fill(sphere(GOLD), WHITE, 2).mirrored()
    return group(pill(184, 62, colour), text(name, 38, WHITE, tones(colour).ink, 2.5).at(0, 11), stars)


def assets():
    layout = Layout(opening=["in"])
    arrival, standby = layout.clip("in"), layout.clip("standby", loop=True)

    yield Picture(f"{FOLDER}/title.png", title(), TITLE_BOX)
    # On a tall screen the title rises a little, to stay in the middle of the sky.
    banner = layout.image("title", f"{FOLDER}/title.png", at=(320, 838), pin=(0.5, 0.62))
    arrival.track("title", y=tween(480, 0, 1.1, ease="bounce"))
    standby.track("title", y=wave(4, STANDBY_SECONDS), rotation=wave(1, STANDBY_SECONDS))

    yield Picture(f"{FOLDER}/glint.png", sparkle(0, 0, 24), Box.centred(50, 50))
    for index, at in enumerate(GLINTS):
        name, start = f"glint_{index}", index * STANDBY_SECONDS / len(GLINTS)
        banner.image(name, f"{FOLDER}/glint.png", at=at, opacity=0)
        standby.track(name, opacity=[(start, 0), (start + 0.4, 1), (start + 0.9, 0)], rotation=tween(0, 90, 0.9, start))

    for model, (at, colour) in zip(MODELS, NAME_PLATES):
        name = f"model_{model.number}"
        yield Picture(f"{FOLDER}/{name}.png", name_plate(model.name, colour), NAME_BOX)
        layout.image(name, f"{FOLDER}/{name}.png", at=at)
        standby.track(name, scale=wave(0.03, STANDBY_SECONDS, 3, around=1))

    yield Picture(f"{FOLDER}/video.png", video_badge(), Box.centred(60, 60), 1.4)
    layout.image("public_btn_free", f"{FOLDER}/video.png", at=(532, 348))
    arrival.pop_in("public_btn_free", delay=0.9)
    standby.track("public_btn_free", rotation=wave(7, STANDBY_SECONDS, 2))
    yield layout.asset("ui/home.csb")
