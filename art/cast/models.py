"""Who the four models are: their colours and what sets each face apart. Curves are in head space."""

from typing import NamedTuple

from art.kit import Tones


class Features(NamedTuple):
    """One woman's face. Makeup is shared, so eyes, brows and lips vary only around common lines."""

    jaw: str  # The right half, from under the ear to the chin.
    eye_corner: tuple  # The outer corner of the right eye.
    lower_lid: str  # The curves that lead from there to the inner corner.
    crease: float  # How far the fold of the lid lies above the lashes.
    brow: str
    brow_width: float
    raised_brow: float  # How much higher she carries her left brow.
    nose_width: float
    lip_fullness: float
    marks: str  # "freckles", "beauty spot", "dimples" or nothing.


class Look(NamedTuple):
    """The colours that she picks when she does her own makeup."""

    lips: str
    lids: str
    cheeks: str
    flower: str


class Model(NamedTuple):
    """`number` is the one by which the game knows her."""

    number: int
    name: str
    skin: Tones
    hair: Tones
    iris: Tones
    cloth: Tones
    lips: Tones
    brow: str
    hairstyle: str
    look: Look
    features: Features


LILY = Model(
    number=1,
    name="Lily",
    skin=Tones("#fff4ea", "#ffe0cc", "#f0ac98", "#c47a68"),
    hair=Tones("#fff3c0", "#f5c463", "#cf8a36", "#94551f"),
    iris=Tones("#9cecff", "#2f93e0", "#1c5cb0", "#123a78"),
    cloth=Tones("#d0f8f4", "#8fe0dc", "#3fb0b8", "#24848c"),
    lips=Tones("#ffc8c4", "#f59c9c", "#dc7078", "#b04c58"),
    brow="#a86c38",
    hairstyle="waves",
    look=Look(lips="#f4508a", lids="#e878c0", cheeks="#ff7c94", flower="#ff4f8e"),
    features=Features(
        jaw="M148 -8 C142 44 108 92 52 125 C35 135 17 141 0 141",
        eye_corner=(124, -41),
        lower_lid="C120 -23 102 -15 79 -15 C58 -15 44 -19 34 -26",
        crease=15,
        brow="M38 -117 C60 -131 102 -134 130 -104",
        brow_width=7.5,
        raised_brow=0,
        nose_width=17,
        lip_fullness=0.8,
        marks="",
    ),
)

TAYLOR = Model(
    number=2,
    name="Taylor",
    skin=Tones("#ffe4c8", "#f6c59e", "#dc9270", "#ad6446"),
    hair=Tones("#ffb070", "#d25a2c", "#92301c", "#641c12"),
    iris=Tones("#c4f58a", "#3aa45a", "#1e7440", "#11452c"),
    cloth=Tones("#d8f8d4", "#9ce0a4", "#48ac74", "#2c8054"),
    lips=Tones("#f8b8a4", "#e88c7c", "#c86058", "#9c4040"),
    brow="#8c3a1e",
    hairstyle="braid",
    look=Look(lips="#f2564c", lids="#2fb5a0", cheeks="#ff7464", flower="#ffd0dc"),
    features=Features(
        jaw="M148 -8 C147 48 116 96 60 126 C42 135 21 139 0 139",
        eye_corner=(125, -42),
        lower_lid="C116 -26 100 -18 79 -17 C60 -16 46 -21 34 -26",
        crease=9,
        brow="M37 -119 C62 -128 104 -131 131 -106",
        brow_width=10,
        raised_brow=1.5,
        nose_width=19,
        lip_fullness=0.7,
        marks="freckles",
    ),
)

SELENA = Model(
    number=3,
    name="Selena",
    skin=Tones("#f4c89c", "#d69c6c", "#b06e48", "#86482c"),
    hair=Tones("#c08858", "#66382a", "#3a1c18", "#24100e"),
    iris=Tones("#ffdc6e", "#bf7c1e", "#844810", "#4e2408"),
    cloth=Tones("#fff4c0", "#ffe07a", "#eeac38", "#b87c1c"),
    lips=Tones("#e8a08c", "#c87064", "#a04844", "#782c30"),
    brow="#3c1e18",
    hairstyle="sleek",
    look=Look(lips="#dc2848", lids="#9450c8", cheeks="#f05c5c", flower="#ff5048"),
    features=Features(
        jaw="M148 -8 C144 28 130 60 106 86 C86 108 62 127 40 138 C27 144 13 147 0 147",
        eye_corner=(128, -50),
        lower_lid="C118 -30 102 -17 78 -17 C60 -17 46 -23 32 -23",
        crease=12,
        brow="M36 -117 C56 -124 82 -128 99 -125.5 C112 -122 124 -115 133 -106",
        brow_width=9.5,
        raised_brow=1,
        nose_width=19,
        lip_fullness=0.9,
        marks="beauty spot",
    ),
)

JASMINE = Model(
    number=4,
    name="Jasmine",
    skin=Tones("#d49c6c", "#a06642", "#74402a", "#502818"),
    hair=Tones("#bc8878", "#4e2c30", "#2a161e", "#160a12"),
    iris=Tones("#e09c50", "#74401f", "#4a2414", "#26100a"),
    cloth=Tones("#e8d8ff", "#c8a8fa", "#9068dc", "#6844ac"),
    lips=Tones("#dc9088", "#b05a56", "#80363c", "#58202a"),
    brow="#24121a",
    hairstyle="curls",
    look=Look(lips="#d83478", lids="#f8b840", cheeks="#e04c60", flower="#ffa830"),
    features=Features(
        jaw="M148 -8 C149 36 130 76 94 105 C64 129 34 145 0 145",
        eye_corner=(127, -46),
        lower_lid="C121 -25 103 -15 80 -15 C60 -15 47 -20 33 -25",
        crease=17,
        brow="M39 -118 C58 -127 80 -130 96 -127 C112 -123 124 -115 131 -103",
        brow_width=9,
        raised_brow=0,
        nose_width=25,
        lip_fullness=1,
        marks="dimples",
    ),
)

MODELS = (LILY, TAYLOR, SELENA, JASMINE)
