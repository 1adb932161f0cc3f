"""Roofs, laid tile by tile. A profile lists (way in, way up) from eave to ridge, both 0 to 1."""
from math import cos, hypot, pi, sin
from typing import NamedTuple

import numpy as np

from common.mesh import SHINY
from common.palette import *

from .model import bays, circle, part, steps
from .walls import DARK, RUBBLE, clad, core_colour, sides


class Roof(NamedTuple):
    colour: tuple
    width: float  # of one tile
    course: float
    lift: float  # how far a tile's lower edge stands off
    cut: float  # how much of its lower corners is cut away
    stray: float  # how far its colour strays

    def __call__(self, colour):
        return self._replace(colour=colour)


TILES = Roof(rgb(0xD6643C), 0.72, 0.72, 0.17, 0.24, 0.11)
SLATES = Roof(rgb(0x667C9C), 0.8, 0.66, 0.13, 0.08, 0.13)
SHINGLES = Roof(rgb(0x9A6B42), 0.55, 0.85, 0.16, 0.05, 0.17)
STRAW = Roof(THATCH, 0.2, 1.15, 0.26, 0.16, 0.09)
BLUE_TILES = TILES(rgb(0x4A78C0))
GREEN_TILES = TILES(rgb(0x4C9560))
RED_TILES = TILES(rgb(0xB8463A))
PURPLE_TILES = TILES(rgb(0x8559B0))
COPPERED = SLATES(VERDIGRIS)
GILDED = TILES(rgb(0xF2B632))

FLARED = ((0, 0), (0.25, 0.17), (0.6, 0.54), (1, 1))
GAMBREL = ((0, 0), (0.12, 0.1), (0.42, 0.68), (1, 1))
SWEPT = ((0, 0), (0.25, 0.08), (0.55, 0.32), (0.8, 0.64), (1, 1))
PLAIN = ((0, 0), (1, 1))
DOMED = tuple((1 - cos(a), sin(a)) for a in steps(0, pi / 2, 9))
ONION = ((0.15, 0), (-0.05, 0.14), (-0.1, 0.28), (0.03, 0.44), (0.4, 0.6), (0.78, 0.76), (1, 1))

_TILE = ((0, 1, 2, 3, 4, 5), (2, 3, 7, 6), (1, 2, 6), (3, 4, 7))


def _levels(profile, run, rise, course):
    """The profile cut into courses of equal length."""
    way_in, way_up = np.array(profile).T
    lengths = np.append(0, np.cumsum(np.hypot(np.diff(way_in) * run, np.diff(way_up) * rise)))
    marks = np.linspace(0, lengths[-1], max(2, round(lengths[-1] / course)) + 1)
    return list(
        zip(np.interp(marks, lengths, way_in).tolist(),
            np.interp(marks, lengths, way_up).tolist()))


def _tile(m, roof, low, high, normal, tone):
    """One tile, between the two ends of its lower edge and those of its upper edge."""
    lift = roof.lift * m.between(0.75, 1.3)
    drop = 1.08 + m.spread(roof.stray * (2 if roof.lift > 0.25 else 0.6))
    (ax, ay, az), (bx, by, bz) = low
    (cx, cy, cz), (dx, dy, dz) = high
    nx, ny, nz = normal

    def point(across, down, out):
        ux, uy, uz = cx + (dx - cx) * across, cy + (dy - cy) * across, cz + (dz - cz) * across
        return (ux + (ax + (bx - ax) * across - ux) * down + nx * out,
                uy + (ay + (by - ay) * across - uy) * down + ny * out,
                uz + (az + (bz - az) * across - uz) * down + nz * out)

    left, right, shoulder = 0.03 + roof.cut, 0.97 - roof.cut, drop - roof.cut
    m.add([
        point(0.03, 0, 0.02),
        point(0.03, shoulder, lift * shoulder),
        point(left, drop, lift),
        point(right, drop, lift),
        point(0.97, shoulder, lift * shoulder),
        point(0.97, 0, 0.02),
        point(left, drop, -0.05),
        point(right, drop, -0.05)
    ], _TILE, m.vary(shade(roof.colour, tone), roof.stray))


def slope(m, roof, eave, ridge, run, rise, profile=FLARED):
    """A slope that faces -y and rises from y = -run to y = 0; `eave` and `ridge` are lengths."""
    levels = _levels(profile, run, rise, roof.course)
    rows = [((eave + (ridge - eave) * i) / 2, run * (i - 1), rise * up) for i, up in levels]
    for number, ((half, y, z), (top, y1, z1)) in enumerate(zip(rows, rows[1:])):
        m.polygon([(-half, y, z), (half, y, z), (top, y1, z1), (-top, y1, z1)],
                  shade(roof.colour, 0.62))
        length = hypot(y1 - y, z1 - z)
        normal = 0, (z - z1) / length, (y1 - y) / length
        if not m.sees(*normal, slack=0.25):
            continue
        count = max(1, round(2 * half / roof.width))
        edges = [-half, *bays(2 * half, count), half] if number % 2 else steps(
            -half, half, count + 1)
        for left, right in zip(edges, edges[1:]):
            # Weather leaves patches, and the sun bleaches the top.
            tone = 0.93 + 0.14 * number / len(rows) + 0.04 * sin(left * 0.9 + z * 1.3)
            _tile(m, roof, ((left, y, z), (right, y, z)),
                  [(max(-top, min(top, x)), y1, z1) for x in (left, right)], normal, tone)


def _ridge(m, roof, path):
    thatched = roof.lift > 0.25
    for start, end in zip(path, path[1:]):
        start, end = np.array(start), np.array(end)
        marks = np.linspace(start, end, max(1, round(np.linalg.norm(end - start) / 0.8)) + 1)
        for a, b in zip(marks, marks[1:]):
            m.tube([a, b], (0.42, 0.48) if thatched else (0.21, 0.28),
                   m.vary(shade(roof.colour, 0.86 if thatched else 1.08)))


@part
def gable_roof(m, width, depth, rise, roof=TILES, wall=None, profile=FLARED, over=0.45):
    """Its ridge runs along x. With `wall`, the gables are walled up."""
    run, length = depth / 2 + over, width + 2 * over
    way_in, way_up = np.array(profile).T
    sag = float(np.interp(over / run, way_in, way_up)) * rise  # the eaves hang below the wall's top
    with m.at(z=0.12 - sag):
        for turn in (0, 180):
            with m.at(turn=turn):
                slope(m, roof, length, length, run, rise, profile)
                edge = [(run * (i - 1), rise * up - 0.08) for i, up in profile]
                for x in (end for end in (-length / 2, length / 2) if m.sees(end, 0)):
                    if roof.lift > 0.25:
                        m.tube([(x, y, z + 0.1) for y, z in edge], 0.33, shade(roof.colour, 0.9))
                    else:
                        for (y0, z0), (y1, z1) in zip(edge, edge[1:]):
                            m.beam((x, y0, z0), (x, y1, z1), 0.22 + m.spread(0.02),
                                   wall.trim if wall else TIMBER, 0.4)
        _ridge(m, roof, [(-length / 2 - 0.1, 0, rise + 0.05), (length / 2 + 0.1, 0, rise + 0.05)])
    if not wall:
        return

    def half_at(z):
        return min(depth / 2, run * (1 - float(np.interp((z + sag) / rise, way_up, way_in))))

    levels = steps(0, rise - sag, 8)
    m.prism([(-width / 2, side * half_at(z), z) for side in (-1, 1) for z in levels[::-side]],
            (width, 0, 0), core_colour(wall))
    for side, _ in sides(m, width, depth):
        if side % 2:
            clad(m, wall, half_at, rise - sag - 0.05)


@part
def hip_roof(m, width, depth, rise, roof=TILES, profile=FLARED, over=0.45, flat=0):
    """Slopes on all four sides; `flat` is the width of a mansard's shallow top."""
    width, depth = width + 2 * over, depth + 2 * over
    run = (min(width, depth) - flat) / 2
    for turn, (along, across) in enumerate(((width, depth), (depth, width)) * 2):
        with m.at(z=-0.15, turn=turn * 90), m.at(y=run - across / 2):
            slope(m, roof, along, along - 2 * run, run, rise, profile)
            _ridge(m, roof,
                   [(along / 2 - run * i, run * (i - 1), rise * up + 0.05) for i, up in profile])
            if along - 2 * run > 0.1 and (flat or turn < 2):
                _ridge(m, roof, [(run - along / 2, 0, rise), (along / 2 - run, 0, rise)])
    m.box(0, 0, -0.36, width - 0.2, depth - 0.2, 0.2, TIMBER)
    if flat:
        hip_roof(m, 0, 0, width - 2 * run, depth - 2 * run, flat * 0.24, roof, PLAIN, 0, z=rise)


@part
def lean_to(m, width, depth, rise, roof=SHINGLES):
    """One slope, falling towards -y."""
    with m.at(y=depth / 2):
        slope(m, roof, width + 0.6, width + 0.6, depth + 0.4, rise, PLAIN)
    for side in (-1, 1):
        m.beam((side * width / 2, -depth / 2 - 0.3, -0.15),
               (side * width / 2, depth / 2, rise - 0.2), 0.25, TIMBER)


@part
def cone_roof(m, radius, rise, roof=BLUE_TILES, profile=FLARED):
    rows = [(radius * (1 - i), rise * up) for i, up in _levels(profile, radius, rise, roof.course)]
    m.lathe(0, 0, 0, rows, shade(roof.colour, 0.62), 20)
    for number, ((r, z), (r1, z1)) in enumerate(zip(rows, rows[1:])):
        count = max(6, round(2 * pi * r / roof.width))
        low, high = (circle(size, count, number % 2 * 180 / count) for size in (r, r1))
        length = hypot(r - r1, z1 - z)
        for i in range(count):
            normal = (low[i][0] / r * (z1 - z) / length, low[i][1] / r * (z1 - z) / length,
                      (r - r1) / length)
            if m.sees(*normal, slack=0.4):
                _tile(m, roof, ((*low[i - 1], z), (*low[i], z)),
                      ((*high[i - 1], z1), (*high[i], z1)), normal,
                      0.93 + 0.16 * number / len(rows))


@part
def finial(m, colour=GOLD):
    m.lathe(0, 0, -0.3, [(0.3, 0), (0.1, 0.45), (0.27, 0.65), (0.27, 0.8), (0.08, 1), (0.02, 1.7)],
            colour, 8, SHINY)


@part
def dome(m, radius, colour=VERDIGRIS, profile=DOMED, rise=None, ribs=None):
    """Of sheet metal or glass, between ribs."""
    ribs = ribs or (PLASTER if colour == GOLD else GOLD)
    rise = rise or radius * (2.1 if profile is ONION else 1.05)
    rows = [(radius * (1 - i), rise * up) for i, up in _levels(profile, radius, rise, rise / 12)]
    m.lathe(0, 0, 0, rows, colour, 24, SHINY)
    m.cylinder(0, 0, -0.2, rows[0][0] + 0.25, 0.4, ribs, sides=24)
    for x, y in circle(1, 12):
        m.tube([(x * r, y * r, z) for r, z in rows], 0.05 + radius * 0.018, ribs, 4)
    finial(m, 0, 0, z=rise, s=0.7 + radius * 0.12)


@part
def battlements(m, width, depth, wall=RUBBLE):
    """A fighting platform on corbels."""
    width, depth = width + 0.6, depth + 0.6
    m.box(0, 0, -0.1, width, depth, 0.5, shade(wall.colour, 0.95), 0.08)
    for x in bays(width - 1, max(1, round(width / 0.9))):
        m.box(x, 0, 0.4, (width - 1) / max(1, round(width / 0.9)) - 0.08, depth - 1, 0.06,
              m.vary(WOOD))
    for turn, (along, across) in enumerate(((width, depth), (depth, width)) * 2):
        with m.at(turn=turn * 90), m.at(y=0.25 - across / 2):
            m.box(0, 0, 0.4, along - 0.6, 0.44, 0.42, wall.colour)
            for x in steps(0.38 - along / 2, along / 2 - 0.38, max(2, round(along / 1.35) + 1))[1:]:
                m.box(x, 0.08, 0.4, 0.8, 0.7, 1.1, m.vary(shade(wall.colour, 1.08)), 0.1)
                m.box(x, 0.1, -0.6, 0.3, 0.4, 0.5, wall.colour, taper=1.5)


@part
def chimney(m, height=3, wall=RUBBLE, width=1.05):
    course = 0.45
    for row in range(round(height / course)):
        m.box(m.spread(0.03), m.spread(0.03), row * course, width, width, course,
              m.vary(wall.colour, 0.14), 0.07)
    top = round(height / course) * course
    m.box(0, 0, top, width + 0.35, width + 0.35, 0.28, shade(wall.colour, 1.1), 0.08)
    m.cylinder(0, 0, top, width * 0.33, 0.8, BRICK, sides=10)
    m.cylinder(0, 0, top, width * 0.24, 0.82, DARK, sides=10)
    m.smoke_from(0, 0, top + 0.8)
