"""Paints flat shapes as small reliefs: each is raised from its outline, lit from the upper left,
inked round, and throws a shadow on what lies under it. That gives every icon the same finish."""

from contextlib import contextmanager
from dataclasses import dataclass

import cairo
import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

from .palette import INK

STORED_SCALE = 2
LIGHT = np.array([-0.42, -0.66, 0.62])
HALFWAY = (LIGHT + [0, 0, 1]) / np.linalg.norm(LIGHT + [0, 0, 1])
DOME = 1000  # a bevel so wide that the whole shape is rounded


@dataclass(frozen=True)
class Finish:
    contrast: float  # how far the slopes lighten and darken
    shine: float  # strength of the highlight
    sharpness: float
    bounce: float  # light thrown back onto the shaded rim
    mottle: float = 0
    grain: float = 0


MATTE = Finish(0.62, 0.06, 8, 0.10)
GLOSS = Finish(0.70, 0.75, 55, 0.35)
METAL = Finish(1.00, 0.70, 22, 0.60)
TIMBER = Finish(0.70, 0.08, 10, 0.10, grain=0.11)
ROUGH = Finish(0.60, 0.0, 1, 0.05, mottle=0.06)


def rgb(colour):
    if isinstance(colour, str):
        return np.array(ImageColor.getrgb(colour), np.float32) / 255
    return np.asarray(colour, np.float32)


def shade(colour, amount):
    """Lightens (towards 1) or darkens (towards -1) as a painter would: shadows grow richer."""
    colour = rgb(colour)
    lit = colour**0.45 * 0.62 + np.array([0.40, 0.38, 0.30])
    dark = colour**1.7 * np.array([0.44, 0.38, 0.44])
    amount = np.clip(amount, -1, 1)[..., None]
    return np.clip(colour + np.where(amount > 0, lit - colour, colour - dark) * amount, 0, 1)


def _noise(size, spread):
    noise = ndimage.gaussian_filter(np.random.default_rng(7).normal(size=size), spread)
    return noise / noise.std()


def _grown(mask, reach):
    return np.clip(reach + 1 - ndimage.distance_transform_edt(mask < 0.5), 0, 1)


class Painter:
    """A picture shown `width` by `height`, drawn in coordinates that are `span` wide."""

    def __init__(self, width, height=None, span=100):
        self.shown = (width, height or width)
        self.span = span
        self.samples = 3 if width * self.shown[1] <= 100 * 100 else 2
        self.size = tuple(side * STORED_SCALE * self.samples for side in self.shown)
        self.unit = self.size[0] / span
        self.matrix = cairo.Matrix(self.unit, 0, 0, self.unit)
        self.pixels = np.zeros((self.size[1], self.size[0], 4), np.float32)  # premultiplied

    @contextmanager
    def at(self, x, y, scale=1, turn=0, mirror=False):
        """Draws a motif made for a box of 100 by 100 with its centre at (x, y)."""
        outer = self.matrix
        self.matrix = outer.multiply(cairo.Matrix())
        self.matrix.translate(x, y)
        self.matrix.rotate(np.radians(turn))
        self.matrix.scale(-scale if mirror else scale, scale)
        self.matrix.translate(-50, -50)
        yield
        self.matrix = outer

    @contextmanager
    def layer(self, outline=2.4, shadow=0.45):
        """Gives all that is drawn inside one bold outline and one drop shadow."""
        below, self.pixels = self.pixels, np.zeros_like(self.pixels)
        yield
        drawn, self.pixels = self.pixels, below
        alpha = drawn[..., 3]
        if outline:
            alpha = _grown(alpha, (outline - 1) * self.unit)
        blurred = ndimage.gaussian_filter(alpha, 1.1 * self.unit)
        self.lay(INK, shadow * ndimage.shift(blurred, (1.5 * self.unit, 0), order=0))
        if outline:
            self.lay(INK, alpha)
        self.pixels = drawn + self.pixels * (1 - drawn[..., 3:])

    def cover(self, shape):
        return shape.cover(self.size, self.matrix)

    def grid(self):
        """The x and y of every pixel, in the picture's own coordinates."""
        y, x = np.mgrid[: self.size[1], : self.size[0]].astype(np.float32)
        return (x + 0.5) / self.unit, (y + 0.5) / self.unit

    def lay(self, colour, alpha, window=np.s_[:, :], atop=False):
        target, alpha = self.pixels[window], alpha[..., None]
        if atop:
            target[..., :3] += (rgb(colour) * target[..., 3:] - target[..., :3]) * alpha
        else:
            target *= 1 - alpha
            target[..., :3] += rgb(colour) * alpha
            target[..., 3:] += alpha

    def _soft(self, shape, blur, within):
        mask = self.cover(shape)
        if blur:
            mask = ndimage.gaussian_filter(mask, blur * self._local_unit())
        return mask * self.cover(within) if within else mask

    def fill(self, shape, colour, alpha=1, blur=0, within=None):
        """Plain colour, without relief."""
        self.lay(colour, self._soft(shape, blur, within) * alpha)

    def glaze(self, shape, colour, alpha=1, blur=0, within=None):
        """Plain colour, only on what is painted already."""
        self.lay(colour, self._soft(shape, blur, within) * alpha, atop=True)

    def _local_unit(self):
        return float(np.hypot(self.matrix.xx, self.matrix.yx))

    def put(self, shape, colour, finish=MATTE, bevel=4, line=1.4, shadow=0.35, marks=(),
            sunk=False):
        """Raises a shape (or sinks it). `marks` are (shape, colour) pairs painted on its skin."""
        unit = self._local_unit()
        mask = self.cover(shape)
        found = ndimage.find_objects((mask > 0.5).astype(np.int8))
        if not found:
            return
        pad = int(8 * unit)
        window = tuple(slice(max(side.start - pad, 0), side.stop + pad) for side in found[0])
        mask = mask[window]

        skin = np.broadcast_to(rgb(colour), (*mask.shape, 3))
        for mark, mark_colour in marks:
            skin = skin + (rgb(mark_colour) - skin) * self.cover(mark)[window][..., None]
        top, bottom = (edge - window[0].start for edge in (found[0][0].start, found[0][0].stop))
        height = 1 - 2 * (np.arange(mask.shape[0])[:, None] - top) / (bottom - top)
        lit = self._light(mask, skin, finish, bevel * unit, height, -1 if sunk else 1)

        # Lines thin out more slowly than the motif shrinks, so that small motifs keep them.
        edge = _grown(mask, line * (unit * self.unit) ** 0.5) if line else mask
        if shadow and not sunk:
            self.lay(INK, shadow * self._cast(edge, unit), window, atop=True)
        if line:
            self.lay(rgb(INK) * 0.7 + shade(colour, -1) * 0.4, edge, window)
        self.lay(lit, mask, window)
        if shadow and sunk:
            self.lay(INK, shadow * mask * (1 - self._cast(mask, unit)), window)

    @staticmethod
    def _cast(mask, unit):
        blurred = ndimage.gaussian_filter(mask, 1.5 * unit)
        return ndimage.shift(blurred, (2.2 * unit, 0.9 * unit), order=0)

    def _light(self, mask, skin, finish, bevel, height, direction):
        depth = ndimage.distance_transform_edt(mask > 0.5)
        bevel = max(min(bevel, depth.max()), 1)
        relief = bevel * np.sqrt(1 - (1 - np.minimum(depth / bevel, 1)) ** 2)
        relief = ndimage.gaussian_filter(relief, 1.2 + 0.14 * bevel)
        down, across = np.gradient(relief * direction * 0.9)
        normal = np.dstack([-across, -down, np.ones_like(down)])
        normal /= np.linalg.norm(normal, axis=2, keepdims=True)

        facing = normal @ LIGHT - LIGHT[2]
        amount = finish.contrast * (np.where(facing > 0, 1.7, 1.1) * facing + 0.22 * height)
        amount += finish.bounce * np.clip(-facing - 0.55, 0, 1) * 1.6
        if finish.mottle:
            amount += finish.mottle * _noise(mask.shape, 0.9 * self.unit)
            amount += finish.mottle * 0.7 * _noise(mask.shape, 7 * self.unit)
        if finish.grain:
            amount += finish.grain * _noise(mask.shape, (0.45 * self.unit, 7 * self.unit))
        highlight = finish.shine * np.clip(normal @ HALFWAY, 0, 1) ** finish.sharpness
        highlight *= np.clip(facing * 8, 0, 1)
        lit = shade(skin, amount)
        return lit + (1 - lit) * highlight[..., None]

    def image(self):
        rows, columns = (side // self.samples for side in self.pixels.shape[:2])
        small = self.pixels.reshape(rows, self.samples, columns, self.samples, 4).mean((1, 3))
        small[..., :3] /= np.maximum(small[..., 3:], 1e-5)
        return Image.fromarray((np.clip(small, 0, 1) * 255 + 0.5).astype(np.uint8), "RGBA")


def picture(draw, width, height=None, span=100):
    painter = Painter(width, height, span)
    draw(painter)
    return painter.image()


def icon(motif, width, scale=0.92):
    """A motif standing free, with the bold outline that keeps it readable on any ground."""
    painter = Painter(width)
    with painter.layer(), painter.at(50, 49, scale):
        motif(painter)
    return painter.image()
