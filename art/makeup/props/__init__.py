"""The tools themselves. Each is drawn upright, standing on the origin, and works with its top."""
