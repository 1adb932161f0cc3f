"""One tile of bridge along y. `end` is 1 or -1 where it meets the bank on that side, else 0.

Traffic crosses at ground level, so the deck lies at z = 0 and the piers reach below it.
"""
from math import cos, pi

import numpy as np
from PIL import Image, ImageDraw

from common.palette import PLANK, STONE, THATCH, TIMBER, WOOD, rgb, shade

from .props import lantern
from .roads import COBBLES

DEPTH = 0.2  # from the deck to the water


def stone_bridge(m, end):
    m.box(0, 0, -0.03, 0.8, 1.01, 0.02, rgb(0x6F6556))
    for row in range(12):
        for column in range(9 - row % 2):
            colour = shade(rgb(int(m.random.choice(COBBLES.split()), 16)), 0.96)
            m.box((column - 4 + row % 2 / 2) * 0.083, (row - 5.5) / 12, -0.02, 0.078, 0.078,
                  m.random.uniform(0.017, 0.021), colour, 0.008)
    for x in (-0.41, 0.41):
        for course in range(2):
            for i in range(8):
                m.box(x, (i - 3.5) / 8, course * 0.04 - 0.012, 0.06 + course * 0.018, 0.122, 0.04,
                      m.vary(shade(STONE, 1.02 + course * 0.1)), 0.007)
        m.box(x, 0.44 * (end or 1), -0.01, 0.1, 0.115, 0.115, shade(STONE, 1.1), 0.012)
        if end:
            m.box(x, 0.44 * end, 0.105, 0.065, 0.065, 0.05, STONE, 0.01)
            lantern(m, x, 0.44 * end, 0.155)
    for y in (np.arange(16) - 7.5) / 16:
        underside = 0.055 + (DEPTH - 0.055) * min(1, abs(y) / 0.4) ** 3
        if y * end > 0.2:  # the bank rises to the deck
            underside = min(underside, 0.03 + (0.5 - abs(y)) * 0.5)
        m.box(0.41, y, -underside, 0.055, 0.06, underside - 0.012, m.vary(shade(STONE, 1.1), 0.1))
        m.box(0.415, y, -underside - 0.002, 0.062, 0.061, 0.03, m.vary(shade(STONE, 1.25)))
    if end != 1:
        for course in range(4):
            m.cylinder(0.44, 0.46, course * 0.04 - DEPTH, 0.06, 0.038, m.vary(STONE), sides=6)
        m.cylinder(0.44, 0.46, 0.16 - DEPTH, 0.06, 0.04, STONE, 0.01, 6)


def plank_bridge(m, end):
    for i in range(13):
        with m.at(m.random.uniform(-0.012, 0.012), (i - 6) / 13, turn=m.random.uniform(-1, 1)):
            m.box(0, 0, -0.012, 0.62, 0.071, 0.022, m.vary(shade(PLANK, 1.08), 0.1), 0.004)
    m.box(0, 0, -0.045, 0.56, 1.005, 0.03, TIMBER)
    for x in (-0.29, 0.29):
        for y in (-0.25, 0.25):
            foot = 0.07 if y * end > 0 else DEPTH
            m.cylinder(x, y, -foot, 0.023, foot + 0.135, m.vary(WOOD), sides=8)
            m.cylinder(x, y, 0.09, 0.026, 0.018, THATCH, sides=8)
        rail = [y for y in np.linspace(-0.5, 0.5, 21) if y * end < 0.46]
        for level in (0.05, 0.1):
            m.tube([(x, y, level - 0.008 * (1 + cos(y * 4 * pi))) for y in rail], 0.008, THATCH)
        if end:
            m.box(x, 0.46 * end, -0.03, 0.052, 0.052, 0.18, WOOD, 0.012)
    if not end:
        m.beam((0.31, -0.25, -0.16), (0.31, 0.25, -0.05), 0.02, WOOD)


def over_shadow(picture, frame, half_width, end):
    """The picture over the shade that it throws on the water, cut to join the next piece's."""
    low, high = (-0.25 if end == -1 else -0.5), (0.3 if end == 1 else 0.5)
    outline = [(x, y, -DEPTH) for x, y in ((0, low), (half_width, low), (half_width, high),
                                           (0, high))]
    shadow = Image.new("RGBA", (frame.width * 4, frame.height * 4), (10, 34, 66, 0))
    ImageDraw.Draw(shadow).polygon((frame.project(outline) * 4).ravel().tolist(), (10, 34, 66, 105))
    return Image.alpha_composite(shadow.reduce(4), picture)
