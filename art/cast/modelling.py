"""Gives a union of overlapping shapes one outline and one shading, so that joints and seams vanish."""

from art.kit import group

OUTLINE = 1.1


def moulded(shapes, tones, inside=None, depth=3, strength=1):
    """The shapes as one rounded thing, lit from the upper left. `inside` is clipped to it and shaded with it."""
    surface = group((shape.fill(tones.base) for shape in shapes), inside and group(inside).clipped(*shapes))
    rim = (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{depth}"/>'
        f'<feOffset dx="{-depth * 0.6:.1f}" dy="{-depth * 0.2:.1f}" result="core"/>'
        f'<feFlood flood-color="{tones.shade}" flood-opacity="{strength}"/><feComposite in2="core" operator="out"/>'
        '<feComposite in2="SourceGraphic" operator="atop"/>'
    )
    return group((shape.stroke(tones.ink, 2 * OUTLINE) for shape in shapes), surface.filtered(rim, depth))
