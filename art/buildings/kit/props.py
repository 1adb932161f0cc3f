"""What stands about in yards and streets."""
from math import cos, pi, sin

from common.mesh import GLOWING, MATTE, SHINY
from common.palette import *

from .ground import basin, heap
from .houses import along, shed
from .model import bays, circle, corners, part, steps
from .roofs import STRAW, TILES, cone_roof
from .walls import DARK

CHESTWOOD = rgb(0x7A3B26)


def hoop(m, radius, thickness, colour, material=MATTE):
    """An upright ring that faces -y."""
    m.tube([(radius * cos(a), 0, radius * sin(a)) for a in steps(0, 2 * pi, 21)], thickness, colour,
           5, material)


@part
def barrel(m, colour=WOOD, contents=None):
    profile = [(0.42, 0), (0.53, 0.35), (0.53, 0.85), (0.42, 1.2)]
    for a, b in zip(circle(1, 10), circle(1, 10, 36)):
        m.add([(x * r, y * r, z) for r, z in profile for x, y in (a, b)],
              [(i, i + 1, i + 3, i + 2) for i in (0, 2, 4)], m.vary(colour, 0.12))
    m.cylinder(0, 0, 0, 0.42, 1.13, contents or shade(colour, 1.2), sides=10)
    for z in (0.22, 0.88):
        m.cylinder(0, 0, z, 0.545, 0.1, IRON, sides=10)


@part
def cask(m, colour=WOOD):
    """A barrel on its side."""
    with m.at(0, 0.6, 0.6, roll=90):
        barrel(m, 0, 0, colour)
    m.box(0, 0, 0, 0.9, 0.9, 0.2, TIMBER)
    m.box(0, -0.62, 0.35, 0.1, 0.25, 0.16, GOLD)


@part
def casks(m):
    for x, z in ((-0.56, 0), (0.56, 0), (0, 0.92)):
        cask(m, x, 0, z=z)


@part
def crate(m, colour=PLANK):
    colour = m.vary(colour)
    m.box(0, 0, 0, 0.95, 0.95, 0.98, colour)
    for x, y in corners(0.44):
        m.box(x, y, 0, 0.16, 0.16, 1.02, shade(colour, 0.72))
    for length in along(m, corners(0.46) + [(-0.46, -0.46)]):
        m.box(0, 0, 0.86, length - 0.2, 0.1, 0.15, shade(colour, 0.72))
        m.beam((-0.4, 0, 0.1), (0.4, 0, 0.88), 0.11, shade(colour, 0.78))


@part
def crates(m):
    crate(m, -0.5, 0)
    crate(m, 0.55, 0.1, turn=8)
    crate(m, 0, 0, z=1, turn=20, s=0.85)


@part
def sack(m, contents=None):
    neck = [(0.42, 0.75)] if contents else [(0.12, 0.9), (0.24, 1.1)]
    m.lathe(0, 0, 0, [(0.36, 0), (0.48, 0.25), (0.4, 0.65), *neck], m.vary(rgb(0xE3CFA2)), 8)
    if contents:
        m.cylinder(0, 0, 0.75, 0.38, 0.4, contents, 0.03)


@part
def sacks(m):
    for x, y in circle(0.45, 3):
        sack(m, x, y, s=m.between(0.85, 1.05))


@part
def basket(m, colour=RED, size=0.17):
    m.box(0, 0, 0, 0.9, 0.9, 0.4, m.vary(PLANK), taper=1.15)
    for x, y in corners(0.26) + circle(0.3, 4):
        m.ball(x, y, 0.45, size, m.vary(colour, 0.14), sides=6)
    m.ball(0, 0, 0.62, size, colour, sides=6)


@part
def pot(m, colour=TERRACOTTA):
    m.lathe(0, 0, 0, [(0.2, 0), (0.42, 0.4), (0.38, 0.65), (0.17, 0.85), (0.26, 1.02)],
            m.vary(colour), 10)
    m.cylinder(0, 0, 1, 0.17, 0.03, DARK)


@part
def log(m, length=3, radius=0.35):
    m.tube([(0, -length / 2, radius), (0, length / 2, radius)], radius, m.vary(rgb(0x7E5532), 0.14),
           8)
    m.tube([(0, -length / 2 - 0.03, radius), (0, length / 2 + 0.03, radius)], radius * 0.8,
           m.vary(SAND), 8)


@part
def log_pile(m, length=1.2, radius=0.22, rows=3):
    for row in range(rows):
        for x in bays(2 * radius * (rows - row), rows - row):
            log(m, x, m.spread(length * 0.06), length, radius, z=row * radius * 1.72)


@part
def plank_stack(m, length=3.5, layers=4):
    for layer in range(layers):
        for y in bays(1.5, 3):
            m.box(m.spread(0.15), y, 0.14 + layer * 0.3, length, 0.44, 0.17, m.vary(rgb(0xE5BE80)))
        for x in (-length / 3, length / 3):
            m.box(x, 0, layer * 0.3, 0.2, 1.6, 0.14, TIMBER)


@part
def blocks(m, colour=STONE):
    for x, y, z in ((-0.55, -0.4, 0), (0.55, -0.4, 0), (-0.5, 0.45, 0), (0.55, 0.45, 0), (0, 0.1,
                                                                                          0.7)):
        m.box(x, y, z, 1.02, 0.8, 0.7, m.vary(colour), 0.08)


@part
def ingots(m, colour=GOLD):
    for row in range(3):
        for x in bays(0.44 * (3 - row), 3 - row):
            m.box(x, 0, row * 0.28, 0.42, 1, 0.28, m.vary(colour), taper=0.8, material=SHINY)


@part
def chest(m):
    m.box(0, 0, 0, 1.3, 0.85, 0.65, CHESTWOOD, 0.05)
    m.box(0, 0.48, 0.6, 1.3, 0.2, 0.8, CHESTWOOD, 0.08)
    for x in (-0.42, 0.42):
        m.box(x, 0, 0, 0.14, 0.9, 0.67, GOLD)
    heap(m, 0, 0, 0.9, GOLD, GOLD, z=0.6, s=0.5)


@part
def bale(m):
    m.box(0, 0, 0, 1.4, 0.9, 0.8, m.vary(THATCH), 0.16)
    for x in (-0.35, 0.35):
        m.box(x, 0, 0, 0.07, 0.93, 0.82, WOOD)


@part
def haystack(m):
    cone_roof(m, 0, 0, 1.3, 2.3, STRAW._replace(course=0.6, lift=0.2),
              ((0.08, 0), (0, 0.3), (0.35, 0.72), (1, 1)))
    m.cylinder(0, 0, 2, 0.07, 0.9, TIMBER, sides=4)


@part
def wheel(m, radius=0.7, colour=WOOD, spokes=8, stoutness=None):
    """Upright, facing -y, its hub at the origin."""
    stoutness = stoutness or 0.06 + radius * 0.05
    hoop(m, radius, stoutness, colour)
    for x, z in circle(radius, spokes):
        m.beam((0, 0, 0), (x, 0, z), stoutness * 0.9, shade(colour, 1.15))
    m.tube([(0, -0.2, 0), (0, 0.2, 0)], 0.08 + radius * 0.1, IRON)


@part
def cart(m, load=None, colour=WOOD):
    """Its shafts point along +x."""
    m.box(0, 0, 0.75, 2.6, 1.5, 0.16, shade(colour, 0.8))
    for side in (-1, 1):
        for z in (0.92, 1.2):
            m.box(0, side * 0.75, z, 2.7, 0.1, 0.23, m.vary(colour))
            m.box(side * 1.28, 0, z, 0.1, 1.4, 0.22, m.vary(colour))
        wheel(m, -0.2, side * 0.95, 0.68, TIMBER, z=0.72)
        m.beam((1.2, side * 0.55, 0.8), (2.7, side * 0.45, 0.15), 0.13, colour)
    for x in (-0.6, 0.6) if load else ():
        load(m, x, 0, z=0.9)


@part
def table(m, width=2.2, cloth=None):
    m.box(0, 0, 0.85, width, 1.15, 0.14, cloth or PLANK)
    for x, y in corners(width / 2 - 0.2, 0.4):
        m.box(x, y, 0, 0.16, 0.16, 0.85, WOOD)


@part
def bench(m, colour=WOOD):
    m.box(0, 0, 0.5, 1.9, 0.6, 0.11, colour)
    for z in (0.75, 1.02):
        m.box(0, 0.3, z, 1.9, 0.09, 0.2, colour)
    for x in (-0.75, 0.75):
        m.box(x, 0, 0, 0.14, 0.55, 0.5, IRON)
        m.box(x, 0.37, 0, 0.12, 0.1, 1.2, IRON)


@part
def trestle(m):
    """A tavern table with its benches and mugs."""
    table(m, 0, 0)
    for side in (-1, 1):
        m.box(0, side * 0.95, 0.42, 2.1, 0.42, 0.11, WOOD)
        m.box(0, side * 0.95, 0, 1.5, 0.15, 0.42, TIMBER)
        m.cylinder(side * 0.5, side * 0.15, 1, 0.15, 0.28, GOLD, sides=6)
        m.ball(side * 0.5, side * 0.15, 1.3, 0.15, WHITE, sides=4)


@part
def lantern(m):
    m.box(0, 0, 0, 0.32, 0.32, 0.5, LAMPLIGHT, taper=1.35, material=GLOWING)
    m.box(0, 0, 0.5, 0.58, 0.58, 0.3, IRON, taper=0.15)


@part
def lamp(m):
    m.lathe(0, 0, 0, [(0.25, 0), (0.1, 0.5), (0.07, 2.6), (0.18, 2.7)], IRON, 6)
    lantern(m, 0, 0, z=2.7)


@part
def flames(m):
    for i, (x, y) in enumerate(circle(0.24, 5) + [(0, 0)]):
        m.lathe(x, y, 0, [(0.14, 0), (0.24, 0.22), (0.01, m.between(0.6, 0.9) + i // 5 * 0.4)],
                (rgb(0xFF6A1E), rgb(0xFFB830))[i % 2], 6, GLOWING)


@part
def brazier(m):
    m.lathe(0, 0, 0, [(0.4, 0), (0.12, 0.25), (0.12, 0.9), (0.55, 1.3)], IRON, 8)
    flames(m, 0, 0, z=1.25)


@part
def campfire(m):
    for x, y in circle(0.85, 9):
        m.ball(x, y, 0.12, 0.28, m.vary(DARKSTONE), sides=5, rough=0.2)
    for turn in (0, 60, 120):
        log(m, 0, 0, 1.3, 0.14, turn=turn)
    flames(m, 0, 0, z=0.2, s=1.3)


@part
def well(m, roof=TILES):
    basin(m, 0, 0, 0.95, 1, shade(WATER, 0.7))
    shed(m, 0, 0, 2, 1, roof, 2.9, s=0.85)
    m.tube([(-0.9, 0, 1.9), (1.1, 0, 1.9)], 0.12, WOOD)
    barrel(m, 0, 0, z=1.25, s=0.35)


@part
def trough(m, contents=WATER):
    m.box(0, 0, 0, 2, 0.8, 0.6, WOOD, taper=1.1)
    m.box(0, 0, 0, 1.9, 0.6, 0.62, contents)


@part
def ladder(m, height=4):
    """Leans on a wall."""
    for x in (-0.35, 0.35):
        m.beam((x, -1.1, 0), (x, -0.2, height), 0.13, PLANK)
    for t in steps(0.1, 0.92, round(height / 0.5)):
        m.box(0, -1.1 + 0.9 * t, height * t, 0.7, 0.09, 0.09, PLANK)


@part
def rack(m, *colours, width=3.4, height=2.4):
    """A line of washing, hides or dyed cloth."""
    for x in (-width / 2, width / 2):
        m.box(x, 0, 0, 0.18, 0.18, height + 0.2, WOOD)
    m.box(0, 0, height, width, 0.08, 0.08, TIMBER)
    for x, colour in zip(bays(width - 0.3, len(colours)), colours):
        drop, half = height * m.between(0.45, 0.7), (width - 0.3) / len(colours) * 0.42
        m.add([(x + u * half, -0.08 - i % 2 * 0.12, z) for i, u in enumerate(steps(-1, 1, 5))
               for z in (height + 0.1, height - drop)],
              [(i, i + 1, i + 3, i + 2) for i in range(0, 8, 2)], colour)


@part
def beehive(m):
    m.box(0, 0, 0, 1, 1, 0.4, WOOD)
    for i, radius in enumerate((0.5, 0.5, 0.42, 0.28)):
        m.ball(0, 0, 0.52 + i * 0.22, radius, m.vary(THATCH), (1, 1, 0.42))


@part
def scarecrow(m):
    m.box(0, 0, 0, 0.14, 0.14, 2.6, WOOD)
    m.box(0, 0, 1.2, 0.8, 0.35, 1.1, RED, taper=0.8)
    m.tube([(-1, 0, 2.1), (1, 0, 2.1)], 0.17, RED)
    m.tube([(-1.3, 0, 2.1), (1.3, 0, 2.1)], 0.1, THATCH)
    m.ball(0, 0, 2.6, 0.32, SAND)
    m.lathe(0, 0, 2.75, [(0.65, 0), (0.28, 0.12), (0.1, 0.6)], TIMBER)
