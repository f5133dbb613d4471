"""Pages 16 and 17 of the tray: hair, headwear and jewellery, and the way on to dress-up."""

from art.cast.hair import STYLES
from art.cast.items.headwear import headwear
from art.cast.items.jewellery import earrings, necklaces
from art.cast.models import LILY
from art.cast.outline import EAR, SLIMMEST_FACE
from art.common.tools import finish, tapped
from art.kit import GOLD, PINK, group, path, shaded, sparkle, tones
from art.makeup.props.parts import dish, turned
from art.makeup.tools import FOLDER

VELVET = "#7c48c8"
MANNEQUIN = tones("#d0b0f4")


def _display(category, drawing):
    """What stands for a category in the tray; it twinkles when chosen."""
    box = drawing.bounds
    twinkles = group(sparkle(*box.point(*place), 14, GOLD) for place in ((0.1, 0.2), (0.9, 0.35)))
    chosen = f"{FOLDER}/{category}_chosen.png", drawing + twinkles
    return tapped((f"{FOLDER}/{category}.png", drawing), chosen).doing(targetPath=category)


def _wig():
    form = shaded(SLIMMEST_FACE, MANNEQUIN, 14) + EAR.mirrored().fill(MANNEQUIN.base)
    neck = turned(path("M0 -80 H12 C10 -50 16 -34 40 -20 Q20 -12 0 -12").symmetric(), MANNEQUIN)
    return group(dish(70, PINK), neck, (form + STYLES["waves"](LILY.hair).as_overlay()).at(0, -96, 0.22))


def _crown_on_cushion():
    cushion = path("M0 -62 C40 -62 66 -66 84 -72 C78 -48 80 -28 92 -8 C60 0 30 0 0 0").symmetric()
    return shaded(cushion, VELVET, 8) + headwear()[2].fitted((-72, -128, 144, 96))


def _earring_stand():
    bar = path("M0 -20 V-140 M-54 -132 Q0 -154 54 -132")
    drops = earrings()[3].at(44, -134, 1.35).mirrored()
    return group(dish(56, VELVET), bar.stroke(tones(GOLD).ink, 8), bar.stroke(GOLD, 5.5), drops)


def _necklace_stand():
    bust = path("M0 -156 H24 C24 -128 40 -122 72 -112 C70 -60 44 -30 30 -16 L44 0 H0").symmetric()
    return (shaded(bust, VELVET, 8) + necklaces()[0].fitted((-46, -134, 92, 76))).scaled(0.86)


def pages():
    """The tools of each page, in the order that the scene knows them by."""
    return [
        [_display("hair", _wig()), _display("headwear", _crown_on_cushion())],
        [_display("earings", _earring_stand()), _display("necklace", _necklace_stand()), finish(f"{FOLDER}/next.png")],
    ]
