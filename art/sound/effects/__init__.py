"""The sound effects, a module for each family."""
