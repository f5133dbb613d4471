"""A drawing is a piece of SVG that knows its bounds and carries the definitions it uses.

Definitions are named after their content, so any drawings can be combined and equal definitions merge.
"""

import hashlib

from art.kit.colour import SHADOW, WHITE, channels
from art.kit.geometry import Box, Movable, number

BLUR_REACH = 2.6  # Beyond this many standard deviations a blur is invisible.


def attributes(**values):
    """SVG attributes from keywords; underscores become hyphens and None is left out."""
    return "".join(
        f' {name.replace("_", "-")}="{number(value, 3) if isinstance(value, float) else value}"'
        for name, value in values.items()
        if value is not None
    )


class Definition:
    """A gradient, pattern, clip, mask or filter. As a string it is the reference to itself."""

    def __init__(self, tag, content, uses=(), **values):
        rest = f"{attributes(**values)}>{content}</{tag}>"
        self.id = "d" + hashlib.sha1(rest.encode()).hexdigest()[:12]
        self.defs = {**definitions_of(*uses), self.id: f'<{tag} id="{self.id}"{rest}'}

    def __str__(self):
        return f"url(#{self.id})"


def definitions_of(*things):
    """All that the drawings and definitions among the things need to have defined."""
    merged = {}
    for thing in things:
        merged.update(getattr(thing, "defs", ()))
    return merged


class Drawing(Movable):
    """Immutable. `below + above` stacks two drawings; `bounds` is None for an empty one."""

    def __init__(self, markup="", bounds=None, defs=None):
        self.markup = markup if bounds else ""
        self.bounds = bounds
        self.defs = defs if defs and bounds else {}

    def __add__(self, above):
        return group(self, above)

    def _wrapped(self, bounds, **values):
        return Drawing(f"<g{attributes(**values)}>{self.markup}</g>", bounds, definitions_of(self, *values.values()))

    def transformed(self, matrix):
        bounds = self.bounds and Box.around(map(matrix.apply, self.bounds.corners))
        return self._wrapped(bounds, transform=f"matrix({' '.join(number(value, 5) for value in matrix)})")

    def faded(self, opacity):
        """Translucent as a whole. For a single shape a translucent colour bakes faster."""
        return self._wrapped(self.bounds, opacity=opacity)

    def blended(self, mode):
        """Mixed into what lies below by a CSS blend mode such as "multiply" or "screen"."""
        return self._wrapped(self.bounds, style=f"mix-blend-mode:{mode}")

    def clipped(self, *shapes):
        """Only what lies inside any of the shapes."""
        # The renderer joins them into one path, in which opposite windings would cancel out.
        shapes = [shape.clockwise() for shape in shapes] if len(shapes) > 1 else shapes
        clip = Definition("clipPath", "".join(f'<path d="{shape}" clip-rule="{shape.rule}"/>' for shape in shapes))
        window = Box.around(corner for shape in shapes for corner in shape.bounds.corners)
        return self._wrapped(self.bounds and self.bounds.overlap(window), clip_path=clip)

    def cropped(self, box):
        """Only what lies inside the box."""
        box = Box(*box)
        clip = Definition("clipPath", f"<rect{attributes(**box._asdict())}/>")
        return self._wrapped(self.bounds and self.bounds.overlap(box), clip_path=clip)

    def masked(self, mask):
        """Shown where another drawing is white; hidden where it is black or empty."""
        bounds = self.bounds and mask.bounds and self.bounds.overlap(mask.bounds)
        if not bounds:
            return Drawing()
        region = bounds.snapped()._asdict()
        return self._wrapped(bounds, mask=Definition("mask", mask.markup, [mask], maskUnits="userSpaceOnUse", **region))

    def without(self, *shapes):
        """Only what lies outside all the shapes."""
        if not self.bounds:
            return self
        sheet = Drawing(f"<rect{attributes(**self.bounds.grown(1)._asdict(), fill=WHITE)}/>", self.bounds)
        return self.masked(group(sheet, (shape.fill("#000") for shape in shapes)))

    def filtered(self, primitives, reach=0):
        """Passed through SVG filter primitives that spread it by at most `reach`."""
        if not self.bounds:
            return self
        bounds = self.bounds.grown(reach)
        region = bounds.snapped()._asdict()
        effect = Definition(
            "filter", primitives, filterUnits="userSpaceOnUse", color_interpolation_filters="sRGB", **region
        )
        return self._wrapped(bounds, filter=effect)

    def blurred(self, radius):
        """Softened. The cost grows with the area, so big soft things are better made of gradients."""
        return self.filtered(f'<feGaussianBlur stdDeviation="{number(radius)}"/>', radius * BLUR_REACH)

    def silhouette(self, colour=WHITE):
        """The same coverage in one flat colour."""
        red, green, blue, opacity = (number(value, 3) for value in channels(colour))
        rows = f"0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} 0 0 0 {opacity} 0"
        return self.filtered(f'<feColorMatrix values="{rows}"/>')

    def shadowed(self, offset=(0, 4), blur=3, colour=SHADOW + "59"):
        """Lying on its own drop shadow; with no offset and a bright colour, on a glow."""
        return self.silhouette(colour).blurred(blur).at(*offset) + self

    def outlined(self, colour=WHITE, width=4):
        """With a border around the whole, like a sticker."""
        swell = (
            f'<feGaussianBlur stdDeviation="{number(width / 1.6)}"/><feComponentTransfer>'
            '<feFuncA type="linear" slope="14" intercept="-0.3"/></feComponentTransfer>'
        )
        return self.filtered(swell, width * 1.4).silhouette(colour) + self

    def shared(self):
        """The same drawing, written out once however often it is placed."""
        original = Definition("g", self.markup, [self])
        return Drawing(f'<use href="#{original.id}"/>', self.bounds, original.defs)

    def svg(self, box, scale=1):
        """The SVG document that shows a box of the drawing."""
        size = attributes(width=max(1, round(box.width * scale)), height=max(1, round(box.height * scale)))
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg"{size} viewBox="{" ".join(map(number, box))}"'
            ' preserveAspectRatio="none" stroke-linecap="round" stroke-linejoin="round">'
            f'<defs>{"".join(self.defs.values())}</defs>{self.markup}</svg>'
        )


def _flattened(items):
    for item in items:
        if isinstance(item, Drawing):
            yield item
        elif isinstance(item, str):
            raise TypeError(f"not a drawing: {item[:40]}")
        elif item:
            yield from _flattened(item)


def group(*items):
    """Stacks drawings, the first lowest. Lists and generators are opened; None and False are skipped."""
    drawings = [drawing for drawing in _flattened(items) if drawing.bounds]
    if not drawings:
        return Drawing()
    bounds = Box.around(corner for drawing in drawings for corner in drawing.bounds.corners)
    return Drawing("".join(drawing.markup for drawing in drawings), bounds, definitions_of(*drawings))
