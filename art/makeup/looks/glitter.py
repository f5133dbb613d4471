"""Glitter, for any kind of makeup."""

from art.kit import WHITE, Box, circle, combined, group, polar, seeded, sparkle


def glitter(box, count, colour=WHITE, size=1.0):
    """Specks strewn over the ellipse within a box, of which a few flash."""
    box, chance = Box(*box), seeded(count)
    points = [box.point(*polar(chance.random() ** 0.55 / 2, chance.uniform(0, 360), (0.5, 0.5))) for _ in range(count)]
    specks = combined(circle(*point, size * chance.uniform(0.7, 1.7)) for point in points)
    return group(specks.fill(colour, opacity=0.9), (sparkle(*point, size * 5) for point in points[::12]))
