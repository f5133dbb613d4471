"""The one head that serves the portrait, the figure and the skeletons.

Head space has its origin just above the tip of the nose, and one unit is one point of the portrait. A head has no
neck: `back_hair` goes behind the body, `face` and `front_hair` before it.
"""

from functools import cache
from typing import NamedTuple

from art.cast.hair import STYLES
from art.cast.hair.own import drawn_back
from art.cast.head import cosmetics, eyes, mouth
from art.cast.head.bust import bust
from art.cast.outline import face_outline
from art.cast.head.skin import skin
from art.kit import WHITE, glow, group, path

NECK_PIVOT = (0, 120)

# Reaches over the longest lashes and the widest liner, but spares the brows.
_BLINK_PATCH = path("M22 -24 C20 -70 44 -104 86 -106 C122 -108 152 -96 152 -60 C152 -20 120 4 80 2 C50 0 24 -4 22 -24Z")


class Expression(NamedTuple):
    """The states of the eyes on the left and right of the picture, the mouth, and how the brows move."""

    eyes: tuple = ("open", "open")
    lips: mouth.Mouth = mouth.SMILE
    brow_lift: float = 0
    brow_tilt: float = 0


EXPRESSIONS = {
    "smile": Expression(),
    "cheer": Expression(lips=mouth.LAUGH, brow_lift=7),
    "laugh": Expression(("laughing", "laughing"), mouth.LAUGH, 5, 3),
    "wink": Expression(("open", "laughing"), brow_lift=2),
    "surprise": Expression(("wide", "wide"), mouth.GASP, 14, 6),
    "sad": Expression(lips=mouth.POUT, brow_lift=2, brow_tilt=14),
    "relaxed": Expression(("closed", "closed"), brow_tilt=3),
}


def _lid_colour(model, state):
    if state == "laughing":
        return glow(88, -62, 52, 22, model.look.lids, 0.6)
    if state == "closed":
        return glow(84, -44, 56, 30, model.look.lids, 0.75)
    return cosmetics.eye_shadow(model.look.lids)


def _eyes(model, states, made_up):
    for side, state in zip((-1, 1), states):
        yield made_up and _lid_colour(model, state).scaled((side, 1))
        yield eyes.eye(model, side, state)
        yield made_up and state in ("open", "wide") and cosmetics.full_lashes().scaled((side, 1))


def _mouth(model, shape, made_up):
    colour, gloss = (model.look.lips, 1) if made_up else (model.lips, 0.45)
    fullness = model.features.lip_fullness * (0.7 if shape == mouth.GASP else 1)
    return group(
        shape in (mouth.SMILE, mouth.LAUGH) and mouth.smile_lines(shape, model.skin),
        mouth.inside(shape),
        mouth.lips(colour, shape, fullness, gloss),
    )


@cache
def face(model, expression="smile", made_up=True):
    """Her face and ears, without hair, in one of the `EXPRESSIONS`."""
    mood = EXPRESSIONS[expression]
    return group(
        skin(model),
        made_up and cosmetics.blush(model.look.cheeks, 0.45),
        _eyes(model, mood.eyes, made_up),
        eyes.brows(model, mood.brow_lift, mood.brow_tilt),
        _mouth(model, mood.lips, made_up),
    )


@cache
def closed_eyes(model, made_up=False, hair=None):
    """Her closed eyes on soft patches, which hide the open ones when laid over her face.

    The patches reach her temples, so they repeat the `hair` that lies there: by default her own, drawn back.
    """
    patches = _BLINK_PATCH.mirrored().fill(WHITE).blurred(2)
    lids = group(
        skin(model),
        made_up and cosmetics.blush(model.look.cheeks, 0.45),
        eyes.brows(model),
        _eyes(model, ("closed", "closed"), made_up),
        hair or drawn_back(model).front(face_outline(model)),
    )
    return lids.masked(patches)


def back_hair(model, style=None):
    """The hair behind her neck and shoulders, in one of `art.cast.hair.STYLES` or else in her own."""
    return STYLES[style or model.hairstyle](model.hair).back


def front_hair(model, style=None):
    """The hair over her forehead and shoulders."""
    return STYLES[style or model.hairstyle](model.hair).front(face_outline(model))


def head(model, expression="smile", made_up=True, style=None):
    """Her head and shoulders in one drawing, for where she has no body of her own."""
    return back_hair(model, style) + bust(model) + face(model, expression, made_up) + front_hair(model, style)


@cache
def bare_head(model, made_up=False):
    """Her face with her hair drawn back, ready to be made up and to wear any hair item."""
    return face(model, made_up=made_up) + drawn_back(model).as_overlay(face_outline(model))
