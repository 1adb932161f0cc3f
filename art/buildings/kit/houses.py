"""Whole houses, towers, sheds and colonnades."""
from math import atan2, degrees, hypot, pi

from common.mesh import SHINY
from common.palette import *

from .model import bays, circle, corners, part, steps
from .roofs import *
from .walls import *

STOREY = 3.3
#: Roof shapes: the ridge runs along the front, or the gable faces it, and so on.
EAVES, GABLE, HIP, BARN, STEPPED, MANSARD, PAGODA, FLAT, KEEP = range(9)
BLOSSOMS = (RED, PINK, YELLOW, WHITE, rgb(0xB07AE0), ORANGE)


def _storey(m, width, depth, height, wall, entry, door_bay, windows, shutters):
    mass(m, 0, 0, width, depth, height, wall)
    flowers = m.random.choice(BLOSSOMS) if shutters else None
    for side, length in sides(m, width, depth):
        places = bays(length, bay_count(length))
        door_x = None
        if entry and side == 0:
            door_x = 0 if door_bay is None else places[door_bay]
            entry(m, door_x, 0, wall)
        for x in places:
            if not windows or door_x is not None and abs(x -
                                                         door_x) < (1.5 if entry is door else 2.3):
                continue
            if windows is window:
                window(m, x, 0, wall, shutters if wall.kind != "frame" else None,
                       flowers if not entry or side else None, z=height * 0.36)
            elif windows in (lancet, arched_window):
                windows(m, x, 0, wall, height * 0.56, z=height * 0.28)
            else:
                windows(m, x, 0, wall, z=height * 0.35)


@part
def dormer(m, roof=TILES, wall=FRAMED):
    m.box(0, 1, -0.4, 1.5, 2, 1.9, wall.colour)
    window(m, 0, 0, wall, z=0.3, s=0.85)
    gable_roof(m, 0, 1.1, 2.2, 1.5, 1.1, roof, STUCCO(wall.colour, wall.trim), z=1.45, turn=90,
               over=0.3)


def _stepped_gable(m, width, rise, wall):
    count = max(3, round(width / 1.6))
    for i in range(count):
        mass(m, 0, 0,
             width * (1 - i / count) + 0.2, 0.6, (rise + 0.6) / count, wall,
             z=i * (rise + 0.6) / count)
        for side in (-1, 1):
            m.box(side * (width * (1 - (i + 0.5) / count) / 2 + 0.1), 0,
                  (i + 1) * (rise + 0.6) / count, width / count / 2 + 0.3, 0.95, 0.2 + side * 0.01,
                  wall.trim, 0.05)
    arched_window(m, 0, -0.3, wall, 1.3, z=0.5)


def _roof(m, width, depth, rise, roof, wall, shape, attic):
    if shape == KEEP:
        battlements(m, 0, 0, width, depth, wall)
    elif shape == FLAT:
        m.box(0, 0, 0, width + 0.6, depth + 0.6, 0.35, wall.trim, 0.1)
        m.box(0, 0, 0.35, width - 0.5, depth - 0.5, 0.05, shade(wall.colour, 0.85))
    elif shape == MANSARD:
        hip_roof(m, 0, 0, width, depth, rise, roof, flat=min(width, depth) - 2.6)
    elif shape in (HIP, PAGODA):
        hip_roof(m, 0, 0, width, depth, rise, roof, *((SWEPT, 1.3) if shape == PAGODA else ()))
    elif shape == STEPPED:
        gable_roof(m, 0, 0, depth - 0.8, width, rise, roof, None, PLAIN, 0.2, turn=90)
        for y in (0.25 - depth / 2, depth / 2 - 0.25):
            with m.at(y=y):
                _stepped_gable(m, width, rise, wall)
    else:
        along, across, turn = (width, depth, 0) if shape == EAVES else (depth, width, -90)
        with m.at(turn=turn):
            gable_roof(m, 0, 0, along, across, rise, roof, wall,
                       GAMBREL if shape == BARN else FLARED)
            for side, _ in sides(m, along, across):
                if side % 2 and attic and rise > 2.6:
                    window(m, 0, 0, wall, z=0.45, s=min(1, rise / 4.2))


@part
def house(m, width, depth, walls, roof=TILES, shape=EAVES, *, storey=STOREY, rise=None, entry=door,
          door_bay=None, windows=window, shutters=None, dormers=0, stack=0, jetty=0.22):
    """`walls` is one Wall or one for each storey; `stack` puts a chimney left (-1) or right (1).

    Returns the height of the ridge.
    """
    walls = [walls] if isinstance(walls, Wall) else walls
    m.box(0, 0, 0, width + 0.4, depth + 0.4, 0.3 + m.spread(0.02), DARKSTONE, 0.1)
    z = 0
    for level, wall in enumerate(walls):
        if level and wall.kind == "frame":
            width, depth = width + 2 * jetty, depth + 2 * jetty
            for _, length in sides(m, width, depth, z):
                for x in bays(length, round(length)):
                    m.box(x, 0.2, -0.28, 0.24, 0.6, 0.28, TIMBER)
        elif level:
            m.box(0, 0, z - 0.12, width + 0.45, depth + 0.45, 0.24, wall.trim)
        with m.at(z=z):
            _storey(m, width, depth, storey, wall, None if level else entry, door_bay, windows,
                    shutters)
        z += storey
    span = depth if shape == EAVES else min(width, depth) if shape in (HIP, PAGODA) else width
    rise = rise or {MANSARD: 2.8, FLAT: 0.4, KEEP: 0.4}.get(shape,
                                                            min(span * 0.6 + 0.6, span * 0.3 + 3))
    with m.at(z=z):
        _roof(m, width, depth, rise, roof, walls[-1], shape, windows is window)
        ridge_along_y = shape in (GABLE, BARN, STEPPED) or shape != EAVES and depth > width
        along, across = (depth, width) if ridge_along_y else (width, depth)
        with m.at(turn=90 * ridge_along_y):
            for x in bays(along - (across * 0.5 if shape == HIP else 0.6), dormers):
                dormer(m, x, (0.1 if shape == MANSARD else 0.55) - across / 2, roof, walls[-1],
                       z=0.4)
            if stack:
                inset = across * 0.35 if shape == HIP else 1
                chimney(m, stack * (along / 2 - inset), 0.7, rise * 0.6 + 0.5,
                        BRICKS if roof.colour != TERRACOTTA and m.random.random() < 0.5 else RUBBLE,
                        z=rise * 0.4)
    return z + rise


@part
def shed(m, width, depth, roof=SHINGLES, height=3, shape=EAVES):
    """A roof on braced posts."""
    for x in steps(0.2 - width / 2, width / 2 - 0.2, max(2, round(width / 3.5) + 1)):
        for y in (0.2 - depth / 2, depth / 2 - 0.2):
            m.box(x, y, 0, 0.38, 0.38, height, m.vary(TIMBER))
            m.box(x, y, 0, 0.6, 0.6, 0.35, STONE, 0.08)
            m.beam((x, y, height - 1), (x + (0.9 if x < 0 else -0.9), y, height - 0.1), 0.22,
                   TIMBER)
    for y in (0.2 - depth / 2, depth / 2 - 0.2):
        m.box(0, y, height - 0.3, width, 0.3, 0.31, TIMBER)
    if shape == FLAT:
        lean_to(m, 0, 0, width, depth, depth * 0.3, roof, z=height)
    else:
        span = min(width, depth) if shape != GABLE else width
        with m.at(z=height):
            _roof(m, width, depth, span * 0.4 + 0.5, roof, PLANKS, shape, False)


@part
def flag(m, colour=RED, height=2.6):
    m.cylinder(0, 0, -0.3, 0.08, height + 0.3, TIMBER, sides=5)
    m.ball(0, 0, height + 0.05, 0.16, GOLD, sides=6, material=SHINY)
    waves = [(t, 0.2 * (i % 3 - 1) * min(i, 1)) for i, t in enumerate(steps(0, 1, 6))]
    m.add([(1.3 * t + wave, 1.3 * t - wave, height - 0.6 + edge * (0.5 - 0.36 * t) - 0.15 * t)
           for t, wave in waves for edge in (-1, 1)],
          [(i, i + 2, i + 3, i + 1) for i in range(0, 10, 2)], colour, smooth=True)


@part
def banner(m, colour=RED, length=2.6):
    """Hangs on a wall from its top."""
    m.prism([(x, -0.3, z) for x, z in ((-0.55, 0), (-0.55, 0.5 - length), (0, -length),
                                       (0.55, 0.5 - length), (0.55, 0))], (0, -0.06, 0), colour)
    m.box(0, -0.36, -0.05, 1.45, 0.16, 0.16, GOLD)
    m.polygon([(x, -0.38, z - length * 0.42)
               for x, z in ((-0.32, 0), (0, -0.5), (0.32, 0), (0, 0.5))], GOLD)


def around(m, radius, count, start=0, z=0):
    """Steps onto the visible ones of `count` places round a drum, each facing outwards."""
    for x, y in circle(radius, count, start - 90):
        if m.sees(x, y, slack=0.2):
            with m.at(x, y, z, degrees(atan2(y, x)) + 90):
                yield


@part
def drum(m, radius, height, wall=RUBBLE, top=None):
    """Round walling; `top` is its upper radius."""
    top = top or radius
    m.cylinder(0, 0, 0, radius - 0.03, height, core_colour(wall), top - 0.03, 24)
    if wall.kind in BLOCKS:
        length, course, stray = BLOCKS[wall.kind]
        rows = max(1, round(height / course))
        for row in range(rows):
            r = radius + (top - radius) * row / rows
            count = max(9, round(2 * pi * r / length))
            for _ in around(m, r, count, row % 2 * 180 / count, height * row / rows):
                block(m, -pi * r / count - 0.03, pi * r / count + 0.03, 0, height / rows,
                      m.vary(wall.colour, stray), m.between(0.07, 0.14))
        return
    staves = wall.kind != "plaster" and wall.kind != "frame"
    count = round(radius * 11) if staves else 10 if wall.kind == "frame" else 0
    for (x, y), (x1, y1) in zip(circle(radius, count), circle(top, count)):
        m.tube([(x, y, 0), (x1, y1, height)], 0.28 if staves else 0.17,
               m.vary(wall.colour if staves else wall.trim, 0.13), 4)
    for share in steps(0.04, 0.94, max(2, round(height / STOREY) + 1)):
        m.cylinder(0, 0, height * share - 0.1,
                   radius + (top - radius) * share + (0.3 if staves else 0.14), 0.28, wall.trim,
                   sides=24)


@part
def tower(m, radius, height, wall=RUBBLE, roof=BLUE_TILES, pennant=None, *, rise=None,
          profile=FLARED, windows=arched_window, entry=None):
    """A round tower. `roof` is a Roof, the colour of a dome, or None for battlements."""
    drum(m, 0, 0, radius, height, wall)
    m.cylinder(0, 0, 0, radius + 0.3, 0.5, shade(wall.colour, 0.85), radius + 0.15, 20)
    for level, z in enumerate(
            steps(height -
                  2.4, 3, max(1, round((height - 2) /
                                       3.4))) if height > 6 else [height -
                                                                  2.2] if height > 2.5 else []):
        for _ in around(m, radius, 4 if radius < 3.4 else 8, 15 + level % 2 * 30, z):
            if windows:
                windows(m, 0, 0, wall, s=min(1, radius / 1.6))
    if entry:
        entry(m, 0, 0.05 - radius, wall)
    m.cylinder(0, 0, height - 0.55, radius + 0.1, 0.55, wall.trim, radius + 0.42, 20)
    if roof is None:
        rise = 0
        drum(m, 0, 0, radius + 0.4, 0.6, wall, z=height)
        m.cylinder(0, 0, height, radius - 0.15, 0.63, WOOD, sides=16)
        count = max(6, round(radius * 4))
        for i in range(count):
            with m.at(z=height + 0.6, turn=360 * i / count):
                m.box(radius + 0.2, 0, 0, 0.55, 0.9, 0.8, m.vary(shade(wall.colour, 1.08)), 0.1)
    elif isinstance(roof, Roof):
        rise = rise or radius * 1.9 + 1
        cone_roof(m, 0, 0, radius + 0.7, rise, roof, profile, z=height - 0.05)
        finial(m, 0, 0, z=height + rise - 0.15, s=0.75)
    else:
        dome(m, 0, 0, radius + 0.1, roof, DOMED if profile is FLARED else profile, rise,
             z=height + 0.2)
    if pennant:
        flag(m, 0, 0, pennant, 4 if roof is None else 2.4, z=height + (rise or radius))


@part
def bell(m):
    m.lathe(0, 0, 0, [(0.7, 0), (0.5, 0.3), (0.4, 0.9), (0.1, 1.2), (0.08, 1.8)], GOLD,
            material=SHINY)


@part
def belfry(m, width=2, roof=SLATES, posts=WHITE, rise=None):
    """An open bell stage under a spire; returns the height of its tip."""
    height = width * 0.5 + 1.2
    m.box(0, 0, -1, width + 0.2, width + 0.2, 1.3, posts, 0.1)
    for x, y in corners(width * 0.41):
        m.box(x, y, 0, width * 0.18, width * 0.18, height, posts)
    bell(m, 0, 0, z=0.45, s=width * 0.36)
    rise = rise or width * 1.3
    hip_roof(m, 0, 0, width, width, rise, roof, z=height, over=0.35)
    finial(m, 0, 0, z=height + rise - 0.1, s=0.8)
    return height + rise


@part
def rampart(m, length, height=4, wall=RUBBLE, thickness=1.6):
    """A stretch of curtain wall along x."""
    mass(m, 0, 0, length, thickness, height, wall)
    m.box(0, 0, height, length, thickness + 0.4, 0.3 + m.spread(0.02), shade(wall.colour, 0.92))
    for x in bays(length, max(1, round(length / 1.45))):
        for side in (-1, 1):
            m.box(x, side * thickness / 2, height + 0.3, 0.85, 0.45, 0.85,
                  m.vary(shade(wall.colour, 1.08)), 0.09)


def along(m, path):
    """Steps to the middle of each leg of a path, facing along x; yields the leg's length."""
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        with m.at((x0 + x1) / 2, (y0 + y1) / 2, 0, degrees(atan2(y1 - y0, x1 - x0))):
            yield hypot(x1 - x0, y1 - y0)


def curtain(m, reach, height=4, wall=RUBBLE, thickness=1.6):
    """Ramparts round a square."""
    for length in along(m, corners(reach) + corners(reach)[:1]):
        rampart(m, 0, 0, length, height, wall, thickness)


@part
def column(m, height=4, colour=WHITE, radius=0.38):
    m.box(0, 0, 0, radius * 2.8, radius * 2.8, 0.25, colour, 0.05)
    m.lathe(0, 0, 0.25, [(radius * 1.3, 0), (radius, 0.2), (radius * 0.85, height - 0.75),
                         (radius * 1.3, height - 0.5)], colour, 10, smooth=False)
    m.box(0, 0, height - 0.25, radius * 2.8, radius * 2.8, 0.25, colour)


@part
def stairs(m, width, count=3, colour=STONE, riser=0.32):
    """Climbs towards +y and ends at y = 0."""
    for i in range(count):
        m.box(0, -(count - i) * 0.25, i * riser, width, (count - i) * 0.5, riser,
              m.vary(colour, 0.04), 0.05)


@part
def podium(m, width, depth, count=3, colour=STONE):
    """Steps on every side, each 0.35 high; `width` and `depth` are those of the top."""
    for i in range(count):
        spare = (count - 1 - i) * 1.0
        m.box(0, 0, i * 0.35, width + spare, depth + spare, 0.35, m.vary(colour, 0.04), 0.07)


@part
def portico(m, width, depth=2.5, height=5, roof=TILES, colour=WHITE):
    """Columns under a pediment that faces the front."""
    m.box(0, 0, 0, width + 0.4, depth + 0.4, 0.36, STONE, 0.08)
    radius = 0.24 + height * 0.025
    for x in steps(0.5 - width / 2, width / 2 - 0.5, max(1, round(width / radius / 8.5)) * 2):
        column(m, x, 0.5 - depth / 2, height - 0.36, colour, radius, z=0.36)
    m.box(0, 0, height, width, depth, 0.7, colour, 0.06)
    gable_roof(m, 0, 0.8, depth + 1.6, width, width * 0.27, roof, STUCCO(colour, colour), PLAIN,
               0.3, z=height + 0.7, turn=90)
    with m.at(0, -depth / 2, height + 0.7 + width * 0.09):
        disc(m, width * 0.06, -0.15, GOLD, SHINY)
    m.keep_clear(0, -depth, width * 0.6, depth + 2)


@part
def arcade(m, length, height, wall=SANDY, count=1, thickness=1.2, pier=0.9):
    """A wall along x that is pierced right through by `count` arches."""
    span = (length - pier) / count - pier
    spring = max(0.3, height - 0.8 - span / 2)
    for x in steps((pier - length) / 2, (length - pier) / 2, count + 1):
        mass(m, x, 0, pier, thickness, height, wall)
    for x in bays(length - pier, count):
        curve = arch_outline(span, spring + span / 2, -thickness / 2)[2:]
        with m.at(x):
            for (x0, y, z0), (x1, _, z1) in zip(curve, curve[1:]):
                m.prism([(x0, y, z0), (x0, y, height), (x1, y, height), (x1, y, z1)],
                        (0, thickness, 0), m.vary(wall.colour, 0.06))
                m.beam((x0, 0, z0), (x1, 0, z1), thickness + 0.3 + m.spread(0.04),
                       m.vary(wall.trim), 0.4)
    m.box(0, 0, height, length + 0.3, thickness + 0.45, 0.32 + m.spread(0.02), wall.trim, 0.07)


@part
def balcony(m, width, depth=1.1, colour=WOOD):
    """Juts from a wall."""
    m.box(0, -depth / 2, -0.2, width, depth, 0.2, colour)
    rail = [(-width / 2, 0), (-width / 2, -depth), (width / 2, -depth), (width / 2, 0)]
    for length in along(m, rail):
        m.box(0, 0, 0.85, length + 0.15, 0.17, 0.14 + m.spread(0.01), colour)
        for x in steps(-length / 2, length / 2, round(length / 0.42) + 1)[1:]:
            m.box(x, 0, 0, 0.13, 0.13, 0.85, colour)
    for x in (0.3 - width / 2, width / 2 - 0.3):
        m.beam((x, 0, -1.1), (x, -depth * 0.9, -0.2), 0.2, colour)
