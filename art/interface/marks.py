"""The sheet ui2: white marks that the game tints, rays of light and flags. Also the masks."""

import numpy as np
from PIL import Image
from scipy import ndimage

from . import flags
from .painter import MATTE, Painter, icon, picture
from .palette import INK, WHITE
from .shapes import box, circle, path, ring, stroke, union
from .symbols import ARROW_UP, CROSS, STAR, TICK, cut_star, sign

CORNERS = {"topleft": (1, 1), "topright": (-1, 1), "bottomleft": (1, -1), "bottomright": (-1, -1)}


def _white(shape, width, height=None, line=2):
    return picture(lambda p: p.put(shape, WHITE, MATTE, 3, line), width, height)


def _flat(shape, width, height=None, span=100):
    return picture(lambda p: p.fill(shape, WHITE), width, height, span)


def _empty_tick(p):
    p.fill(TICK, INK, 0.35)
    p.fill(stroke("M9 54L24 38L40 55L77 13L94 28L41 88Z", 3), WHITE, 0.55)


def _star_row(motif):
    p = Painter(300, 60, 300)
    for i in range(5):
        with p.at(30 + 60 * i, 29, 0.58):
            motif(p)
    return p.image()


def _cells(count):
    p = Painter(32 * count + 32)
    side = 100 / count
    p.fill(box(0, 0, 100, 100), WHITE, 0.72)
    lines = union(box(side * i - 0.6, 0, 1.2, 100) for i in range(1, count + 1))
    p.fill(lines | lines.turn(90), WHITE, 0.6)
    p.fill(box(0, 0, 100, 100) - box(3, 3, 94, 94), WHITE)
    return p.image()


def _grid(p):
    p.fill(box(3, 3, 94, 94, 5), WHITE, 0.55)
    p.fill(box(3, 3, 94, 94, 5) - box(9, 9, 82, 82, 3), WHITE)


def _ground_arrow(across, down):
    """Points along an axis of the map, as if it lay on the ground."""
    lying = ARROW_UP.move(-50, -50).through(0.6, -0.3, 0.6, 0.3, 50, 25)
    return _white(lying.scale(across, down, 50, 25), 56, 28, 1.5)


def _polar_grid(p):
    x, y = p.grid()
    return np.hypot(x - 50, y - 50) / 50, np.arctan2(y - 50, x - 50)


def _sunburst(p):
    radius, angle = _polar_grid(p)
    rays = np.clip(np.cos(16 * angle) * 3 + 0.4, 0, 1) * (0.8 + 0.2 * np.cos(8 * angle))
    p.lay("#ffd95a", rays * np.clip(1 - radius, 0, 1) ** 0.7)
    p.lay("#fff6c8", np.clip(1 - radius * 1.7, 0, 1) ** 1.5)


def frames():
    return {
        "close": _white(CROSS.scale(0.72), 50, line=2.5),
        "yes1": _white(TICK, 200),
        "yes0": picture(_empty_tick, 200),
        "roundall": icon(sign(circle(50, 50, 46), WHITE, MATTE, 9), 28),
        "blackstar": _white(STAR.scale(0.96), 80, line=1.5),
        "whitestar": picture(lambda p: cut_star(p, "#f2f2f2"), 40),
        "5star-0": _star_row(lambda p: p.put(STAR, "#85827a", MATTE, 3, sunk=True)),
        "5star-5": _star_row(lambda p: cut_star(p, "#ffe066")),
        "uparrow": _white(ARROW_UP, 40),
        "dropdownarrow": _white(path("M26 12H74L50 40Z", 3), 40, 20),
        "chevrondown": _white(stroke("M16 11L50 38L84 11", 15), 160, 80, 1),
        **{f"arrow{corner}": _ground_arrow(*signs) for corner, signs in CORNERS.items()},
        "grid": picture(_grid, 64),
        **{f"eyetoolgrid{count}": _cells(count) for count in (1, 2, 3)},
        "heatmap": _flat(path("M0 25L50 0L100 25L50 50Z"), 100, 50),
        "rci_bar": picture(lambda p: p.put(box(0, 0, 163, 8, 2), WHITE, MATTE, 3, 0), 163, 8, 163),
        "pieslice": Image.new("RGBA", (8, 224), WHITE),
        "xpring": _flat(ring(54, 54, 53, 49.5) | ring(54, 54, 36.5, 33.5), 108, span=108),
        "sunburst": picture(_sunburst, 400),
        "sunburstiap": picture(_sunburst, 160),
        **flags.frames(),
        "tmp": Image.new("RGBA", (20, 20)),
    }


def area_of_effect():
    p = Painter(384)
    radius, _ = _polar_grid(p)
    strength = 0.16 + 0.3 * np.minimum(radius, 1) ** 6 + 0.45 * (radius > 0.982)
    p.lay("#d8efff", strength * (radius < 0.995))
    return p.image()


def grey_fade():
    p = Painter(16, 120, 16)
    p.lay("#262624", 0.85 * np.sin(p.grid()[1] / 120 * np.pi / 2) ** 2)
    return p.image()


def mask(shape, width, height):
    return _flat(shape, width, height, width).getchannel("A")


def masks():
    """By file name."""
    column = np.zeros((512, 64))
    column[12:-12] = 255
    faded = ndimage.gaussian_filter1d(column, 6, axis=0).astype(np.uint8)
    return {
        "5starmask": mask(box(0, 0, 300, 60), 600, 60),
        "xpringmask": mask(ring(54, 54, 50, 36), 108, 108),
        "tutorialmask": Image.fromarray(faded),
    }
