"""Things that stand for an activity, on the map and on the loading pictures."""

from art.kit import AQUA, GOLD, PINK, WHITE, Tones, arc, candy, circle, combined, cylinder, drop, ellipse, glow, group
from art.kit import heart, lighter, metal, path, polar, polygon, radial, rect, shaded, shine, smooth, sphere, tones
from art.kit.scenery import plants
from art.kit.scenery.furniture import pole

STEEL = Tones(WHITE, "#d0d8f0", "#94a0cc", "#60699c")
BASALT = Tones("#b0a8d0", "#686088", "#484068", "#302848")


def scissors(colour=PINK):
    """Open scissors about 130 long, pointing up, with the hinge at the origin."""
    blade = path("M-6 14 C-9 -20 -6 -56 3 -76 C6 -50 7 -14 5 14Z").fill(metal(STEEL), STEEL.ink, 1.2)
    handle = pole(ellipse(-3, 38, 11, 15) + path("M0 10 L-2 22"), 6.5, colour)
    return (blade + handle).rotated(19).mirrored() + circle(0, 0, 4.5).fill(sphere(GOLD), tones(GOLD).ink, 1)


def spool(colour):
    """A reel of thread 44 high, standing on the origin."""
    ends = combined(rect(-17, y, 34, 7, 3) for y in (-44, -7))
    turns = combined(f"M-13 {y} Q0 {y + 4} 13 {y + 1}" for y in range(-35, -8, 4))
    thread = rect(-13, -39, 26, 34).fill(cylinder(colour), tones(colour).ink, 1)
    return thread + turns.stroke(tones(colour).shade, 0.8) + ends.fill(cylinder("#f0c488"), "#94603a", 1)


def sewing_machine(colour=AQUA):
    """About 170 wide and 150 high, standing on the origin."""
    body = path("M-72 -94 C-72 -116 -60 -120 -44 -118 C-10 -112 20 -120 46 -118 C68 -116 70 -96 70 -80 V-12 H22"
                " C30 -40 30 -74 4 -76 H-30 C-38 -74 -36 -56 -46 -56 H-62 C-72 -56 -72 -70 -72 -94Z")  # fmt: skip
    return group(
        spool(PINK).at(34, -116, 0.7),
        rect(68, -108, 15, 48, 7).fill(metal(GOLD, (0, 1)), tones(GOLD).ink, 1),
        pole("M-54 -58 V-26 M-62 -23 H-46", 3, STEEL),
        shaded(body, colour, 5),
        shine("M-62 -92 C-62 -112 -40 -108 -8 -107", 5),
        path("M26 -132 L-54 -119 L-56 -60").stroke(PINK, 1.2),
        circle(48, -84, 12).fill(sphere(WHITE), GOLD, 3),
        heart(48, -46, 10).fill(WHITE),
        shaded(rect(-86, -16, 172, 16, 7), WHITE),
        shaded(path("M-88 -20 H-18 C-12 -6 -14 10 -10 26 Q-50 36 -92 26 C-88 10 -94 -6 -88 -20Z"), PINK, 3),
        path("M-54 -18 V26").stroke(WHITE, 2, dash=(4, 5)),
    )


def hot_stones():
    """A cairn about 80 high with a flower, standing on the origin."""
    pebbles = [(0, -16, 46, 17, 0), (2, -43, 34, 14, -4), (-1, -65, 23, 11, 5)]
    return group(
        (
            ellipse(x, y, wide, high, tilt).fill(sphere(BASALT), BASALT.ink, 1)
            + shine(arc(x, y, wide * 0.75, high * 0.6, 195, 265), 3, 0.6)
            for x, y, wide, high, tilt in pebbles
        ),
        plants.frangipani().at(34, -14, 0.7),
    )


def candle(colour=PINK, height=44):
    """A lit candle, standing on the origin."""
    return group(
        glow(0, -height - 12, 34, colour="#fff0a0", opacity=0.9),
        rect(-15, -height, 30, height, 5).fill(cylinder(lighter(colour, 0.3)), tones(colour).shade, 1),
        ellipse(0, 2 - height, 14, 4).fill(lighter(colour, 0.7)),
        drop(0, -height - 7, 6.5).fill(radial(WHITE, "#ffe060", "#ff9c30", centre=(0.5, 0.75), radius=0.7)),
    )


def rolled_towel(colour):
    """A towel roll 48 across, seen from its end, around the origin."""
    spiral = smooth(polar(1.5 + turn / 42, turn) for turn in range(0, 860, 40))
    return shaded(circle(0, 0, 24), colour, outline=1) + spiral.stroke(tones(colour).shade, 1.8)


def camera(colour=PINK):
    """About 110 wide, around the origin."""
    case = rect(-55, -32, 110, 72, 16)
    return group(
        rect(-44, -40, 20, 12, 4).fill(metal(), tones(GOLD).ink, 1),
        shaded(polygon([(-14, -46), (22, -46), (32, -26), (-24, -26)], 6), WHITE),
        shaded(case, colour, 4, rect(-60, -40, 120, 26).fill(WHITE)),
        rect(32, -27, 16, 9, 3).fill("#fff0a0", tones(GOLD).shade, 1),
        circle(3, 5, 30).fill(metal(STEEL, (1, 1)), STEEL.ink, 1.2),
        circle(3, 5, 23).fill(candy(Tones("#7ce4ff", "#3858c8", "#201860", "#181040")), "#302860", 3),
        ellipse(-5, -4, 7, 4.5, -40).fill(WHITE, opacity=0.9),
        heart(-40, 20, 7).fill(WHITE),
    )


def hanger():
    """A golden hanger 84 wide, with the top of its hook at the origin."""
    return pole("M-7 7 C-7 -3 8 -3 7 7 C6 12 0 12 0 19 M0 19 Q-24 24 -42 36 M0 19 Q24 24 42 36", 3, GOLD)
