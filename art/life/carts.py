"""The eight carts: one wagon with its driver, and a load on the bed."""
from math import cos, pi, sin

from common.palette import (BLACK, BLUE, GOLD, IRON, LIME, ORANGE, PLANK, PLASTER, RED, STONE,
                            THATCH, TIMBER, WOOD, shade)

from .people import FARMER, MAID, MERCHANT, MONK, seated

BED = 0.085
HORSE = 0.33  # how far ahead of the wagon its shafts meet the horse


def wheel(m, x, y, radius):
    with m.at(x, y, radius, roll=90):
        rim = [(radius * 0.9 * cos(i * pi / 8), radius * 0.9 * sin(i * pi / 8), 0)
               for i in range(17)]
        m.tube(rim, 0.008, TIMBER)
        for spoke in rim[:16:2]:
            m.tube([(0, 0, 0), spoke], 0.004, PLANK, 4)
        m.cylinder(0, 0, -0.011, 0.012, 0.022, IRON, sides=8)


def boards(m, colour=WOOD):
    for level in (0.004, 0.028):
        for side in (-1, 1):
            m.box(-0.035, side * 0.072, BED + level, 0.24, 0.008, 0.02, m.vary(colour, 0.12))
        m.box(-0.153, 0, BED + level, 0.008, 0.134, 0.02, m.vary(colour, 0.12))
    for x in (-0.145, -0.035, 0.075):
        for side in (-1, 1):
            m.box(x, side * 0.077, BED - 0.01, 0.012, 0.01, 0.07, TIMBER)


def hay(m):
    boards(m)
    m.ball(-0.045, 0, BED + 0.06, 0.08, THATCH, (1.35, 1, 0.95), 10)
    for _ in range(260):
        with m.at(-0.045, 0, BED + 0.06, scale=(1.35, 1, 0.95)), \
                m.at(turn=m.random.uniform(0, 360), pitch=m.random.uniform(0, 85)):
            m.tube([(-0.015, 0, 0.08), (0.028, m.random.uniform(-0.012, 0.012), 0.083)], 0.0035,
                   m.vary(THATCH, 0.2), 3)


def barrels(m):
    boards(m)
    for x, z in ((-0.11, 0.038), (-0.03, 0.038), (-0.07, 0.102)):
        with m.at(x, 0.062, BED + z, roll=90):
            m.lathe(0, 0, 0, [(0.03, 0), (0.039, 0.04), (0.039, 0.084), (0.03, 0.124)],
                    m.vary(PLANK))
            for level in (0.025, 0.09):
                m.cylinder(0, 0, level, 0.039, 0.009, IRON)


def logs(m):
    for row, count in enumerate((3, 2, 1)):
        for i in range(count):
            y, z = (i - (count - 1) / 2) * 0.048, BED + 0.024 + row * 0.04
            end = m.random.uniform(-0.2, -0.17)
            m.tube([(end, y, z), (0.055, y, z)], 0.024, m.vary(shade(WOOD, 0.8), 0.15), 8)
            m.tube([(end - 0.002, y, z), (0.057, y, z)], 0.018, THATCH, 8)


def sacks(m):
    boards(m)
    for x, y, z in ((-0.11, -0.03, 0), (-0.11, 0.035, 0), (-0.02, -0.033, 0), (-0.02, 0.03, 0),
                    (-0.065, 0, 0.045)):
        m.ball(x, y, BED + 0.04 + z, 0.036, m.vary(PLASTER), (1.25, 0.95, 1.05))
        m.cylinder(x, y, BED + 0.072 + z, 0.006, 0.02, PLANK, 0.015, 6)


def harvest(m):
    boards(m, RED)
    for i in range(16):
        x, y, z = (-0.125 + i // 3 * 0.05, (i % 3 - 1) * 0.043, 0.04) if i < 12 else \
            (-0.1 + (i - 12) * 0.035, (i % 2 - 0.5) * 0.04, 0.074)
        m.ball(x, y, BED + z, 0.026, m.vary((ORANGE, LIME, ORANGE, RED)[i % 4]), (1, 1, 0.88))


def stone(m):
    for x, y, z in ((-0.11, -0.035, 0), (-0.11, 0.035, 0), (-0.01, -0.035, 0), (-0.01, 0.035, 0),
                    (-0.07, 0, 0.05)):
        m.box(x, y, BED + z, 0.092, 0.064, 0.05, m.vary(STONE, 0.12), 0.007)


def tilt(m):
    boards(m, BLUE)

    def hoop(x, radius):
        return [(x, radius * cos(i * pi / 8), BED + 0.05 + 1.45 * radius * sin(i * pi / 8))
                for i in range(9)]

    m.loft([hoop(-0.16 + i * 0.035, 0.074 if i % 2 else 0.08) for i in range(7)], PLASTER)
    m.loft([hoop(-0.162, 0.052), hoop(0.052, 0.052)], shade(TIMBER, 0.7))


def coach(m):
    m.box(-0.05, 0, BED, 0.17, 0.12, 0.14, RED, 0.008, 1.14)
    m.box(-0.05, 0, BED + 0.14, 0.21, 0.155, 0.008, GOLD)
    m.box(-0.05, 0, BED + 0.148, 0.2, 0.145, 0.024, shade(BLUE, 0.6), taper=0.6)
    m.ball(-0.05, 0, BED + 0.18, 0.012, GOLD)
    for x in (-0.09, -0.01):
        m.box(x, 0, BED + 0.066, 0.058, 0.138, 0.058, GOLD)
        m.box(x, 0, BED + 0.073, 0.044, 0.141, 0.044, BLACK)
    m.box(-0.143, 0, BED + 0.073, 0.008, 0.06, 0.044, GOLD)


CARTS = [(hay, FARMER), (barrels, MONK), (logs, FARMER), (sacks, MAID), (harvest, MAID),
         (stone, FARMER), (tilt, MERCHANT), (coach, MERCHANT)]


def cart(m, load, driver):
    m.box(-0.015, 0, BED - 0.014, 0.28, 0.146, 0.014, WOOD)
    m.box(0.085, 0, BED, 0.045, 0.12, 0.06, PLANK, 0.005)
    for side in (-1, 1):
        wheel(m, -0.09, side * 0.092, 0.06)
        wheel(m, 0.07, side * 0.09, 0.046)
        m.tube([(0.11, side * 0.055, BED - 0.01), (HORSE - 0.1, side * 0.05, 0.12),
                (HORSE, side * 0.047, 0.135)], 0.0055, PLANK)
        m.tube([(0.125, side * 0.014, 0.18), (HORSE - 0.1, side * 0.02, 0.185)], 0.002, TIMBER, 4)
    with m.at(0.088, 0, BED + 0.062, scale=0.9):
        seated(m, driver)
    load(m)


def hitched(load, driver, direction):
    """The game keeps a cart closer to its horse when it runs straight across the screen."""
    def recipe(m):
        with m.at((0.31 if direction % 4 == 0 else 0.42) - HORSE):
            cart(m, load, driver)
    return recipe
