"""A few of the showiest items wait behind a video. Hair and jewellery are locked by the makeup screen's rows."""

from art.common.rewards import grid_items

REWARDS = [
    *grid_items("top", 7, 9),
    *grid_items("bottom", 5, 8),
    *grid_items("dress", 8, 10),
    *grid_items("coat", 8),
    *grid_items("shoes", 8),
    *grid_items("accessories", 7, 9),
]
