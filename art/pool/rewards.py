"""The decorations that a video unlocks."""

from art.common.rewards import grid_items

REWARDS = [*grid_items("food_cart", 4), *grid_items("sunshade", 6), *grid_items("decoration", 3, 6)]
