"""What the desktop host shows in place of a phone's ads, dialogs and store pages."""
