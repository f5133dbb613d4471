"""What is said on the home screen and the map."""

from art.sound.studio.recipes import Voice
from art.sound.studio.speakers import GUIDE, JASMINE, LILY, SELENA, TAYLOR

LINES = {
    "home/title": GUIDE.says("*Welcome to the *pool party! Tap a *friend to play with."),
    "home/model1": LILY.says("*Hi, I'm *Lily! Let's *play."),
    "home/model2": TAYLOR.says("*Hey, I'm *Taylor! Let's have *fun."),
    "home/model3": SELENA.says("Hel*lo, I'm Se*leena! Come and *play."),
    "home/model4": JASMINE.says("*Hi there, I'm *Jasmine! Let's *party."),
    "map/model1": LILY.says("What a *sunny day! Tap a *friend to start."),
    "map/model2": TAYLOR.says("*So much to do! Tap a *friend to join in."),
    "map/model3": SELENA.says("Let's look a*round! Tap *anyone you like."),
    "map/model4": JASMINE.says("*Everyone is here! Tap a *friend to play."),
    "map/makeup": SELENA.says("It's *makeup time!"),
    "map/spa": JASMINE.says("Come to the *spa!"),
    "map/bikinidesign": LILY.says("Let's make a *swim suit!"),
    "map/dressup": TAYLOR.says("Let's dress *up!"),
    "map/mini1": SELENA.says("Let's *clean the *pool!"),
    "map/mini2": TAYLOR.says("*Water balloon time!"),
    "map/photo": JASMINE.says("Let's take a *photo!"),
}


def assets():
    for name, line in LINES.items():
        yield Voice(name, line)
