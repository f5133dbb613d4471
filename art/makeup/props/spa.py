"""The tools of the face spa."""

from art.cast.head.eyes import eye, iris
from art.cast.items.trinkets import SILVER, blossom, bow
from art.cast.models import LILY
from art.kit import AQUA, GOLD, PINK, SKY, VIOLET, WHITE, circle, combined, darker, group, heart, linear, metal, path
from art.kit import polar, radial, rect, ribbon, scallops, shaded, shine, sparkle, sphere, tones
from art.kit.scenery.plants import hibiscus
from art.kit.scenery.water import bubble, droplet
from art.makeup.looks.spa import FOAM_TINTS, foam
from art.makeup.props.parts import barrel, collar, handle, label, pan, turned


def foam_bottle():
    """A pump bottle with foam at its spout."""
    body = path("M0 -100 H16 C34 -96 40 -82 40 -62 V-14 Q40 0 24 0 H0").symmetric()
    spout = path("M12 -122 V-134 Q12 -140 4 -140 H-34 V-130 H-12 V-122Z")
    return group(
        barrel(-124, -106, 12, WHITE),
        turned(spout, WHITE),
        turned(body, SKY),
        collar(-110, -96, 36),
        label(-46, 27, hibiscus()),
        foam(FOAM_TINTS["white"]).at(-34, -136, 0.7),
    )


def soap():
    """A heart of soap with lather on it."""
    bar = heart(0, -52, 52)
    return group(
        bar.at(3, 8).fill(tones(PINK).shade, tones(PINK).ink),
        shaded(bar, "#ff94c4", 6, bar.scaled(0.66, (0, -54)).stroke("#ffd0e4", 3)),
        shine("M-42 -66 C-42 -82 -32 -90 -20 -88", 6),
        foam(FOAM_TINTS["pink"]).at(14, -92, 0.85),
        bubble(11).at(-22, -112),
    )


def face_brush():
    """A round cleansing brush."""
    tufts = combined(
        circle(*polar(reach, angle, (0, -122)), 3.4)
        for reach, step in ((9, 60), (18, 30), (26, 20))
        for angle in range(0, 360, step)
    )
    return group(
        handle(-96, 40, "#58d8b0"),
        circle(0, -122, 38).fill(sphere("#58d8b0"), darker("#58d8b0", 0.48), 1.3),
        circle(0, -122, 32).fill("#c8f8e8"),
        tufts.fill(WHITE, "#70c8b0", 0.8),
        label(-58, 11, heart(0, 0, 8).fill(PINK)),
    )


def shower():
    """A hand shower."""
    holes = combined(
        circle(*polar(reach, angle, (0, -122)), 2.2)
        for reach, step in ((0, 360), (11, 60), (22, 30))
        for angle in range(0, 360, step)
    )
    return group(
        handle(-96, 26, VIOLET),
        collar(-92, -80, 26, SILVER),
        circle(0, -122, 39).fill(metal(SILVER, (1, 1)), SILVER.ink, 1.4),
        circle(0, -122, 30).fill(sphere(AQUA), tones(AQUA).shade),
        holes.fill(WHITE),
        (droplet(size).at(x, y) for x, y, size in ((-44, -88, 6), (44, -96, 7), (36, -66, 5))),
    )


def puff():
    """A powder puff with a bow."""
    fluff = scallops(circle(0, -52, 44).reversed(), 16, 6).closed()
    strap = ribbon("M-44 -46 Q0 -62 44 -46", 13, 16, 13).fill(linear(tones(PINK).light, PINK), tones(PINK).shade, 1)
    return group(
        fluff.fill(radial((0.5, WHITE), (1, "#ffd0e4")), "#e898c0", 1.3), strap, bow(PINK, width=58).at(0, -56)
    )


def lens_case(opened):
    """A case of contact lenses, with its lids on or off."""
    wells = []
    for side, colour, lens in ((-1, AQUA, LILY.iris), (1, PINK, tones(VIOLET))):
        lid = circle(0, 0, 47).fill(sphere(colour), tones(colour).ink) + circle(0, 0, 39).fill(LILY.skin.base, WHITE, 3)
        shut = lid + eye(LILY._replace(iris=lens), side).at(-side * 49, 29, 0.58)
        inside = circle(0, 0, 45).fill(radial("#c8f0ff", WHITE), colour, 5) + iris(lens)
        wells.append(group(circle(0, 8, 48).fill(tones(colour).shade), inside if opened else shut).at(side * 52, -62))
    base = shaded(rect(-112, -104, 224, 104, 50), "#d8b8f8", 6)
    return group(base, wells, opened and sparkle(0, -112, 14, GOLD), blossom(12, GOLD, WHITE).at(0, -22))


def powder_box():
    """The wide box in which the puff lies."""
    return pan(84, "#ffd0dc", AQUA)
