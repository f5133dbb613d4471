"""Glitter, for any kind of makeup."""

from art.kit import WHITE, circle, combined, group, seeded, sparkle


def glitter(box, count, colour=WHITE, size=1.0):
    """Specks strewn over a box, of which a few flash."""
    chance = seeded(count)
    points = [(box[0] + chance.random() * box[2], box[1] + chance.random() * box[3]) for _ in range(count)]
    specks = combined(circle(*point, size * chance.uniform(0.7, 1.7)) for point in points)
    return group(specks.fill(colour, opacity=0.9), (sparkle(*point, size * 5) for point in points[::12]))
