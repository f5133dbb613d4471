"""A video unlocks the second model."""

from art.common.rewards import grid_items

REWARDS = grid_items("model", 2)
