"""Wall surfaces, windows and doors. A wall stands in the plane y = 0 and faces -y."""
from math import atan2, cos, pi, sin
from typing import NamedTuple

from common.mesh import GLOWING, SHINY
from common.palette import *

from .model import bays, part, steps


class Wall(NamedTuple):
    kind: str
    colour: tuple
    trim: tuple

    def __call__(self, colour, trim=None):
        return Wall(self.kind, colour, trim or self.trim)


RUBBLE = Wall("stone", STONE, MARBLE)
GRANITE = Wall("stone", rgb(0x9C9DA4), STONE)
BASALT = Wall("stone", rgb(0x676575), DARKSTONE)
SANDY = Wall("stone", SANDSTONE, PLASTER)
ASHLAR = Wall("ashlar", MARBLE, WHITE)
BRICKS = Wall("brick", BRICK, PLASTER)
STUCCO = Wall("plaster", PLASTER, STONE)
FRAMED = Wall("frame", rgb(0xFFF1D2), rgb(0x74482A))
PLANKS = Wall("planks", WOOD, TIMBER)
BARNWOOD = Wall("planks", rgb(0xB5412F), WHITE)
BOARDS = Wall("boards", PLANK, TIMBER)
LOGS = Wall("logs", WOOD, TIMBER)

# Limewash and paint
ROSE = rgb(0xF2C4B4)
BUTTER = rgb(0xF7DD94)
SKY = rgb(0xC2DCEB)
MINT = rgb(0xCBE2BC)
TEAL = rgb(0x2F8C8C)
NAVY = rgb(0x24476B)
WINE = rgb(0x8A2438)

#: Length and height of a block, and how far its colour strays.
BLOCKS = {"stone": (1.15, 0.66, 0.13), "ashlar": (1.6, 0.8, 0.05), "brick": (0.8, 0.4, 0.14)}
WINDOW = rgb(0xFFBE4A)
GLASS = rgb(0x6FB2DC)
DARK = rgb(0x2A1F1C)
_PILLOW = ((4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7))


def block(m, left, right, low, high, colour, proud=0.12):
    """One bevelled stone."""
    gap, bevel = 0.02, min(0.11, (right - left) / 3, (high - low) / 4)
    m.add([(x, y, z) for y, inset in ((0, gap), (-proud, bevel))
           for x, z in ((left + inset, low + inset), (right - inset, low + inset),
                        (right - inset, high - inset), (left + inset, high - inset))], _PILLOW,
          colour)


def _courses(height, course):
    levels = steps(0, height, max(1, round(height / course)) + 1)
    return enumerate(zip(levels, levels[1:]))


def _masonry(m, wall, half_at, height):
    length, course, stray = BLOCKS[wall.kind]
    for row, (low, high) in _courses(height, course):
        half = half_at(high - course / 4)
        x = -half - row % 2 * length / 2
        while x < half - 0.05:
            end = x + length * (1 + m.spread(stray * 2))
            end = half if end > half - length / 4 else end
            block(m, max(x, -half), end, low, high, m.vary(wall.colour, stray),
                  m.between(0.08, 0.1 + stray / 2))
            x = end


def _plaster(m, wall, half_at, height):
    half = half_at(0)
    if half_at(height) < half or half < 0.9:
        return
    for row, (low, high) in _courses(height, 0.62):
        reach = 0.5 + row % 2 * 0.35
        block(m, -half - 0.05, reach - half, low, high, m.vary(wall.trim))
        block(m, half - reach, half + 0.05, low, high, m.vary(wall.trim))


def _top_at(half_at, x, height):
    return max([z for z in steps(0, height, 30) if half_at(z) >= abs(x)], default=0)


def _frame(m, wall, half_at, height):
    half = half_at(0)

    def timber(x0, z0, x1, z1, width=0.3):
        m.prism([(x + side * width * 0.42 * sin(lean), 0, z - side * width * 0.42 * cos(lean))
                 for lean in [atan2(z1 - z0, x1 - x0)]
                 for x, z, side in ((x0, z0, 1), (x1, z1, 1), (x1, z1, -1), (x0, z0, -1))],
                (0, -m.between(0.06, 0.12), 0), m.vary(wall.trim, 0.14))

    timber(-half - 0.15, 0.15, half + 0.15, 0.15, 0.4)
    if half_at(height) < half:
        collar = height * 0.55
        timber(-half_at(collar), collar, half_at(collar), collar)
        timber(0, collar, 0, height - 0.2)
        for side in (-1, 1):
            post = side * min(half * 0.36, half_at(collar))
            timber(post, 0, post, collar, 0.26)
            timber(side * half * 0.8, 0.1, post, collar * 0.6, 0.22)
        return
    timber(-half, height - 0.15, half, height - 0.15)
    timber(-half, 0.85, half, 0.85, 0.2)
    posts = steps(0.05 - half, half - 0.05, bay_count(2 * half) + 1)
    for x in posts:
        timber(x, 0, x, height)
    for left, right in zip(posts, posts[1:]):
        timber(left, 0.85, (left + right) / 2, 0.15, 0.18)
        timber(right, 0.85, (left + right) / 2, 0.15, 0.18)


def _planks(m, wall, half_at, height):
    half = half_at(0)
    count = max(2, round(half * 2 / 0.55))
    for x in bays(2 * half, count):
        top = _top_at(half_at, abs(x) + 0.15, height)
        m.box(x, 0, 0, 2 * half / count - 0.07, m.between(0.14, 0.24), top + 0.001,
              m.vary(wall.colour, 0.13))
    m.box(0, 0, 0.01, 2 * half, 0.32, 0.28, wall.trim)
    if half_at(height) >= half:
        for side in (-1, 1):
            m.box(side * (half - 0.1), 0, 0, 0.34, 0.36, height + m.spread(0.02), wall.trim)


def _boards(m, wall, half_at, height):
    for _, (low, high) in _courses(height, 0.48):
        half = half_at(high)
        m.prism([(-half, 0, low), (-half, -0.17, low), (-half, -0.03, high)], (2 * half, 0, 0),
                m.vary(wall.colour, 0.09))
    if half_at(height) >= half_at(0):
        for side in (-1, 1):
            m.box(side * (half_at(0) - 0.08), 0, 0, 0.34, 0.4, height + m.spread(0.02), wall.trim)


def _logs(m, wall, half_at, height):
    over = 0.5 if half_at(height) >= half_at(0) else 0.01
    for _, (low, high) in _courses(height, 0.55):
        half, z = half_at(high) + over * m.between(0.8, 1.2), (low + high) / 2
        m.tube([(-half, 0.08, z), (half, 0.08, z)], 0.3, m.vary(wall.colour, 0.14))
        m.tube([(-half - 0.02, 0.08, z), (half + 0.02, 0.08, z)], 0.22, SAND)


_SURFACES = {
    "stone": _masonry, "ashlar": _masonry, "brick": _masonry, "plaster": _plaster, "frame": _frame,
    "planks": _planks, "boards": _boards, "logs": _logs
}


def bay_count(length):
    return max(1, round(length / 2.6))


def core_colour(wall):
    """What shows between the stones or planks."""
    return wall.colour if wall.kind in ("plaster", "frame") else shade(wall.colour, 0.68)


def clad(m, wall, half_at, height):
    """Covers a wall whose half width at height z is `half_at(z)`."""
    _SURFACES[wall.kind](m, wall, half_at, height)


def sides(m, width, depth, z=0):
    """Steps into each side of a block that can be seen; yields (its number, its length)."""
    for side, (x, y) in enumerate(((0, -1), (1, 0), (0, 1), (-1, 0))):
        if m.sees(x, y):
            with m.at(x * width / 2, y * depth / 2, z, side * 90):
                yield side, depth if x else width


def faces(m, x, y, width, z=0):
    """Steps onto the two faces that are seen of a square tower at (x, y)."""
    with m.at(x, y):
        yield from sides(m, width, width, z)


@part
def mass(m, width, depth, height, wall=RUBBLE, cap=None):
    """A plain block of walling, with a coping of the colour `cap`."""
    m.box(0, 0, 0, width, depth, height, core_colour(wall))
    for _, length in sides(m, width, depth):
        clad(m, wall, lambda z: length / 2, height)
    if cap:
        m.box(0, 0, height, width + 0.45, depth + 0.45, 0.3 + m.spread(0.01), cap, 0.1)


def arch_outline(width, height, y, pointed=False):
    radius = width / 2
    rise = radius * (1.6 if pointed else 1)
    curve = [(radius * cos(a), sin(a)) for a in steps(0, pi, 9)]
    if pointed:
        curve = [(x, 0.55 * up + 0.45 * (1 - abs(x) / radius)) for x, up in curve]
    return [(-radius, y, 0),
            (radius, y, 0)] + [(x, y, height - rise + up * rise) for x, up in curve]


@part
def opening(m, width, height, fill=DARK, trim=MARBLE, pointed=False, glow=False):
    """An arched opening in a surround of dressed stones."""
    outline = arch_outline(width, height, -0.24, pointed)
    m.polygon(outline, fill, GLOWING if glow else 0)
    rim = outline[1:] + outline[:1]
    for start, end in zip(rim, rim[1:]):
        m.beam((start[0], -0.13, start[2]), (end[0], -0.13, end[2]), 0.34 + m.spread(0.04),
               m.vary(trim),
               min(0.45, 0.07 + width * 0.12) + m.spread(0.01))


@part
def window(m, wall=FRAMED, shutters=None, flowers=None):
    m.box(0, -0.09, 0.03, 1.0, 0.32, 1.24, wall.trim)
    m.box(0, -0.12, 0.13, 0.82, 0.32, 1.04, m.vary(WINDOW), material=GLOWING)
    m.box(0, -0.28, 0.1, 0.1, 0.06, 1.1, TIMBER)
    m.box(0, -0.28, 0.66, 0.9, 0.05, 0.1, TIMBER)
    m.box(0, -0.2, -0.12, 1.3, 0.44, 0.15, wall.trim)
    if shutters:
        for side in (-1, 1):
            m.box(side * 0.76, -0.2, 0.05, 0.42, 0.16, 1.2, m.vary(shutters))
    if flowers:
        m.box(0, -0.45, -0.42, 1.2, 0.4, 0.32, WOOD)
        for x in steps(-0.48, 0.48, 5):
            m.ball(x, -0.5, -0.05, 0.2, m.vary(LEAF), sides=4, rough=0.2)
            m.ball(x + m.spread(0.1), -0.6, m.between(0, 0.2), 0.14, m.vary(flowers), sides=4)


@part
def arched_window(m, wall=RUBBLE, height=1.5):
    opening(m, 0, 0, 0.9, height, m.vary(WINDOW), wall.trim, glow=True)
    m.box(0, -0.26, 0, 0.09, 0.05, height, TIMBER)
    m.box(0, -0.26, height * 0.55, 0.85, 0.04, 0.09, TIMBER)
    m.box(0, -0.2, -0.15, 1.25, 0.45, 0.17, wall.trim)


def _stained(m):
    return m.random.choice((BLUE, GLASS, GLASS, RED, GOLD, BLUE))


@part
def lancet(m, wall=RUBBLE, height=3):
    """A pointed window of stained glass."""
    opening(m, 0, 0, 1.1, height, GLASS, wall.trim, True, True)
    for z in steps(0.1, height - 1.1, max(2, round(height / 0.6))):
        for x in (-0.23, 0.23):
            m.box(x, -0.25, z, 0.38, 0.04, 0.38, _stained(m), material=GLOWING)
    m.box(0, -0.28, 0, 0.09, 0.05, height - 0.1, wall.trim)


@part
def slit(m, wall=RUBBLE):
    m.box(0, -0.1, 0, 0.62, 0.26, 1.4, wall.trim)
    m.box(0, -0.12, 0.14, 0.26, 0.26, 1.12, DARK)


def disc(m, radius, y, colour, material=0, count=16):
    """A round plate on a wall, about the local origin."""
    with m.at(roll=90):
        m.cylinder(0, 0, 0, radius, -y, colour, sides=count, material=material)


@part
def rose_window(m, radius=1.5):
    disc(m, radius + 0.3, -0.28, MARBLE)
    disc(m, radius, -0.31, rgb(0x2B3D7A))
    for i in range(10):
        with m.at(pitch=i * 36):
            m.ball(radius * 0.64, -0.3, 0, radius * 0.3, (GLASS, RED)[i % 2], (1, 0.2, 0.55), 6,
                   GLOWING)
    disc(m, radius * 0.27, -0.38, GOLD, GLOWING)


@part
def clock(m, radius=1.2):
    disc(m, radius + 0.22, -0.35, GOLD, SHINY)
    disc(m, radius, -0.4, WHITE)
    for i in range(12):
        with m.at(pitch=i * 30):
            m.box(0, -0.42, radius * 0.72, 0.11, 0.04, radius * 0.2, BLACK)
    m.beam((0, -0.45, 0), (0, -0.45, radius * 0.75), 0.15, BLACK)
    m.beam((0, -0.47, 0), (radius * 0.5, -0.47, -radius * 0.2), 0.17, BLACK)


@part
def door(m, wall=RUBBLE, colour=WOOD, width=1.3, height=2.15):
    opening(m, 0, 0, width, height, shade(colour, 0.55), wall.trim)
    count = round(width / 0.33)
    for x in bays(width, count):
        top = height - width / 2 + (width * width / 4 - x * x)**0.5
        m.box(x, -0.25, 0, width / count - 0.05, 0.08, top, m.vary(colour))
    for z in (height * 0.22, height * 0.62):
        m.box(0, -0.3, z, width * 0.9, 0.04, 0.1, IRON)
    m.ball(width * 0.25, -0.35, height * 0.43, 0.1, GOLD, sides=4)
    m.box(0, -0.55, 0, width + 0.5, 0.8, 0.22, STONE, 0.07)
    m.keep_clear(0, -1.5, width, 2.6)


def great_door(m, x, y, wall=RUBBLE):
    door(m, x, y, wall, WOOD, 2.2, 3)


@part
def barn_door(m, wall=PLANKS, width=2.8, height=2.6):
    wall = wall if wall.kind == "planks" else PLANKS(PLANK)
    for x in bays(width, round(width / 0.45)):
        m.box(x, -0.15, 0, width / round(width / 0.45), 0.2, height,
              m.vary(shade(wall.colour, 0.85)))
    for side in (-1, 1):
        edge = side * width / 2
        for start, end in (((0, 0), (edge, height)), ((edge, 0), (0, height)),
                           ((edge, 0), (edge, height)), ((0, height), (edge, height))):
            m.beam((start[0], -0.26, start[1]), (end[0], -0.26, end[1]), 0.2 + m.spread(0.03),
                   wall.trim)
    m.box(0, -0.3, 0, 0.2, 0.2, height, wall.trim)
    m.keep_clear(0, -1.2, width, 2)


@part
def portcullis(m, wall=RUBBLE, width=3, height=3.8):
    opening(m, 0, 0, width, height, DARK, wall.trim)
    for x in bays(width, 6):
        top = height - width / 2 + (width * width / 4 - x * x)**0.5
        m.box(x, -0.27, height * 0.3, 0.13, 0.05, top - height * 0.3, STEEL)
    for z in steps(height * 0.4, height - width / 3, 3):
        m.box(0, -0.28, z, width * 0.92, 0.05, 0.12, STEEL)
    m.keep_clear(0, -2, width, 4)
