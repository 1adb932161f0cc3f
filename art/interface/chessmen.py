"""The chess set. A design gives the radius of its foot, its turned parts and its gilded ones."""

from .painter import DOME, GLOSS, METAL, Finish, Painter, picture
from .palette import GOLD, INK, WHITE
from .shapes import box, circle, ellipse, path, ring, stroke

WIDTH, HEIGHT = 180, 200
MIDDLE = 90
IVORY = "#f5e6c4", Finish(0.62, 0.6, 40, 0.3)
EBONY = "#3b3136", Finish(0.72, 0.6, 36, 0.75)


def _disc(y, radius, height):
    return box(MIDDLE - radius, y, 2 * radius, height, height / 2 - 0.1)


def _turned(top, profile):
    """A part whose right edge runs down along the path `profile`."""
    return path(f"M{MIDDLE - 1} {top}{profile}H{MIDDLE - 1}Z").both(MIDDLE)


def _king():
    cross = box(84, 8, 12, 40, 3) | box(72, 18, 36, 12, 3)
    head = _turned(44, "C110 42 126 46 124 56L110 88")
    stem = _turned(96, "H106C104 124 112 144 126 158")
    return 54, [stem, head, _disc(88, 34, 12)], [cross, _disc(80, 25, 9)]


def _queen():
    head = path("M70 88L50 38L70 56L73 27L90 52L107 27L110 56L130 38L110 88Z", 1.5)
    pearls = (circle(50, 35, 7) | circle(73, 23, 7.5)).both(MIDDLE)
    stem = _turned(96, "H103C102 124 110 144 125 158")
    return 53, [stem, head, _disc(88, 32, 12)], [pearls, _disc(80, 24, 9)]


def _bishop():
    mitre = _turned(34, "C108 46 130 78 106 102") - stroke("M112 46L92 72", 6)
    stem = _turned(108, "H102C102 130 110 146 121 158")
    return 49, [stem, mitre, _disc(100, 30, 12)], [circle(MIDDLE, 29, 9)]


def _knight():
    mane = path("M92 30C138 30 156 90 134 158H110Z")
    horse = path("M56 158C54 128 84 116 84 96C74 102 66 100 58 110C50 120 30 110 33 96L58 54"
                 "Q62 44 70 40L70 20L86 34C126 40 136 100 122 158Z", 1)
    return 51, [mane, horse], [stroke("M50 74L68 99", 4) & horse]


def _rook():
    top = path("M52 38H128V70L116 80H64L52 70Z", 1) - box(69, 20, 11, 35).both(MIDDLE)
    return 52, [_turned(78, "H113C113 110 116 136 125 158"), top], [_disc(76, 29, 8)]


def _pawn():
    stem = _turned(106, "H101C102 130 108 146 119 158")
    return 45, [stem, _disc(97, 28, 12), circle(MIDDLE, 74, 26)], []


def _piece(design, colour, finish):
    foot, parts, gilding = design()
    p = Painter(WIDTH, HEIGHT, WIDTH)
    p.fill(ellipse(MIDDLE + 4, 185, foot + 8, 8), "#000000", 0.45, 3)
    with p.layer(outline=3.6, shadow=0):
        for part in parts:
            p.put(part, colour, finish, 20, line=1.6)
        for part in gilding:
            p.put(part, GOLD, METAL, DOME)
        if design is _knight:
            p.put(ellipse(72, 60, 4.5, 4.5), INK if colour == IVORY[0] else GOLD, GLOSS, line=0.6)
            p.fill(circle(42, 98, 2.8), INK)
        p.put(_disc(156, foot - 8, 20), colour, finish, DOME, line=1.6)
        p.put(_disc(150, foot - 14, 8), GOLD, METAL, DOME)
        p.put(box(MIDDLE - foot, 171, 2 * foot, 15, 6), colour, finish, DOME, line=1.6)
    return p.image()


def _target(p):
    p.fill(circle(90, 100, 44), WHITE)
    p.fill(ring(90, 100, 74, 62), WHITE, 0.85)


def _square(p):
    p.fill(box(0, 0, WIDTH, HEIGHT), WHITE, 0.55)
    p.fill(box(0, 0, WIDTH, HEIGHT) - box(10, 11, WIDTH - 20, HEIGHT - 22, 8), WHITE)


def frames():
    designs = _king, _queen, _bishop, _knight, _rook, _pawn
    return [
        frame
        for wood, mark in ((IVORY, _target), (EBONY, _square))
        for frame in [*(_piece(d, *wood) for d in designs), picture(mark, WIDTH, HEIGHT, WIDTH)]
    ]
