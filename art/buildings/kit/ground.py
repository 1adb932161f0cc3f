"""Yards, fences, water and rock, and the scattering of props over whatever room is left."""
from math import cos, pi, sin

import numpy as np
from scipy.ndimage import distance_transform_edt

from common.mesh import SHINY
from common.palette import *

from .houses import along, drum
from .model import UNIT, bays, circle, corners, part, steps
from .plants import bush, flowering_bush, flowers, tuft
from .walls import RUBBLE, block, mass

DIRT = rgb(0xC2A068)
COBBLE = rgb(0xBDB3A0)
LAWN = rgb(0x74A63E)
ROCK = rgb(0x9A9388)
_SNOW_LINE = 15
_CELL = 0.5


def blob(m, x, y, width, depth, z, colour, power=4, material=0):
    """A patch with a wandering edge, round at `power` 2, squarer above. Returns its outline."""
    phase = m.between(0, 6)
    outline = []
    for angle in steps(0, 2 * pi, 41 + round(width * 2))[1:]:
        wander = 1 - (0.4 + 0.25 * sin(7 * angle + phase) + m.spread(0.15)) / width
        reach = wander * (abs(cos(angle))**power + abs(sin(angle))**power)**(-1 / power) / 2
        outline.append((x + cos(angle) * reach * width, y + sin(angle) * reach * depth))
    m.polygon([(*point, z) for point in outline], colour, material)
    return outline


def dirt(m, colour=DIRT):
    """Trodden earth over the whole plot."""
    width = 2 * m.half
    blob(m, 0, 0, width, width, 0.02, mix(colour, GRASS, 0.45), m.half * 2)
    for x, y in blob(m, 0, 0, width - 0.7, width - 0.7, 0.03, colour, m.half * 1.5):
        if m.random.random() < 0.6:
            tuft(m, x, y, mix(LEAF, LIME, m.random.random()), m.between(0.4, 0.8))
    for i in range(round(m.half**2 / 7)):
        blob(m, m.spread(m.half - 2.6), m.spread(m.half - 2.6), m.between(2, 4.4),
             m.between(2, 4.4), 0.035 + i * 0.0008, m.vary(colour, 0.07), 2)
    for _ in range(round(m.half**2 * 1.3)):
        m.ball(m.spread(m.half - 1.2), m.spread(m.half - 1.2), 0.05, m.between(0.08, 0.24),
               m.vary(mix(colour, STONE, 0.4), 0.25), (1, 1, 0.6), 4, rough=0.2)


def lawn(m, colour=LAWN):
    blob(m, 0, 0, 2 * m.half, 2 * m.half, 0.02, colour, m.half * 2.5)
    for _ in range(round(m.half**2 * 1.2)):
        tuft(m, m.spread(m.half - 0.8), m.spread(m.half - 0.8), mix(colour, LIME, 0.6), 0.26)


def paving(m, x, y, width, depth, colour=COBBLE, stone=0.9, z=0.05, second=None):
    """Setts in courses; with a `second` colour, a chequer of flags."""
    m.box(x, y, 0, width, depth, z, shade(colour, 0.72))
    rows = steps(-depth / 2, depth / 2, max(1, round(depth / stone)) + 1)
    count = max(1, round(width / stone / (1 if second else 1.25)))
    with m.at(x, y, z, roll=-90):
        for row, (near, far) in enumerate(zip(rows, rows[1:])):
            edges = steps(-width / 2, width / 2, count + 1)
            if row % 2 and not second:
                edges = [edges[0], *bays(width, count), edges[-1]]
            for i, (left, right) in enumerate(zip(edges, edges[1:])):
                tone = second if second and (i + row) % 2 else colour
                block(m, left, right, near, far, m.vary(tone, 0.04 if second else 0.08), 0.06)


def cobbles(m, colour=COBBLE, stone=0.9, second=None):
    """Paving over the whole plot."""
    paving(m, 0, 0, 2 * m.half - 0.2, 2 * m.half - 0.2, colour, stone, second=second)


def plaza(m, colour=rgb(0xD2C3A4)):
    cobbles(m, colour, 1.5, shade(colour, 0.92))


def walk(m, x, y, width, depth, colour=rgb(0xD9C9A6)):
    """A paved way, which is kept clear."""
    paving(m, x, y, width, depth, colour, z=m.between(0.16, 0.2))
    m.keep_clear(x, y, width, depth)


def stepping_stones(m, x, y):
    """From (x, y) to the front of the plot."""
    for place in np.arange(y, 0.4 - m.half, -0.95):
        m.ball(x + m.spread(0.15), place, 0.04, 0.5, m.vary(COBBLE), (1.2, 0.85, 0.2), 6,
               rough=0.12)
        m.keep_clear(x, place, 1.2, 1)


def enclosure(m, gate=None, width=2.2, inset=0.5):
    """A path round the plot, with a gap in its front at x = `gate`."""
    left, right, *back = corners(m.half - inset)
    if gate is None:
        return [left, right, *back, left]
    return [(gate + width / 2, left[1]), right, *back, left, (gate - width / 2, left[1])]


def fence(m, path, colour=WOOD, height=1.15):
    for length in along(m, path):
        posts = steps(-length / 2, length / 2, max(1, round(length / 1.8)) + 1)
        for x in posts:
            m.box(x, 0, 0, m.between(0.22, 0.28), m.between(0.22, 0.28), height + m.spread(0.1),
                  m.vary(shade(colour, 0.85)))
        for left, right in zip(posts, posts[1:]):
            for z in (height * 0.4, height * 0.78):
                m.beam((left, 0, z + m.spread(0.06)), (right, 0, z + m.spread(0.06)), 0.11,
                       m.vary(colour), 0.19)


def pickets(m, path, colour=WHITE):
    for length in along(m, path):
        m.box(0, 0, 0.5, length, 0.14, 0.13 + m.spread(0.01), colour)
        for x in bays(length, max(1, round(length / 0.48))):
            m.prism([(x - 0.13, -0.05, 0), (x + 0.13, -0.05, 0), (x + 0.13, -0.05, 0.85),
                     (x, -0.05, 1.05), (x - 0.13, -0.05, 0.85)], (0, 0.1, 0), m.vary(colour, 0.04))


def low_wall(m, path, wall=RUBBLE, height=0.8):
    for length in along(m, path):
        mass(m, 0, 0, length, 0.4, height, wall, shade(wall.colour, 1.08))
    for x, y in dict.fromkeys(path):
        m.box(x, y, 0, 0.95, 0.95, height + 0.6, m.vary(wall.colour), 0.12)
        m.ball(x, y, height + 0.8, 0.3, wall.trim)


def railings(m, path):
    for length in along(m, path):
        m.box(0, 0, 0, length, 0.4, 0.35 + m.spread(0.01), STONE)
        m.box(0, 0, 1.15, length, 0.09, 0.09, IRON)
        for x in bays(length, max(1, round(length / 0.5))):
            m.box(x, 0, 0, 0.11, 0.11, 1.55, IRON, taper=0.6)
    for x, y in dict.fromkeys(path):
        m.box(x, y, 0, 0.7, 0.7, 1.7, m.vary(STONE), 0.1)
        m.ball(x, y, 1.9, 0.26, MARBLE)


def palisade(m, path, height=3.6):
    for length in along(m, path):
        for x in bays(length, max(1, round(length / 0.66))):
            top = height + m.spread(0.25)
            m.cylinder(x, 0, 0, 0.36, top, m.vary(WOOD, 0.15), sides=7)
            m.cylinder(x, 0, top, 0.36, 0.7, m.vary(PLANK), 0.02, 7)
        for z in (0.25, 0.72):
            m.box(0, 0, height * z, length, 0.86, 0.22 + m.spread(0.01), TIMBER)


@part
def rock(m, radius=0.7, colour=ROCK, tall=0.8):
    m.ball(0, 0, radius * tall * 0.4, radius, m.vary(colour, 0.1), (1, m.between(0.8, 1), tall), 7,
           rough=0.17)


@part
def heap(m, radius=1.3, colour=DARKSTONE, glints=None):
    m.cylinder(0, 0, 0, radius, radius * 0.8, shade(colour, 0.85), 0.1)
    for i in range(round(radius * radius * 26)):
        out, angle = m.random.random()**0.5, m.between(0, 2 * pi)
        bright = glints and i % 3 == 0
        m.ball(radius * out * cos(angle), radius * out * sin(angle), radius * 0.8 * (1 - out),
               m.between(0.17, 0.3), m.vary(glints if bright else colour, 0.15), sides=4,
               material=SHINY if bright else 0, rough=0.2)


def _peak(m, x, y, radius, height, colour, top, veins):
    """One faceted mass of rock. Turf lies on its level facets, or snow on its high ones."""
    count, rows = round(radius * 2.2) + 6, round(height / 1.5) + 2
    ridges = [m.between(0.8, 1.12) for _ in range(count)]
    rings = []
    for row in range(rows + 1):
        t = row / rows
        width = radius * ((1 - t)**0.9 if top == WHITE else (1 - t**1.7)**0.75)
        rings.append([(x + u * width * ridge + m.spread(0.3), y + v * width * ridge + m.spread(0.3),
                       height * t + m.spread(0.55) - 0.5)
                      for (u, v), ridge in zip(circle(1, count), ridges)])
    rings[-1] = [(x, y, height - 0.7)] * count
    for low, high in zip(rings, rings[1:]):
        stratum = m.vary(colour, 0.07)
        for i in range(count):
            for facet in ((low[i - 1], low[i], high[i]), (low[i - 1], high[i], high[i - 1])):
                points = np.array(facet)
                normal, middle = np.cross(*(points[1:] - points[0])), points.mean(0)
                if not normal.any():
                    continue
                level = normal[2] / np.linalg.norm(normal)
                covered = middle[2] > _SNOW_LINE - level * 5 if top == WHITE else level > 0.74
                m.polygon(facet, m.vary(top if top and covered else stratum, 0.05))
                chance = m.random.random()
                if top == LAWN and covered and chance < 0.3:
                    (bush if chance < 0.06 else tuft)(m, *middle[:2], z=middle[2] - 0.1)
                elif veins and not covered and chance < 0.1:
                    m.ball(*middle, m.between(0.25, 0.55), veins, sides=5, material=SHINY,
                           rough=0.25)


@part
def crag(m, radius, height, colour=ROCK, top=LAWN, veins=None):
    """A rocky hill with shoulders, and boulders at its foot. `top` is LAWN, WHITE or None."""
    _peak(m, 0, 0, radius * 0.68, height, colour, top, veins)
    for x, y in circle(radius * 0.52, 6, m.between(0, 60)):
        _peak(m, x, y, radius * m.between(0.36, 0.46), height * m.between(0.36, 0.68), colour, top,
              veins)
    for x, y in circle(radius * 0.86, 13, m.between(0, 30)):
        rock(m, x, y, radius * m.between(0.07, 0.16), colour, 1)


def pond(m, x, y, width, depth, colour=WATER):
    for u, v in blob(m, x, y, width, depth, 0.2, shade(colour, 1.15), 2.4,
                     SHINY)[::1 + (width < 7)]:
        rock(m, u, v, m.between(0.3, 0.5))
    blob(m, x, y, width * 0.7, depth * 0.7, 0.21, colour, 2, SHINY)
    _ripples(m, x, y, width * 0.3, depth * 0.3, 0.22, colour)
    m.keep_clear(x, y, width * 0.9, depth * 0.9)


def _ripples(m, x, y, reach, deep, z, colour):
    for i in range(round(reach * deep * 1.2) + 2):
        u, v = x + m.spread(reach), y + m.spread(deep)
        m.beam((u - 0.25, v - 0.25, z + i * 1e-4), (u + 0.25, v + 0.25, z + i * 1e-4), 0.11,
               mix(colour, WHITE, 0.6), 0.02)


@part
def pool(m, width, depth, colour=WATER, rim=MARBLE, height=0.6):
    for length in along(m, corners(width / 2, depth / 2) + [(-width / 2, -depth / 2)]):
        count = max(1, round(length / 1.3))
        for x in bays(length, count):
            m.box(x + 0.25, 0, 0, length / count, 0.5, height, m.vary(rim, 0.05), 0.08)
    m.box(0, 0, 0, width, depth, height - 0.2, colour, material=SHINY)
    if colour[2] > colour[0] + 0.1:  # water, not soil or darkness
        _ripples(m, 0, 0, width * 0.38, depth * 0.38, height - 0.19, colour)
    m.keep_clear(0, 0, width, depth)


@part
def basin(m, radius, height=0.8, colour=WATER, wall=RUBBLE):
    drum(m, 0, 0, radius, height, wall)
    m.cylinder(0, 0, 0, radius - 0.2, height + 0.03, colour, sides=24, material=SHINY)
    _ripples(m, 0, 0, radius * 0.5, radius * 0.5, height + 0.04, colour)
    count = max(8, round(radius * 6))
    for i in range(count):
        with m.at(z=height, turn=360 * i / count):
            m.box(radius - 0.1, 0, 0, 0.55, 2 * pi * radius / count, 0.26 + i % 2 * 0.02,
                  m.vary(wall.trim, 0.05), 0.07)


def deck(m, x, y, width, depth, z=1.2, colour=PLANK):
    """Planks on piles."""
    count = round(width / 0.62)
    for u in bays(width, count):
        m.box(x + u, y, z - 0.2, width / count - 0.06, depth + m.spread(0.12), 0.2 + m.spread(0.02),
              m.vary(shade(colour, 0.92), 0.1))
    m.box(x, y, z - 0.5, width - 0.2, depth - 0.3, 0.29, TIMBER)
    for side in (-1, 1):
        piles = [(u, side * (depth / 2 - 0.2)) for u in steps(0.3 - width / 2, width / 2 - 0.3,
                                                              round(width / 3) + 1)]
        piles += [(side * (width / 2 - 0.3), v) for v in steps(-depth / 2, depth / 2,
                                                               round(depth / 3) + 1)[1:-1]]
        for u, v in piles:
            m.cylinder(x + u, y + v, 0, 0.3, z + m.between(0.3, 0.5), m.vary(TIMBER, 0.15), sides=8)


def _skyline(m):
    """The height of what stands on each cell of the plot."""
    points = m.points() / UNIT
    sizes = np.fromiter(map(len, m.faces), int)
    used = points[np.concatenate(m.faces)]
    starts = np.cumsum(sizes) - sizes
    low, high = np.minimum.reduceat(used, starts), np.maximum.reduceat(used, starts)
    boxes = np.column_stack((low[:, :2], high[:, :2], high[:, 2]))[high[:, 2] > 0.46]
    clear = np.array([(*box, 0.05) for box in m.kept_clear]).reshape(-1, 5) / UNIT
    boxes = np.vstack((boxes, clear))
    count = round(2 * m.half / _CELL)
    boxes[:, :4] = np.clip((boxes[:, :4] + m.half) // _CELL, 0, count - 1)
    heights = np.zeros((count, count))
    for x0, y0, x1, y1, top in np.unique(np.ceil(boxes * 2) / 2, axis=0):
        cells = heights[int(x0):int(x1) + 1, int(y0):int(y1) + 1]
        np.maximum(cells, top, out=cells)
    return heights


def clutter(m, *things, count=None, room=0.8):
    """Puts each of `things` (or `count` of them in turn) on free ground that the camera sees."""
    heights = _skyline(m)
    space = distance_transform_edt(np.pad(heights[1:-1, 1:-1] == 0, 1)) * _CELL
    hidden = np.zeros_like(heights, bool)
    for step in range(1, len(heights)):
        # The line of sight climbs 0.82 for each diagonal unit towards the camera.
        hidden[:-step, step:] |= heights[step:, :-step] > 1.2 + step * _CELL * 0.82
    spots = [((i + 0.5) * _CELL - m.half, (j + 0.5) * _CELL - m.half, space[i, j])
             for i, j in np.argwhere((space >= room) & ~hidden)]
    # Things are put down against walls and fences, not in the middle of the yard.
    spots.sort(key=lambda spot: spot[2] + m.between(0, 2.5))
    for number in range(count or len(things)):
        if not spots:
            return
        x, y, _ = spots[0]
        things[number % len(things)](m, x, y, turn=m.spread(30))
        spots = [spot for spot in spots if (spot[0] - x)**2 + (spot[1] - y)**2 > (1.9 * room)**2]


def greenery(m, amount=1):
    clutter(m, flowers, bush, flowers, flowering_bush, count=round(m.half * amount), room=0.7)
