"""The match-three game: jewels that differ in cut as well as colour, their effects, the board."""

import numpy as np
from PIL import Image

from .marks import mask
from .painter import DOME, GLOSS, LIGHT, METAL, Painter, picture, shade
from .palette import GOLD, WHITE, WINE
from .shapes import box, circle, path, polar, polygon, ring, star_points, stroke, text, union
from .symbols import sparkle
from .things import crown

MIDDLE = np.array([50, 48])
ICE = "#a5dcf5"
CELL = 76, 55
BOARD = 720, 530
ROW_LENGTHS = 5, 7, 9, 9, 9, 9, 9, 7, 5


def _regular(count, radius, start=0, y=48):
    return [polar(50, y, radius, start + 360 * i / count) for i in range(count)]


def _symmetric(right):
    return right + [(100 - x, y) for x, y in reversed(right) if x != 50]


CUTS = {
    "red": ("#ea1f33", _symmetric([(50, 21), (62, 8), (80, 7), (95, 22), (93, 47), (50, 90)])),
    "purple": ("#b23cf0", _symmetric([(56, 5), (95, 75), (89, 86)])),
    "blue": ("#1f9bff", _regular(10, 44, 18)),
    "green": ("#2ec93a", _symmetric([(74, 6), (87, 19), (87, 76), (74, 89)])),
    "yellow": ("#ffe11f", star_points(50, 52, 48, 28)),
    "orange": ("#ff7d12", _symmetric([(50, 3), (94, 47), (50, 92)])),
}


def _facets(p, points, colours, table=0.52):
    """A cut stone: a flat table in the middle, and a girdle of triangles that catch the light."""
    outer = np.array(points, float)
    centre = outer.mean(0)
    inner = centre + (outer - centre) * table
    p.put(polygon(outer, 1), colours[0], GLOSS, 1.5)
    for i in range(len(outer)):
        j = (i + 1) % len(outer)
        along = outer[j] - outer[i]
        facing = np.array([along[1], -along[0]]) / np.linalg.norm(along) @ LIGHT[:2]
        middle = (outer[i] + outer[j]) / 2
        triangles = ((outer[i], middle, inner[i]), (middle, outer[j], inner[j]),
                     (inner[i], middle, inner[j]))
        for corners, glint in zip(triangles, (-0.14, 0.04, 0.2)):
            light = 0.85 * facing + glint - 0.14
            p.fill(polygon(corners, 0.25), shade(colours[i % len(colours)], light))
    top = polygon(inner, 0.3)
    p.put(top, shade(colours[0], 0.3) if len(colours) == 1 else WHITE, GLOSS, 1.6, 0, 0)
    p.glaze(polygon([(0, 0), (centre.sum() - 4, 0), (0, centre.sum() - 4)]), WHITE, 0.24, 1, top)


def _jewel(points, colours, stripes=None):
    p = Painter(46, 44)
    with p.layer(outline=2):
        _facets(p, points, colours)
        if stripes:
            p.glaze(stripes, shade(colours[0], -1), 1, 2.5, within=polygon(points))
            p.glaze(stripes, WHITE, 1, 0.5, within=polygon(points))
    sparkle(p, 33, 30, 11)
    return p.image()


def _bomb(colour):
    p = Painter(46, 44)
    with p.layer(outline=2):
        p.put(stroke("M72 26Q78 10 92 9", 5), "#e3c78c")
        p.put(box(58, 16, 24, 18, 3).turn(45, 70, 25), GOLD, METAL)
        p.put(circle(43, 53, 38), colour, GLOSS, DOME)
    return p.image()


def _beam(colour):
    """Its head is on the left."""
    p = Painter(46)
    x, y = p.grid()
    length = np.clip(x / 14, 0, 1) ** 0.5 * np.clip(1 - x / 100, 0, 1)
    p.lay(colour, np.clip(1.7 * length, 0, 1) * np.exp(-(((y - 50) / (21 * length + 1)) ** 2)))
    p.lay(WHITE, np.clip(1.5 * length, 0, 1) * np.exp(-(((y - 50) / (7 * length + 1)) ** 2)))
    return p.image()


def _shard(colour, seed):
    random = np.random.default_rng(seed)
    count = 4 + seed % 2
    points = [polar(50, 50, random.uniform(24, 46), 360 * i / count + random.uniform(0, 45))
              for i in range(count)]
    return picture(lambda p: _facets(p, points, [colour], 0.35), 48)


def _wrapper(p):
    """Shown in screen blending over a jewel: a bright cage with a flare on either side."""
    flare = path("M17 35L1 17L7 35L1 53Z", 1).both()
    p.fill(ring(50, 35.5, 33, 28) | flare, "#ffd96a", 1, 1.6)
    p.fill(circle(50, 35.5, 31), WHITE, 0.16)
    p.fill(ring(50, 35.5, 33, 29.5) | flare, WHITE)
    for x, y in ((26, 12), (74, 59), (74, 12), (26, 59)):
        sparkle(p, x, y, 10)


def _ice(p):
    block = box(3, 3, 94, 66, 9)
    p.put(block, ICE, GLOSS, 7, line=1)
    p.glaze(path("M26 0H46L16 72H-4ZM53 0H59L29 72H23Z"), WHITE, 0.38, 0.5, block)
    cracks = stroke("M96 22L76 32L68 48L52 54M76 32L70 20M68 48L78 66M4 50L18 44L24 32", 1.4)
    p.glaze(cracks.move(0.8, 0.8), "#3b86bb", 0.6, within=block)
    p.glaze(cracks, WHITE, 0.9, within=block)
    sparkle(p, 17, 15, 9)


def _lightning(width, height):
    p = Painter(width, height, width)
    random = np.random.default_rng(width)
    xs = np.linspace(10, width - 10, width // 12)
    for reach, thickness in ((0.3, 1.4), (0.2, 3)):
        zigzag = (-1) ** np.arange(len(xs)) * random.uniform(-0.4, 1, len(xs))
        ys = height * (0.5 + reach * zigzag)
        ys[[0, -1]] = height / 2
        course = "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in zip(xs, ys))
        p.fill(stroke(course, thickness * 3), "#5ab8ff", 0.9, 3.5)
        p.fill(stroke(course, thickness), WHITE)
    return p.image()


def _caption(words, colour, width):
    def draw(p):
        p.put(text(words, width / 2, 25, 46, grow=0.6), colour, GLOSS, 2.5, line=3)

    return picture(draw, width, 50, width)


def _ring(p):
    p.fill(ring(50, 50, 45, 40), WHITE, 1, 1.4)


def frames():
    sheet = {}
    across = union(box(0, y, 100, 7) for y in (27, 44.5, 62))
    for name, (colour, points) in CUTS.items():
        beam = _beam(colour)
        sheet |= {
            name: _jewel(points, [colour]),
            f"{name}x": _jewel(points, [colour], across),
            f"{name}y": _jewel(points, [colour], across.turn(90, *MIDDLE)),
            f"{name}bomb": _bomb(colour),
            f"{name}xleft": beam,
            f"{name}xright": beam.transpose(Image.ROTATE_180),
            f"{name}ytop": beam.transpose(Image.ROTATE_270),
            f"{name}ybottom": beam.transpose(Image.ROTATE_90),
            **{f"{name}frag{i}": _shard(colour, i) for i in range(1, 5)},
        }
    rainbow = [CUTS[name][0] for name in ("red", "orange", "yellow", "green", "blue", "purple")]
    return sheet | {
        "wrapped": picture(_wrapper, 62, 44),
        "colourdiamond": _jewel(_regular(6, 46, 30), rainbow),
        "ice": picture(_ice, *CELL),
        **{f"icefrag{i}": _shard(ICE, 10 + i) for i in range(1, 9)},
        "whitering": picture(_ring, 100),
        "lightning": _lightning(350, 70),
        "lightningsmall": _lightning(175, 50),
        **{f"score{n}": _caption(str(n), WHITE if n == 10 else "#ffd633", 100)
           for n in (10, 75, 100, 200)},
        **{f"plus{n}": _caption(f"+{n}", "#8ff04a", 70) for n in (2, 5)},
    }


def _cell(column, row, margin=0, corner=0):
    """Columns and rows count from the board's centre."""
    x, y = BOARD[0] / 2 + (column - 0.5) * CELL[0], BOARD[1] / 2 + (row - 0.5) * CELL[1]
    return box(x - margin, y - margin, CELL[0] + 2 * margin, CELL[1] + 2 * margin, corner)


def _playing_cells():
    return [(column, row) for row, length in enumerate(ROW_LENGTHS, -4)
            for column in range(-(length // 2), length // 2 + 1) if column or row]


def _outline(margin):
    x, y = BOARD[0] / 2, BOARD[1] / 2
    sizes = [(columns * CELL[0] + 2 * margin, rows * CELL[1] + 2 * margin)
             for columns, rows in ((5, 9), (7, 7), (9, 5))]
    return union(box(x - w / 2, y - h / 2, w, h, margin + 2) for w, h in sizes)


def board():
    p = Painter(*BOARD, BOARD[0])
    p.fill(_outline(8), "#0d1222")
    for parity, colour in enumerate(("#1b2542", "#2b3960")):
        p.fill(union(_cell(*cell, -1.5, 6) for cell in _playing_cells() if sum(cell) % 2 == parity),
               colour)
    p.put(_outline(14) - _outline(3), GOLD, METAL, 5)
    p.put(_cell(0, 0, -2, 8), GOLD, METAL, 4)
    p.put(_cell(0, 0, -7, 4), WINE, METAL, 2, line=0.8, sunk=True)
    with p.at(BOARD[0] / 2, BOARD[1] / 2, 0.36):
        crown(p)
    return p.image()


def board_mask():
    return mask(_outline(4) - _cell(0, 0, -2, 8), *BOARD)
