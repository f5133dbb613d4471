"""The table at the bottom of the screen on which tools lie."""

from art.kit import PINK, SHADOW, WHITE, Picture, circle, combined, group, lighter, line, linear, path, rect, scallops
from art.kit import taper, tones

TABLE_WIDTH = 720
PAGE_DOTS_Y = 117  # Where the makeup and spa scenes put them, above the bottom of the table.


def table(height, colour=PINK, skirt=76):
    """A marble top over a frilled skirt, as wide as the widest screen, with its upper left corner at the origin."""
    light, base, shade, _ = tones(colour)
    front = height - skirt
    back_edge = path(f"M-4 24 Q{TABLE_WIDTH / 2} 0 {TABLE_WIDTH + 4} 24")
    front_edge = path(f"M-4 {front - 8} Q{TABLE_WIDTH / 2} {front + 16} {TABLE_WIDTH + 4} {front - 8}")
    top = back_edge.then(front_edge.reversed()).closed()
    veins = taper("M-10 90 C80 50 140 80 260 30 M420 150 C500 90 620 120 730 50 M300 40 C380 60 470 20 560 24", 3)
    hem = front_edge.at(0, 22)
    lace = scallops(hem, 22, 13).then(front_edge.reversed()).closed()
    pleats = combined(taper(line(point, (point[0], height + 30)), 7) for point in hem.points(23))
    return group(
        (back_edge.stroke(SHADOW, width, opacity=0.05) for width in (8, 15, 22)),
        rect(0, front - 8, TABLE_WIDTH, skirt + 8).fill(linear(shade, light, base)),
        pleats.fill(shade, opacity=0.3),
        lace.at(0, 4).fill(shade, opacity=0.4),
        lace.fill(linear(lighter(colour, 0.75), WHITE, WHITE)),
        combined(circle(*point, 2.6) for point in hem.points(22, 1 / 44, 43 / 44, 3)).fill(light),
        top.fill(linear((0, lighter(colour, 0.76)), (0.3, "#fffafc"), (1, lighter(colour, 0.88))), light, 2),
        veins.fill(light, opacity=0.22).clipped(top),
        front_edge.stroke("#c88c2c", 11),
        front_edge.at(0, -1).stroke("#ffdc74", 8),
        front_edge.at(0, -3).stroke("#fffbe0", 2),
    ).cropped((0, 0, TABLE_WIDTH, height))


def assets():
    yield Picture("content/public/table.png", table(250, skirt=96))
