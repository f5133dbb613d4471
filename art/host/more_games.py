"""The pictures of the more-games button, at twice the size at which it is shown."""

from art.kit import AQUA, GOLD, LIME, VIOLET, WHITE, Box, Picture, group, lighter, radial, rect, sparkle, text, tones
from art.kit.controls import PEARL, pill
from art.kit.scenery.furniture import juice
from art.kit.scenery.party import beach_ball, flamingo_float
from art.kit.scenery.sky import rays

ICON = Box.centred(160, 160)
ICON_CORNER = 36
# The button shows its icon 176 above its lower edge; here the icon is at the origin.
BUTTON = Box(-103, -108, 206, 284)
SMALL_BUTTON = Box.centred(180, 192)


def icon(subject, colour):
    """A square app icon; the button rounds its corners."""
    light, base, shade, _ = tones(colour)
    ground = rect(*ICON).fill(radial(lighter(light, 0.5), base, shade, radius=0.8)) + rays(0, 0, 130, 12, opacity=0.5)
    figure = subject.fitted(ICON.grown(-16)).shadowed()
    return group(ground, figure, sparkle(54, -54, 14), sparkle(-60, 44, 9)).cropped(ICON)


def icons():
    """The icons through which the button cycles."""
    return [icon(flamingo_float(), AQUA), icon(beach_ball(), GOLD), icon(juice().rotated(8), LIME)]


def frame():
    """The pearly holder of an icon."""
    rim = rect(*ICON.grown(14), ICON_CORNER + 14).fill(PEARL, tones(VIOLET).shade, 2.5).shadowed((0, 4), 2)
    return rim + rect(*ICON.grown(3), ICON_CORNER + 3).fill(tones(VIOLET).shade)


def framed(picture):
    """An icon as the button shows it."""
    return frame() + picture.clipped(rect(*ICON, ICON_CORNER))


def _name_plate():
    return pill(194, 78, VIOLET) + text("More", 54, WHITE, tones(VIOLET).ink, 4).at(0, 17)


def assets():
    """Both forms of the button, and the icons."""
    yield Picture("host/more_games/button.png", frame() + _name_plate().at(0, 126), BUTTON)
    small = framed(icons()[0]).at(0, -20, 0.76) + _name_plate().at(0, 56, 0.84)
    yield Picture("host/more_games/button_small.png", small, SMALL_BUTTON)
    for number, picture in enumerate(icons(), 1):
        yield Picture(f"host/more_games/icons/{number}.png", picture, ICON)
