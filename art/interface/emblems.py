"""The coloured frames of the sheet ui."""

from . import panels, scenery, symbols, things
from .buttons import PLAY, medallion
from .painter import DOME, GLOSS, METAL, Painter, icon, picture
from .palette import BLUE, CREAM, FOREST, GOLD, NAVY, PLUM, RED, SLATE, TEAL, WHITE, WINE
from .shapes import box, circle, path, polar, text
from .symbols import sign

ARROW_RIGHT = path("M92 50L48 88V66H10V34H48V12Z", 2)
SUPPLIES = {
    "road": scenery.road,
    "power": symbols.bolt,
    "water": symbols.drop,
    "freshwater": symbols.waves,
    "food": things.food,
    "trash": things.rubbish,
}
FIGURES = (symbols.smile, symbols.bolt, symbols.drop, symbols.leaf, things.rubbish, things.food)
LINKS = {
    "buttonviewquestion": (things.help_mark, PLUM),
    "buttonviewinformation": (sign(symbols.LETTER_I.scale(0.92)), NAVY),
    "buttonviewlog": (things.written_scroll, TEAL),
    "buttonviewfeedback": (symbols.feedback, FOREST),
    "buttonviewfacebook": (scenery.townsfolk, TEAL),
    "buttonviewtwitter": (things.horn, NAVY),
    "buttonviewinstagram": (things.painting, WINE),
    "buttonviewdiscord": (symbols.gathering, PLUM),
    "buttoncontactsupport": (things.letter, FOREST),
    "buttongoogle": (things.key, NAVY),
    "buttonapple": (things.shield, SLATE),
    "info": (sign(symbols.LETTER_I.scale(0.92), WHITE), "#2a72c4"),
    "camera": (things.camera, NAVY),
}


def _bubble(motif):
    p = Painter(75)
    with p.layer():
        p.put(circle(50, 41, 37) | path("M36 72H64L50 93Z", 1), RED, GLOSS, 4)
        p.put(circle(50, 41, 30.5), "#fffaf0", bevel=2, line=0.8, sunk=True)
    with p.layer(outline=1.5, shadow=0.25), p.at(50, 41, 0.52):
        motif(p)
    return p.image()


def _free_gold(p):
    with p.at(47, 47):
        things.chest(p)
    p.put(circle(80, 78, 20), "#3d9a26", GLOSS, 5)
    with p.at(80, 78, 0.28):
        p.put(PLAY, WHITE, line=0)


def _saving(p):
    with p.at(44, 52, 0.9):
        things.written_scroll(p)
    with p.at(68, 36, 0.7):
        things.quill(p)


def _uploading(p):
    with p.at(68, 74, 0.7):
        scenery.cloud(p)
    with p.at(68, 75, 0.28):
        p.put(symbols.ARROW_UP, BLUE, line=0, shadow=0)


def _rank(limit):
    def draw(p):
        with p.at(50, 34, 0.8):
            things.crown(p)
        p.put(text(limit, 50, 79, 54, grow=1), WHITE, bevel=2, line=2.5)

    return draw


def _spinner(p):
    for i in range(10):
        p.fill(circle(*polar(50, 50, 36, 36 * i), 4.5 + 0.55 * i), CREAM, 0.2 + 0.088 * i)


def _padlock(p):
    with p.layer(), p.at(50, 71, 1.26):
        things.padlock(p)


def _alarm(p):
    p.put(circle(50, 50, 46), "#e8301e", GLOSS, DOME)
    p.fill(symbols.EXCLAMATION.scale(0.76), WHITE)


def switch(on):
    p = Painter(40, 35)
    with p.layer(shadow=0.3):
        p.put(box(17, 12, 64, 64, 14), "#d39c3e", METAL, 5)
        p.put(box(25, 20, 48, 48, 8), "#fff8e4" if on else "#d9ccb4", bevel=3, sunk=True)
        if on:
            p.put(symbols.TICK.scale(0.8).move(5, -13), "#4cb524", GLOSS, 6, line=2.5)
    return p.image()


def _level(number):
    def draw(p):
        p.put(text(str(number), 50, 50, 84 if number < 10 else 72), WHITE, bevel=3, line=6)

    return picture(draw, 100)


def frames():
    motifs = {
        100: {
            "money": things.money,
            "gold": things.gold,
            "freegold": _free_gold,
            "happiness": symbols.smile,
            "warning": symbols.warning,
            "warehouse": things.warehouse,
            "goback": symbols.turn_back,
        },
        60: {
            "rename": things.quill,
            "filter": symbols.funnel,
            "searchsmall": things.lens,
            "calculator": things.abacus,
            "eyetool": symbols.eye,
            "previous": sign(ARROW_RIGHT.mirror(), GOLD, METAL),
            "next": sign(ARROW_RIGHT, GOLD, METAL),
        },
        50: {"nosign": symbols.forbidden},
        40: {
            "save": _saving,
            "saveinternet": _uploading,
            "rankkq": things.crown,
            **{f"rankkq{limit}": _rank(limit) for limit in ("250", "500", "750")},
            "rating": symbols.cut_star,
            "random": things.die,
            "search": things.lens,
            **{f"buildinginfo{i}": motif for i, motif in enumerate(FIGURES, 1)},
        },
        28: {"roundallredwarning": _alarm},
    }
    return {
        **{name: icon(motif, size) for size, row in motifs.items() for name, motif in row.items()},
        **{name: medallion(*row, 0.62) for name, row in LINKS.items()},
        **{f"popupno{name}": _bubble(motif) for name, motif in SUPPLIES.items()},
        **{str(number): _level(number) for number in range(1, 11)},
        "loading": picture(_spinner, 60),
        "padlock": picture(_padlock, 70, 100),
        "on": switch(True),
        "off": switch(False),
        **panels.frames(),
    }
