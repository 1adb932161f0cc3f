"""The round buttons of the map scene, and the sheet images/icons.png that holds them."""

from functools import lru_cache

from . import scenery, symbols, things
from .painter import GLOSS, METAL, Painter, shade
from .palette import BLUE, BRASS, FOREST, GOLD, NAVY, PLUM, SLATE, TEAL, WHITE, WINE, YELLOW
from .shapes import circle, path
from .symbols import sign

SIZE = 60
COLUMNS, ROWS = 6, 7
PLAY = path("M28 14L88 50L28 86Z", 4)


@lru_cache
def _blank(enamel, size):
    p = Painter(size)
    with p.layer(outline=1.6):
        p.put(circle(50, 48.5, 45), BRASS, METAL, 3.5, line=1)
        p.put(circle(50, 48.5, 38.5), enamel, bevel=2, line=1, shadow=0.6, sunk=True)
    face = circle(50, 48.5, 38)
    p.glaze(circle(50, 46, 23), shade(enamel, 0.6), 0.75, 10, within=face)
    return p.pixels


def medallion(motif, enamel, scale=0.66, size=SIZE):
    """A motif on an enamelled disc with a brass rim."""
    p = Painter(size)
    p.pixels = _blank(enamel, size).copy()
    with p.layer(outline=1.7, shadow=0.6), p.at(50, 48.5, scale):
        motif(p)
    return p.image()


def _offline(p):
    things.trophy(p)
    with p.at(74, 72, 0.54):
        p.fill(circle(50, 50, 40), WHITE)
        symbols.forbidden(p)


def _eye_with_categories(p):
    with p.at(50, 40):
        symbols.eye(p)
    for x, colour in ((27, "#6fd038"), (50, "#4fa3e8"), (73, YELLOW)):
        p.put(circle(x, 83 + 4 * (x == 50), 10), colour, GLOSS, 10)


def _advert(p):
    p.put(circle(44, 44, 40), BLUE, GLOSS, 8)
    with p.at(44, 44, 0.56):
        p.put(PLAY, WHITE, GLOSS, 6)
    with p.at(76, 72, 0.56):
        things.key(p)


# In frame order: motif, enamel and, where it is not the usual one, the motif's scale.
ICONS = (
    (sign(symbols.TICK, WHITE), "#3d9a26", 0.62),
    (sign(symbols.CROSS, WHITE), "#c22f24", 0.58),
    (things.build, WINE, 0.76),
    (things.tools, TEAL, 0.72),
    (things.dustbin, WINE, 0.62),
    (things.camera, NAVY, 0.62),
    (scenery.data_map, NAVY, 0.7),
    (symbols.mirror, NAVY),
    (things.help_mark, PLUM, 0.64),
    (symbols.eye, NAVY, 0.7),
    (symbols.gear, NAVY),
    (things.advice, NAVY),
    (symbols.upgrade_arrow, NAVY, 0.64),
    (scenery.painted_land, TEAL, 0.72),
    (symbols.more, NAVY, 0.58),
    (scenery.all_cells, TEAL),
    (scenery.pond, TEAL, 0.72),
    (scenery.one_cell, TEAL),
    (things.medal, NAVY, 0.68),
    (things.chart, NAVY, 0.58),
    (things.trophy, WINE),
    (things.house, FOREST),
    (scenery.add_friend, PLUM),
    (scenery.friend, FOREST),
    (_offline, SLATE),
    (things.bell, NAVY),
    (scenery.improved(scenery.road), TEAL),
    (scenery.road, TEAL, 0.64),
    (things.warehouse, NAVY),
    (sign(PLAY, GOLD, METAL, 8), FOREST, 0.6),
    (symbols.target, NAVY),
    (symbols.expand, NAVY, 0.64),
    (things.town_map, NAVY, 0.64),
    (_eye_with_categories, NAVY),
    (symbols.cut_star, PLUM, 0.7),
    (scenery.footpath, TEAL, 0.62),
    (scenery.improved(scenery.footpath), TEAL),
    (things.bulldoze, WINE, 0.68),
    (_advert, PLUM),
)


def frames():
    return [medallion(*row) for row in ICONS]
