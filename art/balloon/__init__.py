"""The water-balloon game: filling the balloons and the fight."""
