"""Builds a model as one list of coloured faces.

One unit is a tile's side and z is up. On the screen +x runs right and down (the map's +x) and
+y right and up (the map's -y), so the camera sees the sunlit -y side and the shaded +x side.
Overlapping faces must not lie in one plane: they render black.
"""
import random
from contextlib import contextmanager
from math import cos, pi, radians, sin

import numpy as np

MATTE, SHINY, GLOWING = range(3)

_BOX_FACES = ((3, 2, 1, 0), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7))


def _rotation(axis, degrees):
    a, b = (axis + 1) % 3, (axis + 2) % 3
    matrix = np.eye(4)
    matrix[a, a] = matrix[b, b] = cos(radians(degrees))
    matrix[b, a] = sin(radians(degrees))
    matrix[a, b] = -matrix[b, a]
    return matrix


def _across(direction):
    """Two unit vectors square to `direction`, the first of them level."""
    x, y, z = direction
    level = (x * x + y * y) ** 0.5
    if level < 1e-6:
        return np.array((1.0, 0, 0)), np.array((0, 1.0 if z > 0 else -1.0, 0))
    length = (level * level + z * z) ** 0.5
    return (np.array((-y / level, x / level, 0)),
            np.array((-z * x / level, -z * y / level, level)) / length)


class Mesh:
    def __init__(self, seed=0):
        self.random = random.Random(seed)
        self.matrix = np.eye(4)
        self.faces = []
        self.looks = []  # red, green, blue, material, smooth: a row for each face
        self._runs = [(self.matrix, [])]  # points are transformed in bulk, at the end
        self._count = 0

    @contextmanager
    def at(self, x=0, y=0, z=0, turn=0, pitch=0, roll=0, scale=1):
        """Inside, parts are scaled, rolled about x, pitched about y, turned about z, then moved."""
        outer = self.matrix
        move = np.eye(4)
        move[:3, 3] = x, y, z
        for axis, degrees in ((2, turn), (1, pitch), (0, roll)):
            if degrees:
                move = move @ _rotation(axis, degrees)
        move[:3, :3] *= scale
        self.matrix = outer @ move
        try:
            yield self
        finally:
            self.matrix = outer

    def points(self):
        """Every vertex in world units, as an array of rows."""
        return np.concatenate([np.array(run, float).reshape(-1, 3) @ matrix[:3, :3].T
                               + matrix[:3, 3] for matrix, run in self._runs])

    def vary(self, colour, amount=0.08):
        """The colour a little lighter or darker, and a little warmer or cooler."""
        light = 1 + self.random.uniform(-amount, amount)
        warm = self.random.uniform(-amount, amount) * 0.3
        return (min(1, colour[0] * (light + warm)), min(1, colour[1] * light),
                min(1, colour[2] * (light - warm)))

    def add(self, points, faces, colour, material=MATTE, smooth=False):
        if self._runs[-1][0] is not self.matrix:
            self._runs.append((self.matrix, []))
        self._runs[-1][1].extend(points)
        first = self._count
        self._count += len(points)
        self.faces.extend([[first + index for index in face] for face in faces])
        self.looks.extend([(*colour, material, smooth)] * len(faces))

    def polygon(self, points, colour, material=MATTE):
        self.add(points, [range(len(points))], colour, material)

    def loft(self, rings, colour, material=MATTE, smooth=False, caps=True):
        """A skin over closed rings that have the same number of points."""
        n = len(rings[0])
        faces = [(k * n + i, k * n + (i + 1) % n, (k + 1) * n + (i + 1) % n, (k + 1) * n + i)
                 for k in range(len(rings) - 1) for i in range(n)]
        self.add([point for ring in rings for point in ring], faces, colour, material, smooth)
        if caps:
            self.polygon(rings[0][::-1], colour, material)
            self.polygon(rings[-1], colour, material)

    def box(self, x, y, z, width, depth, height, colour, bevel=0, taper=1, material=MATTE):
        """A box standing on (x, y, z), its top scaled by `taper`."""
        w, d, top = width / 2, depth / 2, z + height
        if not bevel:
            points = [(x + i * w * s, y + j * d * s, level) for level, s in ((z, 1), (top, taper))
                      for i, j in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
            self.add(points, _BOX_FACES, colour, material)
            return

        def ring(a, b, level):
            c, e = a - bevel, b - bevel
            return [(x + i, y + j, level) for i, j in
                    ((-c, -b), (c, -b), (a, -e), (a, e), (c, b), (-c, b), (-a, e), (-a, -e))]

        self.loft([ring(w, d, z), ring(w * taper, d * taper, top - bevel),
                   ring(w * taper - bevel, d * taper - bevel, top)], colour, material)

    def lathe(self, x, y, z, profile, colour, sides=12, material=MATTE, smooth=True):
        """A turned shape; `profile` lists (radius, height) from the bottom up."""
        circle = [(cos(2 * pi * (i + 0.5) / sides), sin(2 * pi * (i + 0.5) / sides))
                  for i in range(sides)]
        self.loft([[(x + c * radius, y + s * radius, z + level) for c, s in circle]
                   for radius, level in profile], colour, material, smooth)

    def cylinder(self, x, y, z, radius, height, colour, top=None, sides=12, material=MATTE):
        """`top` is the upper radius: 0 makes a cone."""
        profile = [(radius, 0), (radius if top is None else top, height)]
        self.lathe(x, y, z, profile, colour, sides, material, sides > 8)

    def ball(self, x, y, z, radius, colour, stretch=(1, 1, 1), sides=8, material=MATTE, rough=0):
        """An ellipsoid about (x, y, z); `rough` dents it into flat facets, like a rock."""
        rows = sides // 2 + 1
        rings = []
        for row in range(rows + 1):
            rise = pi * (min(max(row, 0.2), rows - 0.2) / rows - 0.5)
            ring = []
            for i in range(sides):
                r = radius * (1 + self.random.uniform(-rough, rough)) if rough else radius
                ring.append((x + r * stretch[0] * cos(rise) * cos(2 * pi * i / sides),
                             y + r * stretch[1] * cos(rise) * sin(2 * pi * i / sides),
                             z + r * stretch[2] * sin(rise)))
            rings.append(ring)
        self.loft(rings, colour, material, not rough)

    def beam(self, start, end, width, colour, height=None, material=MATTE):
        """A squared timber between two points."""
        ends = np.array((start, end), float)
        side, up = _across(ends[1] - ends[0])
        side, up = side * width / 2, up * (height or width) / 2
        corners = np.array((-side - up, side - up, side + up, up - side))
        self.add((ends[:, None] + corners).reshape(8, 3).tolist(), _BOX_FACES, colour, material)

    def tube(self, path, radius, colour, sides=6, material=MATTE):
        """A round rod through the points of `path`; `radius` is one number or one per point."""
        path = np.array(path, float)
        angles = np.arange(sides)[:, None] * 2 * pi / sides
        rings, side = [], None
        for point, along, r in zip(path, np.gradient(path, axis=0),
                                   np.broadcast_to(radius, len(path))):
            along = along / np.linalg.norm(along)
            # Carrying the last ring's side along keeps the rod from twisting.
            side = _across(along)[0] if side is None else side - along * (side @ along)
            side = side / np.linalg.norm(side)
            up = along[[1, 2, 0]] * side[[2, 0, 1]] - along[[2, 0, 1]] * side[[1, 2, 0]]
            rings.append((point + r * (np.cos(angles) * side + np.sin(angles) * up)).tolist())
        self.loft(rings, colour, material, True)

    def prism(self, outline, offset, colour, material=MATTE):
        """The flat shape `outline` swept along the vector `offset`."""
        dx, dy, dz = offset
        self.loft([outline, [(x + dx, y + dy, z + dz) for x, y, z in outline]], colour, material)
