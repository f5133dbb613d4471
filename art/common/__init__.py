"""What several screens share: controls, hints, dialogs, particles and the reward table."""
