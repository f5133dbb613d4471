"""The first picture of the game."""
