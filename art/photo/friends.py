"""Who poses beside her: a puppy until one of four friends is invited."""

from functools import cache

from art.cast import pose
from art.cast.character import Character
from art.cast.items import wigs
from art.cast.items.headwear import hair_flower
from art.cast.items.trinkets import bow, butterfly
from art.cast.models import JASMINE, LILY, SELENA, TAYLOR, Look
from art.cast.wardrobe.outfits import outfit
from art.kit import AQUA, GOLD, PINK, RED, Box, Picture, Tones
from art.kit.scenery.furniture import juice
from art.photo.puppy import puppy

# The game exchanges the picture in place. With this one centre, everyone's feet are level with the model's.
BOX = Box.centred(310, 760, (0, 36))
PUPPY_PLACE = (20, 372)

# Each borrows the lines of a model's face, under colours and hair of her own.
MEI = TAYLOR._replace(
    name="Mei",
    skin=Tones("#fff2dc", "#fcdcb8", "#e8ac88", "#b87c5c"),
    hair=wigs.RAVEN,
    iris=JASMINE.iris,
    brow="#28202c",
    hairstyle="top_knot",
    look=Look(lips="#ec3c58", lids="#f890a8", cheeks="#ff8088", flower=RED),
    features=TAYLOR.features._replace(marks="", crease=6),
)
ZURI = JASMINE._replace(
    name="Zuri",
    skin=Tones("#c48c60", "#905838", "#683824", "#482214"),
    hair=Tones("#d89860", "#7c4028", "#4c2418", "#2c140c"),
    hairstyle="afro",
    look=Look(lips="#e84058", lids="#38c0c8", cheeks="#d84858", flower=GOLD),
)
POPPY = LILY._replace(
    name="Poppy",
    hair=wigs.CANDYFLOSS,
    iris=Tones("#e0c4ff", "#9060dc", "#6038ac", "#3c2078"),
    brow="#b85c7c",
    hairstyle="bob",
    features=LILY.features._replace(marks="freckles"),
)
MARINA = SELENA._replace(name="Marina", hair=wigs.LAGOON, iris=TAYLOR.iris, brow="#1c5470", hairstyle="waves")


@cache
def friends():
    """Friends 1 to 4, in figure space. They gesture away from the model, who stands on their right."""
    greeting = pose.Pose(pose.ARM_WAVING._replace(upper=30, lower=164), pose.Arm(12, 16, 26), head=4)
    mei = Character(MEI, greeting, outfit("bow pumps", dress="cherry tea"), on_head=hair_flower(RED))
    zuri_wears = outfit("trainers", "daisy flares", "flounce")
    toasting = pose.HOLDING.but(left_arm=pose.ARM_HOLDING._replace(upper=12, lower=152, end=120))
    zuri = Character(ZURI, toasting, zuri_wears, "cheer", on_head=hair_flower(GOLD))
    ribbon_bow = bow(AQUA, width=190).at(-90, -280, rotate=-20)
    akimbo = pose.Pose(pose.ARM_ON_HIP, pose.ARM_ON_HIP, head=6)
    poppy = Character(POPPY, akimbo, outfit("party pumps", dress="lilac party"), "wink", on_head=ribbon_bow)
    hair_slide = butterfly(170, PINK).at(-130, -220, rotate=-28)
    marina = Character(MARINA, greeting.but(head=-4), outfit("gladiators", dress="mermaid"), on_head=hair_slide)
    zuri.holding(pose.LEFT, juice().at(0, 24, 0.55))
    return [friend.drawing() for friend in (mei, zuri, poppy, marina)]


def assets():
    for number, figure in enumerate([puppy().at(*PUPPY_PLACE), *friends()]):
        yield Picture(f"content/show/people_{number}.png", figure, BOX)
