"""The area of head space that every picture of a shared item's category shows, one pixel to the point.

A picture is centred on its bone, so portrait and figure put their bones at these boxes' centres.
"""

from art.kit import Box

HAIR = Box(-296, -410, 592, 846)
HEADWEAR = Box(-290, -424, 580, 334)
EARRINGS = Box(-200, 0, 400, 140)
NECKLACE = Box(-150, 140, 300, 220)
LENSES = Box(-112, -80, 224, 72)

# Brows are stamped onto their canvas at the origin, so their box is centred there.
BROWS = Box.centred(300, 312)
