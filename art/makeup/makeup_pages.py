"""Pages 6 to 15 of the tray: the makeup. All but the false lashes begin with the remover."""

from art.cast.items.catalogue import item_path
from art.cast.items.trinkets import blossom, butterfly
from art.common.tools import USED_UP
from art.kit import AQUA, CORAL, GOLD, LIME, PARTY_COLOURS, PINK, SKY, VIOLET, WHITE, group, heart, lighter, rect
from art.kit import shaded
from art.makeup import brushes, canvases
from art.makeup.looks import cheeks, lashes, lips
from art.makeup.props import cosmetics as props
from art.makeup.props.parts import barrel, compact, label, palette, pan
from art.makeup.tools import held

BRUSHING = dict(soundLoop="sound/tool/brush.mp3", particle=brushes.DUST, brushPath=brushes.WIDE)
DRAWING = dict(soundLoop="sound/tool/pencil.mp3", particle=brushes.SPARKLES, brushPath=brushes.NARROW)
GLIDING = dict(soundLoop="sound/tool/lipstick.mp3", particle=brushes.HEARTS, brushPath=brushes.NARROW)


def _remover(*layers):
    return held("remover", props.remover(), tip=(0, -128)).doing(
        logic="Logic_11",
        boneName=f"{{{','.join(canvas.bone for canvas in layers)}}}",
        brushPath=brushes.WIDE,
        particle=brushes.BUBBLES,
        soundLoop="sound/tool/wipe.mp3",
    )


def _painter(category, drawing, canvas, stand=None, logic="Logic_10"):
    """A tool that paints the chosen item of a category, or its only one."""
    return held(category, drawing, stand=stand).doing(logic=logic, boneName=canvas.bone, targetPath=category, **DRAWING)


def _liners():
    return [
        _remover(canvases.LINER),
        _painter("liner_pencil", props.pencil("#2c6cf0", "#2c6cf0"), canvases.LINER),
        _painter("liner_wing", props.liner_pen(PINK), canvases.LINER),
    ]


def _brows():
    return [
        _remover(canvases.BROWS),
        _painter("brow", props.pencil("#b87040", "#5c3020"), canvases.BROWS, logic="Logic_12"),
        _painter("brow_bold", props.brush("small", "#6c3414", CORAL), canvases.BROWS),
        _painter("brow_bright", props.wand(PINK, LIME), canvases.BROWS),
        _painter("brow_jewel", props.gem_pen(VIOLET), canvases.BROWS),
    ]


def _shadows():
    def shadow(category, drawing, canvas, colours, case):
        return _painter(category, drawing.at(62, 0), canvas, palette(colours, case).at(-24, 0, 0.92)).doing(
            soundLoop=BRUSHING["soundLoop"]
        )

    return [
        _remover(canvases.SHADOW, canvases.SHIMMER),
        shadow("shadow", props.brush("small", PINK, VIOLET), canvases.SHADOW, PARTY_COLOURS, PINK),
        shadow(
            "shadow_glitter",
            props.sponge_tip(GOLD, AQUA),
            canvases.SHIMMER,
            (GOLD, SKY, PINK, WHITE, VIOLET, LIME),
            VIOLET,
        ),
    ]


def _false_lashes():
    def pair(style, colour):
        strip = lashes.false_lashes(style).at(-30, 0).mirrored().at(0, -36, 0.48)
        card = shaded(rect(-69, -112, 138, 108, 22), lighter(colour, 0.65), 4) + heart(0, -24, 10).fill(colour)
        return held(f"lashes_{style}", strip, USED_UP, card, tip=(0, -70)).doing(
            logic="MyLogic_3", boneName=f"{{{canvases.FALSE_LASHES.bone}}}"
        )

    return list(map(pair, lashes.STYLES, PARTY_COLOURS))


def _colour_row(category, prop, colours, canvas, logic, **manner):
    """Eight tools that the scene tells apart by their place."""
    for number, colour in enumerate(colours, 1):
        yield held(f"{category}_{number}", prop(colour)).doing(
            logic=logic, boneName=canvas.bone, targetPath=category, **manner
        )


def _mascaras():
    return [
        _remover(canvases.MASCARA),
        _painter("lash_curl", props.curler(), canvases.MASCARA),
        _painter("lash_comb", props.comb(VIOLET), canvases.MASCARA),
        *_colour_row("mascara", props.wand, lashes.MASCARAS, canvases.MASCARA, "MyLogic_4_ex", **DRAWING),
    ]


def _cheek_page(category, canvas, kits, **manner):
    """The remover, and a brush beside its colour for each of the category's pictures."""
    yield _remover(canvas)
    for number, (brush, colour) in enumerate(kits, 1):
        name = f"{category}_{number}"
        tool = held(name, brush.at(brush.bounds.width / -2 + 55, 0), stand=colour.at(colour.bounds.width / 2 - 55, 0))
        yield tool.doing(logic="Logic_1", boneName=canvas.bone, targetPath=item_path(category, number), **manner)


def _blushes():
    kits = ((props.brush("round", colour, colour), compact(38, colour, WHITE)) for colour in cheeks.BLUSHES)
    return _cheek_page("blush", canvases.BLUSH, kits, **BRUSHING)


def _contours():
    powders = (("flat", "#c87040", CORAL), ("fan", cheeks.PEARL, AQUA), ("flame", cheeks.GOLD_DUST, VIOLET))
    kits = ((props.brush(head, colour, case), pan(46, colour, case)) for head, colour, case in powders)
    return _cheek_page("contour", canvases.CONTOUR, kits, **BRUSHING)


def _face_paints():
    def pot(colour, emblem):
        return group(barrel(-84, 0, 84, colour, 16), barrel(-98, -80, 74, WHITE, 6), label(-41, 34, emblem))

    designs = (
        (VIOLET, butterfly(60, VIOLET)),
        (SKY, cheeks.rainbow()),
        (LIME, blossom(20, PINK)),
        (CORAL, cheeks.paw()),
    )
    kits = ((props.brush("fine", colour, colour).at(-8, 0), pot(colour, emblem)) for colour, emblem in designs)
    return _cheek_page("face_paint", canvases.FACE_PAINT, kits, **{**BRUSHING, "particle": brushes.SPARKLES})


def _lip_page(first_category, first_prop, category, prop, colours):
    return [
        _remover(canvases.LIPS),
        _painter(first_category, first_prop, canvases.LIPS).doing(**GLIDING),
        *_colour_row(category, prop, colours, canvases.LIPS, "MyLogic_4", **GLIDING),
    ]


def pages():
    """The tools of each page, in the order that the scene knows them by."""
    return [
        _liners(),
        _brows(),
        _shadows(),
        _false_lashes(),
        _mascaras(),
        list(_blushes()),
        list(_contours()),
        list(_face_paints()),
        _lip_page("lip_balm", props.balm(lips.BALM), "lipstick", props.lipstick, lips.LIPSTICKS),
        _lip_page("lip_rainbow", props.rainbow_brush(), "lip_gloss", props.gloss_tube, lips.GLOSSES),
    ]
