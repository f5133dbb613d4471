"""The plain, opaque top and shorts that every figure always wears, whatever goes over them."""

from art.cast.body import RIBS
from art.cast.layers import TRUNK, garment
from art.cast.wardrobe import cuts
from art.cast.wardrobe.fabric import as_fabric
from art.kit import WHITE

TOP_HEM = RIBS + 4
SHORTS_TOP = -58
SHORTS_END = 0.18
EASE = 0.3


def top_shape(body):
    """The outline of the top, which anything worn over it has to cover."""
    return body.posed(cuts.bodice_shape(cuts.SPORT_NECK, cuts.SPORT_ARMHOLE, TOP_HEM, EASE))


@garment
def sportswear(body, colour):
    """A cropped top and short cycling shorts with white bands."""
    fabric = as_fabric(colour)
    waistband = cuts.belt_shape(body, SHORTS_TOP, 6).fill(WHITE) + cuts.side_stripes(body, SHORTS_END + 0.1).stroke(
        WHITE, 2
    )
    yield TRUNK, cuts.trousers(body, fabric, SHORTS_END, SHORTS_TOP, EASE, details=waistband)
    band = cuts.belt_shape(body, TOP_HEM - 6, 7).fill(WHITE)
    yield TRUNK, fabric.sewn(top_shape(body), details=band + cuts.bodice_folds(body, fabric, TOP_HEM))
