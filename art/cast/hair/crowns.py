"""What hairstyles are built from: their three layers, and the ways hair can lie on the top of the head."""

from typing import NamedTuple

from art.cast.hair.locks import fan, lock, sheet
from art.cast.outline import BUST, EAR, SLIMMEST_FACE
from art.kit import Drawing, ellipse, group, linear, path, shaded, taper

ABOVE_EARS = (0, -46)
FOREHEAD_SHADOW = "#8c3c2870"

# Lies under the locks of every style, so that no skin shows between them.
CAP = path("M0 -314 C104 -316 184 -240 181 -130 C182 -98 174 -68 161 -46 L149 -46 C138 -140 84 -198 0 -198").symmetric()


class Hair(NamedTuple):
    """`crown` lies on the head, `lengths` behind the face but before the shoulders, and `back` behind the body."""

    crown: Drawing
    lengths: Drawing = Drawing()
    back: Drawing = Drawing()

    def front(self, face):
        """All that lies before the body, for a face with the given outline."""
        shadow = self.crown.cropped(face.bounds).silhouette(FOREHEAD_SHADOW).blurred(5).at(1, 7).clipped(face)
        return self.lengths.without(face, EAR.mirrored()) + shadow + self.crown

    def as_overlay(self, face=SLIMMEST_FACE):
        """One drawing with the face and the neck cut out. By default it can be laid over any of the four."""
        return self.back.without(BUST, face, EAR.mirrored()) + self.front(face)


def backing(half, colour):
    """The dark hair that is seen behind the neck."""
    return path(half).symmetric().fill(linear((0.3, colour.shade), (0.7, colour.ink), (1, colour.shade)))


def parted(colour, parting, inner_end, outer_end, shine=0.4, ragged=0.0, snug=0.0):
    """Hair that falls to both sides from a parting at x = `parting`.

    The two ends are the curves that continue its edges from the right temple, (136, -122) and (190, -190).
    `snug` shrinks it by that share, so that it can hide under any other style.
    """
    sides = []
    for side in (-1, 1):
        x = side * parting
        inner = path(f"M{x} -196 C{x + 30} -206 104 -186 136 -122 {inner_end}")
        outer = path(
            f"M{x * 1.1} -314 C{x * 0.8 + 30} {x / 4 - 333} {x * 0.4 + 76} {x / 4 - 326} {112 + x / 4} {x / 5 - 302} C{152 + x / 8} {x / 8 - 276} 180 -236 190 -190 {outer_end}"
        )
        inner, outer = inner.scaled(1 + snug / 2, ABOVE_EARS), outer.scaled(1 - snug, ABOVE_EARS)
        sides.append(fan(inner, outer, 4, colour, (shine,), ragged).scaled((side, 1)))
    line = taper(f"M{parting * 1.1} -304 C{parting} -270 {parting} -240 {parting} -202", 4)
    return group(not snug and CAP.fill(colour.shade), sides, line.fill(colour.ink, opacity=0.8))


def tucked(colour, parting=0, snug=0.0):
    """Hair smoothed back behind the ears."""
    return parted(colour, parting, "C144 -102 148 -76 149 -46", "C202 -140 186 -84 161 -46", snug=snug)


def side_fringe(colour):
    """A fringe that sweeps across the forehead from a parting at x = -44."""
    return group(
        sheet(
            "M-42 -208 C-60 -176 -104 -166 -128 -122 C-142 -94 -146 -70 -146 -40",
            "M-42 -214 C-80 -244 -138 -212 -160 -148 C-172 -108 -166 -68 -146 -40",
            colour,
        ),
        sheet(
            "M-44 -208 C-8 -170 66 -178 110 -134 C140 -102 148 -52 138 6",
            "M-44 -214 C0 -258 104 -238 150 -162 C180 -112 174 -46 138 6",
            colour,
        ),
        sheet(
            "M-44 -210 C-10 -206 50 -200 92 -176 C122 -158 142 -128 178 -122",
            "M-44 -214 C-2 -248 66 -232 108 -190 C132 -166 146 -134 178 -122",
            colour,
        ),
    )


def bangs(colour):
    """A full fringe that ends above the brows."""
    half = fan("M-4 -290 C-14 -240 -18 -190 -8 -134", "M6 -292 C110 -286 176 -200 146 -96", 5, colour, (0.5,), 0.12)
    return half.flipped() + half


def wisp(colour):
    """A loose strand before the right ear."""
    return lock("M132 -130 C156 -70 128 -20 140 30 C146 58 138 84 120 98", 15, colour)


def hair_tie(x, y, width, colour, rotate=0):
    """A soft band around a bunch of hair."""
    beads = (
        shaded(ellipse(step * width / 5, -abs(step) * 1.5, width / 6.5, width / 4.5), colour)
        for step in (-2, 2, -1, 1, 0)
    )
    return group(beads).at(x, y, rotate=rotate)
