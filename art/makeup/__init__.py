"""The face spa and makeup screen."""
