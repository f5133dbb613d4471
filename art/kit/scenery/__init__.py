"""Things that several screens show. A prop is drawn around the origin; one that stands has its foot there."""

from art.kit import Box

# A background covers every screen shape. The 640 x 960 design area lies in its middle, from the origin.
BACKGROUND = Box.centred(720, 1424, (320, 480))
