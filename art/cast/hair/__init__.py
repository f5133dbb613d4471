"""Hair in head space: the styles by name, and each model's own hair as she wears it for being made up."""

from art.cast.hair import styles
from art.cast.hair.crowns import Hair, tucked
from art.cast.hair.curls import coils
from art.kit import path

STYLES = {
    style.__name__: style
    for style in (
        styles.waves,
        styles.braid,
        styles.sleek,
        styles.curls,
        styles.bob,
        styles.ponytail,
        styles.buns,
        styles.afro,
        styles.pigtails,
        styles.top_knot,
    )
}

_PARTINGS = {"waves": -44, "braid": 36, "sleek": 0}
_CLOSE_COILS = path(
    "M0 -296 C100 -298 168 -230 168 -130 C167 -104 164 -84 156 -68 C146 -156 88 -214 0 -214"
).symmetric()


def drawn_back(model):
    """Her own hair, close to the head."""
    if model.hairstyle in _PARTINGS:
        return Hair(tucked(model.hair, _PARTINGS[model.hairstyle], snug=0.068))
    return Hair(coils(_CLOSE_COILS, 13, model.hair))
