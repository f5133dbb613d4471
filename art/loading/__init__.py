"""The pictures shown between two scenes."""
