"""The booth's puppy."""

from art.cast.items.trinkets import bow
from art.kit import AQUA, GOLD, PINK, WHITE, Tones, across, candy, circle, ellipse, glow, group, heart, path, shaded
from art.kit import sphere, taper, tones

FUR = Tones("#fff0d0", "#f8cc8c", "#dc9850", "#a86430")
EAR = Tones("#f0b878", "#d08c48", "#a05c2c", "#7c4420")
BIB = Tones(WHITE, "#fff8ec", "#f0d4b0", "#c09460")
NOSE = Tones("#a08088", "#4c2c30", "#2c1820", "#2c1820")
HEAD_CENTRE = (0, -146)


def _paw(x, y):
    toes = path("M-5 3 V10 M5 3 V10").stroke(BIB.ink, 1.2)
    return (shaded(path("M-17 6 C-19 -14 19 -14 17 6 C14 13 -14 13 -17 6Z"), BIB, outline=1.2) + toes).at(x, y)


def _body():
    tail = path("M40 -22 C84 -22 102 -62 88 -98 C80 -84 78 -88 72 -76 C66 -60 56 -54 36 -52Z")
    trunk = path("M0 -120 H-30 C-44 -90 -52 -50 -44 -14 Q-30 -4 0 -6").symmetric()
    bib = path("M0 -116 H-24 Q-30 -88 -18 -72 L-14 -78 Q-12 -62 0 -50").symmetric().fill(BIB.base)
    foreleg = path("M-37 -72 C-36 -50 -34 -30 -33 -8 H-7 C-6 -26 -4 -40 -5 -54")
    leg = foreleg.fill(across(FUR.base, FUR.light, FUR.base)) + foreleg.stroke(FUR.ink, 1.2, opacity=0.7)
    haunch = shaded(ellipse(-44, -34, 22, 30, -14), FUR) + _paw(-54, -12)
    return group(shaded(tail, FUR), haunch.mirrored(), shaded(trunk, FUR, inside=bib), (leg + _paw(-20, -8)).mirrored())


def _head():
    skull = path("M0 -52 C-34 -52 -52 -28 -54 2 C-56 32 -30 48 0 48").symmetric()
    blaze = path("M0 -44 C-8 -40 -4 -8 -14 4 C-36 14 -30 48 0 48").symmetric().fill(BIB.base)
    ear = shaded(path("M-28 -46 C-58 -54 -80 -14 -76 18 C-72 42 -52 36 -49 14 C-46 -8 -42 -30 -28 -46Z"), EAR)
    eye = ellipse(0, 0, 10, 11.5).fill(candy("#70401c"), NOSE.ink, 2) + circle(0, -1, 6.5).fill(NOSE.ink)
    eye += (circle(-3, -4.5, 3.8) + circle(4, 4, 1.7)).fill(WHITE)
    return group(
        shaded(skull, FUR, 5, blaze),
        (eye.at(x, -5) for x in (-23, 23)),
        taper("M-32 -23 Q-25 -30 -16 -25", 3).fill(EAR.shade).mirrored(),
        glow(-35, 17, 13, 9, PINK, 0.5).mirrored(),
        path("M-12 28 Q0 46 12 28 L0 24Z").fill("#90304c"),
        path("M-7 32 C-9 52 9 52 7 32 Q0 29 -7 32Z").fill(sphere("#ff8ca8"), "#d04c74", 1),
        path("M0 18 V23 Q-9 33 -19 23").stroke(NOSE.base, 1.8).mirrored(),
        path("M0 7 C-14 6 -11 17 0 20").symmetric().fill(sphere(NOSE)),
        ear.mirrored(),
        bow(PINK, width=46).at(34, -46, rotate=26),
    )


def puppy():
    """About 200 high, sitting on the origin with her head on one side."""
    collar = path("M-31 -106 Q0 -84 31 -106")
    tag = heart(0, -84, 9).fill(sphere(GOLD), tones(GOLD).ink, 1)
    neckwear = group(collar.stroke(tones(AQUA).ink, 10), collar.stroke(AQUA, 8), tag)
    return group(_body(), neckwear, _head().at(*HEAD_CENTRE, rotate=-8))
