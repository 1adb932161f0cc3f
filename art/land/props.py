"""What lines roads and paths. A prop has room for a radius of 0.13 and a height of 0.4."""
from functools import partial

import numpy as np

from common.mesh import GLOWING, SHINY
from common.palette import (BLUE, DARKSTONE, GOLD, IRON, LAMPLIGHT, MARBLE, ORANGE, PINK, PLANK,
                            PURPLE, RED, SOIL, STONE, TERRACOTTA, THATCH, TIMBER, WATER, WHITE,
                            WOOD, YELLOW, rgb, shade)

from . import plants as p


def lantern(m, x, y, z):
    m.box(x, y, z, 0.036, 0.036, 0.008, IRON)
    m.box(x, y, z + 0.008, 0.032, 0.032, 0.048, LAMPLIGHT, taper=1.4, material=GLOWING)
    m.box(x, y, z + 0.056, 0.056, 0.056, 0.03, IRON, taper=0.15)
    m.ball(x, y, z + 0.09, 0.008, GOLD, sides=6)


def street_light(m):
    m.box(0, 0, 0, 0.045, 0.045, 0.03, STONE, 0.008)
    m.lathe(0, 0, 0.03, [(0.015, 0), (0.008, 0.04), (0.007, 0.2), (0.014, 0.21), (0.007, 0.23)],
            IRON, 8)
    lantern(m, 0, 0, 0.26)


def pot(m, colour=TERRACOTTA):
    m.lathe(0, 0, 0, [(0.035, 0), (0.052, 0.055), (0.058, 0.058), (0.058, 0.07)], colour)
    m.cylinder(0, 0, 0.07, 0.046, 0.002, SOIL)


def standard(m, colours, fruit=None):
    """A young street tree in a stone ring."""
    m.cylinder(0, 0, 0, 0.05, 0.014, STONE)
    m.cylinder(0, 0, 0.014, 0.036, 0.002, SOIL)
    m.cylinder(0, 0, 0, 0.013, 0.22, p.BARK, 0.009, 6)
    centre = np.array((0, 0, 0.27))
    p.crown(m, centre, 0.106, 0.106, colours, 11, 0.016, 0.48)
    if fruit:
        p.dot(m, centre, 0.112, 0.112, fruit, 16, 0.012)


def sapling(m, tree, scale):
    with m.at(scale=scale):
        tree(m)


def topiary(m, balls):
    pot(m, MARBLE)
    m.cylinder(0, 0, 0, 0.008, balls[-1][0], p.BARK, sides=6)
    for level, radius in balls:
        p.clump(m, np.array((0, 0, level)), radius, p.ELM, 0.6, 0.012, (1, 1, 1))


def banner(m, colour):
    m.box(0, 0, 0, 0.05, 0.05, 0.035, STONE, 0.01)
    m.cylinder(0, 0, 0, 0.007, 0.39, TIMBER, sides=6)
    m.ball(0, 0, 0.395, 0.013, GOLD, material=SHINY)
    with m.at(turn=30):
        m.beam((-0.06, -0.01, 0.365), (0.06, -0.01, 0.365), 0.01, GOLD)
        m.prism([(x, -0.016, z) for x, z in ((-0.048, 0.36), (-0.048, 0.15), (0, 0.19),
                                             (0.048, 0.15), (0.048, 0.36))], (0, 0.004, 0), colour)
        m.ball(0, -0.017, 0.28, 0.026, GOLD, (1, 0.15, 1.3), 4)


def plinth(m, height):
    m.box(0, 0, 0, 0.09, 0.09, 0.022, STONE, 0.006)
    m.box(0, 0, 0.022, 0.064, 0.064, height - 0.036, MARBLE)
    m.box(0, 0, height - 0.014, 0.082, 0.082, 0.014, STONE, 0.004)


def statue(m):
    plinth(m, 0.1)
    m.lathe(0, 0, 0.1, [(0.034, 0), (0.02, 0.1), (0.032, 0.15), (0.008, 0.17)], MARBLE)
    m.ball(0, 0, 0.29, 0.021, MARBLE)
    m.tube([(0.02, 0.02, 0.25), (0.045, 0.03, 0.28), (0.045, 0.03, 0.33)], 0.009, MARBLE)
    m.tube([(-0.02, -0.02, 0.25), (-0.035, -0.04, 0.21), (0, -0.03, 0.19)], 0.009, MARBLE)
    m.ball(0.045, 0.03, 0.345, 0.015, GOLD, material=SHINY)


def brazier(m):
    plinth(m, 0.13)
    m.lathe(0, 0, 0.13, [(0.015, 0), (0.045, 0.025), (0.054, 0.045)], IRON)
    for x, y, height, colour in ((0, 0, 0.11, ORANGE), (0.018, -0.018, 0.07, YELLOW),
                                 (-0.018, -0.016, 0.07, ORANGE), (0.018, 0.018, 0.08, RED)):
        m.lathe(x, y, 0.17, [(0.016, 0), (0.024, height * 0.3), (0.001, height)], colour, 6,
                GLOWING)


def urn(m):
    plinth(m, 0.09)
    m.lathe(0, 0, 0.09, [(0.028, 0), (0.012, 0.02), (0.05, 0.05), (0.06, 0.09)], MARBLE)
    with m.at(z=0.17):
        p.bush(m, 0, 0, 0.065, p.OAK, RED)


def planter(m, colour):
    pot(m)
    with m.at(z=0.065):
        p.flowers(m, 0, 0, colour, 0.1, 14)


def bed(m, colour, height=0.1):
    p.clump(m, np.array((0, 0, 0.02)), 0.055, p.OAK, 0.5, 0.016, (1, 1, 0.7))
    p.flowers(m, 0, 0, colour, height, 15, 0.03)


def lavender(m):
    for tip in p.blades(m, 0, 0, 0.13, p.SPRUCE, 26):
        m.ball(*tip, 0.009, p.tone(p.LILAC, m.random.uniform(0.3, 0.8)), (1, 1, 3), 6)


def sunflowers(m):
    for x, y, height in ((-0.03, -0.03, 0.19), (-0.01, 0.02, 0.28), (0.04, 0.03, 0.21)):
        m.cylinder(x, y, 0, 0.005, height, p.OAK[1], sides=5)
        for level in np.linspace(0.04, height - 0.05, 5):
            p.leaf(m, p.scatter(m, 0.022) + (x, y, level), np.array((0.3, -0.5, 1)), 0.026,
                   p.OAK[1])
        with m.at(x, y - 0.006, height, turn=30, roll=55):
            m.cylinder(0, 0, 0, 0.036, 0.005, YELLOW)
            m.cylinder(0, 0, 0.005, 0.017, 0.006, TIMBER)


def boulders(m):
    p.rock(m, -0.01, 0, 0.06)
    p.rock(m, 0.055, 0, 0.03)
    p.blades(m, -0.03, -0.04, 0.07, count=8, spread=0.015)


def toadstools(m):
    for x, y, size in ((-0.02, 0, 1), (0.045, 0.015, 0.65), (-0.01, -0.055, 0.5)):
        with m.at(x, y, scale=size):
            m.cylinder(0, 0, 0, 0.018, 0.09, WHITE, 0.013)
            m.lathe(0, 0, 0.08, [(0.056, 0), (0.048, 0.024), (0.026, 0.042), (0.002, 0.047)], RED)
            p.dot(m, np.array((0, 0, 0.095)), 0.045, 0.03, WHITE, 12, 0.008)


def barrel(m):
    m.lathe(0, 0, 0, [(0.04, 0), (0.051, 0.04), (0.051, 0.075), (0.04, 0.115)], WOOD)
    for level in (0.022, 0.085):
        m.cylinder(0, 0, level, 0.05, 0.009, IRON)
    m.cylinder(0, 0, 0.115, 0.033, 0.002, PLANK)


def sheaf(m):
    for i in range(26):
        with m.at(turn=i * 47):
            m.tube([(0.045, 0, 0), (0.016, 0, 0.085), (m.random.uniform(0.01, 0.055), 0.01, 0.17)],
                   [0.007, 0.006, 0.011], m.vary(THATCH, 0.15), 4)
    m.cylinder(0, 0, 0.075, 0.028, 0.014, RED)


def pumpkins(m):
    for x, y, size in ((-0.02, -0.01, 1), (0.05, 0.02, 0.65)):
        for i in range(7):
            with m.at(x, y, turn=i * 51, scale=size):
                m.ball(0.022, 0, 0.036, 0.03, m.vary(ORANGE), (1, 0.8, 1.2))
        m.cylinder(x, y, 0.06 * size, 0.007, 0.028, p.OAK[0], sides=5)


def lantern_post(m):
    m.box(-0.02, -0.02, 0, 0.02, 0.02, 0.27, WOOD)
    m.beam((-0.035, -0.035, 0.25), (0.04, 0.04, 0.25), 0.014, WOOD)
    lantern(m, 0.03, 0.03, 0.145)


def bird_bath(m):
    m.lathe(0, 0, 0, [(0.04, 0), (0.016, 0.025), (0.016, 0.09), (0.066, 0.115), (0.068, 0.128)],
            MARBLE)
    m.cylinder(0, 0, 0.128, 0.054, 0.002, WATER)
    m.ball(0.04, 0.04, 0.148, 0.016, RED, (1.3, 1, 1))
    m.ball(0.028, 0.035, 0.168, 0.01, TIMBER)


def beehive(m):
    m.cylinder(0, 0, 0, 0.045, 0.05, p.BARK)
    for ring, radius in enumerate((0.054, 0.055, 0.05, 0.04, 0.024)):
        m.ball(0, 0, 0.062 + ring * 0.02, radius, shade(THATCH, 1 - ring % 2 * 0.12),
               (1, 1, 0.016 / radius), 12)
    m.ball(0.034, -0.034, 0.072, 0.013, TIMBER)


def crystals(m):
    p.rock(m, 0, 0, 0.045)
    for turn, pitch, height in ((0, 4, 0.2), (50, 26, 0.13), (230, 28, 0.14), (-50, 36, 0.09)):
        with m.at(turn=turn, pitch=pitch):
            m.lathe(0, 0, 0, [(0.014, 0), (0.022, height * 0.75), (0.001, height)],
                    m.vary(rgb(0x7CD4F8), 0.2), 5, SHINY, False)


def bollard(m):
    m.lathe(0, 0, 0, [(0.036, 0), (0.028, 0.015), (0.025, 0.085), (0.034, 0.092)], DARKSTONE, 8)
    m.ball(0, 0, 0.115, 0.028, STONE)


def shrub(colours, flowers=None):
    return lambda m: p.bush(m, 0, 0, 0.075, colours, flowers)


# By prop level, from 1. The palette's order sets like beside like.
ROADSIDE = [
    partial(standard, colours=p.OAK),
    partial(sapling, tree=p.conifer, scale=0.34),
    partial(sapling, tree=partial(p.column, colours=p.FIR, height=1, width=0.17, size=0.035),
            scale=0.39),
    partial(standard, colours=p.LILAC),
    partial(standard, colours=p.ELM, fruit=ORANGE),
    partial(standard, colours=p.LINDEN, fruit=RED),
    partial(sapling, tree=partial(p.conifer, colours=p.SPRUCE, snow=True), scale=0.34),
    partial(standard, colours=p.SNOWY),
    partial(topiary, balls=[(0.2, 0.075)]),
    partial(standard, colours=p.BLOSSOM),
    partial(topiary, balls=[(0.13, 0.064), (0.245, 0.048), (0.33, 0.032)]),
    partial(standard, colours=p.COPPER_BEECH),
    partial(standard, colours=p.AMBER),
    partial(standard, colours=p.MAPLE),
    partial(standard, colours=p.BIRCH),
    urn,
    partial(banner, colour=RED),
    partial(banner, colour=BLUE),
    brazier,
    statue,
]
PATHSIDE = [
    shrub(p.LINDEN), boulders, toadstools, lavender, sunflowers, partial(planter, colour=PINK),
    sheaf, partial(bed, colour=PURPLE), pumpkins, partial(bed, colour=YELLOW), barrel,
    partial(bed, colour=RED), shrub(p.OAK, WHITE), shrub(p.SPRUCE, rgb(0x84A8F8)),
    shrub(p.ELM, PINK), beehive, bollard, lantern_post, bird_bath, crystals,
]


def present(m):
    m.box(0, 0, 0, 0.37, 0.37, 0.25, RED, 0.01)
    m.box(0, 0, 0.22, 0.41, 0.41, 0.075, shade(RED, 1.15), 0.012)
    for turn, lift in ((0, 0), (90, 0.002)):
        with m.at(turn=turn):
            m.box(0, 0, 0, 0.378, 0.075, 0.22, GOLD)
            m.box(0, 0, 0.215, 0.418, 0.075, 0.085 + lift, GOLD)
    for turn in (25, 65, 205, 245, 135):
        with m.at(z=0.3, turn=turn):
            loop = [(0, 0), (0.05, 0.08), (0.12, 0.115), (0.16, 0.075), (0.12, 0.02), (0, 0.005)]
            m.tube([(x, 0, z) for x, z in loop], 0.019, GOLD, 8, SHINY)
    m.ball(0, 0, 0.325, 0.04, GOLD, material=SHINY)
