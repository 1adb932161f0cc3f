"""Flat shapes that can be moved and combined, and turned into coverage masks."""

import math
import re

import cairo
import numpy as np

SERIF = "Vollkorn Black"
SANS = "Lato Black"


class Shape:
    """An area of the plane. `a | b`, `a & b` and `a - b` combine two of them."""

    def __init__(self, cover):
        self.cover = cover  # (size in pixels, matrix) -> array of 0 to 1

    def _combine(self, other, operation):
        return Shape(lambda size, m: operation(self.cover(size, m), other.cover(size, m)))

    def __or__(self, other):
        return self._combine(other, np.maximum)

    def __and__(self, other):
        return self._combine(other, np.minimum)

    def __sub__(self, other):
        return self._combine(other, lambda a, b: a * (1 - b))

    def through(self, *matrix):
        return Shape(lambda size, m: self.cover(size, cairo.Matrix(*matrix).multiply(m)))

    def move(self, x, y):
        return self.through(1, 0, 0, 1, x, y)

    def turn(self, degrees, x=50, y=50):
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return self.move(-x, -y).through(cos, sin, -sin, cos, x, y)

    def scale(self, across, down=None, x=50, y=50):
        return self.move(-x, -y).through(across, 0, 0, across if down is None else down, x, y)

    def mirror(self, x=50):
        return self.scale(-1, 1, x)

    def both(self, x=50):
        """This shape together with its mirror image."""
        return self | self.mirror(x)

    def around(self, count, x=50, y=50):
        return union(self.turn(360 * i / count, x, y) for i in range(count))


def union(shapes):
    shapes = list(shapes)
    return Shape(lambda size, m: np.minimum(sum(shape.cover(size, m) for shape in shapes), 1))


def _drawn(trace, fill=True, stroke=0):
    def cover(size, matrix):
        surface = cairo.ImageSurface(cairo.FORMAT_A8, *size)
        context = cairo.Context(surface)
        context.set_matrix(matrix)
        trace(context)
        if fill:
            context.fill_preserve()
        if stroke:
            context.set_line_width(stroke)
            context.set_line_cap(cairo.LINE_CAP_ROUND)
            context.set_line_join(cairo.LINE_JOIN_ROUND)
            context.stroke()
        surface.flush()
        rows = np.frombuffer(surface.get_data(), np.uint8).reshape(size[1], -1)
        return rows[:, : size[0]].astype(np.float32) / 255

    return Shape(cover)


def _trace_path(data):
    def trace(context):
        for command, arguments in re.findall(r"([MLHVCQZ])([^A-Z]*)", data):
            numbers = [float(n) for n in re.findall(r"-?[\d.]+", arguments)]
            x, y = context.get_current_point()
            if command == "Z":
                context.close_path()
            elif command == "H":
                context.line_to(numbers[0], y)
            elif command == "V":
                context.line_to(x, numbers[0])
            elif command == "C":
                context.curve_to(*numbers)
            elif command == "Q":
                cx, cy, ex, ey = numbers
                first = (x + 2 * cx) / 3, (y + 2 * cy) / 3
                context.curve_to(*first, (ex + 2 * cx) / 3, (ey + 2 * cy) / 3, ex, ey)
            else:
                (context.move_to if command == "M" else context.line_to)(*numbers[:2])
                for i in range(2, len(numbers), 2):
                    context.line_to(*numbers[i : i + 2])

    return trace


def path(data, grow=0):
    """The inside of an SVG path (absolute commands only); `grow` rounds its corners."""
    return _drawn(_trace_path(data), stroke=2 * grow)


def stroke(data, width):
    return _drawn(_trace_path(data), fill=False, stroke=width)


def polygon(points, grow=0):
    return path("M" + " ".join(f"{x:.3f} {y:.3f}" for x, y in points) + "Z", grow)


def circle(x, y, radius):
    return _drawn(lambda context: context.arc(x, y, radius, 0, math.tau))


def ellipse(x, y, across, down):
    return circle(x, y, across).scale(1, down / across, x, y)


def ring(x, y, outer, inner):
    return circle(x, y, outer) - circle(x, y, inner)


def box(x, y, width, height, corner=0):
    left, top, right, bottom = x + corner, y + corner, x + width - corner, y + height - corner
    return polygon([(left, top), (right, top), (right, bottom), (left, bottom)], corner)


def polar(x, y, radius, degrees):
    """The point at a bearing from (x, y): 0 is straight up, 90 to the right."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star_points(x, y, outer, inner, count=5):
    return [polar(x, y, inner if i % 2 else outer, 180 * i / count) for i in range(2 * count)]


def star(x, y, outer, inner, count=5, grow=0):
    return polygon(star_points(x, y, outer, inner, count), grow)


def sector(x, y, radius, start, end):
    rim = [polar(x, y, radius, angle) for angle in np.linspace(start, end, 24)]
    return polygon([(x, y), *rim])


def text(words, x, y, size, font=SANS, grow=0):
    """Lettering whose ink is centred on (x, y)."""

    def trace(context):
        context.select_font_face(font)
        context.set_font_size(size)
        ink = context.text_extents(words)
        context.move_to(x - ink.width / 2 - ink.x_bearing, y - ink.height / 2 - ink.y_bearing)
        context.text_path(words)

    return _drawn(trace, stroke=2 * grow)
