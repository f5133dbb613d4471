"""Characters of whom only the upper half shows."""

from art.cast import hands, pose
from art.cast.character import Character
from art.cast.layers import Piece
from art.kit import rect
from art.kit.scenery import party, water

# In figure space.
RING_CENTRE, RING_SCALE = (3, -52), 1.17
HOLE = party.RING_HOLE.at(*RING_CENTRE, RING_SCALE)

ARM_ON_RING = pose.Arm(22, 8, 20, hands.RESTING, (1, 0.3))


class HalfLength(Character):
    """She has no legs, for something hides them, and sways about her waist."""

    def pieces(self):
        upper = (piece for piece in super().pieces() if not piece.name.endswith(("thigh", "shin")))
        return [self._trunk(piece) if piece.name == "body" else piece for piece in upper]

    def _trunk(self, piece):
        return piece._replace(pivot=RING_CENTRE)


class Swimmer(HalfLength):
    """She floats in a ring of two colours. Her skeleton also has the bone "ripples_behind"."""

    def __init__(self, ring, *arguments, **options):
        super().__init__(*arguments, **options)
        self.ring = ring

    def pieces(self):
        x, y = RING_CENTRE
        return [
            Piece("ripples_behind", water.ripples(88, 48).at(x, y + 14), RING_CENTRE, None),
            Piece("ring_behind", party.swim_ring(*self.ring).at(x, y, RING_SCALE), RING_CENTRE, "body"),
            *super().pieces(),
        ]

    def _trunk(self, piece):
        above_water = rect(-200, HOLE.bounds.centre[1] - 400, 400, 400)
        return super()._trunk(piece._replace(drawing=piece.drawing.clipped(above_water, HOLE)))
