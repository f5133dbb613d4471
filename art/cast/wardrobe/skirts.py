"""Skirts, for dresses and by themselves. They hang from the hips, so they suit standing poses only."""

from typing import NamedTuple

from art.cast.body import half_width
from art.kit import band, combined, group, lerp, line, scallops, seeded, smooth, spread, taper

_WIDEST_HIP = 10
_EASE = 2.6


class Skirt(NamedTuple):
    """From the height `top` to `hem`, where it is `flare` wider than the hips on each side.

    A `bell` under 1 spreads early, like a petticoat, and one over 1 late. `narrowing` takes it in all the way down.
    """

    top: float
    hem: float
    flare: float
    folds: int = 7
    bell: float = 1
    narrowing: float = 0

    def point(self, body, across, down):
        """`across` runs from -1 to 1 and `down` from 0 to 1."""
        y = lerp(self.top, self.hem, down)
        reach = half_width(min(y, _WIDEST_HIP)) + _EASE - self.narrowing + self.flare * down**self.bell
        sag = (4 + down * (4 + self.flare * 0.26)) * (1 - across**2)
        return body.point(reach * across, y + sag)

    def row(self, body, down):
        """A curve around the skirt, from left to right."""
        return smooth(self.point(body, across, down) for across in spread(9, -1, 1))

    def column(self, body, across, start=0, end=1):
        return [self.point(body, across, down) for down in spread(9, start, end)]

    def _valleys(self):
        chance, step = seeded(self), 2 / self.folds
        return [across + chance.uniform(-0.18, 0.18) * step for across in spread(self.folds + 1, -1, 1)[1:-1]]

    def _outline(self, body, hem):
        left, right = (smooth(self.column(body, side)) for side in (-1, 1))
        return left.then(hem).then(right.reversed()).then(self.row(body, 0).reversed()).closed()

    def _wedge(self, body, across, width, start):
        downs = spread(7, start, 1.08)
        far_side = [self.point(body, across + width * share, down) for share, down in zip(spread(7), downs)]
        return band([self.point(body, across, down) for down in downs], far_side)

    def draped(self, body, fabric, details=None):
        """Soft folds that fan from the waist to a rippling hem."""
        valleys, step = self._valleys(), 2 / self.folds
        corners = [self.point(body, across, 1) for across in (-1, *valleys, 1)]
        hem = line(corners[0])
        for start, end in zip(corners, corners[1:]):
            hem = hem.then(scallops(line(start, end), 1, abs(end[0] - start[0]) * 0.17))
        starts = [(0.04, 0.22, 0.1)[index % 3] for index in range(len(valleys))]
        hollows = combined(
            self._wedge(body, across - step * 0.04, step * 0.36, start) for across, start in zip(valleys, starts)
        )
        ridges = combined(smooth(self.column(body, across - step * 0.3, 0.12, 1.06)) for across in valleys)
        folds = group(
            details,
            fabric.light(taper(ridges, step * (46 + self.flare) * 0.3, 0.75)),
            fabric.shade(hollows),
            fabric.creases(
                (smooth(self.column(body, across, start + 0.2, 1.1)) for across, start in zip(valleys, starts)), 1.3
            ),
            fabric.shade(taper(self.row(body, 0.03), 14), 2.5, 0.45),
        )
        return fabric.sewn(self._outline(body, hem), details=folds)

    def pleated(self, body, fabric, details=None):
        """Pressed knife pleats with a stepped hem."""
        edges, step = spread(self.folds + 1, -1, 1), 2 / self.folds
        teeth = [
            self.point(body, across + shift, down) for across in edges[:-1] for shift, down in ((0, 1), (step, 0.965))
        ]
        hollows = combined(self._wedge(body, across, -step * 0.42, 0.12) for across in edges[1:])
        seams = combined(smooth(self.column(body, across)) for across in edges[1:-1])
        folds = group(details, fabric.shade(hollows, 0, 0.36), seams.stroke(fabric.tones.ink, 0.8, 0.7))
        return fabric.sewn(self._outline(body, line(*teeth)), details=folds)

    def fitted(self, body, fabric, details=None):
        """Smooth, with a few creases across the lap."""
        creases = (
            smooth(self.point(body, across, down + across * 0.07) for across in (-0.8, -0.2, 0.5))
            for down in (0.42, 0.54)
        )
        ridge = taper(smooth(self.column(body, -0.4, 0.1)), 16)
        return fabric.sewn(
            self._outline(body, self.row(body, 1)),
            details=group(details, fabric.light(ridge, 4), fabric.creases(creases)),
        )

    def tiered(self, body, fabrics):
        """Flounces one over another, the first fabric on top."""
        tiers = []
        for index, fabric in enumerate(fabrics):
            share = (index + 1) / len(fabrics)
            tier = self._replace(
                hem=lerp(self.top, self.hem, share),
                flare=self.flare * (0.25 + 0.75 * share),
                folds=self.folds + 2 * index,
            )
            shadow = tiers and fabric.shade(taper(tiers[-1][0].row(body, 1).at(0, 6), 16), 2)
            tiers.append((tier, tier.draped(body, fabric, shadow)))
        return group(drawing for _, drawing in reversed(tiers))
