"""Cloth: a colour, perhaps a print, and the way it is shaded when it is sewn."""

from art.cast.modelling import moulded
from art.kit import WHITE, Box, alpha, combined, group, mix, taper, tones


class Fabric:
    """A print is a function from a box to a drawing that fills it. `sheen` is 0 for matt cloth and 1 for satin."""

    def __init__(self, colour, printed=None, sheen=0.5):
        self.tones = tones(colour)
        self.printed = printed
        self.sheen = sheen

    def plain(self):
        """The same colour without the print, for bindings and belts."""
        return Fabric(self.tones, sheen=self.sheen)

    def sewn(self, *shapes, details=None, depth=3):
        """The union of the shapes cut from this cloth, with folds and seams drawn over the print."""
        area = Box.around(corner for shape in shapes for corner in shape.bounds.corners)
        return moulded(shapes, self.tones, group(self.printed and self.printed(area), details), depth, 0.9)

    def shade(self, shape, blur=1, strength=0.5):
        """The hollow of a fold."""
        dark = shape.fill(mix(self.tones.shade, self.tones.ink, 0.3), opacity=strength)
        return dark.blurred(blur) if blur else dark

    def light(self, shape, blur=2):
        """The ridge of a fold."""
        return shape.fill(mix(self.tones.light, WHITE, 0.4), opacity=0.25 + 0.5 * self.sheen).blurred(blur)

    def creases(self, spines, width=1.6):
        """Sharp little folds along shapes or path data."""
        return taper(combined(spines), width).fill(self.tones.ink, opacity=0.42)

    def stitches(self, shape, thread=None):
        """A line of top-stitching."""
        return shape.stroke(thread or alpha(self.tones.light, 0.9), 0.8, dash=(2.2, 2))


def as_fabric(cloth):
    """Lets a garment take a bare colour in place of a fabric."""
    return cloth if isinstance(cloth, Fabric) else Fabric(cloth)
