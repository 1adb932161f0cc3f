"""A building under construction. Recipes measure in tenths of a tile from the plot's centre."""
from functools import wraps
from math import cos, radians, sin

import numpy as np

from common.mesh import Mesh

UNIT = 0.1
_TOWARDS_CAMERA = np.array((0.612, -0.612, 0.5))


class Model(Mesh):
    def __init__(self, id, size, variant=0):
        super().__init__(seed=id)
        self.id = id
        self.moving = []  # a function of a Model and a time for each animation sheet
        self.matrix = np.diag((UNIT, UNIT, UNIT, 1))
        self.half = size * 5  # the plot runs from -half to half
        self.variant = variant  # counts the kinds that share a recipe
        self.smoke = None  # where the smoke comes out, in world units
        self.kept_clear = []  # world rectangles in which nothing is scattered

    def pick(self, *choices):
        """The choice that belongs to this variant."""
        return choices[self.variant % len(choices)]

    def between(self, low, high):
        return self.random.uniform(low, high)

    def spread(self, reach):
        return self.random.uniform(-reach, reach)

    @property
    def scale(self):
        return float(np.linalg.norm(self.matrix[:3, 0])) / UNIT

    def world(self, x, y, z):
        return (self.matrix @ (x, y, z, 1))[:3]

    def sees(self, x, y, z=0, slack=0.01):
        """Whether the camera sees a surface with this outward direction."""
        direction = self.matrix[:3, :3] @ (x, y, z)
        return direction @ _TOWARDS_CAMERA > -slack * (direction @ direction) ** 0.5

    def smoke_from(self, x, y, z):
        self.smoke = self.world(x, y, z)

    def keep_clear(self, x, y, width, depth):
        corners = np.array([self.world(x + i * width / 2, y + j * depth / 2, 0)[:2]
                            for i in (-1, 1) for j in (-1, 1)])
        self.kept_clear.append((*corners.min(0), *corners.max(0)))


def part(build):
    """Lets a part be modelled about the origin and then put anywhere, turned and scaled by `s`."""
    @wraps(build)
    def place(m, x, y, *arguments, z=0, turn=0, s=1, **options):
        with m.at(x, y, z, turn, scale=s):
            return build(m, *arguments, **options)
    return place


def using(thing, *arguments, **options):
    """A part with some of its choices made, for handing to `clutter`, `line` or `sign`."""
    return lambda m, x, y, **place: thing(m, x, y, *arguments, **{**place, **options})


def steps(first, last, count):
    """`count` evenly spaced values, both ends included."""
    return np.linspace(first, last, count).tolist() if count > 1 else [(first + last) / 2] * count


def bays(length, count):
    """The middles of `count` equal bays along a centred length."""
    return [length * ((i + 0.5) / count - 0.5) for i in range(count)]


def circle(radius, count, start=0, x=0, y=0):
    angles = [radians(start + 360 * i / count) for i in range(count)]
    return [(x + radius * cos(angle), y + radius * sin(angle)) for angle in angles]


def corners(reach, depth=None, x=0, y=0):
    depth = reach if depth is None else depth
    return [(x - reach, y - depth), (x + reach, y - depth), (x + reach, y + depth),
            (x - reach, y + depth)]


def each(m, thing, places, *arguments, **options):
    for x, y in places:
        thing(m, x, y, *arguments, **options)


def line(m, thing, start, end, count, *arguments, **options):
    each(m, thing, zip(steps(start[0], end[0], count), steps(start[1], end[1], count)),
         *arguments, **options)
