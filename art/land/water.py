"""The water tile, and the washes of light that lie over the water and the land."""

import numpy as np
from scipy import ndimage, spatial

from .weave import FRAME, mix, ramp, rgb, to_image, wrapped_noise

WASH = (270, 480)


def water_tile():
    """A diamond with a wide soft rim, which blends the shades of neighbouring tiles."""
    y, x = np.mgrid[: FRAME[1], : FRAME[0]] + 0.5
    outside = (abs(x / FRAME[0] - 0.5) + abs(y / FRAME[1] - 0.5)) - 0.5
    return to_image(rgb("3094c4"), ramp(outside, 0.13, 0.05))


def ripples():
    """A net of light on dark swells, with a few crests."""
    shape = (512, 1024)
    rng = np.random.default_rng(70)
    y, x = np.mgrid[: shape[0], : shape[1]].astype(float)
    x += 7 * wrapped_noise(71, shape, (7, 16))
    y += 3.2 * wrapped_noise(72, shape, (7, 13))
    box = np.array([shape[1], shape[0] * 2.7])  # stretched, so that the cells lie flat
    tree = spatial.cKDTree(rng.random((620, 2)) * box, boxsize=box)
    distance, _ = tree.query(np.stack([x, y * 2.7], -1) % box, k=2)
    joint = distance[..., 1] - distance[..., 0]
    patches = ramp(wrapped_noise(73, shape, (16, 44)), -1.9, 1.5)
    net = (0.42 * ramp(joint, 6, 0) + 0.2 * ramp(joint, 20, 0)) * patches
    swell = 0.5 + 0.13 * wrapped_noise(74, shape, (5, 26))
    swell += 0.07 * wrapped_noise(75, shape, (30, 70))
    crests = ramp(wrapped_noise(76, shape, (1.5, 8)) + patches, 2.8, 3.6)
    light = ndimage.gaussian_filter(np.maximum(net, crests), 0.7, mode="wrap")
    colour = mix(mix(rgb("1668b0"), rgb("40b4dc"), swell), rgb("e8fcff"), light)
    return to_image(colour, np.ones(shape))


def wash_distance(centre_x, centre_y):
    y, x = np.mgrid[-1 : 1 : WASH[0] * 1j, -1 : 1 : WASH[1] * 1j]
    return np.hypot(x - centre_x, y - centre_y)


def glint():
    """The sun's sheen. It fades out before the picture's edge, which can come into view."""
    return to_image(rgb("eafcff"), 0.24 * ramp(wash_distance(0, 0), 0.98, 0) ** 1.5)


def land_shading():
    """Warm light from the upper left and cool shade towards the far corners."""
    distance = wash_distance(-0.25, -0.25)
    warm, cool = 0.1 * ramp(distance, 0.8, 0), 0.17 * ramp(distance, 0.7, 1.7)
    colour = mix(rgb("12304a"), rgb("fff0a8"), warm / (warm + cool + 1e-6))
    return to_image(colour, warm + cool)
