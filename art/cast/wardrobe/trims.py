"""What is sewn on last: frills, buttons, belts and bindings. Edges run from left to right."""

from art.cast.wardrobe import cuts
from art.cast.wardrobe.fabric import as_fabric
from art.kit import GOLD, WHITE, as_shape, circle, combined, group, line, path, rect, scallops, smooth
from art.kit import sphere, spread, taper, tones

_SCALLOP_WIDTH = 10


def frill(edge, cloth, depth=12, width=_SCALLOP_WIDTH):
    """A gathered strip that hangs from an edge."""
    edge, fabric = as_shape(edge), as_fabric(cloth)
    count = max(2, round(edge.length / width))
    hem = smooth(edge.points(9, aside=depth))
    gathers = (line(edge.point(at, depth * 0.1), hem.point(at, 1)) for at in spread(count + 1)[1:-1])
    shape = edge.then(scallops(hem, count, width * 0.26).reversed()).closed()
    folds = taper(combined(gathers), width * 0.24, 0.75).fill(fabric.tones.shade) + edge.stroke(
        fabric.tones.shade, 3, 0.7
    )
    return fabric.sewn(shape, details=folds, depth=1.2)


def lace(edge, colour=WHITE, size=6):
    """A row of small eyelet scallops."""
    count = max(2, round(edge.length / size))
    eyelets = combined(circle(*edge.point((index + 0.5) / count, size * 0.32), size * 0.11) for index in range(count))
    border = scallops(edge, count, size * 0.7).then(edge.reversed()).closed()
    return border.fill(colour, tones(colour).ink, 0.7) + eyelets.fill(tones(colour).ink)


def binding(edge, colour, width=2.6):
    """Piping along an edge."""
    light, base, _, ink = tones(colour)
    return (
        edge.stroke(ink, width + 1.6) + edge.stroke(base, width) + edge.at(-0.2, -0.3).stroke(light, width * 0.3, 0.8)
    )


def buttons(points, colour=WHITE, radius=2.1):
    return group(circle(*point, radius).fill(sphere(colour), tones(colour).ink, 0.6) for point in points)


def belt(body, y, height, cloth, ease=2.4):
    fabric = as_fabric(cloth)
    glint = fabric.light(taper(body.posed(cuts.girdle(y + height * 0.35, -4)), height * 0.4, 0.35), 0.8)
    return fabric.sewn(cuts.belt_shape(body, y, height, ease), details=glint, depth=1.6)


def buckle(x, y, size=9):
    return binding(rect(x - size / 2, y - size / 2, size, size, 2.4) + line((x, y), (x + size / 2, y)), GOLD, 1.4)


def cuff(limb, along, cloth, ease=2.6, loose=0, length=0.09):
    """A band at the end of a sleeve or trouser leg."""
    start, end = (limb.across(place, ease, loose) for place in (along - length, along))
    return as_fabric(cloth).sewn(start.then(end.reversed()).closed(), depth=1.4)


def limb_edge(limb, along, ease=2, loose=0):
    """The hem of a sleeve or trouser leg, running so that a frill on it hangs towards the hand or foot."""
    edge = limb.across(along, ease, loose)
    return edge.reversed() if limb.side > 0 else edge


def collar(body, cloth, round_tips=False):
    """A turned-down collar for the crew neckline."""
    pointed, rounded = "M0 -175 L11 -163 C18 -170 22 -180 21 -188", "M0 -176 C2 -162 26 -162 23 -187"
    leaf = path((rounded if round_tips else pointed) + " L12.4 -193 C12 -185 7 -179 0 -175Z")
    return group(as_fabric(cloth).sewn(body.posed(half), depth=1.4) for half in (leaf, leaf.flipped()))
