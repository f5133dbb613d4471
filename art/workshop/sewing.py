"""The sewing machine, and the pop-up that tells how to steer after a miss."""

from art.cast.wardrobe import prints
from art.common.dialogs import ANSWER_RADIUS, flowery_panel
from art.common.hints import pointing_hand, swipe_track
from art.common.props import STEEL, spool
from art.kit import AQUA, GOLD, LIME, PINK, SHADOW, WHITE, Box, Picture, circle, combined, glow, group, heart, lettering
from art.kit import line, metal, path, rect, shaded, shine, sphere, tones
from art.kit.controls import AGAIN, NEXT, PLAY, button_picture, round_button
from art.kit.formats import Armature, tween, wave
from art.kit.scenery.furniture import pole
from art.workshop import TOOLS
from art.workshop.cloth import piece
from art.workshop.fabrics import CLOTHS

RIG = "animation/tailor"

# The game hangs the machine by the top of its box, tests stitches 365 points below that and points at the knob.
NEEDLE_X, NEEDLE_Y = -25, 150
KNOB = (65, 0)
_BODY_BOX = Box(-104, NEEDLE_Y - 365, 372, 420)

_DIAL, _WHEEL, _SPOOL, _LEVER = (178, 84), (228, -16), (150, -78), (-50, -66)
_STITCH_SECONDS = 13 / 60  # One for each row of the lane.
_STROKE = 12
_STEERING = (-228, 300)  # On the cloth, left of the lane.


def _body():
    casting = path(
        "M-84 -30 C-84 -76 -60 -86 -24 -84 C30 -80 100 -76 164 -82 C210 -84 222 -56 222 -20 V120 Q222 146 236 156"
        "H118 C146 130 146 58 100 56 H36 C18 56 22 80 0 80 H-56 C-80 80 -84 50 -84 -30Z"
    )
    blooms = ((-46, 22, 1.15), (-18, -22, 0.8), (150, -28, 1.05), (186, 12, 0.75), (128, 16, 0.55))
    decals = group(
        (prints.floret(WHITE, 16, 7).at(x, y, scale) for x, y, scale in blooms),
        path("M-90 62 H24 M110 140 H240").stroke(GOLD, 6),
    )
    thread = line((_SPOOL[0], -118), (_LEVER[0], -100), (-68, -20), (NEEDLE_X - 4, 84))
    return group(
        casting.at(10, 14).fill(SHADOW, opacity=0.28).blurred(6),
        glow(182, 178, 86, 24, SHADOW, 0.5),
        pole(f"M{NEEDLE_X + 18} 76 V{NEEDLE_Y - 14} L{NEEDLE_X + 12} {NEEDLE_Y - 4}", 7, STEEL),
        pole(f"M{NEEDLE_X - 13} {NEEDLE_Y + 12} v-16 h26 v16", 6, STEEL),
        shaded(rect(104, 150, 146, 28, 12), WHITE, 4, outline=2),
        shaded(casting, AQUA, 9, decals, 2),
        shine("M-70 -24 C-70 -70 -40 -70 30 -66", 11),
        shine("M120 -66 Q180 -76 202 -52", 6, 0.6),
        thread.stroke(tones(PINK).shade, 3.4),
        thread.stroke(tones(PINK).light, 1.6),
        circle(-68, -20, 8).fill(sphere(GOLD), tones(GOLD).ink, 1.2),
    )


def _needle():
    return group(
        path(f"M-2.5 100 H2.5 V{NEEDLE_Y - 12} L0 {NEEDLE_Y} L-2.5 {NEEDLE_Y - 12}Z").fill(WHITE, STEEL.ink, 1.4),
        rect(-6, 40, 12, 72, 3).fill(metal(STEEL), STEEL.ink, 1.2),
        rect(-10, 102, 20, 13, 4).fill(metal(), tones(GOLD).ink, 1.2),
    ).at(NEEDLE_X, 0)


def _wheel():
    ribs = combined(line((-8, y), (14, y)) for y in range(-42, 43, 12))
    return (
        rect(-14, -56, 34, 112, 14).fill(metal(GOLD, (0, 1)), tones(GOLD).ink, 1.6) + ribs.stroke(tones(GOLD).shade, 2)
    ).at(*_WHEEL)


def _dial():
    hearts = (heart(0, -14, 8).fill(PINK).rotated(angle) for angle in range(0, 360, 90))
    return group(circle(0, 0, 28).fill(WHITE, GOLD, 5), hearts, circle(0, 0, 4).fill(GOLD)).at(*_DIAL)


def _add_clips(rig):
    """The game starts it with "1", sews with "2" and stops it with "3". The knob never turns: that would move its box."""
    start = rig.clip("1")
    start.track("niu", scale=[(0, 1), (0.1, 0.88), (0.3, 1)])
    start.track("lamp", opacity=tween(0, 1, 0.3))
    start.track("needle", y=[(0, 0), (0.35, 2 * _STROKE), (0.6, 0), (0.78, 2 * _STROKE), (0.9, 0)])
    start.track("dial", rotation=tween(0, 180, 0.9, ease="in"))
    start.track("hand", opacity=tween(0, 1, 0.3))

    stitches = 8
    seconds = stitches * _STITCH_SECONDS
    sew = rig.clip("2", loop=True)
    sew.track("lamp", opacity=[(0, 1)])
    sew.track("needle", y=wave(_STROKE, seconds, stitches, -0.25, _STROKE))
    sew.track("lever", y=wave(9, seconds, stitches))
    sew.track("wheel", y=wave(2, seconds, stitches))
    sew.track("spool", rotation=wave(3, seconds, 4))
    sew.track("body", y=wave(0.6, seconds, stitches))
    sew.track("dial", rotation=tween(0, 720, seconds, ease="linear"))
    sew.track("hand", opacity=[(0, 1)], x=wave(56, seconds))

    stop = rig.clip("3")
    stop.track("lamp", opacity=tween(1, 0, 0.5))
    stop.track("needle", y=tween(0, 2 * _STROKE, 0.5, ease="out"))
    stop.track("dial", rotation=tween(0, 90, 0.5, ease="out"))


def machine():
    """Bones are added from back to front."""
    rig = Armature("fengrenji")

    def add(name, drawing, at=None, box=None, **keys):
        rig.bone(name, at, picture=Picture(f"{RIG}/{name}.png", drawing, box), **keys)

    add("lamp", glow(NEEDLE_X, NEEDLE_Y - 10, 84, 64, "#fffac0", 0.25), opacity=0)
    add("needle", _needle())
    add("lever", pole("M0 0 V-30", 6, STEEL).at(*_LEVER) + circle(_LEVER[0], -100, 7).stroke(GOLD, 5))
    add("wheel", _wheel())
    add("spool", spool(PINK).at(*_SPOOL, 1.45), _SPOOL)
    add("body", _body(), box=_BODY_BOX)
    add("dial", _dial(), _DIAL)
    add("niu", round_button(PLAY, LIME, 42).at(*KNOB), box=Box.centred(98, 98, KNOB))
    add("arrow", swipe_track(190).at(*_STEERING, 1.15))
    add("hand", pointing_hand().at(*_STEERING), opacity=0)
    _add_clips(rig)
    return rig


def _advice():
    """A seam that keeps to its lane, and a finger that steers it from side to side."""
    cloth = CLOTHS[0]
    lane = path("M0 -70 C-34 -24 30 20 -4 72")
    arrow = NEXT.at(112, 0, 1.7).fill(sphere(GOLD), tones(GOLD).ink, 2)
    return group(
        piece(cloth._replace(printed=cloth.printed.faded(0.25)), Box.centred(330, 170)),
        (lane.at(side, 0).stroke("#402050", 6, dash=(0.1, 13)) for side in (-30, 30)),
        lane.stroke(WHITE, 11, dash=(0.1, 16)),
        arrow.mirrored(),
        pointing_hand().at(58, 22, 0.8),
    )


def _oops():
    """The game puts the picture 30 points left of the screen's middle, and the button 150 points below it."""
    return group(flowery_panel(AQUA).at(0, -52), lettering("Oops!", 88).at(0, -148), _advice().at(0, -18)).at(30, 0)


def assets():
    yield from machine().assets(f"{RIG}/fengrenji.ExportJson")
    yield Picture(f"{TOOLS}/oops_sewing.png", _oops(), Box.centred(660, 660))
    yield button_picture(f"{TOOLS}/btn_try_again.png", AGAIN, LIME, ANSWER_RADIUS)
