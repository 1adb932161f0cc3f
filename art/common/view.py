"""The one camera and sun, in numbers. Pixels are stored pixels: a tile is 200 by 100."""
from math import sqrt
from typing import NamedTuple

import numpy as np

PIXELS_PER_UNIT = 200 / sqrt(2)
#: Pixels right and down for one unit along x, y and z.
AXES = np.array(((100, 50), (100, -50), (0, -PIXELS_PER_UNIT * sqrt(3) / 2)))
TOWARDS_SUN = np.array((-0.10, -0.62, 0.78))


class Frame(NamedTuple):
    """A picture's size, and the pixel on which the world's origin falls."""
    width: int
    height: int
    origin_x: float
    origin_y: float

    def project(self, points):
        return np.asarray(points) @ AXES + (self.origin_x, self.origin_y)


def ground_point(right, down):
    """The (x, y) on the ground that shows so many pixels right of and below the origin."""
    return right / 200 + down / 100, right / 200 - down / 100
