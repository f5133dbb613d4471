"""Hair in head space: the styles by name."""

from art.cast.hair import styles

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
