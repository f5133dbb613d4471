"""The four models, and everything they wear on more than one screen."""
