"""Cloth, fountains and the furniture of gardens."""
from common.mesh import SHINY
from common.palette import *

from .ground import basin
from .houses import BLOSSOMS, column, flag
from .model import bays, circle, corners, part, steps
from .plants import foliage
from .roofs import BLUE_TILES, cone_roof, dome, finial
from .walls import ASHLAR, DARK, disc

SPRAY = rgb(0xC4E8FA)
CANVAS = rgb(0xF3E9D2)
BUNTING = (RED, YELLOW, BLUE, WHITE, GREEN)


@part
def awning(m, width, depth=1.8, colour=RED, second=CANVAS, drop=0.8):
    """Striped cloth with a scalloped edge, hung from a wall."""
    count = max(1, round(width / 1.2)) * 2 + 1
    for i, x in enumerate(bays(width, count)):
        half, tone = width / count / 2, second if i % 2 else colour
        m.add([(x + side * half, -depth * t, -drop * t * (1.3 - 0.3 * t)) for t in (0, 0.5, 1)
               for side in (-1, 1)], [(0, 2, 3, 1), (2, 4, 5, 3)], tone)
        m.polygon([(x + half * u, -depth, -drop - v)
                   for u, v in ((-1, 0), (-1, 0.25), (-0.5, 0.45), (0.5, 0.45), (1, 0.25), (1, 0))],
                  tone)


@part
def striped_cone(m, radius, rise, colour=RED, second=CANVAS, skirt=0.35):
    count = max(5, round(radius * 2.5)) * 2
    for i, (a, b) in enumerate(zip(circle(radius, count), circle(radius, count, 360 / count))):
        m.add([(x * share, y * share, z)
               for share, z in ((1, -skirt), (1, 0), (0.5, rise * 0.38), (0.01, rise))
               for x, y in (a, b)], [(k, k + 1, k + 3, k + 2) for k in (0, 2, 4)],
              second if i % 2 else colour)


@part
def parasol(m, colour=RED):
    m.cylinder(0, 0, 0, 0.07, 3.2, TIMBER, sides=5)
    m.cylinder(0, 0, 0.8, 0.75, 0.12, PLANK)
    striped_cone(m, 0, 0, 1.6, 0.9, colour, z=2.4)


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
    count = max(3, round(sum((a - b)**2 for a, b in zip(start, end))**0.5 / 0.65))
    points = [(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t,
               start[2] + (end[2] - start[2]) * t - 2.6 * t * (1 - t))
              for t in steps(0, 1, count + 1)]
    m.tube(points, 0.03, TIMBER, 3)
    for i, (a, b) in enumerate(zip(points, points[1:])):
        m.polygon([a, b, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, a[2] - 0.65)],
                  colours[i % len(colours)])


@part
def fountain(m, radius=2.5, tiers=2, wall=ASHLAR, figure=None):
    basin(m, 0, 0, radius, 0.75, WATER, wall)
    z, below = 0.75, radius
    for tier in range(tiers):
        bowl = radius * 0.5 * 0.58**tier
        rise = 1.1 + radius * 0.2
        m.lathe(0, 0, z, [(bowl * 0.45, 0), (bowl * 0.2, rise * 0.35), (bowl * 0.3, rise * 0.65),
                          (bowl * 0.9, rise * 0.85), (bowl, rise)], wall.trim, 16)
        m.cylinder(0, 0, z + rise, bowl * 0.85, 0.03, WATER, sides=16, material=SHINY)
        for x, y in circle(1, 8, tier * 22):
            reach = [bowl + (below * 0.74 - bowl) * t for t in steps(0, 1, 5)]
            m.tube([(x * r, y * r, z + rise * (1 - t * t)) for r, t in zip(reach, steps(0, 1, 5))],
                   0.07, SPRAY, 4)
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
        column(m, x, y, 3.2, WHITE, 0.2, z=0.5)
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
    m.box(0, 0, height * 0.9, width * 0.62, width * 0.62, height * 0.1, GOLD, taper=0.02,
          material=SHINY)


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
