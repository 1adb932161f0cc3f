"""The frames from which the game composes roads and paths: a full base, then edges over it."""

import numpy as np

from .grounds import GROUNDS, OVERLAP, ground_colours
from .weave import (
    OUTSIDE,
    Layers,
    U,
    V,
    Weave,
    cells,
    corner_distance,
    mix,
    noise,
    pick,
    ramp,
    rgb,
    side_distance,
    sunlight,
)

# The sides that frames 1 to 15 close.
EDGES = "rdl dlu lur urd rd dl lu ur l u r d lr ud urdl".split()
COBBLES = "978a76 ab9c84 baa98c a69d8c c2b296"
FLAGSTONES = "cdbf9f d9ccae e2d6ba"
PAVEMENT, KERB = 0.165, 0.04  # widths in tiles
VERGE = 0.22

BASE = ramp(OUTSIDE, 0.016, 0.008)
# Edges reach further than the base, so that the base never shows around them.
COVER = ramp(OUTSIDE, 0.021, 0.012)
INSIDE = ramp(OUTSIDE, 0.016, 0.008)


def frames(base, edge, roundness):
    """The twenty frames, given the base's colours and a painter of the edge at a distance."""
    return (
        [edge(side_distance(sides, roundness)).frame() for sides in EDGES]
        + [Layers().paint(base, BASE).frame()]
        + [edge(corner_distance(corner, 2)).frame() for corner in "nesw"]
    )


def road_frames():
    joint, stone = cells(40, 12, 0.2, stagger=0.5)
    grain = (1 + 0.022 * noise(41, 1.5))[..., None]
    cobbles = pick(COBBLES, stone) * sunlight(1.1 * ramp(joint, 0, 0.4)) * grain
    cobbles = mix(rgb("786a54"), cobbles, ramp(joint, 0.02, 0.13))

    joint, stone = cells(42, 6, 0)
    flags = pick(FLAGSTONES, stone) * sunlight(0.35 * ramp(joint, 0, 0.14)) * grain
    flags = mix(rgb("a89a7c"), flags, ramp(joint, 0.01, 0.07))
    gaps = np.minimum(abs(U * 6 % 1 - 0.5), abs(V * 6 % 1 - 0.5))
    kerb = mix(rgb("b9b09e"), rgb("ebe4d2") * grain, ramp(gaps, 0, 0.06))

    def edge(distance):
        rim = PAVEMENT + KERB
        relief = ramp(distance, rim + 0.008, rim - 0.016) + 0.4 * ramp(distance, 0, 0.02)
        colours = mix(flags, kerb, ramp(distance, PAVEMENT - 0.004, PAVEMENT + 0.004))
        colours = colours * (1 - 0.2 * ramp(abs(distance - PAVEMENT), 0.009, 0))[..., None]
        layers = Layers().paint(rgb("3d362e"), 0.45 * ramp(distance, rim + 0.05, rim) * INSIDE)
        cover = ramp(distance, rim + 0.006, rim - 0.002) * COVER
        return layers.paint(colours * sunlight(1.1 * relief), cover)

    return frames(cobbles, edge, 3.2)


def path_frames(kind):
    palette = GROUNDS[kind].trail
    weave = Weave(50 + kind, palette, 7)
    weave.pebbles(170, palette, 1.5)
    weave.pebbles(26, palette + " c9c2b2", 2.8)
    ground = ground_colours(kind)
    fray = 0.009 * noise(60, 18) + 0.011 * noise(61, 3)

    def edge(distance):
        turf = distance + fray - VERGE
        layers = Layers().paint(rgb("4e3c22"), 0.26 * ramp(turf, 0.07, -0.02) * INSIDE)
        lit = ground * sunlight(0.5 * ramp(turf, 0.02, -0.03))
        return layers.paint(lit, ramp(turf, 0.008, -0.008) * OVERLAP)

    return frames(weave.colours(), edge, 2.2)
