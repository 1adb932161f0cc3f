"""Birds and the dragon, flying level about the origin."""
from math import cos, pi

import numpy as np

from common.mesh import GLOWING
from common.palette import BLACK, ORANGE, WHITE, YELLOW, rgb, shade

from .rig import wave


def wing_panel(m, stations, colour):
    """A strip through (distance out, leading edge, trailing edge)."""
    m.loft([[(front, y, 0), ((front * 2 + rear) / 3, y, 0.004), (rear, y, 0)]
            for y, front, rear in stations], colour)


def bird(m, phase, body, wing, tip, beak, span, neck=0.0, fork=0.0):
    """The wings are level at phases 0 and 0.5, where the small birds' sequences glide."""
    with m.at(z=-0.008 * wave(phase)):
        m.ball(0, 0, 0, 0.018, body, (2.6, 1, 0.9))
        head = 0.048 + neck
        m.tube([(0.025, 0, 0.002), (head, 0, 0.007)], [0.011, 0.007], tip if neck else body)
        m.ball(head, 0, 0.007, 0.012, tip if neck else body, (1.2, 1, 1), 6)
        m.tube([(head + 0.01, 0, 0.006), (head + 0.032, 0, 0.003)], [0.005, 0.001], beak, 4)
        m.prism([(-0.03, -0.009, 0), (-0.03, 0.009, 0), (-0.078 - fork, 0.022, 0),
                 (-0.084 + fork, 0, 0), (-0.078 - fork, -0.022, 0)], (0, 0, 0.003), body)
        inner = span * 0.42
        for side in (-1, 1):
            with m.at(scale=(1, side, 1)), m.at(0, 0.01, 0.006, roll=12 + 40 * wave(phase)):
                wing_panel(m, [(0, 0.022, -0.024), (inner, 0.034, -0.016)], wing)
                with m.at(y=inner, roll=-14 + 26 * wave(phase - 0.14)):
                    middle = (span * 0.34, 0.016, -0.022)
                    wing_panel(m, [(0, 0.034, -0.016), middle], wing)
                    wing_panel(m, [middle, (span * 0.58, -0.026, -0.03)], tip)


def gull(m, phase):
    bird(m, phase, WHITE, rgb(0xE4EAF0), rgb(0x40444C), YELLOW, 0.17)


def swallow(m, phase):
    bird(m, phase, rgb(0x3A4878), rgb(0x2C3660), BLACK, ORANGE, 0.135, fork=0.022)


def goose(m, phase):
    bird(m, phase, rgb(0xE8DCC8), rgb(0xA07C54), rgb(0x4C3C30), ORANGE, 0.18, neck=0.04)


SCALES, BELLY, MEMBRANE, HORN = map(rgb, (0xC42E28, 0xF6C868, 0xF08038, 0xF6ECD0))


def dragon_wing(m, lift, curl):
    elbow, wrist = np.array((0.06, 0.2, 0.03)), np.array((0.2, 0.42, 0))
    with m.at(0.08, 0.07, 0.06, roll=lift):
        m.tube([(0, 0, 0), elbow, wrist], [0.04, 0.026, 0.02], SCALES)
        m.tube([wrist, wrist + (0.08, 0.01, 0.02)], [0.016, 0.002], HORN)
        # The fingers' tips trail the beat, the outer ones most.
        tips = [np.array((x, y, curl * (y - 0.42) * 1.1 + curl * 0.1 * i))
                for i, (x, y) in enumerate(((0.06, 0.98), (-0.2, 0.82), (-0.33, 0.56),
                                            (-0.33, 0.27)))]
        for tip in tips:
            m.tube([wrist, (wrist + tip) / 2 + (0.02, 0.01, 0.02), tip], [0.017, 0.012, 0.004],
                   SCALES)
        edges = [*tips, np.array((-0.3, -0.03, -0.03))]
        for i, (first, second) in enumerate(zip(edges, edges[1:])):
            hem = [wrist + (first + (second - first) * t - wrist) * (1 - 0.72 * t * (1 - t))
                   for t in np.linspace(0, 1, 7)]
            m.add([p.tolist() for p in (wrist, *hem)], [(0, k, k + 1) for k in range(1, 7)],
                  shade(MEMBRANE, 1.05 - 0.07 * i), smooth=True)
        m.add([p.tolist() for p in (wrist, elbow, np.zeros(3), edges[-1])], [(0, 1, 3), (1, 2, 3)],
              shade(MEMBRANE, 0.8))


def dragon_head(m):
    m.ball(0, 0, 0, 0.066, SCALES, (1.25, 1, 0.85), 10)
    m.tube([(0.03, 0, 0), (0.12, 0, -0.004), (0.175, 0, -0.006)], [0.05, 0.038, 0.03], SCALES, 8)
    m.tube([(0.01, 0, -0.035), (0.15, 0, -0.062)], [0.036, 0.018], BELLY, 8)
    for side in (-1, 1):
        m.tube([(-0.02, side * 0.035, 0.035), (-0.09, side * 0.06, 0.075),
                (-0.15, side * 0.06, 0.13)], [0.02, 0.013, 0.002], HORN)
        m.tube([(-0.03, side * 0.05, -0.01), (-0.11, side * 0.1, 0)], [0.02, 0.002], MEMBRANE)
        m.ball(0.045, side * 0.048, 0.025, 0.015, YELLOW, material=GLOWING)
        m.ball(0.16, side * 0.016, 0.02, 0.011, shade(SCALES, 0.7), sides=6)
        m.tube([(0.14, side * 0.026, -0.02), (0.142, side * 0.026, -0.05)], [0.007, 0.001], WHITE,
               4)


def dragon(m, phase):
    # Two beats a loop, with the wings at rest at the top on frame 50 of 55, which is held.
    beat = 2 * (phase - 49 / 55)
    stroke = cos(2 * pi * beat)
    along = np.linspace(0.55, -1.0, 32)
    radii = np.interp(along, (-1, -0.55, -0.28, -0.05, 0.12, 0.3, 0.55),
                      (0.008, 0.036, 0.085, 0.11, 0.115, 0.06, 0.042))
    spine = np.array([(x, 0.13 * min(x + 0.2, 0) * wave(phase + x),
                       0.7 * max(x - 0.15, 0) ** 2 + 0.06 * abs(x) * wave(beat + x * 0.8))
                      for x in along])
    with m.at(0.1, 0, -0.035 * stroke):
        m.tube(spine, radii, SCALES, 12)
        m.tube(spine - np.outer(radii, (0, 0, 0.34)), radii * 0.8, BELLY, 10)
        for point, radius in zip(spine[1::2], radii[1::2]):
            top = point + (0, 0, radius * 0.9)
            m.tube([top, top + (-0.03, 0, 0.035 + radius * 0.35)], [0.012 + radius * 0.13, 0.001],
                   BELLY, 4)
        for point, radius in zip(spine, radii):
            for roll in (-70, -45, -20, 20, 45, 70):
                with m.at(*point, roll=roll):
                    m.ball(0, 0, radius * 0.92, radius * 0.22, m.vary(SCALES, 0.16),
                           (0.03 / (radius * 0.22), 1, 0.6), 4)
        with m.at(*spine[-1]):
            m.prism([(0.02, 0, 0), (0.04, 0.065, 0), (-0.13, 0, 0), (0.04, -0.065, 0)],
                    (0, 0, 0.012), MEMBRANE)
        with m.at(*spine[0], pitch=10):
            dragon_head(m)
        for side in (-1, 1):
            with m.at(scale=(1, side, 1)):
                dragon_wing(m, 14 + 34 * stroke, 0.25 * wave(beat) - 0.2)
                for x, size in ((0.14, 0.7), (-0.22, 1)):
                    with m.at(x, 0.075, -0.04, pitch=6 * stroke, scale=size):
                        m.tube([(0, 0, 0), (0.04, 0.03, -0.1), (-0.08, 0.03, -0.14),
                                (-0.13, 0.03, -0.2)], [0.055, 0.036, 0.022, 0.022], SCALES)
                        for claw in (0.012, 0.03, 0.048):
                            m.tube([(-0.13, claw, -0.2), (-0.15, claw, -0.25)], [0.009, 0.001],
                                   HORN, 4)
