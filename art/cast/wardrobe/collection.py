"""The garments in their colours, by name. The dress-up screen offers them in this order."""

from art.cast.items.trinkets import blossom, starfish
from art.cast.items.trinkets import bow
from art.cast.wardrobe import bottoms, coats, dresses, prints, shoes, tops
from art.cast.wardrobe.fabric import Fabric
from art.kit import AQUA, CORAL, GOLD, LIME, PARTY_COLOURS, PINK, RED, SKY, VIOLET, WHITE, Tones, arc, group, heart

ROSE = Tones("#ffc4da", "#ff7cac", "#dc3c80", "#b02462")
BLUSH = Tones("#fff0f6", "#ffc4dc", "#f48cb8", "#c85c90")
MINT = Tones("#dcfff0", "#84e8c8", "#30b498", "#1c8474")
LEMON = Tones("#fffad0", "#ffe268", "#f4ac30", "#bc7c1c")
LILAC = Tones("#f4e8ff", "#cca8fa", "#9c6ce0", "#7048b0")
ICE = Tones("#f0fcff", "#a8e0ff", "#5ca8ec", "#3c78c0")
NAVY = Tones("#7c94e0", "#34489c", "#202c70", "#161c50")
TEAL = Tones("#84ecdc", "#18b0ac", "#0c7c8c", "#08586c")
TAN = Tones("#f8d0a0", "#dc9c5c", "#ac6434", "#7c4420")
DENIM = Fabric(Tones("#a8d0f8", "#548cd8", "#345cac", "#244080"), prints.twill(WHITE), sheen=0.3)
PALE_DENIM = Fabric(Tones("#e0f0ff", "#94c4f0", "#5c8cd0", "#3c64a4"), prints.twill(WHITE), sheen=0.3)

_RAINBOW = group(
    arc(0, 8, radius, radius, 180, 360).stroke(colour, 4.2)
    for radius, colour in zip((20, 16, 12, 8), (PINK, GOLD, LIME, SKY))
)
_DAISY = blossom(8.6, WHITE, petals=7)
_HEART = heart(0, 0, 6).fill(PINK, WHITE, 1.2)

TOPS = {
    "flounce": tops.flounce_top(Fabric(CORAL, prints.dots())),
    "rainbow tee": tops.tee(WHITE, PINK, _RAINBOW),
    "gingham shirt": tops.knotted_shirt(Fabric(RED, prints.gingham(step=9))),
    "daisy peplum": tops.peplum_top(Fabric(SKY, prints.daisies(step=19))),
    "heart blouse": tops.blouse(Fabric(LILAC, prints.hearts(step=14)), ribbon=PINK),
    "candy vest": tops.tank(Fabric(WHITE, prints.stripes(*PARTY_COLOURS, width=6.5, step=10)), AQUA),
    "sailor": tops.sailor_top(Fabric(WHITE, prints.stripes(NAVY.base, width=3, step=9)), NAVY, RED),
    "cherry swing": tops.swing_top(Fabric(LEMON, prints.scattered(prints.cherries(), step=20))),
    "sequin peplum": tops.peplum_top(Fabric(PINK, prints.sequins(WHITE, BLUSH.base, ROSE.shade), 1), WHITE),
    "melon tee": tops.tee(MINT, WHITE, prints.melon().at(0, -4, 2.3, -12)),
}

BOTTOMS = {
    "denim shorts": bottoms.shorts(DENIM, PALE_DENIM, PINK),
    "tennis skirt": bottoms.pleated_skirt(WHITE, PINK),
    "lemon skirt": bottoms.circle_skirt(
        Fabric(AQUA, prints.scattered(prints.citrus(), prints.floret(radius=5), step=27)), GOLD
    ),
    "daisy flares": bottoms.flares(PALE_DENIM, TAN, _DAISY),
    "flounced skirt": bottoms.tiered_skirt(BLUSH, ROSE, VIOLET),
    "spotted shorts": bottoms.frilled_shorts(Fabric(GOLD, prints.dots())),
    "star capris": bottoms.capris(Fabric(VIOLET, prints.stars(WHITE, LEMON.base))),
    "hibiscus sarong": bottoms.sarong(Fabric(TEAL, prints.tropical(ROSE.base, MINT.base))),
    "spotted skirt": bottoms.circle_skirt(Fabric(RED, prints.dots(radius=4.4, step=22))),
    "striped shorts": bottoms.shorts(Fabric(MINT, prints.pinstripes()), WHITE, WHITE),
}

DRESSES = {
    "daisy sundress": dresses.sundress(Fabric(ROSE, prints.daisies(step=27)), AQUA),
    "tropical maxi": dresses.maxi_dress(Fabric(CORAL, prints.tropical(WHITE, LEMON.base, 33))),
    "lilac party": dresses.party_dress(Fabric(VIOLET, prints.sequins(WHITE, LILAC.base), 1), PINK, LILAC, BLUSH, ICE),
    "cherry tea": dresses.tea_dress(Fabric(ICE, prints.scattered(prints.cherries(), step=26)), RED),
    "melon playsuit": dresses.playsuit(Fabric(MINT, prints.scattered(prints.melon(), step=25)), PINK),
    "tennis": dresses.tennis_dress(WHITE, TEAL),
    "sunshine": dresses.sundress(Fabric(GOLD, prints.gingham(step=15)), PINK),
    "mermaid": dresses.mermaid_gown(
        Fabric(AQUA, prints.scales(TEAL.shade), 1), Fabric(LILAC, prints.sequins(WHITE, VIOLET), 1), LILAC
    ),
    "rose gown": dresses.ball_gown(Fabric(ROSE, sheen=1), Fabric(BLUSH, prints.hearts(step=24), 1)),
    "starry night": dresses.maxi_dress(Fabric(NAVY, prints.stars(GOLD, WHITE, step=23), 0.7)),
}

COATS = {
    "denim jacket": coats.denim_jacket(DENIM, _HEART),
    "bolero": coats.bolero(Fabric(BLUSH, prints.dots(radius=1.6, step=8))),
    "kimono": coats.kimono(Fabric(VIOLET, prints.tropical(BLUSH.base, MINT.base)), GOLD),
    "hoodie": coats.hoodie(AQUA, Fabric(ROSE, prints.stars(WHITE, step=15))),
    "cardigan": coats.cardigan(LEMON),
    "blazer": coats.blazer(Fabric(CORAL, prints.pinstripes(width=1, step=6, opacity=0.7))),
    "fringed vest": coats.fringed_vest(Fabric(TAN, prints.daisies(step=17), 0.2), AQUA),
    "cape": coats.feather_cape(Fabric(ICE, prints.stars(WHITE, step=15), 1), PINK),
}

SHOES = {
    "daisy sandals": shoes.sandals(AQUA, _DAISY),
    "trainers": shoes.trainers(PINK),
    "bow pumps": shoes.pumps(RED, bow(WHITE, 0.25).scaled(0.45)),
    "wedges": shoes.wedges(Fabric(CORAL, prints.dots(radius=1.3, step=6))),
    "flip-flops": shoes.flip_flops(PINK, LIME, starfish(9, GOLD)),
    "boots": shoes.boots(Fabric(GOLD, prints.dots(radius=2, step=11))),
    "gladiators": shoes.gladiators(GOLD, AQUA),
    "party pumps": shoes.pumps(Fabric(LILAC, prints.sequins(WHITE, VIOLET, step=3.4)), blossom(7, PINK), strap=True),
    "sky trainers": shoes.trainers(Fabric(SKY, prints.stars(WHITE, step=12)), LEMON),
}
