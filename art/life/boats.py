"""The fishing boat and the trading ship. The waterline is z = 0."""
from math import pi, sin

import numpy as np

from common.mesh import GLOWING
from common.palette import (BLUE, GOLD, LAMPLIGHT, PLANK, PLASTER, RED, THATCH, TIMBER, WHITE, WOOD,
                            rgb, shade)

from .people import FARMER, seated

FOAM = rgb(0xE4F8FC)


def hull(m, length, beam, height, strakes):
    """Overlapping planks, coloured by `strakes` from the water up, around a planked deck."""
    def outline(level):
        half = []
        for t in np.linspace(-1, 1, 17):
            width = beam / 2 * (1 - abs(t) ** (2.3 if t > 0 else 4)) ** 0.7 * (0.72 + 0.28 * level)
            half.append((t * length / 2 * (0.82 + 0.18 * level), width + 0.004,
                         height * level * (1 + 0.5 * t * t) - 0.002))
        return half + [(x, -y, z) for x, y, z in half[::-1]]

    for i, colour in enumerate(strakes):
        lower = [(x * 1.01, y * 1.07, z) for x, y, z in outline(i / len(strakes))]
        m.loft([lower, outline((i + 1) / len(strakes))], m.vary(colour), caps=False)
    m.tube([*outline(1), outline(1)[0]], height * 0.07, TIMBER)
    deck = outline(0.7)[:17]
    for (x, y, z), (next_x, next_y, next_z) in zip(deck, deck[1:]):
        m.polygon([(x, -y, z), (next_x, -next_y, next_z), (next_x, next_y, next_z), (x, y, z)],
                  m.vary(PLANK))
    for x, y, _ in outline(0):
        for _ in range(2):
            spread = 1.12 + m.random.random() * (0.3 - 0.4 * x / length)
            m.ball(x * 1.04 + m.random.uniform(-0.03, 0.02) * length, y * spread, 0,
                   beam * m.random.uniform(0.03, 0.06), FOAM, (2, 1, 0.15), 6, GLOWING)


def square_sail(m, x, top, width, drop, stripes):
    # Braced round a little, so that it is never seen exactly edge on.
    with m.at(x, 0, top, turn=16):
        m.tube([(0.015, -width * 0.56, 0), (0.015, width * 0.56, 0)], 0.009, TIMBER)
        for i, colour in enumerate(stripes):
            points = [(0.02 + drop * 0.3 * sin(t * pi * 0.8) * (1 - 1.6 * s * s), s * width,
                       -drop * t * (0.88 + 0.48 * s * s))
                      for t in np.linspace(0, 1, 8)
                      for s in (i / len(stripes) - 0.5, (i + 1) / len(stripes) - 0.5)]
            m.add(points, [(k, k + 1, k + 3, k + 2) for k in range(0, 14, 2)], colour, smooth=True)


def pennant(m, x, z, length, colour):
    m.loft([[(x + t * length, 0.1 * length * sin(t * 7) + dy, z + dz * length * (1.05 - t))
             for dy, dz in ((0, 0.14), (0.004, 0), (0, -0.14))]
            for t in np.linspace(0, 1, 7)], colour)


def boat(m):
    hull(m, 0.48, 0.18, 0.06, [WOOD, WHITE, BLUE])
    m.cylinder(0.07, 0, 0.03, 0.007, 0.39, TIMBER, sides=6)
    with m.at(0.07, 0, 0, turn=20):
        m.tube([(0, 0, 0.15), (-0.24, 0, 0.16)], 0.005, TIMBER)
        points = [(-0.005 - s * 0.23 * (1 - t) ** 0.75, -0.04 * sin(s * pi) * (1 - t),
                   0.16 + t * 0.25)
                  for t in np.linspace(0, 0.98, 5) for s in np.linspace(0, 1, 5)]
        for row in range(4):
            m.add(points, [(k, k + 1, k + 6, k + 5) for k in range(row * 5, row * 5 + 4)],
                  RED if row == 1 else PLASTER, smooth=True)
    m.prism([(0.08, 0, 0.36), (0.23, 0, 0.1), (0.1, -0.04, 0.12)], (0, 0.003, 0), WHITE)
    pennant(m, 0.07, 0.42, 0.06, GOLD)
    m.box(-0.01, 0.02, 0.04, 0.05, 0.06, 0.035, THATCH, 0.005)
    with m.at(-0.15, 0.01, 0.065, scale=0.8):
        seated(m, FARMER)


def castle(m, x, z, length, width):
    m.box(x, 0, z - 0.07, length * 0.85, width * 0.8, 0.1, WOOD, taper=1.12)
    m.box(x, 0, z + 0.03, length, width, 0.014, PLANK)
    for across, along, turn in ((width, length, 0), (length, width, 90)):
        count = round(along / 0.045)
        for side in (-1, 1):
            for i in range(count):
                with m.at(x, turn=turn):
                    m.box((i + 0.5 - count / 2) * along / count, side * across / 2, z + 0.02,
                          along / count, 0.012, 0.065 if i % 2 else 0.048, GOLD if i % 2 else BLUE)


def ship(m):
    hull(m, 1.04, 0.36, 0.15, [shade(WOOD, 0.7), WOOD, WOOD, RED, PLANK])
    castle(m, -0.36, 0.22, 0.27, 0.26)
    castle(m, 0.39, 0.21, 0.14, 0.15)
    m.tube([(0.42, 0, 0.22), (0.66, 0, 0.34)], [0.012, 0.006], TIMBER)
    m.ball(-0.51, 0, 0.32, 0.018, LAMPLIGHT, material=GLOWING)
    m.cylinder(0.03, 0, 0.1, 0.016, 0.86, WOOD, 0.008, 8)
    m.cylinder(0.03, 0, 0.79, 0.035, 0.045, PLANK, 0.048)
    square_sail(m, 0.04, 0.75, 0.56, 0.46, [PLASTER, RED] * 3 + [PLASTER])
    pennant(m, 0.03, 0.93, 0.2, BLUE)
    m.cylinder(-0.34, 0, 0.25, 0.01, 0.42, WOOD, 0.006, 8)
    square_sail(m, -0.34, 0.6, 0.26, 0.22, [PLASTER] * 4)
    pennant(m, -0.34, 0.655, 0.1, RED)
    for foot in [(0.65, 0, 0.34), *((x, y, 0.155) for x in (-0.04, -0.1, -0.16)
                                    for y in (-0.18, 0.18))]:
        m.tube([foot, (0.03, 0, 0.79)], 0.0025, TIMBER, 4)
    for x, y in ((-0.13, 0.06), (0.2, -0.05), (0.17, 0.06)):
        m.box(x, y, 0.105, 0.07, 0.07, 0.065, m.vary(THATCH), 0.005)
    for x, y in ((-0.15, -0.07), (-0.08, -0.09)):
        m.lathe(x, y, 0.105, [(0.024, 0), (0.031, 0.035), (0.024, 0.07)], WOOD)
