"""Hands, drawn with the wrist at the origin, the fingers downwards and the thumb to the right."""

from typing import NamedTuple

from art.kit import circle, combined, ellipse, group, mix, path, ribbon, smooth, taper

NAIL = "#ff9cb8"
_PALM = path("M-5.2 -2 C-5.4 6 -8.6 12 -8.4 22 Q0 28 7.4 22 C8.4 14 6 6 5.2 -2Z")
_FINGER_WIDTHS = (4.6, 4.2, 3.3)
_THUMB_WIDTHS = (7.5, 5.2, 3.7)


class Hand(NamedTuple):
    """The spines of the fingers, from the little one on, and of the thumb. Nails show on the back of a hand only."""

    fingers: tuple
    thumb: str = ""
    nails: bool = True

    def _digits(self):
        yield from ((path(spine), _FINGER_WIDTHS) for spine in self.fingers)
        if self.thumb:
            yield path(self.thumb), _THUMB_WIDTHS

    def shapes(self):
        """The shapes whose union is the hand."""
        parts = [_PALM]
        for spine, widths in self._digits():
            parts += [ribbon(spine, *widths), circle(*spine.point(1), widths[-1] / 2)]
        return parts

    def details(self, skin):
        """The lines between the fingers, and nails or the creases of the palm."""
        digits = [spine for spine, _ in self._digits()]
        gaps = combined(smooth(spine.points(4, 0.25, 1, aside=2)) for spine in digits[1:])
        nails = combined(ellipse(*spine.point(0.97), 1.7, 1.1, spine.angle(1)) for spine in digits)
        creases = taper("M5 19 Q0 14 1.5 5 M-6.5 19 Q-2 17.5 3 21", 0.9)
        return group(
            gaps.stroke(skin.ink, 0.7, opacity=0.75),
            nails.fill(mix(NAIL, skin.light, 0.3)) if self.nails else creases.fill(skin.shade),
        )


RELAXED = Hand(
    ("M-6.2 20 Q-9 29 -10.5 37", "M-2.6 22 Q-4 33 -2.8 43", "M1.2 22 Q.6 34 2 45.5", "M5 21 Q6 32 8.6 42"),
    "M2 5 Q9.5 13 12.6 26",
)
RESTING = Hand(
    ("M-6.2 20 Q-9.5 27 -13 33", "M-2.6 22 Q-4.5 32 -7.5 40", "M1.2 22 Q.6 33 -2.4 43", "M5 21 Q6 31 5 40.5")
)
OPEN = Hand(
    ("M-6.2 20 Q-10 28 -14.5 35", "M-2.6 22 Q-5 33 -6.8 43.5", "M1.2 22 Q1.4 34 1.4 46", "M5 21 Q7.6 32 9.6 42.5"),
    "M2 6 Q10 13 17.5 23",
    nails=False,
)
FLAT = Hand(
    ("M-6.2 20 Q-6.8 29 -6.4 38", "M-2.6 22 Q-2.8 33 -2.6 44", "M1.2 22 Q1.2 34 1 46", "M5 21 Q5.2 32 4.6 43"),
    "M2 5 Q8.5 13 10.2 26",
)
GRIP = Hand(
    ("M-6.2 18 Q-7 22 -6.4 26", "M-2.6 19 Q-3 24 -2.6 28.5", "M1.2 19 Q1.2 25 1.2 29.5", "M5 19 Q5.6 24 5 28.5"),
    "M2 5 Q10 12 9.4 23",
    nails=False,
)
POINTING = GRIP._replace(fingers=(*GRIP.fingers[:3], "M5 21 Q5.6 32 5.6 44"), thumb="M2 5 Q8 12 6 21")
