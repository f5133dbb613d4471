"""What is said in the two pool games."""

from art.sound.studio.recipes import Voice
from art.sound.studio.speakers import GUIDE, LILY, TAYLOR

LINES = {
    "cleanpool/cleanpool_start": GUIDE.says("Let's clean the *pool! Pick a *tool, and tidy up the *mess."),
    "cleanpool/cleanpool_decoration1": GUIDE.says("That looks *great!"),
    "waterballoon/waterballoon_start": GUIDE.says(
        "Drag a balloon to the *faucet, and *hold it there! Then put it in the *tub."
    ),
    "waterballoon/waterballon_hey": TAYLOR.exclaims("*Hey, over *here!"),
    "waterballoon/waterballon_ouch_b": TAYLOR.exclaims("*Oh, you *got me!"),
    "waterballoon/waterballon_ouch_g": LILY.exclaims("*Ooh, that's *cold!"),
}
# The first number of the count-down grows at this second, and another follows each second.
COUNT_DOWN_START = 1.7
TEASING_HERTZ = (294, 370, 330, 440)


def assets():
    for name, line in LINES.items():
        yield Voice(name, line)
    calls = ("*Three!", "*Two!", "*One!", "*Go!")
    count_down = (GUIDE.exclaims(call).at(COUNT_DOWN_START + second) for second, call in enumerate(calls))
    yield Voice("waterballoon/waterballoon_fightstart", GUIDE.says("Get *ready to throw!"), *count_down)
    song = (LILY.sings("la", pitch).at(0.24 * beat) for beat, pitch in enumerate(TEASING_HERTZ))
    yield Voice("waterballoon/waterballoon_lalala", *song)
