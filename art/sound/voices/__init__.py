"""What the models say, a module for each group of screens."""
