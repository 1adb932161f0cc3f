"""Trees, hedges, flowers and crops."""
from math import cos, pi, sin

from common.mesh import GLOWING, MATTE
from common.palette import *

from .houses import BLOSSOMS, along
from .model import bays, circle, corners, part, steps

WHEAT = rgb(0xEBC355)
HEDGE = rgb(0x437F35)
_LEAF_FACES = ((0, 1, 4), (1, 2, 4), (2, 3, 4), (3, 0, 4))


def leaf(m, point, normal, size, colour, material=MATTE):
    """A sprig: a low, skewed pyramid that catches the light on one side."""
    x, y, z = point
    nx, ny, nz = (value + m.spread(0.45) for value in normal)
    level = (nx * nx + ny * ny)**0.5 + 1e-6
    a, b = (-ny / level, nx / level, 0), (-nz * nx / level, -nz * ny / level, level)
    start = m.between(0, pi)
    rim = [(size * cos(start + i * pi / 2), size * sin(start + i * pi / 2)) for i in range(4)]
    m.add([(x + a[0] * u + b[0] * v, y + a[1] * u + b[1] * v, z + b[2] * v)
           for u, v in rim] + [(x + nx * size * 0.45, y + ny * size * 0.45, z + nz * size * 0.45)],
          _LEAF_FACES, colour, material)


def _direction(m):
    up, angle = m.between(-0.55, 1), m.between(0, 2 * pi)
    level = (1 - up * up)**0.5
    return level * cos(angle), level * sin(angle), up


def foliage(m, x, y, z, radius, colour=LEAF, fruit=None, tall=1, grain=0.33):
    grain *= min(1, 1 / m.scale)**0.8  # a big tree has more leaves, not bigger ones
    m.ball(x, y, z, radius * 0.92, shade(colour, 0.72), (1, 1, tall))
    for i in range(round(radius * radius * tall * 9 / grain**2 * 0.8) + 8):
        dx, dy, dz = _direction(m)
        if not m.sees(dx, dy, dz, 0.3):
            continue
        point = x + dx * radius, y + dy * radius, z + dz * radius * tall
        if fruit and i % (9 if radius > 0.8 else 4) == 0:
            m.ball(point[0] + dx * 0.12, point[1] + dy * 0.12, point[2] + 0.05, grain * 0.62,
                   m.vary(fruit), sides=6)
        else:
            lit = mix(shade(colour, 0.85), mix(colour, rgb(0xF0F090), 0.24), (dz + 0.55) / 1.55)
            leaf(m, point, (dx, dy, dz), grain * m.between(0.8, 1.3), m.vary(lit, 0.1))


@part
def tree(m, colour=LEAF, fruit=None):
    m.tube([(0, 0, 0), (0.05, 0, 0.5), (m.spread(0.2), m.spread(0.2), 1.8), (0, 0, 3.2)],
           (0.5, 0.3, 0.25, 0.2), rgb(0x7A5231))
    for x, y in circle(1.05, 5, m.between(0, 72)):
        m.tube([(0, 0, 1.6), (x, y, 2.9)], 0.13, rgb(0x7A5231), 4)
        foliage(m, x, y, m.between(2.9, 3.5), m.between(0.9, 1.15), m.vary(colour), fruit)
    foliage(m, 0, 0, 4.2, 1.25, colour, fruit)


@part
def cypress(m, colour=PINE):
    m.cylinder(0, 0, 0, 0.18, 1, TIMBER, sides=6)
    foliage(m, 0, 0, 2.3, 0.8, colour, tall=2.3, grain=0.26)
    foliage(m, 0, 0, 4, 0.42, colour, tall=2.4, grain=0.22)


@part
def fir(m, colour=PINE):
    m.cylinder(0, 0, 0, 0.25, 2, TIMBER, sides=6)
    for tier in range(6):
        radius, z = 1.7 - tier * 0.25, 0.9 + tier * 0.75
        rim = circle(1, 18, tier * 13)
        m.add([(x * radius * (1 - i % 2 * 0.3), y * radius * (1 - i % 2 * 0.3), z + i % 2 * 0.25)
               for i, (x, y) in enumerate(rim)] + [(0, 0, z + 1.5)],
              [((i - 1) % 18, i, 18) for i in range(18)], m.vary(shade(colour, 0.95 + tier * 0.06)))


@part
def bush(m, colour=LEAF, blossom=None):
    foliage(m, 0, 0, 0.5, 0.68, m.vary(colour), blossom, grain=0.24)
    foliage(m, m.spread(0.5), -0.35, 0.35, 0.45, m.vary(colour), blossom, grain=0.22)


@part
def flowering_bush(m):
    bush(m, 0, 0, LEAF, m.random.choice(BLOSSOMS))


@part
def topiary(m):
    m.cylinder(0, 0, 0, 0.35, 0.6, TERRACOTTA, 0.5)
    m.cylinder(0, 0, 0, 0.08, 1.3, TIMBER, sides=5)
    foliage(m, 0, 0, 1.5, 0.55, HEDGE, grain=0.2)


@part
def tuft(m, colour=LIME, height=0.6):
    for x, y in circle(0.28, 6, m.between(0, 60)):
        m.polygon([(x * 0.3 - 0.07, y * 0.3 - 0.07, 0), (x * 0.3 + 0.07, y * 0.3 + 0.07, 0),
                   (x, y, height * m.between(0.7, 1.2))], m.vary(colour, 0.15))


@part
def flowers(m, colour=None):
    colour = colour or m.random.choice(BLOSSOMS)
    foliage(m, 0, 0, 0.1, 0.36, LEAF, grain=0.2)
    for x, y in circle(0.3, 5, m.between(0, 72)) + [(0, 0)]:
        m.ball(x, y, m.between(0.45, 0.75), 0.16, m.vary(colour), (1, 1, 0.7), 5)


@part
def flower_bed(m, width, depth, *colours):
    m.box(0, 0, 0, width, depth, 0.34, STONE, 0.1)
    m.box(0, 0, 0, width - 0.4, depth - 0.4, 0.37, SOIL)
    for i, y in enumerate(bays(depth - 0.3, max(1, round(depth / 0.9)))):
        for x in bays(width - 0.3, max(1, round(width / 0.85))):
            flowers(m, x, y, colours[i % len(colours)] if colours else None, z=0.3)


def hedge(m, path, height=1.1, width=0.9, blossom=None):
    for length in along(m, path):
        length += width
        m.box(0, 0, 0, length - 0.1, width - 0.1 + m.spread(0.02), height + m.spread(0.02),
              shade(HEDGE, 0.8), 0.15)
        for normal, area in (((0, 0, 1), length * width), ((0, -1, 0), length * height),
                             ((0, 1, 0), length * height), ((1, 0, 0), width * height),
                             ((-1, 0, 0), width * height)):
            for _ in range(round(area * 13) if m.sees(*normal) else 0):
                x, y, z = (size / 2 * (n or m.spread(0.9))
                           for size, n in zip((length, width, height), normal))
                colour = mix(HEDGE, LIME, 0.4 * normal[2])
                if blossom and m.random.random() < 0.14:
                    colour = blossom
                leaf(m, (x, y, z + height / 2), normal, 0.22, m.vary(colour, 0.12))


@part
def ivy(m, height=4, blossom=None):
    """Climbs a wall."""
    for _ in range(round(height * 26)):
        z = height * m.random.random()**1.3
        x = m.spread(0.9 - 0.55 * z / height) + 0.35 * sin(z * 1.6)
        colour = blossom if blossom and m.random.random() < 0.3 else LEAF
        leaf(m, (x, -0.3, z), (0, -1, 0.4), 0.24, m.vary(colour, 0.18))


@part
def wheat(m, colour=WHEAT):
    for x, y in circle(0.3, 5, m.between(0, 72)):
        height, lean = m.between(1.1, 1.5), m.between(0, 0.25)
        tone = m.vary(colour, 0.12)
        m.beam((x * 0.6, y * 0.6, 0), (x + lean, y, height), 0.08, shade(tone, 0.85))
        m.box(x + lean, y, height - 0.1, 0.2, 0.2, 0.5, tone, taper=0.4)


@part
def cabbage(m, colour=rgb(0x8CC265)):
    m.ball(0, 0, 0.35, 0.36, m.vary(mix(colour, WHITE, 0.25)))
    for x, y in circle(0.38, 6, m.between(0, 60)):
        leaf(m, (x, y, 0.25), (x, y, 0.8), 0.3, m.vary(shade(colour, 0.8)))


@part
def pumpkin(m, colour=ORANGE):
    colour = m.vary(colour)
    for x, y in circle(0.2, 6):
        m.ball(x, y, 0.36, 0.33, colour, (1, 1, 1.15), 6)
    m.cylinder(0, 0, 0.6, 0.07, 0.3, PINE, sides=4)
    for x, y in circle(0.65, 3, m.between(0, 120)):
        leaf(m, (x, y, 0.2), (0, 0, 1), 0.36, m.vary(LEAF))


@part
def maize(m):
    height = m.between(2, 2.6)
    m.cylinder(0, 0, 0, 0.07, height, LIME, sides=4)
    tuft(m, 0, 0, WHEAT, z=height - 0.1, s=0.7)
    for i, (x, y) in enumerate(circle(0.75, 7, m.between(0, 90))):
        z = 0.6 + i * 3 % 7 * 0.2
        m.polygon([(0, 0, z), (x * 0.5 - y * 0.2, y * 0.5 + x * 0.2, z + 0.4), (x, y, z + 0.25),
                   (x * 0.5 + y * 0.2, y * 0.5 - x * 0.2, z + 0.4)], m.vary(mix(LEAF, LIME, 0.5)))
    m.ball(0.12, -0.15, 1.3, 0.14, YELLOW, (1, 1, 2.4), 6)


@part
def sunflower(m):
    height = m.between(1.7, 2.3)
    m.cylinder(0, 0, 0, 0.06, height, LEAF, sides=4)
    for x, y in circle(0.25, 4, m.between(0, 90)):
        leaf(m, (x, y, m.between(0.5, 1.4)), (x, y, 1), 0.33, m.vary(LEAF))
    with m.at(0, -0.1, height, m.between(0, 35), roll=55):
        m.cylinder(0, 0, 0, 0.46, 0.05, m.vary(GOLD), sides=9)
        m.cylinder(0, 0, 0, 0.23, 0.1, TIMBER, sides=8)


@part
def vine(m, grapes=PURPLE):
    m.box(0, 0, 0, 0.16, 0.16, 2.2, WOOD)
    for x in (-0.45, 0.45):
        foliage(m, x, 0, m.between(1.3, 1.6), 0.52, mix(LEAF, LIME, 0.4), grain=0.25)
        m.ball(x, -0.5, 0.95, 0.22, m.vary(grapes), (1, 1, 1.6), 6, rough=0.15)


@part
def crystal(m, colour=rgb(0x72D6F5), height=2):
    for i, (x, y) in enumerate([(0, 0)] + circle(height * 0.13, 4, m.between(0, 90))):
        size = height * (m.between(0.4, 0.65) if i else 1)
        with m.at(x, y, 0, 0, x / height * 190, -y / height * 190):
            m.lathe(0, 0, 0, [(size * 0.1, 0), (size * 0.15, size * 0.72), (0.01, size)],
                    m.vary(colour, 0.15), 6, GLOWING if i else MATTE, False)


@part
def toadstool(m, colour=RED):
    m.cylinder(0, 0, 0, 0.16, 0.55, PLASTER, 0.11, 9)
    m.lathe(0, 0, 0.45, [(0.48, 0), (0.38, 0.22), (0.05, 0.38)], colour)
    for x, y in circle(0.28, 5):
        m.ball(x, y, 0.71, 0.07, WHITE, sides=4)


def plant_rows(m, plant, x, y, width, depth, gap=1.3, spacing=1):
    """Ridged soil with a plant every `spacing` along x."""
    m.box(x, y, 0, width + 0.4, depth + 0.3, 0.16, SOIL, 0.06)
    for row in bays(depth, max(1, round(depth / gap))):
        m.tube([(x + i, y + row + m.spread(0.05), 0.08) for i in steps(-width / 2, width / 2, 8)],
               0.34, m.vary(rgb(0x86603A)))
        for place in bays(width, max(1, round(width / spacing))):
            plant(m, x + place + m.spread(0.1), y + row + m.spread(0.1), z=0.25,
                  s=m.between(0.88, 1.1))
    m.keep_clear(x, y, width, depth)


def parterre(m, x, y, width, depth, *colours):
    hedge(m, corners(width / 2, depth / 2, x, y) + [(x - width / 2, y - depth / 2)], 0.7, 0.65)
    flower_bed(m, x, y, width - 1.2, depth - 1.2, *colours)
