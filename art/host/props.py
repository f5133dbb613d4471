"""Things that appear on several of the host's cards."""

from art.cast.head import back_hair, face, front_hair
from art.cast.items.trinkets import bow
from art.cast.outline import BUST
from art.kit import GOLD, SHADOW, VIOLET, WHITE, Box, alpha, circle, group, lighter, linear, metal, pattern
from art.kit import radial, rect, shaded, shine, star, tones
from art.kit.controls import PEARL


def gold_star(radius):
    """A plump, shiny star."""
    outline = star(0, 0, 50, 0.56, rounding=8)
    glints = shine("M-30 -11 Q-14 -12 -9 -18 Q-6 -26 -2 -35", 5) + circle(17, 19, 2.5).fill(WHITE, opacity=0.7)
    return (shaded(outline, GOLD, depth=6) + glints).scaled(radius / 50)


def _wrapped(box, corner):
    spots = pattern((circle(7, 7, 4.5) + circle(22, 22, 4.5)).fill(alpha(WHITE, 0.75)), 30, 30, rotate=12)
    band_of_ribbon = rect(-15, box.y, 30, box.height).fill(metal(GOLD), tones(GOLD).ink, 1.2)
    return shaded(rect(*box, corner), VIOLET, depth=7, inside=rect(*box).fill(spots)) + band_of_ribbon


def gift_box():
    """The box of a present, 140 wide, standing on the origin."""
    return _wrapped(Box(-70, -104, 140, 104), 9)


def gift_lid():
    """The lid and bow of a present, resting on the origin."""
    lid = _wrapped(Box(-80, -32, 160, 34), 8) + shine("M-72 -24 Q-50 -28 -24 -25", 4)
    return lid.shadowed((0, 3), 2) + bow(GOLD, 0.28, 124).at(0, -44)


def medallion(model, colour, radius):
    """A cheering model in a round pearl frame."""
    bust = back_hair(model) + BUST.fill(linear(model.skin.shade, model.skin.base)) + face(model, "cheer")
    window = circle(0, 0, 90)
    return group(
        circle(0, 5, 107).fill(radial((0.8, SHADOW, 0.45), (1, SHADOW, 0))),
        circle(0, 0, 100).fill(PEARL, lighter(tones(colour).ink, 0.3), 2),
        window.fill(radial(lighter(colour, 0.8), colour)),
        (bust + front_hair(model)).at(0, 24, 0.34).clipped(window),
        window.stroke(tones(colour).ink, 2),
    ).scaled(radius / 100)
