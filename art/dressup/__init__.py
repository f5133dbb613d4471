"""The dress-up screen: its room, its controls and the pictures of all that can be put on."""
