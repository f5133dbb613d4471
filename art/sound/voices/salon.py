"""What is said at the makeup table and in the spa."""

from art.sound.studio.recipes import Voice
from art.sound.studio.speakers import GUIDE

_HOW_TO_GO_ON = "Then *slide the table *sideways, to find *more tools!"

MAKEUP = {
    "makeup_start": f"Time for a *make over! Move a *tool over my *face. {_HOW_TO_GO_ON}",
    "spa_faceclean1": "That feels *so fresh!",
    "spa_faceclean2": "*Nice and *soapy! Now use the *shower.",
    "spa_sprayer": "*Splish, *splash! *Slide the table for *more!",
    "spa_eyemask1": "So *cool on my eyes.",
    "spa_eyemask2": "This is *so relaxing.",
    "spa_powder": "*Soft as a *cloud!",
    "makeup_eye": "*Look how my eyes *sparkle!",
    "makeup_brow1": "What *lovely eyebrows!",
    "makeup_shadow1": "What a *pretty color!",
    "makeup_shadow2": "I *love this eye shadow!",
    "makeup_shadow3": "It *shimmers like the *sea!",
    "makeup_face2": "My face is *glowing!",
    "makeup_face_1": "So *smooth and *soft!",
    "makeup_face_2": "You have a *gentle touch.",
    "makeup_hair1": "I *love my new hair!",
    "makeup_hair2": "What a *great hair style!",
    "makeup_hair3": "This hair is *so much fun!",
    "makeup_hairwear1": "That looks *sweet in my hair!",
    "makeup_hairwear2": "I feel like a *princess!",
    "makeup_hairwear3": "*Just right for the *party!",
    # These are picked at random after any tool, so none may speak of a particular one.
    "makeup_blusher1": "You make me *smile!",
    "makeup_blusher2": "I feel *wonderful!",
    "makeup_brow2": "You are *so good at this!",
    "makeup_eyelash1": "*Wow, look at *that!",
    "makeup_eyelash2": "You are a real *artist!",
    "makeup_gloss1": "Time to *shine!",
    "makeup_gloss2": "This is *so much fun!",
    "makeup_rouge1": "That's *lovely, *thank you!",
    "makeup_rouge2": "What's *next? *Slide the table to *see!",
}
SPA = {
    "backspa_start": f"Welcome to the *spa! Move a *tool to the *dots on my back. {_HOW_TO_GO_ON}",
    "backspa_band": "All *better now, *thank you!",
    "backspa_emulsion": "Now *rub the cream in gently.",
    "backspa_stone1": "That's *nice and warm.",
    "backspa_stone2": "I *love these warm stones.",
}


def assets():
    for folder, lines in (("make", MAKEUP), ("backspa", SPA)):
        for name, line in lines.items():
            yield Voice(f"{folder}/{name}", GUIDE.says(line))
