"""What a video unlocks on the makeup screen: about one item in five, and never a first one."""

from art.common.rewards import grid_items, tool

LOCKED_ITEMS = {
    "h_eye": (5, 8),
    "liner_pencil": (5,),
    "liner_wing": (4, 7),
    "brow": (6,),
    "brow_bold": (5,),
    "brow_bright": (4,),
    "brow_jewel": (4,),
    "shadow": (5, 8),
    "shadow_glitter": (6,),
    "hair": (8, 11),
    "headwear": (7, 11),
    "earings": (5, 8),
    "necklace": (4, 7),
}

# By the tools' names, which are their tags in the tool table.
LOCKED_TOOLS = (
    "eye_mask_4",
    "lashes_4",
    "mascara_4",
    "mascara_7",
    "blush_4",
    "face_paint_3",
    "lipstick_4",
    "lipstick_7",
    "lip_gloss_4",
    "lip_gloss_7",
)

REWARDS = [
    *(reward for category, indices in LOCKED_ITEMS.items() for reward in grid_items(category, *indices)),
    *map(tool, LOCKED_TOOLS),
]
