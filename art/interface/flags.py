"""The flags of the eleven languages, each drawn on 90 by 60."""

import numpy as np

from .painter import GLOSS, Painter
from .palette import INK, WHITE
from .shapes import box, circle, ellipse, path, ring, stroke, union

SCARLET, DEEP_BLUE, BLACK, YELLOW = "#d6212f", "#1c3f94", "#222222", "#fbc91b"
MIDDLE = 45, 30


def _bands(*colours):
    height = 60 / len(colours)
    return [(box(0, height * i, 90, 60), colour) for i, colour in enumerate(colours)]


def _pales(*colours):
    return [(box(30 * i, 0, 90, 60), colour) for i, colour in enumerate(colours)]


def _trigram(broken, degrees):
    bars = union(box(16 + 3.6 * i, 23, 2.5, 14) - box(0, 29.3, 90, 1.4 * gap)
                 for i, gap in enumerate(broken))
    return bars.turn(degrees, *MIDDLE)


def _korean():
    upper = (circle(*MIDDLE, 14) & box(0, 0, 90, 30) | circle(38, 30, 7)) - circle(52, 30, 7)
    trigrams = (((0, 0, 0), 34), ((1, 0, 1), 146), ((1, 1, 1), 214), ((0, 1, 0), 326))
    return [
        *_bands(WHITE),
        (circle(*MIDDLE, 14), DEEP_BLUE),
        (upper.turn(34, *MIDDLE), SCARLET),
        *((_trigram(*trigram), BLACK) for trigram in trigrams),
    ]


def _arms(x, width):
    outline = path("M-5 -6H5V2C5 9 -5 9 -5 2Z").scale(width / 10, x=0, y=0).move(x, 30)
    return [(outline, SCARLET), (outline.scale(0.55, x=x, y=30), WHITE)]


def _designs():
    saltire, cross = "M0 0L90 60M90 0L0 60", "M45 0V60M0 30H90"
    globe = ring(36, 30, 14, 11) | ellipse(36, 30, 13, 5) - ellipse(36, 30, 11, 3)
    return {
        "en": [*_bands(DEEP_BLUE), (stroke(saltire, 12), WHITE), (stroke(saltire, 4), SCARLET),
               (stroke(cross, 19), WHITE), (stroke(cross, 11), SCARLET)],
        "de": _bands(BLACK, SCARLET, YELLOW),
        "es": [*_bands(SCARLET, YELLOW, YELLOW, SCARLET), *_arms(28, 12),
               (box(23, 18, 10, 3.5, 1), SCARLET)],
        "fr": _pales(DEEP_BLUE, WHITE, SCARLET),
        "it": _pales("#159447", WHITE, SCARLET),
        "id": _bands(SCARLET, WHITE),
        "ja": [*_bands(WHITE), (circle(*MIDDLE, 17), SCARLET)],
        "ko": _korean(),
        "nl": _bands("#b8232f", WHITE, "#24509c"),
        "pt": [*_bands(SCARLET), (box(0, 0, 36, 60), "#12722f"), (globe, YELLOW), *_arms(36, 14)],
        "ru": _bands(WHITE, "#1c4fb4", SCARLET),
    }


def _flag(design):
    p = Painter(100, 70)
    with p.layer(outline=2), p.at(55, 54):
        p.put(box(0, 0, 90, 60, 5), WHITE, GLOSS, 2.5, marks=design)
        x, y = p.grid()
        fold = np.sin(x / 7.5 + y / 22)
        p.lay(INK, 0.12 * np.clip(fold, 0, 1), atop=True)
        p.lay(WHITE, 0.1 * np.clip(-fold, 0, 1), atop=True)
    return p.image()


def frames():
    return {f"flag_{code}": _flag(design) for code, design in _designs().items()}
