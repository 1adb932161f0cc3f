"""What stands about in yards and streets."""
from math import cos, pi, sin

from common.mesh import GLOWING, MATTE, SHINY
from common.palette import *

from .ground import basin, heap
from .houses import BLOSSOMS, GABLE, along, column, drum, flag, shed
from .model import bays, circle, corners, part, steps
from .plants import foliage, tuft
from .roofs import BLUE_TILES, SHINGLES, STRAW, TILES, cone_roof, dome, finial
from .walls import ASHLAR, DARK, RUBBLE, disc, mass, opening

SPRAY = rgb(0xC4E8FA)
CANVAS = rgb(0xF3E9D2)
BUNTING = (RED, YELLOW, BLUE, WHITE, GREEN)


def hoop(m, radius, thickness, colour, material=MATTE):
    """An upright ring that faces -y."""
    m.tube([(radius * cos(a), 0, radius * sin(a)) for a in steps(0, 2 * pi, 21)], thickness, colour, 5, material)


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
    m.lathe(0, 0, 0, [(0.2, 0), (0.42, 0.4), (0.38, 0.65), (0.17, 0.85), (0.26, 1.02)], m.vary(colour), 10)
    m.cylinder(0, 0, 1, 0.17, 0.03, DARK)


@part
def log(m, length=3, radius=0.35):
    m.tube([(0, -length / 2, radius), (0, length / 2, radius)], radius, m.vary(rgb(0x7E5532), 0.14), 8)
    m.tube([(0, -length / 2 - 0.03, radius), (0, length / 2 + 0.03, radius)], radius * 0.8, m.vary(SAND), 8)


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
    for x, y, z in ((-0.55, -0.4, 0), (0.55, -0.4, 0), (-0.5, 0.45, 0), (0.55, 0.45, 0), (0, 0.1, 0.7)):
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


CHESTWOOD = rgb(0x7A3B26)


@part
def bale(m):
    m.box(0, 0, 0, 1.4, 0.9, 0.8, m.vary(THATCH), 0.16)
    for x in (-0.35, 0.35):
        m.box(x, 0, 0, 0.07, 0.93, 0.82, WOOD)


@part
def haystack(m):
    cone_roof(m, 0, 0, 1.3, 2.3, STRAW._replace(course=0.6, lift=0.2), ((0.08, 0), (0, 0.3), (0.35, 0.72), (1, 1)))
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
def parasol(m, colour=RED):
    m.cylinder(0, 0, 0, 0.07, 3.2, TIMBER, sides=5)
    m.cylinder(0, 0, 0.8, 0.75, 0.12, PLANK)
    striped_cone(m, 0, 0, 1.6, 0.9, colour, z=2.4)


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
               for z in (height + 0.1, height - drop)], [(i, i + 1, i + 3, i + 2) for i in range(0, 8, 2)], colour)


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


@part
def awning(m, width, depth=1.8, colour=RED, second=CANVAS, drop=0.8):
    """Striped cloth with a scalloped edge, hung from a wall."""
    count = max(1, round(width / 1.2)) * 2 + 1
    for i, x in enumerate(bays(width, count)):
        half, tone = width / count / 2, second if i % 2 else colour
        m.add([(x + side * half, -depth * t, -drop * t * (1.3 - 0.3 * t)) for t in (0, 0.5, 1) for side in (-1, 1)],
              [(0, 2, 3, 1), (2, 4, 5, 3)], tone)
        m.polygon([(x + half * u, -depth, -drop - v) for u, v in
                   ((-1, 0), (-1, 0.25), (-0.5, 0.45), (0.5, 0.45), (1, 0.25), (1, 0))], tone)


@part
def striped_cone(m, radius, rise, colour=RED, second=CANVAS, skirt=0.35):
    count = max(5, round(radius * 2.5)) * 2
    for i, (a, b) in enumerate(zip(circle(radius, count), circle(radius, count, 360 / count))):
        m.add([(x * share, y * share, z) for share, z in ((1, -skirt), (1, 0), (0.5, rise * 0.38), (0.01, rise))
               for x, y in (a, b)], [(k, k + 1, k + 3, k + 2) for k in (0, 2, 4)], second if i % 2 else colour)


@part
def tent(m, radius=2, colour=RED, second=CANVAS):
    height = 1.3 + radius * 0.4
    striped_cone(m, 0, 0, radius, 0.1, second, colour, height, z=height)
    striped_cone(m, 0, 0, radius + 0.3, radius * 1.1, colour, second, z=height)
    with m.at(turn=15):
        m.polygon([(-radius * 0.32, -radius - 0.03, 0), (radius * 0.32, -radius - 0.03, 0),
                   (0, -radius - 0.03, height * 0.95)], DARK)
    flag(m, 0, 0, colour, 1.8, z=height + radius, s=0.75)


def bunting(m, start, end, colours=BUNTING):
    count = max(3, round(sum((a - b) ** 2 for a, b in zip(start, end)) ** 0.5 / 0.65))
    points = [(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t,
               start[2] + (end[2] - start[2]) * t - 2.6 * t * (1 - t)) for t in steps(0, 1, count + 1)]
    m.tube(points, 0.03, TIMBER, 3)
    for i, (a, b) in enumerate(zip(points, points[1:])):
        m.polygon([a, b, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, a[2] - 0.65)], colours[i % len(colours)])


@part
def fountain(m, radius=2.5, tiers=2, wall=ASHLAR, figure=None):
    basin(m, 0, 0, radius, 0.75, WATER, wall)
    z, below = 0.75, radius
    for tier in range(tiers):
        bowl = radius * 0.5 * 0.58 ** tier
        rise = 1.1 + radius * 0.2
        m.lathe(0, 0, z, [(bowl * 0.45, 0), (bowl * 0.2, rise * 0.35), (bowl * 0.3, rise * 0.65),
                          (bowl * 0.9, rise * 0.85), (bowl, rise)], wall.trim, 16)
        m.cylinder(0, 0, z + rise, bowl * 0.85, 0.03, WATER, sides=16, material=SHINY)
        for x, y in circle(1, 8, tier * 22):
            reach = [bowl + (below * 0.74 - bowl) * t for t in steps(0, 1, 5)]
            m.tube([(x * r, y * r, z + rise * (1 - t * t)) for r, t in zip(reach, steps(0, 1, 5))], 0.07, SPRAY, 4)
            m.ball(x * reach[-1], y * reach[-1], z + 0.05, 0.24, WHITE, (1, 1, 0.5), 5, rough=0.3)
        z, below = z + rise, bowl
    if figure:
        figure(m, 0, 0, z=z)
    else:
        m.lathe(0, 0, z, [(0.08, 0), (0.12, 0.7), (0.32, 0.95), (0.05, 1.2)], SPRAY, 8)


@part
def gazebo(m, radius=2.2, roof=BLUE_TILES):
    """`roof` is a Roof, or the colour of a dome."""
    for step in range(2):
        m.cylinder(0, 0, step * 0.25, radius + 0.8 - step * 0.4, 0.25, m.vary(MARBLE), sides=16)
    for x, y in circle(radius - 0.2, 6 if radius < 3 else 8, 15):
        column(m, x, y, 3.2, WHITE, 0.22, z=0.5)
    m.cylinder(0, 0, 3.7, radius + 0.15, 0.45, WHITE, sides=20)
    if len(roof) == 3:
        dome(m, 0, 0, radius, roof, z=4.2)
    else:
        cone_roof(m, 0, 0, radius + 0.7, radius + 0.6, roof, z=4.05)
        finial(m, 0, 0, z=radius + 4.5)


@part
def pergola(m, width, depth, blossom=PINK, colour=WHITE):
    for x, y in corners(width / 2, depth / 2):
        m.box(x, y, 0, 0.3, 0.3, 3, colour)
        foliage(m, x, y, 2.9, 0.7, LEAF, blossom, grain=0.28)
        foliage(m, x, y, 1.2, 0.35, LEAF, blossom, 3, 0.22)
    for y in (-depth / 2, depth / 2):
        m.box(0, y, 2.9, width + 1, 0.22, 0.28, colour)
    for x in steps(-width / 2, width / 2, round(width / 0.7) + 1):
        m.box(x, 0, 3.15, 0.16, depth + 1, 0.2, colour)
        foliage(m, x, m.spread(depth / 2), 3.4, 0.5, LEAF, blossom, 0.7, 0.28)


@part
def obelisk(m, height=7, colour=MARBLE):
    width = height * 0.16
    m.box(0, 0, 0, width * 1.6, width * 1.6, height * 0.14, shade(colour, 0.9), 0.1)
    m.box(0, 0, height * 0.14, width, width, height * 0.76, colour, taper=0.62)
    m.box(0, 0, height * 0.9, width * 0.62, width * 0.62, height * 0.1, GOLD, taper=0.02, material=SHINY)


@part
def cross(m, colour=GOLD):
    m.box(0, 0, 0, 0.22, 0.22, 1.9, colour)
    m.box(0, 0, 1.15, 1.1, 0.2, 0.22, colour)


@part
def grave(m):
    colour = m.vary(STONE, 0.14)
    m.ball(0, -0.55, 0.05, 0.5, rgb(0x7C6240), (0.8, 1.4, 0.5))
    if m.random.random() < 0.35:
        cross(m, 0, 0.25, colour, s=0.85)
    else:
        m.box(0, 0.25, 0, 0.85, 0.25, 0.8, colour)
        with m.at(0, 0.37, 0.8):
            disc(m, 0.42, -0.24, colour)
    m.ball(0.1, -0.3, 0.35, 0.16, m.random.choice(BLOSSOMS), sides=5)


@part
def boat(m, length=5, colour=WOOD, stripe=BLUE, sail=None, built=1):
    """A clinker hull along x; below `built` = 1 its upper ribs are still bare."""
    beam, depth = length * 0.17, length * 0.2

    def point(t, up, side):
        fullness = max(0.02, 1 - abs(t) ** 2.6)
        return (t * length / 2 * (0.82 + 0.18 * up), side * beam * fullness * (0.15 + 0.85 * up ** 0.5),
                depth * up * (1 + 0.45 * t * t))

    stations, strakes = steps(-1, 1, 13), steps(0, 1, 7)
    for side in (-1, 1):
        for low, high in zip(strakes, strakes[1:]):
            if high <= built:
                m.add([point(t, up, side * lap) for t in stations for up, lap in ((low, 1.05), (high, 1))],
                      [(i, i + 2, i + 3, i + 1) for i in range(0, 24, 2)], stripe if high == 1 else m.vary(colour, 0.12))
        m.tube([point(t, 1, side) for t in stations], 0.05 + length * 0.007, PLANK, 4)
        for t in stations if built < 1 else ():
            m.tube([point(t, up, side * 0.96) for up in strakes], 0.13, rgb(0xE5BE80), 4)
        m.tube([point(side, up, 0) for up in (0, 0.6, 1.25)], 0.05 + length * 0.01, TIMBER, 4)
    if built == 1:
        m.polygon([point(t, 0.6, side) for side in (-1, 1) for t in stations[::-side]], PLANK)
        for x in (-0.2, 0.2):
            m.box(x * length, 0, depth * 0.8, 0.4, beam * 1.6, 0.1, WOOD)
    if sail:
        m.cylinder(0, 0, 0, 0.16, length * 0.95, WOOD, 0.1, 6)
        flag(m, 0, 0, stripe, 1.2, z=length * 0.95, s=0.8)
        with m.at(turn=-35):
            m.tube([(0.2, -beam * 1.6, length * 0.85), (0.2, beam * 1.6, length * 0.85)], 0.1, WOOD)
            for i, y in enumerate(bays(beam * 3, 5)):
                m.add([(0.25 + sin(t * 2.6) * length * 0.09, y + edge * beam * 0.3, length * (0.85 - 0.48 * t))
                       for t in steps(0, 1, 5) for edge in (-1, 1)], [(k, k + 1, k + 3, k + 2) for k in range(0, 8, 2)],
                      sail if i % 2 else CANVAS, smooth=True)
        for end in (-1, 1):
            m.tube([point(end, 1.2, 0), (0, 0, length * 0.92)], 0.04, TIMBER, 3)
