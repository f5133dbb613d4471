"""The woman who stands for each activity, on the map and on the loading pictures."""

from art.balloon.balloons import tied
from art.cast import hands, pose
from art.cast.character import Character
from art.cast.items.headwear import hair_flower
from art.cast.models import JASMINE, LILY, SELENA, TAYLOR
from art.cast.wardrobe.outfits import PLAY_CLOTHES, outfit
from art.common import props
from art.common.swimmer import ARM_ON_RING, Swimmer
from art.kit import CORAL, GOLD, PINK, RED, WHITE
from art.makeup.props import cosmetics
from art.pool import tools

SHOWING = pose.HOLDING.but(left_arm=pose.Arm(18, 148, 130, hands.GRIP, (1, 0.85)))


def designer():
    """Taylor with her scissors."""
    taylor = Character(TAYLOR, SHOWING, outfit("trainers", "lemon skirt", "gingham shirt"), "cheer", "ponytail")
    return taylor.holding(pose.LEFT, props.scissors().at(-6, -34, 0.95, -10))


def stylist():
    """Selena in a ball gown."""
    return Character(
        SELENA, pose.WAVING, outfit("party pumps", dress="rose gown"), hairstyle="waves", on_head=hair_flower(GOLD)
    )


def beautician():
    """Lily with a lipstick."""
    lily = Character(LILY, SHOWING, outfit("daisy sandals", dress="cherry tea"), "wink", on_head=hair_flower())
    return lily.holding(pose.LEFT, cosmetics.lipstick(RED).fitted((-40, -70, 80, 86)).rotated(-8))


def spa_guest():
    """Jasmine, sitting at her ease."""
    stance = pose.SITTING.but(left_arm=pose.ARM_OFFERING)
    jasmine = Character(
        JASMINE, stance, outfit(None, "striped shorts", "daisy peplum"), "relaxed", "top_knot", hair_flower(WHITE)
    )
    return jasmine.holding(pose.LEFT, props.hot_stones().at(0, -4, 0.7))


def photographer():
    """Jasmine with her camera."""
    jasmine = Character(JASMINE, SHOWING, expression="cheer", on_head=hair_flower(PINK))
    return jasmine.holding(pose.LEFT, props.camera().at(-8, -32, 0.9, -8))


def pool_keeper():
    """Lily afloat with her net."""
    lily = Swimmer((CORAL, WHITE), LILY, SHOWING.but(right_arm=ARM_ON_RING), outfit(top="sailor"), "cheer", "ponytail")
    return lily.holding(pose.LEFT, tools.net(56).at(-tools.NET_HANDLE[0], -tools.NET_HANDLE[1]).rotated(-20))


def thrower(model, colour, hairstyle=None, expression="laugh", flipped=False, kind=Character):
    """A model about to throw a water balloon."""
    stance = pose.THROWING.but(left_arm=pose.ARM_ON_HIP)
    clothes = PLAY_CLOTHES[model.name] + outfit("flip-flops")
    her = kind(model, stance.flipped() if flipped else stance, clothes, expression, hairstyle)
    return her.holding(pose.LEFT if flipped else pose.RIGHT, tied(colour).at(0, -34, 0.8, 10))
