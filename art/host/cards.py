"""The host's cards. Each layout has a button "close" and the clips "in" and "out"; some have a box for a "message"."""

from art.cast.models import MODELS
from art.host.more_games import framed, icons
from art.host.props import gold_star, medallion
from art.host.stage import Stage
from art.kit import AQUA, CORAL, GOLD, LIME, PARTY_COLOURS, PINK, SKY, VIOLET, WHITE, Box, Picture, group, lettering
from art.kit import linear, rect, spread, text, tones
from art.kit.controls import CROSS, TICK, button_picture, embossed, panel, pill
from art.kit.formats import BOTTOM
from art.kit.formats.layout import DESIGN_CENTRE
from art.kit.scenery.party import balloon_bunch, beach_ball, bunting, confetti, flamingo_float, swim_ring
from art.kit.scenery.plants import frangipani, hibiscus, leaf
from art.kit.scenery.sky import rays
from art.kit.scenery.water import pool_water, ripples

OK_BUTTON = "host/ok.png"
CROSS_BUTTON = "host/cross.png"
WIDTH = 550
VEIL = "#280a3c96"


class Card(Stage):
    """A board that pops up in the middle of the dimmed screen. Things on it are placed from its centre, y up."""

    def __init__(self, name, height, colour, decoration):
        super().__init__(name, opening=["in"])
        self.height = height
        self.veil("veil", VEIL)
        self.board = self.panel("card", at=DESIGN_CENTRE)
        self.put(self.board, "board", panel(WIDTH, height, colour) + decoration)
        self.opening_clip = self.clip("in").fade("veil", 0, 1).pop_in("card")
        self.clip("out").fade("veil", 1, 0, 0.2).pop_out("card", 0.2)

    def with_ok(self):
        """Closed by an OK button on its lower edge."""
        self.board.button("close", OK_BUTTON, at=(0, 4 - self.height / 2))
        return self

    def deal(self, name, drawings, places):
        """Pops drawings up one after the other."""
        for index, (drawing, place) in enumerate(zip(drawings, places, strict=True)):
            self.put(self.board, f"{name}_{index}", drawing, place)
            self.opening_clip.pop_in(f"{name}_{index}", delay=0.2 + 0.09 * index)
        return self


def _garland():
    leaves = group(leaf().at(x, y, 1.15, turn) for x, y, turn in ((24, 0, 62), (78, 4, 84), (70, 6, 112)))
    return (leaves + frangipani().at(72, 6, 0.85)).mirrored() + hibiscus().scaled(0.95)


def _caption(words, colour, y):
    return text(words, 36, tones(colour).ink).at(0, y)


def _alert():
    card = Card("alert", 360, AQUA, _garland().at(0, -176).shadowed())
    card.board.panel("message", at=(0, -4), size=(470, 220))
    return card.with_ok()


def _rating():
    words = lettering("Thank you!", 76).at(0, -110) + _caption("We love playing with you.", PINK, 118)
    stars = [gold_star(size).shadowed() for size in (44, 52, 62, 52, 44)]
    places = [(-204, -20), (-110, 2), (0, 12), (110, 2), (204, -20)]
    return Card("rating", 440, PINK, words).deal("star", stars, places).with_ok()


def _news():
    flags = bunting((-262, -226), (262, -226), 22, 40)
    words = lettering("Party News", 72, CORAL).at(0, -86) + _caption("Your friends are at the pool!", CORAL, 148)
    faces = [medallion(model, colour, 60) for model, colour in zip(MODELS, PARTY_COLOURS)]
    return (
        Card("news", 480, GOLD, flags + words).deal("friend", faces, [(x, -22) for x in spread(4, -189, 189)]).with_ok()
    )


def _more_games():
    words = lettering("More Games", 72, VIOLET).at(0, -122) + _caption("Find more fun on the map!", VIOLET, 132)
    tiles = [framed(picture).scaled(0.76) for picture in icons()]
    return Card("more_games_page", 460, VIOLET, words).deal("game", tiles, [(x, 0) for x in (-164, 0, 164)]).with_ok()


def _floating(thing, x, y, radius):
    return (ripples(radius, radius / 3).at(0, radius / 5) + thing).at(x, y)


def _interstitial():
    poster = Box.centred(WIDTH - 28, 732)
    scene = group(
        rect(*poster).fill(linear(SKY, "#d8f6ff", end=(0, 0.62))),
        rays(0, -150, 480, opacity=0.5),
        confetti(Box(poster.x, poster.y, poster.width, 400), 26),
        balloon_bunch().at(-196, 96, 0.62, -6),
        balloon_bunch(PARTY_COLOURS[1:]).at(200, 96, 0.62, 6),
        pool_water(Box(poster.x, 80, poster.width, 290)),
        _floating(flamingo_float(), 20, 200, 120),
        _floating(swim_ring().scaled(0.8), -160, 300, 70),
        _floating(beach_ball(), 186, 300, 40),
        lettering("Your Ad", 108).at(0, -190),
        lettering("Here", 108).at(0, -76),
    )
    card = Card("interstitial", 760, PINK, scene.clipped(rect(*poster, 22)))
    card.board.button("close", CROSS_BUTTON, at=(WIDTH / 2 - 24, 356))
    return card


def _banner():
    """As large as a phone's standard banner."""
    strip = Box.centred(568, 88)
    stage = Stage("banner")
    board = group(
        rect(*strip, 16).fill(linear(*tones(GOLD)[:3])),
        rays(0, 0, 330, 24, opacity=0.7).clipped(rect(*strip, 16)),
        rect(*strip.grown(-2), 15).stroke(WHITE, 4),
        beach_ball(30).at(-226, 0),
        swim_ring(AQUA, WHITE).at(222, 0, 0.58),
        lettering("Your Ad Here", 52).at(-8, 15),
    )
    stage.put(stage, "strip", board.cropped(strip), (320, 44), pin=BOTTOM, touchable=True)
    return stage


def _toast():
    stage = Stage("toast", opening=["in"])
    toast = stage.panel("card", at=(320, 190), pin=BOTTOM)
    stage.put(toast, "board", panel(WIDTH, 124, AQUA, 44))
    toast.panel("message", size=(480, 88))
    stage.clip("in").pop_in("card")
    stage.clip("out").pop_out("card")
    return stage


def assets():
    """Every card, and the two buttons that close them."""
    label = embossed(TICK, LIME).at(-48, 0, 1.15) + text("OK", 52, WHITE, tones(LIME).ink, 3.5).at(26, 18)
    yield Picture(OK_BUTTON, pill(220, 92, LIME) + label, Box.centred(236, 112))
    yield button_picture(CROSS_BUTTON, CROSS, VIOLET, 44)
    for stage in (_alert(), _rating(), _news(), _more_games(), _interstitial(), _banner(), _toast()):
        yield from stage.assets()
