"""What is said in the workshop, at dress-up and in the photo booth."""

from art.sound.studio.recipes import Voice
from art.sound.studio.speakers import GUIDE

WORKSHOP = {
    "start": "Let's make a *swim suit! *First, slide the tape to *measure me.",
    "measure": "Pull the tape *all the way across.",
    "cloth1": "Tap a *fabric that you love! *Slide them *sideways to see *more.",
    "cloth2": "*So many colors! Tap your *favorite, or *slide them to see *more.",
    "spray": "Spray some *water on the wrinkles.",
    "iron": "Now slide the *iron to make it *smooth.",
    "show": "You made it your*self! I *love my new swim suit!",
}
DRESS_UP = {
    "start": "Let's dress *up! Tap the *clothes you want me to wear.",
    # These are picked at random after any choice, so none may speak of a particular garment.
    "accessory": "What a *lovely touch!",
    "bottom": "That fits *just right!",
    "bottom1": "I could dance *all day in this!",
    "bottom2": "What a *great choice!",
    "dress1": "It makes me want to *twirl!",
    "dress2": "I feel like a *star!",
    "dress3": "*Perfect for the party!",
    "necklace": "*Oh, how *pretty!",
    "shoes": "I can't *wait to show my friends!",
    "top1": "You have *great style!",
    "top2": "I *love this look!",
    "top3": "This is my new *favorite!",
}
PHOTO = {
    "start": "It's *photo time! Tap the *camera when you are ready.",
    "choosefriend": "Pick a *friend for the photo!",
    "character1": "Come and stand by *me!",
    "character2": "I'm *so glad you are here!",
    "character3": "We look *great together!",
    "character4": "Best friends fo*rever!",
    "background": "Pick a *place for our photo!",
    "particle1": "It's like *magic!",
    "particle2": "*Wow, so *beautiful!",
    "particle3": "Now it's a *real party!",
    "take": "Say *cheese!",
}


def assets():
    for screen, lines in (("bikini", WORKSHOP), ("dressup", DRESS_UP), ("photo", PHOTO)):
        for name, line in lines.items():
            yield Voice(f"{screen}/{screen}_{name}", GUIDE.says(line))
