"""The hairstyles. Each takes the hair's `Tones` and gives a `Hair`."""

from functools import cache

from art.cast.hair.crowns import CAP, Hair, backing, bangs, hair_tie, parted, side_fringe, tucked, wisp
from art.cast.hair.curls import coils, ringlet
from art.cast.hair.locks import fan, lock, plait, sheet
from art.cast.outline import EAR
from art.kit import AQUA, GOLD, LIME, PINK, circle, group, path

LONG_BACK = "M0 -300 C110 -300 186 -220 192 -100 C200 0 214 100 196 200 C190 240 180 262 160 280 L0 280"


def _cap_above_ears(colour):
    return CAP.fill(colour.shade).without(EAR.mirrored())


def _both_sides(half):
    """The left side hangs a little differently, which hides the mirror."""
    return half.at(0, 5, (-0.985, 0.965)) + half


@cache
def waves(colour):
    """Long, loose waves."""
    lengths = group(
        lock(
            "M150 -190 C204 -90 172 -20 216 62 C262 150 200 190 210 240 C214 262 228 274 246 272",
            72,
            colour,
            (0.28, 0.6),
            0.25,
        ),
        lock("M116 10 C100 100 66 130 88 210 C102 266 98 300 70 332", 62, colour, (0.66,), 0.6),
        lock(
            "M154 -140 C182 -40 146 10 184 100 C224 190 146 230 178 300 C194 338 188 368 160 386",
            84,
            colour,
            (0.43, 0.78),
            0.1,
            0.55,
        ),
        lock(
            "M150 -60 C154 40 106 80 140 164 C172 250 92 276 108 346 C114 378 130 396 154 402",
            74,
            colour,
            (0.48, 0.82),
            0,
            0.58,
        ),
    )
    crown = parted(colour, -44, "C172 -70 176 -10 178 84", "C212 -110 196 -40 252 10", 0.33, 0.36)
    return Hair(crown + side_fringe(colour), _both_sides(lengths), backing(LONG_BACK, colour))


@cache
def sleek(colour):
    """Long, straight and glossy, parted in the middle."""
    lengths = group(
        lock("M146 -220 C208 -120 204 20 222 140 C232 210 222 270 198 310", 64, colour, (0.55,), 0.25, 0.55),
        lock("M116 0 C106 100 84 200 92 350", 62, colour, (0.66,), 0.6),
        lock("M154 -160 C180 -20 186 100 190 220 C192 310 178 376 148 420", 78, colour, (0.58,), 0.1, 0.6),
        lock("M150 -60 C154 40 140 120 142 220 C144 310 132 376 100 424", 68, colour, (0.52,), 0, 0.6),
    )
    crown = parted(colour, 6, "C166 -66 176 20 160 170", "C212 -110 206 0 232 130", 0.28, 0.3)
    curtain = sheet(
        "M2 -202 C30 -170 100 -168 128 -100 C150 -40 150 50 104 150",
        "M2 -208 C60 -244 150 -190 166 -90 C176 -10 160 80 104 150",
        colour,
        (0.25, 0.68),
    )
    return Hair(crown + curtain.mirrored(4), _both_sides(lengths), backing(LONG_BACK, colour))


@cache
def braid(colour):
    """One thick braid over the shoulder."""
    nape = lock("M-150 -30 C-150 70 -100 134 0 140", 50, colour, depth=0.5) + lock(
        "M0 104 C50 140 100 150 150 140", 64, colour, depth=0.5
    )
    gathered = fan(
        "M140 -110 C130 0 96 60 84 100 C90 130 112 150 142 168",
        "M180 -140 C200 -60 194 10 184 60 C178 100 170 136 152 168",
        3,
        colour,
        (0.62,),
    )
    lengths = plait("M144 130 C160 200 142 270 128 340", 9, 92, colour) + gathered + hair_tie(127, 346, 42, LIME, 10)
    back = backing("M0 -100 L160 -100 C164 20 130 120 0 150", colour) + nape
    return Hair(tucked(colour, -44) + side_fringe(colour) + wisp(colour).flipped(), lengths, back)


@cache
def curls(colour):
    """A mane of corkscrew curls."""
    lengths = group(
        ringlet("M170 -230 C236 -160 254 -60 248 40", 62, colour, 0.4),
        ringlet("M190 -120 C236 -30 246 70 232 170", 66, colour, 0.25),
        ringlet("M100 70 C88 120 84 170 88 230", 54, colour, 0.6),
        ringlet("M170 -80 C196 20 200 140 188 262", 66, colour, 0.1),
        ringlet("M146 10 C142 100 140 200 136 296", 62, colour),
    )
    mane = path("M0 -340 C120 -346 214 -270 226 -150 L176 -110 C150 -176 90 -216 0 -216").symmetric()
    temple = ringlet("M132 -196 C166 -150 178 -100 178 -66", 54, colour)
    back = backing("M0 -330 C130 -340 230 -250 246 -100 C262 20 240 150 190 240 L0 250", colour)
    return Hair(group(_cap_above_ears(colour), temple.mirrored(), coils(mane, 30, colour)), _both_sides(lengths), back)


@cache
def bob(colour):
    """A bob that brushes the shoulders, with a full fringe."""
    crown = parted(colour, 0, "C152 -70 172 90 112 222", "C228 -70 256 150 184 256", 0.25, 0.2)
    under = fan("M130 -40 C130 60 116 140 72 212", "M190 -100 C216 40 210 190 136 244", 3, colour, (0.6,), 0.25)
    back = backing("M0 -200 L180 -160 C210 0 200 190 120 220 L0 220", colour)
    return Hair(crown + bangs(colour), under.mirrored(), back)


@cache
def ponytail(colour):
    """A high ponytail that swings out to one side."""
    tail = group(
        lock("M110 -300 C200 -330 214 -200 196 -90 C184 -10 206 60 176 130", 76, colour, (0.6,), 0.45),
        lock("M96 -290 C164 -430 268 -330 248 -150 C238 -50 272 20 258 100", 66, colour, (0.25, 0.62), 0.15, 0.4),
        lock(
            "M96 -286 C170 -390 256 -290 228 -130 C208 -20 262 60 226 150 C216 176 216 200 232 220",
            78,
            colour,
            (0.2, 0.55),
            0,
            0.4,
        ),
    )
    return Hair(tucked(colour, -44) + side_fringe(colour) + hair_tie(118, -298, 74, PINK, 38), back=tail)


def bun(colour):
    """Hair wound into a ball around the origin."""
    return group(
        circle(0, 0, 66).fill(colour.shade, outline=colour.ink),
        fan("M-24 50 C-36 0 10 -24 40 30", "M-50 50 C-116 -80 96 -120 62 34", 3, colour),
        sheet("M-56 44 C-10 50 40 30 56 -16", "M-56 44 C-44 -6 14 -30 56 -16", colour, (0.5,)),
    )


@cache
def buns(colour):
    """Two round buns and a full fringe."""
    knot = bun(colour).at(152, -306, rotate=36) + hair_tie(126, -270, 92, GOLD, 38)
    return Hair(group(tucked(colour), wisp(colour).mirrored(), bangs(colour)), knot.mirrored())


@cache
def top_knot(colour):
    """A dancer's bun."""
    knot = bun(colour).at(0, -338, (1.3, 0.84))
    return Hair(tucked(colour, 30) + wisp(colour).mirrored(), knot)


@cache
def afro(colour):
    """A round cloud of tight coils."""
    cloud = path(
        "M0 -366 C150 -366 250 -262 250 -130 C250 -40 210 30 150 56 L140 -60 C132 -150 80 -210 0 -210"
    ).symmetric()
    hairline = path("M0 -340 C130 -340 200 -230 190 -110 L160 -78 C140 -160 80 -212 0 -212").symmetric()
    return Hair(_cap_above_ears(colour) + coils(hairline, 21, colour), coils(cloud, 24, colour))


@cache
def pigtails(colour):
    """Two braids."""
    gathered = fan("M130 -90 C126 -10 110 40 140 100", "M182 -130 C200 -50 192 30 160 100", 2, colour, (0.6,))
    side = plait("M150 70 C170 160 166 240 150 320", 10, 80, colour) + gathered + hair_tie(149, 326, 38, AQUA, 10)
    return Hair(tucked(colour), side.mirrored(), backing("M0 -100 L160 -100 C160 20 130 100 0 120", colour))
