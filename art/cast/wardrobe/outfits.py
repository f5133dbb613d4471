"""Whole outfits, each a sequence of garments from the lowest to the topmost."""

from art.cast.wardrobe.collection import BOTTOMS, COATS, DRESSES, SHOES, TOPS


def outfit(shoes=None, bottom=None, top=None, dress=None, coat=None):
    """The named garments of `art.cast.wardrobe.collection`, in the order in which they are put on."""
    choices = ((SHOES, shoes), (BOTTOMS, bottom), (TOPS, top), (DRESSES, dress), (COATS, coat))
    return tuple(rack[name] for rack, name in choices if name)


# What each model wears when nobody has dressed her.
FAVOURITES = {
    "Lily": outfit("daisy sandals", dress="daisy sundress"),
    "Taylor": outfit("trainers", "denim shorts", "gingham shirt"),
    "Selena": outfit("gladiators", "hibiscus sarong", "flounce"),
    "Jasmine": outfit("party pumps", dress="sunshine"),
}

# Skirts only hang straight, so these are for sitting, jumping and diving.
PLAY_CLOTHES = {
    "Lily": outfit(None, "spotted shorts", "candy vest"),
    "Taylor": outfit(None, "denim shorts", "melon tee"),
    "Selena": outfit(None, "striped shorts", "flounce"),
    "Jasmine": outfit(None, "star capris", "rainbow tee"),
}
