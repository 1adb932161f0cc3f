"""Motifs that are signs rather than things. Like all motifs they fill a box of 100 by 100."""

from .painter import DOME, GLOSS, MATTE, METAL, shade
from .palette import BLUE, CREAM, GOLD, GREEN, INK, RED, SILVER, WATER, WHITE, YELLOW
from .shapes import box, circle, ellipse, path, polygon, ring, star, star_points, stroke

TICK = path("M10 54L24 40L40 57L77 15L92 28L41 86Z", 2)
CROSS = box(41, 4, 18, 92, 5).around(2).turn(45) | box(41, 4, 18, 92, 5).turn(-45)
ARROW_UP = path("M50 8L88 50H66V90H34V50H12Z", 2)
STAR = star(50, 54, 46, 22, grow=2)
HEART = path("M50 90C20 68 5 52 5 33C5 8 40 3 50 28C60 3 95 8 95 33C95 52 80 68 50 90Z")
LETTER_I = circle(50, 17, 12) | path("M30 38H61V79H72V92H29V79H40V51H30Z", 1)
EXCLAMATION = path("M42 14H58L55 58H45Z", 3) | circle(50, 79, 9)


def sign(shape, colour=CREAM, finish=GLOSS, bevel=6):
    """The motif that is just one raised shape."""
    return lambda p: p.put(shape, colour, finish, bevel)


def cut_star(p, colour=GOLD):
    """A star with ten facets."""
    p.put(STAR, colour, METAL, 2)
    points = star_points(50, 54, 43, 20)
    for i, light in enumerate((-0.1, 0.6, -0.3, 0.15, -0.55, -0.15, 0.25, -0.35, 0.5, 0.85)):
        p.fill(polygon([(50, 54), points[i], points[(i + 1) % 10]], 0.2), shade(colour, light))


def sparkle(p, x, y, size):
    p.fill(star(x, y, size, size * 0.22, 4), WHITE)


def upgrade_arrow(p):
    p.put(ARROW_UP, "#7fdc3a", GLOSS, 7)


def plus(p):
    p.put(box(36, 8, 28, 84, 5) | box(8, 36, 84, 28, 5), "#7fdc3a", GLOSS, 8)


def heart(p):
    p.put(HEART, RED, GLOSS, DOME)


def forbidden(p):
    p.put(ring(50, 50, 47, 34) | box(43, 8, 14, 84).turn(-45), RED, GLOSS, 6)


def warning(p):
    p.put(path("M50 13L92 85H8Z", 6), YELLOW, GLOSS, 6)
    p.fill(EXCLAMATION.scale(0.64).move(0, 9), INK)


def smile(p):
    p.put(circle(50, 50, 45), "#ffc928", GLOSS, DOME)
    p.glaze(circle(22, 58, 8).both(), RED, 0.4, 3)
    p.fill(ellipse(36, 39, 5.5, 9).both(), INK)
    p.fill(circle(34.5, 35, 2.2) | circle(62.5, 35, 2.2), WHITE)
    mouth = path("M27 58Q50 65 73 58C69 86 31 86 27 58Z", 1)
    p.fill(mouth, "#5a1a10")
    p.fill(ellipse(50, 80, 13, 8), "#ec6a5a", within=mouth)


def bolt(p):
    p.put(path("M44 5H76L59 37H82L31 96L43 55H19Z", 1.5), YELLOW, METAL, 6)


def drop(p):
    p.put(path("M50 4C60 26 82 42 82 64C82 104 18 104 18 64C18 42 40 26 50 4Z"), WATER, GLOSS, DOME)
    p.glaze(stroke("M31 62Q30 74 41 81", 5), WHITE, 0.75)


def waves(p):
    for y, colour in ((0, "#8fdcff"), (22, WATER), (44, BLUE)):
        crest = "M8 30Q22 30 29 14Q38 30 50 30Q62 30 69 14Q78 30 92 30V42Q50 50 8 42Z"
        p.put(path(crest, 2).move(0, y), colour, GLOSS, 6)


def leaf(p):
    p.put(stroke("M14 92Q22 72 40 58", 7), "#3d7d1f")
    p.put(path("M22 74C2 34 40 8 92 8C96 56 68 96 22 74Z"), GREEN, GLOSS, 16)
    veins = "M24 74Q46 48 76 23M40 57Q37 44 40 33M54 43Q54 33 58 25M42 55Q54 61 66 58M56 41L75 43"
    p.glaze(stroke(veins, 3), "#c8f08a", 0.85)


def eye(p):
    lid = path("M2 50C24 12 76 12 98 50C76 88 24 88 2 50Z")
    p.put(lid, WHITE, MATTE, 14, line=2.5)
    p.put(circle(50, 49, 23) & lid, "#2fa3c8", GLOSS, 7, shadow=0.2)
    p.fill(circle(50, 49, 11), INK)
    p.fill(circle(43, 41, 5.5), WHITE)


def gear(p):
    teeth = path("M43 5H57L61 22H39Z", 1).around(8)
    p.put((teeth | circle(50, 50, 35)) - circle(50, 50, 13), SILVER, METAL, 4)
    p.put(ring(50, 50, 22, 12), GOLD, METAL, 5)


def funnel(p):
    p.put(path("M10 20H90L59 58V82L41 93V58Z", 1), SILVER, METAL, 9)
    p.put(ellipse(50, 20, 42, 12), GOLD, METAL, 4)
    p.put(ellipse(50, 20, 33, 6.5), "#59636e", sunk=True)


def turn_back(p):
    head = path("M6 38L42 8V68Z", 2)
    p.put(head | stroke("M40 38H56C92 38 92 82 56 82H36", 20), GOLD, METAL, 6)


def mirror(p):
    wing = path("M39 18V82L4 50Z", 2)
    p.put(wing, CREAM, GLOSS, 5)
    p.put(wing.mirror(), GOLD, METAL, 5)
    for y in (4, 29, 54, 79):
        p.put(box(47.5, y, 5, 17, 2), WHITE, line=1)


def target(p):
    p.put(ring(50, 50, 35, 25) | box(45, 2, 10, 32, 3).around(4), CREAM, GLOSS, 5)
    p.put(circle(50, 50, 10), RED, GLOSS, DOME)


def expand(p):
    p.put(path("M50 -4L70 19H57V38H43V19H30Z", 1).around(4).turn(45), CREAM, GLOSS, 5)


def more(p):
    for y in (14, 41, 68):
        p.put(box(12, y, 76, 18, 8), GOLD, METAL, 7)


def speech(p, colour=CREAM):
    p.put(box(5, 12, 90, 60, 22) | path("M26 60L20 92L56 66Z", 1), colour, GLOSS, 9)


def chat(p):
    speech(p)
    for x in (29, 50, 71):
        p.put(circle(x, 42, 7), BLUE, GLOSS, DOME, line=0, shadow=0)


def feedback(p):
    speech(p)
    with p.at(50, 43, 0.5):
        heart(p)


def gathering(p):
    with p.at(38, 36, 0.74):
        speech(p, GOLD)
    with p.at(62, 66, 0.74, mirror=True):
        chat(p)
