"""Everything that is heard: music, voices and effects."""
