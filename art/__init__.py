"""The sources of every asset; docs/assets.md says how they become files."""
