"""Sky and sea."""

from art.kit import PINK, WHITE, Box, across, alpha, circle, combined, darker, ellipse, glow, group, lighter, linear
from art.kit import mix, path, polar, polygon, radial, rect, seeded, spread

DAY = ((0, "#2ea4f2"), (0.55, "#96e0fc"), (1, "#fff6e0"))
SUNSET = ((0, "#7a5cdc"), (0.42, "#f47cb8"), (0.78, "#ffb488"), (1, "#ffeaa4"))
NIGHT = ((0, "#1c1860"), (0.55, "#5434a8"), (1, "#e070c0"))
TROPICAL_SEA = ("#2490dc", "#38bce8", "#8cecec")


def sky(box, stops=DAY):
    """The sky down to the horizon, which is the bottom of the box."""
    return rect(*box).fill(linear(*stops))


def rays(x, y, reach, count=16, colour=WHITE, opacity=0.22):
    """A sunburst that fades with distance."""
    step = 360 / count
    beams = combined(
        polygon([(0, 0), polar(reach, step * index), polar(reach, step * (index + 0.45))]) for index in range(count)
    )
    fade = radial(alpha(colour, opacity), alpha(colour, 0), centre=(0, 0), radius=reach, absolute=True)
    return beams.fill(fade).at(x, y)


def sun(x, y, radius=36):
    """The sun with its halo and rays."""
    halo = glow(x, y, radius * 5, colour="#fff6b8", opacity=0.9) + glow(x, y, radius * 2.2, colour="#fffde8")
    return rays(x, y, radius * 20) + halo + circle(x, y, radius).fill(radial((0.7, "#fffffa"), (1, "#fffce0", 0)))


def cloud(seed=0, shade="#c4e2fa", light=WHITE):
    """A heap of cloud about 240 wide with its flat base on y = 0; each seed gives another."""
    chance = seeded(f"cloud {seed}")

    def puffs(count, reach, size, paint):
        for place in spread(count, -1, 1):
            radius = size * (1.15 - 0.72 * abs(place)) * chance.uniform(0.78, 1.2)
            yield circle(place * reach + chance.uniform(-7, 7), -radius * 0.8, radius).fill(paint)

    back = linear(light, mix(light, shade, 0.9), start=(0, -70), end=(0, 0), absolute=True)
    front = linear(light, mix(light, shade, 0.25), shade, start=(0, -36), end=(0, 4), absolute=True)
    base = rect(-128, -15, 256, 15, 8).fill(front)
    return group(puffs(6, 84, 42, back), puffs(7, 100, 23, front), base).cropped((-140, -120, 280, 120))


def sea(box, colours=TROPICAL_SEA, seed=0):
    """Open water from the horizon, the top of the box, with glints that grow as they come nearer."""
    box, chance = Box(*box), seeded(f"sea {seed}")

    def wavelets(count):
        for _ in range(count):
            nearness = chance.uniform(0.05, 0.97)
            x, y = box.point(chance.random(), nearness)
            yield ellipse(x, y, chance.uniform(6, 18) * (0.6 + 1.6 * nearness), 0.6 + nearness)

    count = round(box.width * box.height / 1500)
    troughs = combined(wavelets(count)).fill(darker(colours[0], 0.1), opacity=0.22)
    crests = combined(wavelets(count)).fill(WHITE, opacity=0.62)
    return group(rect(*box).fill(linear(*colours)), troughs, crests).cropped(box)


def island(colour="#5cc0b4"):
    """A far, hazy island about 260 wide, standing on y = 0."""
    hills = path("M-130 0 C-90 -8 -76 -40 -44 -44 C-22 -46 -14 -26 8 -26 C26 -26 34 -36 52 -30 C80 -20 96 -6 130 0Z")
    slope = path("M-44 -44 C-40 -24 -20 -10 10 0 L60 0 C40 -10 20 -18 8 -26 C-14 -26 -22 -46 -44 -44Z")
    land = hills.fill(linear(colour, lighter(colour, 0.35))) + slope.fill(darker(colour, 0.12), opacity=0.5)
    return land + ellipse(0, 0, 134, 1.8).fill("#fff4d8")


def sailboat(colour=PINK):
    """A far sailing boat about 50 high."""
    return group(
        ellipse(0, 1, 26, 2).fill(WHITE, opacity=0.7),
        path("M0 -50 Q18 -30 19 -9 L0 -9Z").fill(across(WHITE, "#e4ecfc")),
        path("M-2 -44 Q-14 -28 -17 -9 L-2 -9Z").fill(across(lighter(colour), colour)),
        path("M-20 -7 H22 L15 0 H-15Z").fill(WHITE, "#6c94c8", 0.8),
    )
