"""The fabrics and threads that furnish the workshop's backgrounds."""

from art.common.props import spool
from art.kit import SHADOW, WHITE, across, alpha, combined, ellipse, ground_shadow, group, line, linear, polygon, rect
from art.kit import shaded, tones
from art.workshop.fabrics import CLOTHS


def _roll(cloth, height):
    """A roll of fabric that stands on the origin."""
    tube = rect(-19, -height, 38, height, 5)
    round_it = across((0, SHADOW, 0.2), (0.3, WHITE, 0.3), (0.55, WHITE, 0), (1, SHADOW, 0.35))
    light, _, shade, ink = tones(cloth.colour)
    end = ellipse(0, 2 - height, 19, 7).fill(light, ink, 1) + ellipse(0, 2 - height, 9, 3).fill(shade)
    return tube.fill(cloth.paint(0.6)) + tube.fill(round_it, ink, 1.2) + end


def basket_of_rolls(*numbers):
    """Three of `CLOTHS`, standing on the origin."""
    basket = polygon([(-66, -104), (66, -104), (54, 0), (-54, 0)], 10)
    weave = combined(line((-70, -y), (70, -y)) for y in range(10, 100, 14)).stroke("#c88848", 8, 0.5, (16, 9))
    leans = zip(numbers, (-26, 26, 0), (230, 214, 266), (-7, 8, 0))
    return group(
        ground_shadow(0, 0, 64, opacity=0.3),
        (_roll(CLOTHS[number], height).at(x, -14, rotate=lean) for number, x, height, lean in leans),
        shaded(basket, "#f4c484", 6, weave),
        shaded(rect(-72, -112, 144, 18, 9), "#f4c484"),
    )


def shelf(things):
    """A board whose top is at the origin."""
    board = rect(-66, 0, 132, 11, 5)
    return group(board.at(2, 6).fill(SHADOW, opacity=0.14), things, shaded(board, WHITE))


def spools(*colours):
    """Three reels in a row."""
    return group(spool(colour).at(x, 0, 1.05) for colour, x in zip(colours, (-40, 0, 40)))


def folded(*numbers):
    """A pile of folded fabrics on the origin."""
    folds = (
        (CLOTHS[number], rect(-48 + level % 2 * 6, -20 * (level + 1), 92, 20, 9))
        for level, number in enumerate(numbers)
    )
    return group(
        fold.fill(cloth.paint(0.5))
        + fold.fill(linear(alpha(WHITE, 0.3), alpha(SHADOW, 0.2)), tones(cloth.colour).ink, 1)
        for cloth, fold in folds
    )
