"""What a video unlocks in the workshop: one fabric on each page of the tray."""

from art.common.rewards import tool

# The tags of the locked fabrics, by their numbers.
LOCKED_FABRICS = {number: f"fabric_{number}" for number in (5, 9)}

REWARDS = [tool(tag) for tag in LOCKED_FABRICS.values()]
