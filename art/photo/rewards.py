"""One video brings both of the last two friends."""

from art.common.rewards import Reward

LOCKED_FRIENDS = (3, 4)

REWARDS = [Reward("photoman1", "photoman", *LOCKED_FRIENDS)]
