"""The tools and plant of workshops, mines and armies."""
from math import sin

from common.mesh import SHINY
from common.palette import *

from .emblems import hammers, helmet, roundel, shield, sword
from .ground import heap
from .houses import drum, flag
from .model import bays, circle, corners, part, steps
from .ornaments import CANVAS
from .props import barrel, flames, lantern, wheel
from .roofs import DOMED, TILES, chimney, cone_roof
from .walls import BRICKS, DARK, RUBBLE, disc, mass, opening

OIL = rgb(0x2E2A33)
EMBER = rgb(0xFF7A22)


@part
def anvil(m):
    m.cylinder(0, 0, 0, 0.55, 0.6, WOOD, sides=9)
    m.box(0, 0, 0.6, 0.7, 0.45, 0.35, IRON, taper=0.6)
    m.box(0, 0, 0.9, 1.05, 0.48, 0.3, DARKSTONE, 0.05, material=SHINY)
    m.tube([(0.5, 0, 1.05), (1.1, 0, 1.12)], (0.17, 0.02), DARKSTONE)


@part
def forge(m, height=6, wall=RUBBLE):
    mass(m, 0, 0, 2.6, 2.2, 2.6, wall)
    opening(m, 0, -1.1, 1.6, 1.6, EMBER, DARKSTONE, glow=True, z=0.6)
    flames(m, 0, -1.4, z=0.65, s=0.9)
    m.box(0, -1.4, 0, 2.2, 0.9, 0.65, DARKSTONE, 0.1)
    m.box(0, 0, 2.6, 2.9, 2.5, 0.9, DARKSTONE, taper=0.5)
    mass(m, 0, 0, 1.25, 1.25, height - 4, wall, z=3.3)
    chimney(m, 0, 0, 0.5, wall, 1.45, z=height - 0.7)


@part
def oven(m, radius=1.6):
    drum(m, 0, 0, radius, 0.9)
    cone_roof(m, 0, 0, radius, radius * 1.15,
              TILES._replace(colour=BRICK, cut=0, course=0.42, lift=0.08), DOMED, z=0.9)
    m.box(0, 0.5 - radius, 0, 1.5, 1, 2, BRICK, 0.3)
    opening(m, 0, 0.1 - radius, 1, 1.1, EMBER, STONE, glow=True, z=0.7)


@part
def smokestack(m, height=10, radius=1, wall=BRICKS):
    drum(m, 0, 0, radius * 1.25, height, wall, radius * 0.8)
    m.cylinder(0, 0, height - 0.3, radius * 0.85, 0.6, DARKSTONE, radius * 1.1, 16)
    m.cylinder(0, 0, height, radius * 0.75, 0.33, DARK, sides=16)
    m.smoke_from(0, 0, height + 0.3)


@part
def vat(m, contents=WATER, radius=1.1, height=1.1):
    for x, y in circle(radius, round(radius * 15)):
        m.cylinder(x, y, 0, 0.23, height + m.spread(0.05), m.vary(WOOD, 0.14), sides=5)
    for z in (0.2, 0.65):
        m.cylinder(0, 0, height * z, radius + 0.25, 0.12, IRON, sides=18)
    m.cylinder(0, 0, 0, radius, height - 0.15, contents, material=SHINY)


@part
def tank(m, radius=2, height=4, colour=COPPER):
    """A riveted vessel with a domed lid."""
    m.cylinder(0, 0, 0, radius + 0.25, 0.5, DARKSTONE, sides=20)
    m.lathe(0, 0, 0, [(radius, 0), (radius, height - 0.1), (radius, height),
                      (radius * 0.75, height + radius * 0.35), (0.3, height + radius * 0.55),
                      (0.3, height + radius * 0.55 + 0.4)], colour, 20, SHINY)
    for z in steps(1, height - 0.1, max(2, round(height / 1.6))):
        m.cylinder(0, 0, z, radius + 0.05, 0.22, shade(colour, 0.6), sides=20)
        for x, y in circle(radius + 0.06, round(radius * 9)):
            m.ball(x, y, z + 0.11, 0.09, GOLD, sides=4)


def pipe(m, *path, colour=COPPER, radius=0.24):
    for start, end in zip(path, path[1:]):
        m.tube([start, end], radius, colour, 8, SHINY)
        m.ball(*end, radius * 1.45, shade(colour, 0.8), material=SHINY)


@part
def still(m):
    """A copper kettle over a fire, with a swan neck that runs along +x."""
    drum(m, 0, 0, 1.7, 1.4, BRICKS)
    opening(m, 0, -1.6, 0.9, 1, EMBER, DARKSTONE, glow=True, z=0.1)
    m.lathe(0, 0, 1.4, [(1.4, 0), (1.75, 0.7), (1.55, 1.5), (0.6, 2.3), (0.45, 2.9), (0.7, 3.3),
                        (0.3, 3.9)], COPPER, 16, SHINY)
    m.tube([(0, 0, 5), (0.4, 0, 5.7), (1.4, 0, 5.5), (2.9, 0, 3.6), (3, 0, 1.5)],
           (0.3, 0.28, 0.22, 0.16, 0.14), COPPER, 8, SHINY)
    barrel(m, 3, 0, s=1.4)


@part
def hide_frame(m):
    with m.at(roll=-12):
        for side in (-1, 1):
            m.box(side * 1.05, 0, 0, 0.16, 0.16, 2.7, TIMBER)
            m.box(0, 0, 1.4 + side * 1.05, 2.4, 0.13, 0.14, TIMBER)
        half = ((0.2, 2.35), (0.35, 2.05), (0.98, 2.35), (0.6, 1.65), (0.62, 1.1), (0.98, 0.45),
                (0.3, 0.7), (0.05, 0.45))
        m.polygon([(side * x, -0.1, z) for side in (1, -1) for x, z in half[::side]],
                  m.vary(rgb(0xD9A566), 0.2))


@part
def display(m, emblem, count=3):
    """A stand of swords, shields or the like."""
    width = count * (1.15 if emblem is shield else 0.95)
    for x in (-width / 2, width / 2):
        m.box(x, 0.15, 0, 0.18, 0.3, 1.9, TIMBER)
    for z in (0.6, 1.4):
        m.box(0, 0.15, z, width, 0.12, 0.2, WOOD)
    for x in bays(width, count):
        emblem(m, x, 0, z=1.15, s=1.1 if emblem is sword else 0.9)


@part
def target(m):
    for x, y in ((-0.6, 0), (0.6, 0), (0, 0.9)):
        m.beam((x, y, 0), (0, 0.2, 2), 0.14, WOOD)
    roundel(m, 0, 0.1, z=1.4)
    m.tube([(0.1, 0, 1.5), (0.3, -1, 1.7)], 0.04, TIMBER, 4)


@part
def dummy(m):
    m.box(0, 0, 0, 0.2, 0.2, 2, WOOD)
    m.ball(0, 0, 1.4, 0.42, THATCH, (1, 0.8, 1.4))
    m.box(0, 0, 1.6, 1.8, 0.14, 0.14, WOOD)
    helmet(m, 0, 0, z=2.25, s=0.5)
    shield(m, -0.8, -0.1, z=1.45, s=0.6)


@part
def grindstone(m):
    with m.at(0, 0.18, 1):
        disc(m, 0.75, -0.36, STONE)
    for y in (-0.35, 0.35):
        m.box(0, y, 0, 0.9, 0.14, 1.1, WOOD, taper=0.4)


@part
def cannonballs(m):
    for x, y in corners(0.3):
        m.ball(x, y, 0.3, 0.3, IRON, material=SHINY)
    m.ball(0, 0, 0.72, 0.3, IRON, material=SHINY)


@part
def cannon(m):
    m.box(0, 0.2, 0.2, 0.8, 1.7, 0.5, WOOD)
    m.tube([(0, 0.8, 0.85), (0, -1.2, 1.25), (0, -1.35, 1.28)], (0.38, 0.25, 0.33), IRON, 10, SHINY)
    for x in (-0.55, 0.55):
        wheel(m, x, -0.2, 0.5, TIMBER, z=0.5, turn=90)


@part
def ore_cart(m, ore=DARKSTONE):
    """Runs along y."""
    m.box(0, 0, 0.45, 1.2, 1.7, 1, rgb(0x7A5540), 0.05, 1.25)
    m.box(0, 0, 1.3, 1.6, 2.2, 0.14, IRON)
    heap(m, 0, 0, 0.75, ore, ore, z=1.4)
    for x, y in corners(0.62, 0.55):
        wheel(m, x, y, 0.3, IRON, 4, z=0.45, turn=90)


@part
def rails(m, length):
    for y in bays(length, round(length / 0.8)):
        m.box(0, y, 0, 1.9, 0.3, 0.14, m.vary(TIMBER))
    for x in (-0.6, 0.6):
        m.box(x, 0, 0.14, 0.13, length, 0.13, STEEL)
    m.keep_clear(0, 0, 2, length)


@part
def adit(m):
    """The timbered mouth of a mine, which runs back along +y."""
    m.box(0, 2, 0, 3, 4, 3.2, rgb(0x120E0E))
    for y in (0, 0.9, 1.8, 2.7):
        for x in (-1.6, 1.6):
            m.box(x, y, 0, 0.55, 0.85, 3.2, m.vary(WOOD))
        m.box(0, y, 3.2, 4.4, 0.85, 0.55, m.vary(WOOD))
    lantern(m, 1.6, -0.7, z=2.2)
    hammers(m, 0, -0.55, z=3.9, s=0.9)


@part
def derrick(m, height=10, base=2, top=0.6, colour=WOOD):
    """A tapering tower of braced timber."""
    levels = [(corners(base + (top - base) * t), height * t)
              for t in steps(0, 1,
                             max(2, round(height / 2.8)) + 1)]
    for (low, z0), (high, z1) in zip(levels, levels[1:]):
        for i in range(4):
            m.beam((*low[i], z0), (*high[i], z1), 0.38, m.vary(shade(colour, 0.8)))
            m.beam((*high[i - 1], z1), (*high[i], z1), 0.25 + i * 0.005, m.vary(colour))
            m.beam((*low[i - 1], z0), (*high[i], z1), 0.17, m.vary(colour))
            m.beam((*low[i], z0), (*high[i - 1], z1), 0.15, m.vary(colour))
    m.box(0, 0, height, top * 2 + 0.9, top * 2 + 0.9, 0.22, PLANK)


@part
def boat(m, length=5, colour=WOOD, stripe=BLUE, sail=None, built=1):
    """A clinker hull along x; below `built` = 1 its upper ribs are still bare."""
    beam, depth = length * 0.17, length * 0.2

    def point(t, up, side):
        fullness = max(0.02, 1 - abs(t)**2.6)
        return (t * length / 2 * (0.82 + 0.18 * up),
                side * beam * fullness * (0.15 + 0.85 * up**0.5), depth * up * (1 + 0.45 * t * t))

    stations, strakes = steps(-1, 1, 13), steps(0, 1, 7)
    for side in (-1, 1):
        for low, high in zip(strakes, strakes[1:]):
            if high <= built:
                m.add([
                    point(t, up, side * lap) for t in stations
                    for up, lap in ((low, 1.05), (high, 1))
                ], [(i, i + 2, i + 3, i + 1) for i in range(0, 24, 2)],
                      stripe if high == 1 else m.vary(colour, 0.12))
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
                m.add([(0.25 + sin(t * 2.6) * length * 0.09, y + edge * beam * 0.3, length *
                        (0.85 - 0.48 * t)) for t in steps(0, 1, 5)
                       for edge in (-1, 1)], [(k, k + 1, k + 3, k + 2) for k in range(0, 8, 2)],
                      sail if i % 2 else CANVAS, smooth=True)
        for end in (-1, 1):
            m.tube([point(end, 1.2, 0), (0, 0, length * 0.92)], 0.04, TIMBER, 3)
