"""The models to be measured, the tape, its dots and the bubble that tells the result."""

from art.cast import hands, pose
from art.cast.character import Character
from art.cast.models import MODELS
from art.kit import GOLD, LIME, PINK, WHITE, Box, Picture, candy, circle, combined, ellipse, gloss, glow, ground_shadow
from art.kit import group, heart, line, linear, metal, path, rect, shine, sphere, tones
from art.kit.controls import NEXT, PEARL, embossed
from art.workshop import FOLDER, TOOLS

# The game measures 614, 538 and 448 points above the picture's lower edge, which even on the tallest screen is
# hidden by the table. Her waist is put on the middle one, and she holds her arms clear of the dots.
MODEL_BOX = Box(0, 0, 500, 1000)
MODEL_SCALE = 1.7
_WAIST_IN_PICTURE, _WAIST = (216, MODEL_BOX.height - 538), -75
_POSE = pose.WAVING.flipped().but(
    left_arm=pose.Arm(46, -51, -38, hands.RESTING, (1, 0.82)), right_arm=pose.Arm(47, 168, 174, hands.OPEN), sway=-1.3
)

# The tape's head stands on the lower edge of the tape's picture at first, and on its middle once it has settled. So
# the band fills only the upper half, where the head covers its end either way.
_TAPE_BOX = Box(0, -10, 320, 40)
_HEAD_BOX = Box.centred(64, 64)
_TAPE_YELLOW = linear("#fff6b0", "#ffdc50")


def model_picture(model):
    x, y = _WAIST_IN_PICTURE
    drawing = Character(model, _POSE).drawing().at(x, y - _WAIST * MODEL_SCALE, MODEL_SCALE)
    return Picture(f"{FOLDER}/model/{model.number}.png", drawing, MODEL_BOX)


def tape(spine):
    """A length of measuring tape along a curve, 20 wide."""
    count = round(spine.length / 8)
    marks = combined(
        line(spine.point(mark / count, -9), spine.point(mark / count, -3 if mark % 5 else 4))
        for mark in range(1, count)
    )
    return group(
        spine.stroke(tones(GOLD).ink, 20, cap="butt"),
        spine.stroke("#ffe468", 17.5, cap="butt"),
        marks.stroke("#94481c", 1.4),
    )


def tape_case(radius):
    """A round case with a heart on it, around the origin."""
    return group(
        circle(0, 0, 50).fill(sphere(PINK), tones(PINK).ink, 2),
        circle(0, 0, 40).stroke(WHITE, 4, 0.9, dash=(0.1, 10.4)),
        circle(0, 0, 30).fill(PEARL, tones(PINK).shade, 2),
        heart(0, 1, 18).fill(candy(PINK), tones(PINK).shade, 1.2),
        shine("M-43 -12 Q-36 -38 -10 -44", 7),
    ).scaled(radius / 50)


def _tape_tool():
    tab = rect(-5, -14, 12, 28, 4).fill(metal(), tones(GOLD).ink, 1.2)
    return group(
        ground_shadow(6, 48, 56, 9), tape(path("M0 38 C30 40 50 42 76 30")), tab.at(76, 30, rotate=-22), tape_case(48)
    )


def _tape_head():
    plate = rect(*_HEAD_BOX.grown(-1), 16)
    return group(
        plate.fill(PEARL, tones(LIME).shade, 1.4),
        rect(*_HEAD_BOX.grown(-5), 13).fill(candy(LIME), tones(LIME).ink, 1.2),
        rect(-23, -24, 46, 20, 10).fill(gloss(0.7)),
        embossed(NEXT, LIME),
    )


def _target_dot():
    return group(
        glow(0, 0, 32, colour="#fff8a0"),
        circle(0, 0, 19).fill(WHITE, tones(PINK).ink, 1.6),
        circle(0, 0, 14.5).fill(sphere(GOLD), PINK, 4),
        ellipse(-4, -5, 4.5, 3, -30).fill(WHITE),
    )


def _bubble():
    """The game writes in the middle of the picture; the tail points to the measured place."""
    outline = path("M-62 -36 H62 C106 -36 106 36 62 36 H-38 Q-54 58 -84 66 Q-68 52 -68 35 C-106 30 -104 -36 -62 -36Z")
    return outline.fill(linear(WHITE, "#fff0d8"), PINK, 4).shadowed((0, 2), 1.5)


def assets():
    yield from map(model_picture, MODELS)
    yield Picture(f"{TOOLS}/tape_s.png", _tape_tool(), Box.centred(180, 128))
    yield Picture(f"{TOOLS}/tape_u_1.png", tape_case(31).at(0, -10).shadowed((0, 2), 1.5), Box.centred(72, 88))
    yield Picture(f"{TOOLS}/tape_u_2.png", _tape_head(), _HEAD_BOX)
    yield Picture(f"{TOOLS}/tape_u_3.png", tape(line((0, 0), (_TAPE_BOX.width, 0))), _TAPE_BOX)
    yield Picture(f"{TOOLS}/dot_1.png", _target_dot(), Box.centred(64, 64))
    # Two dots of the sailor suit lie so close that any larger they would be in each other's way.
    yield Picture(f"{TOOLS}/dot_2.png", circle(0, 0, 9.5).fill(sphere("#8c44c8"), WHITE, 3), Box.centred(22, 22))
    yield Picture(f"{TOOLS}/dialog_box.png", _bubble(), Box.centred(204, 148))
