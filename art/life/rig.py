"""Limbs and gaits. A phase runs from 0 to 1 over one loop of an animation."""
from math import cos, pi, sin

import numpy as np


def wave(phase):
    return sin(2 * pi * phase)


def step(phase, stride, lift, duty=0.6):
    """A foot's offset: it slides back on the ground for `duty` of the loop, then swings ahead."""
    phase %= 1
    if phase < duty:
        return np.array((stride * (0.5 - phase / duty), 0, 0))
    swing = (phase - duty) / (1 - duty)
    return np.array((-stride / 2 * cos(pi * swing), 0, lift * sin(pi * swing)))


def joint(root, end, length, bend):
    """The knee of a limb of two equal bones: ahead of it for `bend` 1, behind it for -1."""
    root, end = np.array(root, float), np.array(end, float)
    along = end - root
    span = np.linalg.norm(along)
    slack = max(length ** 2 - span ** 2, 0) ** 0.5 / 2
    return (root + end) / 2 + np.array((-along[2], 0, along[0])) / span * slack * bend


def limb(m, root, end, length, bend, radii, colour, lower=None):
    knee = joint(root, end, length, bend)
    m.tube([root, knee], radii[:2], colour)
    m.tube([knee, end], radii[1:], lower or colour)
    m.ball(*knee, radii[1], colour, sides=6)
