"""Textures that repeat from tile to tile, and the layers that flat pictures are painted in.

Everything is an array over one tile's frame, oversampled. U and V are the map's x and y within
the tile: 0 to 1 on the diamond, and beyond that range in the frame's four corners.
"""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage, spatial

FRAME = (200, 100)
OVERSAMPLE = 3
WIDTH, HEIGHT = FRAME[0] * OVERSAMPLE, FRAME[1] * OVERSAMPLE

_x, _y = np.meshgrid((np.arange(WIDTH) + 0.5) / WIDTH, (np.arange(HEIGHT) + 0.5) / HEIGHT)
U, V = _y + _x - 0.5, _y - _x + 0.5
OUTSIDE = np.maximum(abs(U - 0.5), abs(V - 0.5)) - 0.5  # how far past the diamond, in tiles


def rgb(code):
    return np.array([int(code[i : i + 2], 16) for i in (0, 2, 4)]) / 255


def ramp(value, low, high):
    """0 at `low`, 1 at `high`, smooth between."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(a, b, amount):
    return a + (b - a) * np.asarray(amount)[..., None]


def wrapped_noise(seed, shape, sigma):
    """Smooth noise of unit spread that repeats at the edges of its array."""
    field = ndimage.gaussian_filter(
        np.random.default_rng(seed).normal(size=shape), sigma, mode="wrap"
    )
    return (field - field.mean()) / field.std()


def noise(seed, size):
    """Noise that is the same on every tile, with blobs about `size` frame pixels across."""
    field = wrapped_noise(seed, (HEIGHT, WIDTH), np.array([0.25, 0.5]) * size * OVERSAMPLE)
    return (field + np.roll(field, (HEIGHT // 2, WIDTH // 2), (0, 1))) / 2**0.5


def sunlight(height):
    """The factor by which the sun, from the left, brightens a relief given in frame pixels."""
    down, across = np.gradient(height * OVERSAMPLE)
    return 1 + np.clip(0.6 * across + 0.3 * down, -0.45, 0.3)[..., None]


def cells(seed, count, jitter, stagger=0.0):
    """Paving of count by count stones a tile: distance to the joint, and a number per stone."""
    rng = np.random.default_rng(seed)
    i, j = np.mgrid[:count, :count]
    seeds = np.stack([i + 0.5 + stagger * (j % 2), j + 0.5], -1).reshape(-1, 2)
    seeds = (seeds + rng.uniform(-jitter, jitter, seeds.shape)) / count % 1
    distance, index = spatial.cKDTree(seeds, boxsize=1).query(np.stack([U, V], -1) % 1, k=3)
    first, second = (distance[..., k] - distance[..., 0] + 1e-6 for k in (1, 2))
    rounded = (first**-2.0 + second**-2.0) ** -0.5
    return rounded * count, rng.random(count * count)[index[..., 0]]


def pick(palette, amount):
    """Colours along a palette of hex codes, for amounts from 0 to 1."""
    colours = np.array([rgb(code) for code in palette.split()])
    stops = np.linspace(0, 1, len(colours))
    return np.stack([np.interp(amount, stops, colours[:, c]) for c in range(3)], -1)


class Weave:
    """A canvas on which every mark is repeated on the neighbouring tiles. Sizes in frame pixels."""

    def __init__(self, seed, palette, grain=5):
        self.rng = np.random.default_rng(seed)
        base = pick(palette, 0.5 + 0.13 * noise(seed, grain) + 0.13 * noise(seed + 50, 1.5))
        self.image = Image.fromarray((base * 255).astype(np.uint8))
        self.pen = ImageDraw.Draw(self.image, "RGBA")

    def spots(self, count):
        """Evenly spread places. Clumps would show as a pattern once the tile repeats."""
        chosen = self.rng.random((1, 2))
        while len(chosen) < count:
            tries = self.rng.random((6, 2))
            gaps = abs(tries[:, None] - chosen)
            room = (np.minimum(gaps, 1 - gaps) ** 2).sum(-1).min(1)
            chosen = np.vstack([chosen, tries[room.argmax()]])
        return [((u - v + 1) * FRAME[0] / 2, (u + v) * FRAME[1] / 2) for u, v in chosen]

    def shade(self, palette):
        return pick(palette, self.rng.random())

    def polygon(self, points, colour, alpha=1.0):
        fill = tuple(int(np.clip(c, 0, 1) * 255) for c in (*colour, alpha))
        points = np.array(points) * OVERSAMPLE
        for i in range(-2, 3):
            for j in range(-2 + i % 2, 3, 2):
                shifted = points + (i * WIDTH / 2, j * HEIGHT / 2)
                self.pen.polygon(shifted.ravel().tolist(), fill)

    def oval(self, x, y, width, height, colour, alpha=1.0, turn=0.0):
        angles = np.linspace(0, 2 * np.pi, 10, endpoint=False)
        outline = (width * np.cos(angles) + 1j * height * np.sin(angles)) * np.exp(1j * turn)
        self.polygon(np.stack([x + outline.real, y + outline.imag], -1), colour, alpha)

    def tufts(self, count, palette, height):
        for x, y in self.spots(count):
            colour = self.shade(palette)
            self.oval(x + 1.2, y, 2.6, 0.9, colour * 0.5, 0.2)
            for lean in (-0.55, 0.5, 0):
                tall = height * self.rng.uniform(0.6, 1.1)
                foot, tip = x + lean * 1.6, x + (lean + self.rng.uniform(-0.2, 0.3)) * tall
                blade = [(foot - 0.6, y), (foot + 0.5, y), (tip, y - tall)]
                self.polygon(blade, colour * (1 - 0.09 * lean))

    def pebbles(self, count, palette, size):
        for x, y in self.spots(count):
            radius, colour = size * self.rng.uniform(0.5, 1.1), self.shade(palette)
            self.oval(x + radius * 0.45, y + radius * 0.25, radius, radius * 0.6, colour * 0.3, 0.3)
            self.oval(x, y, radius, radius * 0.65, colour * 0.88)
            self.oval(x - radius * 0.2, y - radius * 0.2, radius * 0.7, radius * 0.4, colour * 1.05)

    def leaves(self, count, palette, size):
        for x, y in self.spots(count):
            colour, turn = self.shade(palette), self.rng.uniform(-0.7, 0.7)
            self.oval(x + 0.5, y + 0.6, size, size * 0.45, colour * 0.4, 0.35, turn)
            self.oval(x, y, size, size * 0.45, colour, 1, turn)

    def flowers(self, count, palette):
        for x, y in self.spots(count):
            self.oval(x + 0.8, y + 1.4, 1.4, 0.7, rgb("2f5a1e"), 0.4)
            self.oval(x, y, 1.35, 0.95, rgb(self.rng.choice(palette.split())))
            self.oval(x, y, 0.35, 0.25, rgb("f2c230"))

    def colours(self):
        return np.asarray(self.image) / 255


class Layers:
    """A transparent frame that is painted from the bottom up."""

    def __init__(self):
        self.pixels = np.zeros((HEIGHT, WIDTH, 4))  # premultiplied

    def paint(self, colour, alpha):
        alpha = alpha[..., None]
        self.pixels *= 1 - alpha
        self.pixels[..., :3] += np.clip(colour, 0, 1) * alpha
        self.pixels[..., 3:] += alpha
        return self

    def frame(self):
        small = self.pixels.reshape(FRAME[1], OVERSAMPLE, FRAME[0], OVERSAMPLE, 4).mean((1, 3))
        return to_image(small[..., :3] / np.maximum(small[..., 3:], 1e-6), small[..., 3])


def to_image(colour, alpha):
    pixels = np.dstack([np.broadcast_to(colour, (*alpha.shape, 3)), alpha])
    return Image.fromarray((np.clip(pixels, 0, 1) * 255 + 0.5).astype(np.uint8))


def side_distance(sides, roundness):
    """Tiles from the nearest of the closed sides (letters of "urdl"), with rounded inner bends."""
    u, v = np.clip(U, 0, 1), np.clip(V, 0, 1)
    if len(sides) == 4:
        return 0.5 - np.hypot(u - 0.5, v - 0.5) * 0.85
    across = np.maximum((1 - u) * ("l" in sides), u * ("r" in sides))
    along = np.maximum((1 - v) * ("u" in sides), v * ("d" in sides))
    if len(sides) == 3:  # a dead end closes in a half circle
        width, length = (across, along) if "l" in sides and "r" in sides else (along, across)
        return 0.5 - np.hypot(width - 0.5, np.maximum(length - 0.5, 0))
    return 1 - (across**roundness + along**roundness) ** (1 / roundness)


def corner_distance(corner, roundness):
    """Tiles from a corner, one of "nesw"."""
    u = np.clip(U if corner in "nw" else 1 - U, 0, None)
    v = np.clip(V if corner in "ne" else 1 - V, 0, None)
    return (u**roundness + v**roundness) ** (1 / roundness)
