"""The parts that trees, shrubs and flower beds are made of.

A plant's colours are a triple: in the depth of the crown, in the open, and at the sunlit tips.
"""
from math import cos, pi, sin, sqrt

import numpy as np

from common.palette import LEAF, STONE, YELLOW, mix, rgb, shade


def tones(*codes):
    return tuple(map(rgb, codes))


OAK = tones(0x2F6630, 0x58982F, 0xA2C845)
LINDEN = tones(0x3C7A30, 0x76B238, 0xC0DC58)
BIRCH = tones(0x5A8A30, 0x9CC244, 0xD8E670)
ELM = tones(0x265C38, 0x43883C, 0x82B84C)
WILLOW = tones(0x487A3C, 0x84B052, 0xC6DC7C)
FIR = tones(0x1C4A38, 0x2F7448, 0x6AA852)
SPRUCE = tones(0x1E4C48, 0x367A62, 0x78B086)
BLOSSOM = tones(0xC85C8C, 0xF6A0C0, 0xFFE2EA)
MAPLE = tones(0x9A2A1C, 0xE05826, 0xFCA83C)
COPPER_BEECH = tones(0x46203A, 0x863648, 0xC8684E)
AMBER = tones(0x8E7A22, 0xCFAA30, 0xF4D858)
GILDED = tones(0xC07A14, 0xFFC228, 0xFFF09A)
MOONLIT = tones(0x3C449C, 0x6C94E0, 0xC8F0FF)
LILAC = tones(0x5C3C94, 0x9C74D0, 0xDCC0F4)
SNOWY = tones(0x9CB884, 0xECF0DC, 0xFFFFFF)
BARK = rgb(0x805A3A)

_GOLDEN_ANGLE = pi * (3 - sqrt(5))


def tone(colours, light):
    light = min(max(light, 0), 1) * 2
    return mix(*colours[:2], light) if light < 1 else mix(*colours[1:], light - 1)


def directions(count, lowest=-1.0, start=0.0):
    """Unit vectors spread evenly over a ball, from its top down to the height `lowest`."""
    for i in range(count):
        z = 1 - (1 - lowest) * (i + 0.5) / count
        angle, level = start + i * _GOLDEN_ANGLE, sqrt(1 - z * z)
        yield np.array((level * cos(angle), level * sin(angle), z))


def scatter(m, spread):
    return np.array([m.random.uniform(-spread, spread) for _ in range(3)])


def leaf(m, place, facing, size, colour):
    """A leaf that hangs from `place`, its face towards `facing`."""
    facing = facing / np.linalg.norm(facing)
    along = scatter(m, 0.7) + (0, 0, -1)
    along -= facing * (along @ facing)
    along *= size / np.linalg.norm(along)
    side = (facing[[1, 2, 0]] * along[[2, 0, 1]] - facing[[2, 0, 1]] * along[[1, 2, 0]]) * 0.55
    outline = (-0.8 * along, side - 0.3 * along, 0.8 * side + 0.4 * along,
               along + facing * size / 4,
               0.4 * along - 0.8 * side, -side - 0.3 * along)
    m.polygon([(place + point).tolist() for point in outline], colour)


def clump(m, centre, radius, colours, light=0.5, size=0.027, stretch=(1, 1, 0.85)):
    """A ball of leaves, lighter on top."""
    m.ball(*centre, radius * 0.86, tone(colours, light - 0.3), stretch)
    count = int(5.5 * (radius / size) ** 2 * max(stretch)) + 6
    for way in directions(count, -0.7, m.random.uniform(0, 6)):
        place = centre + way * stretch * radius * m.random.uniform(0.92, 1.1)
        colour = tone(colours, light + 0.38 * way[2] + m.random.uniform(-0.08, 0.08))
        leaf(m, place, way + scatter(m, 0.3) + (0, 0, 0.35), size, colour)


def crown(m, centre, width, height, colours, lobes=15, size=0.025, lobe=0.4):
    """Clumps over an ellipsoid of the given radii. Returns where they are."""
    m.ball(*centre, width * 0.55, colours[0], (1, 1, height / width))
    places = []
    for way in directions(lobes, -0.6, m.random.uniform(0, 6)):
        radius = width * lobe * m.random.uniform(0.7, 1.08)
        reach = np.array((width, width, height)) - width * lobe * 0.7
        places.append(centre + way * reach * m.random.uniform(0.84, 1.12))
        light = 0.42 + 0.24 * way[2] + m.random.uniform(-0.09, 0.09)
        clump(m, places[-1], radius, colours, light, size)
    return places


def trunk(m, height, radius, colour=BARK, boughs=()):
    lean = scatter(m, radius * 0.6) * (1, 1, 0)
    fork = lean + (0, 0, height * 0.6)
    m.tube([(0, 0, -0.01), lean * 0.5 + (0, 0, height * 0.15), fork, (0, 0, height * 1.3)],
           [radius * 1.4, radius, radius * 0.85, radius * 0.4], colour, 8)
    for i in range(5):
        way = np.array((cos(i * 1.3), sin(i * 1.3), 0)) * radius
        m.tube([way * 0.3 + (0, 0, radius * 2), way * 1.2 + (0, 0, radius * 0.5), way * 2.3],
               [radius * 0.6, radius * 0.5, radius * 0.15], colour)
    for end in boughs:
        m.tube([fork, (fork + end) / 2 - (0, 0, radius), end], [radius * 0.6, radius * 0.45,
                                                               radius * 0.2], colour)


def dot(m, centre, width, height, colour, count, radius, **look):
    """Fruit or flowers over the outside of a crown."""
    for way in directions(count, -0.4, m.random.uniform(0, 6)):
        place = centre + (way + scatter(m, 0.08)) * (width, width, height)
        m.ball(*place, radius, m.vary(colour), sides=6, **look)


def broadleaf(m, colours, width=0.42, height=0.34, stem=0.3, bark=BARK, **leaves):
    centre = np.array((0, 0, stem + height * 0.9))
    places = crown(m, centre, width, height, colours, **leaves)
    trunk(m, stem + height * 0.3, 0.018 + width * 0.075, bark, places[-5:])
    return centre


def birch(m, height=1.0, colours=BIRCH):
    bend = scatter(m, 0.05) * (1, 1, 0)
    steps = np.linspace(0, 0.85, 22)
    spine = [bend * sin(t * 4) + (0, 0, t * height) for t in steps]
    for i, t in enumerate(steps[:-1]):
        radius = 0.027 * height * (1 - t * 0.7)
        m.tube(spine[i:i + 2], radius, rgb(0xF4F0E4))
        if i % 2:
            m.ball(*(spine[i] + scatter(m, radius * 0.5)), radius, rgb(0x403830), (1, 1, 0.35), 6)
    for i in range(17):
        t = i / 16
        reach = 0.19 * height * sin(0.75 + t * 2.3)
        place = np.array((reach * cos(i * 2.4), reach * sin(i * 2.4), (0.44 + 0.52 * t) * height))
        m.tube([spine[6 + i * 3 // 4], place], 0.007, rgb(0xD8D0C0), 4)
        clump(m, place, height * m.random.uniform(0.075, 0.11), colours, 0.35 + 0.3 * t, 0.021)


def conifer(m, height=1.15, width=0.32, colours=FIR, snow=False):
    trunk(m, height * 0.4, 0.032 * height, shade(BARK, 0.9))
    tiers = max(4, round(height * 7))
    for tier in range(tiers):
        t = tier / (tiers - 1)
        radius, base = width * (1 - 0.8 * t), height * (0.17 + 0.68 * t)
        rise = height * (0.25 - 0.09 * t)
        m.cylinder(0, 0, base + 0.015, radius * 0.75, rise * 0.9, colours[0], top=0.004)
        for ring, out in enumerate((1, 0.78, 0.52)):
            count = int(7 + 62 * radius * out)
            for i in range(count):
                reach = radius * out * m.random.uniform(0.86, 1.12)
                light = 0.72 - 0.2 * ring + 0.2 * t + m.random.uniform(-0.14, 0.14)
                colour = rgb(0xF4F8FF) if snow and ring else tone(colours, light)
                tip, half = base + rise * (1 - out) * 0.9, 0.016 + radius * 0.06
                with m.at(turn=360 * (i + m.random.random() * 0.6) / count):
                    middle = tip + rise * 0.16
                    m.add([(reach * 0.25, 0, tip + rise * 0.62), (reach * 0.74, -half, middle),
                           (reach, 0, tip - m.random.uniform(0, 0.02)),
                           (reach * 0.74, half, middle), (reach * 0.76, 0, middle + 0.012)],
                          [(0, 1, 4), (1, 2, 4), (2, 3, 4), (3, 0, 4)], colour)


def column(m, colours, height, width, size=0.022):
    """A poplar or cypress: upright clumps in a flame's outline."""
    trunk(m, height * 0.25, 0.012 + width * 0.11)
    for i in range(34):
        t = i / 33
        girth = width * (sin(0.7 + t * 2.3) * 0.92 + 0.08)
        place = np.array((girth * 0.5 * cos(i * 2.4), girth * 0.5 * sin(i * 2.4),
                          height * (0.25 + 0.7 * t)))
        light = 0.3 + 0.35 * t + m.random.uniform(-0.08, 0.08)
        clump(m, place, girth * 0.5 + 0.012, colours, light, size, (1, 1, 1.6))


def willow(m, width=0.42, height=0.92):
    centre = np.array((0, 0, height * 0.74))
    trunk(m, height * 0.6, 0.05, boughs=crown(m, centre, width * 0.85, height * 0.24, WILLOW,
                                              11, 0.022)[-4:])
    for i in range(96):
        reach = width * m.random.uniform(0.72, 1)
        way = np.array((cos(i * 2.4), sin(i * 2.4), 0))
        fall, light = m.random.uniform(0.36, 0.66) * height, m.random.uniform(0.6, 1)
        for t in np.linspace(0, 1, 24):
            place = way * reach * (0.55 + 0.45 * sin(min(t * 3, pi / 2)))
            place[2] = height * 0.86 - fall * t ** 1.4
            leaf(m, place + scatter(m, 0.008), way + scatter(m, 0.4) + (0, 0, 0.5), 0.02,
                 tone(WILLOW, light - 0.3 * t))


def bush(m, x, y, radius, colours=OAK, flowers=None):
    centre = np.array((x, y, radius * 0.55))
    crown(m, centre, radius, radius * 0.8, colours, 6, 0.02, 0.58)
    if flowers:
        dot(m, centre, radius * 1.05, radius * 0.92, flowers, 18, 0.012)


def blades(m, x, y, height, colours=LINDEN, count=14, spread=0.03):
    """A tuft of grass or reeds. Returns the tips."""
    tips = []
    for _ in range(count):
        foot = scatter(m, spread) * (1, 1, 0)
        tips.append(foot * 2.2 + (x, y, height * m.random.uniform(0.6, 1)))
        m.tube([foot + (x, y, 0), foot * 1.3 + (x, y, height * 0.45), tips[-1]],
               [0.006, 0.006, 0.002], tone(colours, m.random.uniform(0.35, 1)), 3)
    return tips


def reeds(m, x, y):
    for tip in blades(m, x, y, 0.2, WILLOW, 20, 0.04)[:6]:
        m.ball(*tip, 0.009, rgb(0x7A4A28), (1, 1, 2.8), 6)


def flowers(m, x, y, colour, height=0.07, count=7, spread=0.028):
    for tip in blades(m, x, y, height, OAK, count * 2, spread)[:count]:
        m.ball(*tip, 0.014, m.vary(colour), (1, 1, 0.6), 6)
        m.ball(*(tip + (0, 0, 0.007)), 0.005, YELLOW, sides=4)


def rock(m, x, y, radius):
    m.ball(x, y, radius * 0.3, radius, m.vary(shade(STONE, 0.88)), (1.1, 0.9, 0.8), 7, rough=0.2)
    m.ball(x - radius * 0.15, y, radius * 0.8, radius * 0.55, mix(LEAF, STONE, 0.3), (1, 1, 0.45),
           6, rough=0.15)
