"""A whole, dressed woman in a pose, as one drawing or as pieces for a rig.

    lily = Character(LILY, pose.HOLDING, expression="wink").holding(LEFT, juice)
    yield Picture("content/lily.png", lily.drawing())

She is drawn in figure space (`art.cast.body`): hips at the origin, crown at y = -310 and soles at y = 372.
"""

from art.cast import head
from art.cast.body import NECK_PIVOT, Body
from art.cast.layers import Piece, body_pieces, layered
from art.cast.pose import HAND_ON_HIP, LEFT
from art.cast.skin import skin_layers
from art.cast.wardrobe.outfits import FAVOURITES
from art.cast.wardrobe.sportswear import sportswear
from art.kit import Drawing, Matrix, group
from art.kit.formats import Skeleton

# The last words of the pieces' names, parents before their children.
_GENERATIONS = ("body", "behind", "head", "hair", "thigh", "shin", "arm", "forearm")


def dressed_pieces(body, model, outfit=()):
    """The pieces below the head and those above it. The sportswear is put on here, so that nobody is ever without."""
    underneath = [lambda body: skin_layers(body, model.skin), sportswear(model.cloth)]
    return body_pieces(body, layered(body, [*underneath, *outfit]))


class Character:
    """`outfit` is a sequence of garments, by default her favourites. `on_head` is a hat or the like, in head space."""

    def __init__(self, model, pose=HAND_ON_HIP, outfit=None, expression="smile", hairstyle=None, on_head=None):
        self.model, self.expression, self.hairstyle, self.on_head = model, expression, hairstyle, on_head
        self.outfit = FAVOURITES[model.name] if outfit is None else outfit
        self.body = Body(pose)
        self._props = {}

    def holding(self, side, prop):
        """Puts a drawing into a hand, under the fingers, with the drawing's origin in the palm. Returns her."""
        self._props[self._forearm(side)] = prop.at(*self.body.palm(side))
        return self

    @staticmethod
    def _forearm(side):
        return "left_forearm" if side == LEFT else "right_forearm"

    def pieces(self):
        """From back to front. "body" turns about the feet and carries the rest.

        The others are "back_hair", "behind", "head" and, after "left_" or "right_", "thigh", "shin", "arm" and
        "forearm". Joints stay closed for about 20 degrees each way. Trousers and skirts belong to "body", so legs
        can move only where they are bare.
        """
        model, style = self.model, self.hairstyle
        below, forearms = dressed_pieces(self.body, model, self.outfit)
        face = group(head.face(model, self.expression), head.front_hair(model, style), self.on_head)
        pieces = [
            Piece("back_hair", self.body.on_head(head.back_hair(model, style)), NECK_PIVOT, "head"),
            *below,
            Piece("head", self.body.on_head(face), NECK_PIVOT, "body"),
            *(arm._replace(drawing=self._props.get(arm.name, Drawing()) + arm.drawing) for arm in forearms),
        ]
        return [piece for piece in pieces if piece.drawing.bounds]

    def drawing(self):
        return group(piece.drawing for piece in self.pieces())

    def eyelids(self):
        """Her closed eyes, to be shown over the piece "head" for a blink."""
        hair = group(head.front_hair(self.model, self.hairstyle), self.on_head)
        return self.body.on_head(head.closed_eyes(self.model, made_up=True, hair=hair))

    def skeleton(self, scale=1, offset=(0, 0)):
        """A skeleton without clips: a bone for each piece, and the hidden bone "eyelids" for blinks."""
        rig, place, pieces = Skeleton(), Matrix.placing(*offset, scale), self.pieces()
        for piece in sorted(pieces, key=lambda piece: _GENERATIONS.index(piece.name.split("_")[-1])):
            rig.bone(piece.name, place.apply(piece.pivot), piece.parent)
        rig.bone("eyelids", place.apply(NECK_PIVOT), "head", opacity=0)
        for piece in pieces:
            rig.piece(piece.name, piece.drawing.transformed(place), piece.name)
            if piece.name == "head":
                rig.piece("eyelids", self.eyelids().transformed(place), "eyelids")
        return rig
