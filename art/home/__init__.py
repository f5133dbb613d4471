"""The home screen, on which a model is chosen."""
