"""Mouths. All four smile along the same line, so that one lipstick picture fits them all."""

from typing import NamedTuple

from art.kit import WHITE, circle, ellipse, glow, group, linear, mix, path, shine, taper, tones

THROAT = "#7c2038"
TONGUE = "#f07888"


class Mouth(NamedTuple):
    """Where the right corner lies, and the heights of the gap between the lips at its middle."""

    corner_x: float
    corner_y: float
    top: float
    bottom: float
    roundness: float = 0.6

    def _curve(self, middle):
        across, corner = self.corner_x, self.corner_y
        bend = f"{across * (0.4 + self.roundness * 0.6)} {corner + (middle - corner) * 0.6}"
        return path(f"M0 {middle} C{across * (0.3 + self.roundness * 0.25)} {middle} {bend} {across} {corner}")

    def _between(self, upper_half, lower_half):
        return upper_half.then(lower_half.reversed()).symmetric()

    def gap(self):
        """The opening between the lips."""
        return self._between(self._curve(self.top), self._curve(self.bottom))

    def upper_lip(self, fullness):
        """The upper lip with its bow."""
        peak, across = self.top - 16 * fullness, self.corner_x
        bow = f"M0 {peak + 4} C4 {peak + 4} 7 {peak} 13 {peak} C{across * 0.52} {peak} {across * 0.74}"
        return self._between(path(f"{bow} {self.corner_y - 1} {across} {self.corner_y}"), self._curve(self.top))

    def lower_lip(self, fullness):
        """The lower lip."""
        depth = 21 if self.bottom - self.top < 20 else 14
        plump = self._replace(roundness=min(1, self.roundness + 0.25))
        return self._between(self._curve(self.bottom), plump._curve(self.bottom + depth * fullness))


SMILE = Mouth(47, 57, 67, 78)
LAUGH = Mouth(51, 54, 63, 97, 0.8)
GASP = Mouth(24, 78, 65, 95, 1)
POUT = Mouth(36, 80, 73, 74)


def lips(colour, mouth=SMILE, fullness=1, gloss=1.0, finish=None):
    """Both lips and nothing between them. `finish` is a drawing, such as glitter, that is clipped to them."""
    light, base, shade, ink = tones(colour)
    upper, lower = mouth.upper_lip(fullness), mouth.lower_lip(fullness)
    lit = mouth.bottom + 8 * fullness
    reach = mouth.corner_x / 50
    return group(
        upper.fill(linear(base, mix(base, shade, 0.8))),
        lower.fill(linear((0.45, mix(base, shade)), (0.72, base), (1, mix(base, shade, 0.6)))),
        group(finish, glow(-2, lit, 28 * reach, 8, light, 0.7)).clipped(upper, lower),
        (upper + lower).stroke(shade, 1.2, opacity=0.7),
        mouth.gap().stroke(ink, 1.5, opacity=0.85),
        shine(path("M-22 -2 C-14 2 -6 3 4 2").at(0, lit - 1, (reach, 1)), 5, 0.85 * gloss),
        ellipse(11 * reach, lit, 3, 1.7, -12).fill(WHITE, opacity=0.85 * gloss),
        shine(path("M-23 3 C-18 -1 -12 -2 -7 1").at(0, mouth.top - 11 * fullness), 2.4, 0.6 * gloss),
    )


def inside(mouth):
    """Teeth and tongue, as far as the lips show them."""
    teeth = ellipse(0, mouth.top - 14, mouth.corner_x * 0.98, 25 if mouth.corner_x > 30 else 20)
    return group(
        circle(0, 80, 60).fill(THROAT),
        ellipse(0, 101, 26, 17).fill(TONGUE),
        teeth.fill(WHITE),
        mouth.upper_lip(1).stroke("#b890a8", 4, opacity=0.35),
    ).clipped(mouth.gap())


def smile_lines(mouth, skin):
    """The little folds that a smile presses into the cheeks."""
    fold = path("M-4 -5 C1 -5 5 -1 6 4").at(mouth.corner_x, mouth.corner_y)
    return taper(fold.mirrored(), 2.6).fill(skin.ink, opacity=0.65)
