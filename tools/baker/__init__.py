"""The workings of bake.py."""
