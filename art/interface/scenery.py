"""Motifs of the town: pieces of land as the tools show them, and townsfolk."""

from .painter import DOME, GLOSS, MATTE, METAL, ROUGH, shade
from .palette import BLUE, CREAM, EARTH, GOLD, GRASS, INK, RED, SAND, SILVER, SKIN, STONE, WATER
from .palette import WHITE, YELLOW
from .shapes import box, circle, ellipse, path, polygon, stroke, union
from .symbols import drop, heart, plus, upgrade_arrow
from .things import brush

VERGE = path("M30 8H70L98 88H2Z", 3)


def _laid_flat(shape):
    """Lays a shape drawn in the 100 by 100 box onto the top of a land tile."""
    return shape.move(-50, -50).through(0.5, 0.31, -0.5, 0.31, 50, 46)


def tile(p, colour=GRASS, marks=()):
    shaded_side = box(50, 0, 60, 99), "#623d1f"
    p.put(path("M0 46H100V58L50 89L0 58Z"), EARTH, ROUGH, 2, marks=[shaded_side])
    laid = [(_laid_flat(mark), mark_colour) for mark, mark_colour in marks]
    p.put(_laid_flat(box(0, 0, 100, 100, 3)), colour, ROUGH, 2, line=1, shadow=0, marks=laid)


def road(p):
    p.put(path("M33 8H67L92 92H8Z", 3), "#5d564d", ROUGH, 2)
    edges = (8, 21, 36, 53, 72, 93)
    for row, (top, bottom) in enumerate(zip(edges, edges[1:])):
        cuts = (-1, -0.33, 0.33, 1) if row % 2 else (-1, -0.62, 0, 0.62, 1)
        for column, (left, right) in enumerate(zip(cuts, cuts[1:])):
            corners = ((left, 3, top + 3), (right, -3, top + 3),
                       (right, -3, bottom - 3), (left, 3, bottom - 3))
            points = [(50 + side * (17 + 0.3 * y) + inset, y) for side, inset, y in corners]
            colour = shade("#cbc5b8", ((row * 3 + column * 5) % 4 - 1.5) * 0.13)
            p.put(polygon(points, 2.1), colour, MATTE, 4, line=0, shadow=0)


def footpath(p):
    trail = path("M52 8H70C86 22 52 32 58 44C64 54 92 62 78 92H22"
                 "C50 70 22 62 28 44C34 26 66 22 52 8Z")
    p.put(VERGE, GRASS, ROUGH, 4)
    p.put(trail & VERGE, "#efcd8c", ROUGH, 3, line=0.9, shadow=0.25, sunk=True)
    for x, y, size in ((56, 80, 6), (46, 58, 4.5), (46, 39, 3.2), (64, 68, 3)):
        p.put(ellipse(x, y, size, size * 0.65), STONE, line=0.6, shadow=0.2)


def improved(motif):
    def draw(p):
        with p.at(42, 52, 0.9):
            motif(p)
        with p.at(77, 40, 0.6):
            upgrade_arrow(p)

    return draw


def pond(p):
    with p.at(50, 62):
        tile(p, marks=[(box(10, 10, 80, 80, 24), SAND), (box(16, 16, 68, 68, 22), WATER)])
        p.glaze(ellipse(50, 48, 19, 10) - ellipse(50, 47.5, 15, 7), WHITE, 0.7)
    with p.at(50, 27, 0.58):
        drop(p)


def painted_land(p):
    with p.at(50, 62):
        tile(p, marks=[(box(50, 0, 50, 100), SAND), (box(0, 50, 50, 50), "#c8793a")])
    with p.at(66, 30, 0.72, 32):
        brush(p)


def _cells(p, colours):
    """Three by three raised squares, seen from above."""
    for i, colour in enumerate(colours):
        p.put(box(9 + 28 * (i % 3), 9 + 28 * (i // 3), 26, 26, 3), colour, GLOSS, 4, 1, 0)


def data_map(p):
    green, amber = "#6fd038", "#f79a28"
    with p.at(50, 50, 0.86, 45):
        _cells(p, (RED, amber, YELLOW, amber, YELLOW, green, YELLOW, green, green))


def one_cell(p):
    with p.at(50, 50, 0.86, 45):
        _cells(p, [YELLOW if i == 4 else "#7c8f8c" for i in range(9)])


def all_cells(p):
    with p.at(50, 50, 0.86, 45):
        _cells(p, [YELLOW] * 9)


def townsman(p, coat=BLUE, hair="#7a431c"):
    p.put(path("M12 94C10 50 90 50 88 94Z", 1), coat, MATTE, 16)
    p.put(path("M36 62H64L50 80Z", 1), CREAM, line=1)
    p.put(ellipse(50, 39, 22, 25), SKIN, MATTE, DOME)
    p.put(path("M26 44C14 -2 86 -2 74 44Q68 34 66 27Q48 36 33 29Q30 36 26 44Z"), hair, MATTE, 8)
    p.fill(ellipse(42, 43, 2.5, 3.2).both() | stroke("M43 53Q50 58 57 53", 2), INK)


def townsfolk(p):
    with p.at(69, 43, 0.78):
        townsman(p, RED, GOLD)
    with p.at(36, 56, 0.86):
        townsman(p, "#4fa3e8")


def _friend_with(badge):
    def draw(p):
        with p.at(42, 48, 0.95):
            townsman(p, "#4fa3e8")
        with p.at(76, 70, 0.5):
            badge(p)

    return draw


add_friend = _friend_with(plus)
friend = _friend_with(heart)


def cloud(p):
    puffs = circle(26, 58, 20) | circle(48, 42, 26) | circle(74, 56, 22)
    p.put(puffs | box(26, 52, 48, 26), WHITE, MATTE, 14)


def tower(p):
    """A keep with a pennant."""
    p.put(stroke("M50 30V3", 2.5), SILVER, METAL, line=1)
    p.put(path("M52 3Q62 0 66 5Q72 9 80 7Q72 17 64 14Q58 12 52 15Z"), RED, bevel=3, line=1)
    joints = union(box(0, y, 100, 1.2) for y in (56, 66, 76, 86))
    joints |= union(box(x + 8 * (row % 2), 46 + 10 * row, 1.2, 10)
                    for row in range(5) for x in (25, 41, 57, 73))
    p.put(path("M30 44H70L75 96H25Z"), "#d8d2c4", ROUGH, 9, marks=[(joints, "#8a8378")])
    gaps = box(35, 20, 8, 15).both()
    p.put(path("M22 26H78V42L71 49H29L22 42Z") - gaps, "#e6e0d2", ROUGH, 3)
    p.put(path("M40 96V80C40 66 60 66 60 80V96Z"), "#6d3f1c", sunk=True)
    p.put(box(47, 53, 6, 11, 3), YELLOW, line=1, shadow=0, sunk=True)
