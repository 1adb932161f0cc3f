"""The pictures of single particles, all white so that an effect can colour them."""

import numpy as np
from scipy import ndimage

from .painter import DOME, MATTE, picture
from .palette import WHITE
from .shapes import circle, polygon, star, union


def _radius(p):
    x, y = p.grid()
    return np.hypot(x - 50, y - 50) / 50


def glow(p):
    p.lay(WHITE, np.clip(1 - _radius(p), 0, 1) ** 1.6)


def twinkle(p):
    p.lay(WHITE, 0.6 * np.clip(1 - 1.5 * _radius(p), 0, 1) ** 1.5)
    p.fill(star(50, 50, 49, 10, 4), WHITE, 1, 0.6)


def streak(p):
    """Flies to the right."""
    x, y = p.grid()
    p.lay(WHITE, np.clip(np.minimum(x / 70, (100 - x) / 8), 0, 1) * np.exp(-(((y - 50) / 5) ** 2)))


def haze(p):
    billows = ndimage.gaussian_filter(np.random.default_rng(3).normal(size=p.size), 6 * p.unit)
    billows /= billows.std()
    edge = np.clip(1 - _radius(p), 0, 1)
    p.lay(WHITE, np.clip(edge * (1.45 + 0.2 * billows) - 0.1, 0, 1) ** 1.3)


def puff(p):
    balls = ((36, 38, 22), (62, 34, 20), (72, 56, 19), (28, 62, 18), (52, 64, 24))
    p.put(union(circle(*ball) for ball in balls), WHITE, MATTE, DOME, line=0)
    p.pixels = ndimage.gaussian_filter(p.pixels, (2.2 * p.unit, 2.2 * p.unit, 0))


def flame(p):
    x, y = p.grid()
    width = 26 * np.sin(np.pi * np.clip(y / 98, 0, 1) ** 1.7) + 0.01
    sway = 5 * np.sin(y / 14) * (1 - y / 100)
    p.lay(WHITE, np.clip(2 * (1 - np.abs(x - 50 - sway) / width), 0, 1) * np.clip(y / 25, 0, 1))


def chip(p):
    p.put(polygon([(14, 36), (58, 10), (90, 50), (62, 88), (24, 76)]), WHITE, MATTE, 22, line=0)


def pictures():
    sizes = {glow: 32, twinkle: 32, streak: 32, haze: 64, puff: 48, flame: 32, chip: 16}
    return {draw.__name__: picture(draw, size) for draw, size in sizes.items()}
