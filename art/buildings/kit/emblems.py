"""Signs of the trades. An emblem is about 1.6 across, faces -y and is centred on the origin."""
from math import cos, pi, sin

from common.mesh import SHINY
from common.palette import *

from .figures import CLOTHES
from .model import circle, corners, part, steps
from .props import hoop
from .walls import NAVY, disc

CRUST = rgb(0xD9923F)
LEATHER = rgb(0xB0703C)


@part
def pretzel(m):
    path = [(0.45, -0.55), (0, 0), (-0.3, 0.5), (-0.65, 0.5), (-0.82, 0.1), (-0.6, -0.4),
            (0, -0.62)]
    for side in (-1, 1):
        m.tube([(x * side, side * 0.04, z) for x, z in path], 0.16, CRUST)


@part
def tankard(m):
    m.cylinder(-0.1, 0, -0.65, 0.48, 1.1, GOLD, 0.42, material=SHINY)
    with m.at(0.45, 0, -0.1):
        hoop(m, 0.32, 0.09, GOLD)
    for x, y in circle(0.25, 5):
        m.ball(x - 0.1, y, 0.5, 0.26, WHITE, sides=6)


@part
def boot(m):
    m.cylinder(-0.25, 0, -0.55, 0.33, 1.2, RED, 0.38)
    m.cylinder(-0.25, 0, 0.45, 0.44, 0.28, LEATHER)
    m.ball(0.15, 0, -0.45, 0.34, RED, (2, 1, 0.85))
    m.box(0.08, 0, -0.75, 1.4, 0.6, 0.14, TIMBER, 0.05)


@part
def book(m):
    for side in (-1, 1):
        with m.at(turn=-side * 16):
            m.box(side * 0.42, 0.08, -0.6, 0.84, 0.08, 1.2, RED)
            m.box(side * 0.37, -0.03, -0.52, 0.72, 0.16, 1.04, WHITE)
            for z in steps(-0.3, 0.3, 4):
                m.box(side * 0.38, -0.12, z, 0.48, 0.02, 0.06, IRON)


@part
def hammers(m):
    for side in (-1, 1):
        with m.at(y=side * 0.04, pitch=side * 40):
            m.box(0, 0, -0.85, 0.16, 0.14, 1.5, PLANK)
            m.box(0, 0, 0.45, 0.7, 0.3, 0.36, STEEL, 0.05)


@part
def sword(m):
    m.box(0, 0, -0.45, 0.26, 0.08, 1.45, WHITE, taper=0.45, material=SHINY)
    m.box(0, 0, -0.55, 0.7, 0.14, 0.12, GOLD)
    m.box(0, 0, -0.95, 0.13, 0.12, 0.4, RED)


@part
def swords(m):
    for side in (-1, 1):
        with m.at(y=side * 0.05, pitch=side * 38):
            sword(m, 0, 0)


@part
def shield(m, colour=None):
    outline = ((-0.6, 0.7), (-0.6, -0.1), (-0.35, -0.55), (0, -0.8), (0.35, -0.55), (0.6, -0.1),
               (0.6, 0.7))
    m.prism([(x, 0, z) for x, z in outline], (0, -0.1, 0), STEEL)
    m.prism([(x * 0.85, 0, z * 0.87) for x, z in outline], (0, -0.14, 0), colour
            or m.random.choice(CLOTHES[:5]))
    m.box(0, -0.15, -0.6, 0.2, 0.04, 1.18, GOLD)
    m.box(0, -0.15, 0.1, 1, 0.05, 0.2, GOLD)


@part
def bow(m):
    m.tube([(0.55 * cos(a) - 0.2, 0, 0.95 * sin(a)) for a in steps(-pi / 2, pi / 2, 9)], 0.1, PLANK)
    m.box(-0.2, 0, -0.95, 0.05, 0.05, 1.9, WHITE)
    m.tube([(-0.6, -0.1, 0), (0.6, -0.1, 0), (0.61, -0.1, 0), (0.95, -0.1, 0)],
           (0.05, 0.05, 0.17, 0.01), STEEL)


@part
def roundel(m):
    for i, colour in enumerate((THATCH, WHITE, BLUE, RED, GOLD)):
        disc(m, 0.9 - i * 0.18, -0.2 - i * 0.02, colour)


@part
def helmet(m):
    m.lathe(0, 0, -0.7, [(0.55, 0), (0.55, 0.8), (0.38, 1.15), (0.05, 1.3)], STEEL, material=SHINY)
    m.box(0, -0.42, -0.1, 0.7, 0.3, 0.14, BLACK)
    m.ball(0, 0.2, 0.8, 0.3, RED, (0.7, 1.6, 1))


@part
def coin(m):
    disc(m, 0.8, -0.2, GOLD)
    with m.at(y=-0.2):
        hoop(m, 0.72, 0.08, YELLOW, SHINY)
    m.prism([(x, -0.2, z)
             for x, z in ((-0.35, -0.25), (0.35, -0.25), (0.45, 0.3), (0.18, 0.05), (0, 0.38),
                          (-0.18, 0.05), (-0.45, 0.3))], (0, -0.06, 0), COPPER)


@part
def horn(m):
    m.tube([(-0.8, 0, -0.1), (0.2, 0, 0.05), (0.6, 0, 0.12), (0.85, 0, 0.17)],
           (0.06, 0.1, 0.2, 0.45), GOLD, 10, SHINY)
    m.box(-0.2, -0.1, -0.75, 0.7, 0.04, 0.7, RED)


@part
def die(m):
    m.box(0, 0, -0.6, 1.2, 1.2, 1.2, WHITE, 0.12)
    for u, v in corners(0.3) + [(0, 0)]:
        m.ball(u, -0.58, v, 0.12, RED, sides=6)
        if u == v:
            m.ball(0.58, u, v, 0.12, BLACK, sides=6)
    m.ball(0, 0, 0.57, 0.16, BLACK, sides=6)


@part
def scales(m):
    m.lathe(0, 0, -0.8, [(0.4, 0), (0.08, 0.2), (0.07, 1.6)], GOLD, 8)
    m.box(0, 0, 0.55, 1.5, 0.1, 0.1, GOLD)
    for x in (-0.7, 0.7):
        m.cylinder(x, 0, -0.1, 0.04, 0.7, GOLD, sides=4)
        m.cylinder(x, 0, -0.25, 0.1, 0.18, GOLD, 0.36)


@part
def spool(m, colour=PURPLE):
    m.cylinder(0, 0, -0.55, 0.42, 1.1, colour)
    for z in (-0.7, 0.55):
        m.cylinder(0, 0, z, 0.58, 0.15, PLANK)


@part
def crescent(m):
    m.tube([(0.6 * cos(a), 0, 0.6 * sin(a)) for a in steps(1, 2 * pi - 1, 9)],
           (0.02, 0.12, 0.2, 0.25, 0.27, 0.25, 0.2, 0.12, 0.02), GOLD)


@part
def healing_cross(m):
    disc(m, 0.85, -0.08, WHITE)
    m.box(0, -0.1, -0.6, 0.4, 0.12, 1.2, rgb(0x2FA65A))
    m.box(0, -0.1, -0.2, 1.2, 0.14, 0.4, rgb(0x2FA65A))


@part
def star(m):
    points = [(y * (1 - i % 2 * 0.56), 0, x * (1 - i % 2 * 0.56))
              for i, (x, y) in enumerate(circle(0.85, 10))]
    m.add(points + [(0, -0.25, 0)], [((i - 1) % 10, i, 10) for i in range(10)], GOLD)


@part
def anchor(m):
    m.box(0, 0, -0.7, 0.16, 0.14, 1.4, STEEL)
    m.box(0, 0, 0.35, 0.8, 0.16, 0.14, STEEL)
    m.tube([(0.65 * cos(a), 0, 0.6 * sin(a) - 0.1) for a in steps(pi, 2 * pi, 7)], 0.1, STEEL)


@part
def plaque(m, emblem, colour=NAVY):
    """An emblem on a round board, for a wall."""
    disc(m, 1.18, -0.34, GOLD)
    disc(m, 1.04, -0.38, colour)
    emblem(m, 0, -0.5)


@part
def sign(m, emblem, colour=NAVY, height=5):
    """A board that hangs from a post, turned to the camera."""
    with m.at(turn=35):
        m.box(0, 0, 0, 0.28, 0.28, height, TIMBER)
        m.box(-0.9, 0, height - 0.35, 2.4, 0.2, 0.2, TIMBER)
        plaque(m, -1.2, 0.3, emblem, colour, z=height - 1.4, s=0.85)
