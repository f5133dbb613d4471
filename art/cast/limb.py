"""An arm or a leg in a pose: the geometry on which skin, sleeves, trouser legs and shoes are drawn."""

from art.kit import Matrix, between, circle, lerp, line, polar, polygon, smooth, spread

ROOT, JOINT, END = 0, 1, 2
_STEPS_PER_BONE = 8
_HEM_BULGE = 0.22
_FAR = 300


def interpolated(table, key):
    """The other columns of a table of numbers, at a value of its first column."""
    for low, high in zip(table, table[1:]):
        if key <= high[0] or high is table[-1]:
            amount = min(max((key - low[0]) / (high[0] - low[0]), 0), 1)
            return [lerp(start, end, amount) for start, end in zip(low[1:], high[1:])]


class Limb:
    """Two bones. A place `along` it runs from ROOT (0) over JOINT (1, elbow or knee) to END (2, wrist or ankle).

    `profile` has rows of (along, outer radius, inner radius).
    """

    def __init__(self, side, root, pose, lengths, profile):
        self.side, self.pose, self.profile = side, pose, profile
        self.root = root
        self.headings = [90 - side * angle for angle in (pose.upper, pose.lower, pose.end)]
        self.joint = polar(lengths[0] * pose.reach[0], self.headings[0], root)
        self.end = polar(lengths[1] * pose.reach[1], self.headings[1], self.joint)

    def point(self, along, outwards=0, bone=None):
        """A point on the limb's axis, or beside it."""
        bone = int(along > JOINT) if bone is None else bone
        joints = self.root, self.joint, self.end
        centre = between(joints[bone], joints[bone + 1], along - bone)
        return polar(outwards, self.headings[bone] - 90 * self.side, centre)

    def radii(self, along, ease=0, loose=0):
        """The outer and inner radius of something `ease` away from the skin, but no narrower than `loose`."""
        return [max(radius + ease, loose) for radius in interpolated(self.profile, along)]

    def across(self, along, ease=0, loose=0, bone=None):
        """The curve of a hem or a bracelet, from the outer edge to the inner one."""
        outer, inner = self.radii(along, ease, loose)
        bone = int(along > JOINT) if bone is None else bone
        middle = polar(outer * _HEM_BULGE, self.headings[bone], self.point(along, (outer - inner) / 2, bone))
        return smooth([self.point(along, outer, bone), middle, self.point(along, -inner, bone)])

    def lengthwise(self, start, end, outwards=0):
        """A line down the limb, `outwards` (-1 to 1) of the way from its axis to its edge."""
        edge = 0 if outwards > 0 else 1
        return smooth(self.point(along, self.radii(along)[edge] * outwards) for along in spread(7, start, end))

    def tube(self, start=ROOT, end=END, ease=0, flare=0):
        """The shapes whose union wraps a stretch of the limb. With `flare` it hangs straight to that radius."""
        first = self.radii(start, ease)[0]

        def loose(along):
            return lerp(first, flare, (along - start) / (end - start)) if flare else 0

        shapes = [circle(*self.root, first)] if start == ROOT else []
        if start < JOINT < end:
            shapes.append(circle(*self.joint, self.radii(JOINT, ease, loose(JOINT))[0]))
        for bone in (0, 1):
            low, high = max(start, bone), min(end, bone + 1)
            if low < high:
                shapes.append(self._stretch(bone, low, high, ease, loose))
        return shapes

    def _stretch(self, bone, start, end, ease, loose):
        places = [(along, self.radii(along, ease, loose(along))) for along in spread(_STEPS_PER_BONE, start, end)]
        outer = smooth(self.point(along, radii[0], bone) for along, radii in places)
        inner = smooth(self.point(along, -radii[1], bone) for along, radii in places)
        top, hem = (self.across(along, ease, loose(along), bone) for along in (start, end))
        upper_edge = line(inner.point(0), outer.point(0)) if start == bone else top.reversed()
        return outer.then(hem).then(inner.reversed()).then(upper_edge).closed()

    def at_end(self, thing, facing=1):
        """Places a hand, foot or shoe that is drawn hanging from the origin with its outer side to the right."""
        return thing.transformed(Matrix.placing(*self.end, (self.side * facing, 1), self.headings[2] - 90))

    def half(self, bone, overlap=0):
        """Shapes that cut one bone's part out of a drawing of the limb, with a round end that hides a turn."""
        mean = (self.headings[0] + self.headings[1]) / 2
        away = mean if bone else mean + 180
        start = polar(-overlap, away, self.joint)
        edge = [polar(_FAR, mean + turn, start) for turn in (-90, 90)]
        beyond = polygon([*edge, *(polar(_FAR, away, point) for point in reversed(edge))])
        return beyond, circle(*self.joint, self.radii(JOINT)[0] + 1)
