"""The map: one wide picture of the party, on which each character leads to an activity."""
