"""People, beasts and statues. All of them face -y."""
from common.mesh import GLOWING, MATTE, SHINY
from common.palette import *

from .model import circle, corners, part

CLOTHES = (RED, BLUE, GREEN, PURPLE, ORANGE, rgb(0x3E9AA0), PLASTER)
BRONZE = rgb(0x5FA08C)
CHESTNUT = rgb(0x8C5230)


@part
def person(m, clothes=None, hat=None):
    clothes = clothes or m.random.choice(CLOTHES)
    for side in (-1, 1):
        m.box(side * 0.14, 0, 0, 0.2, 0.24, 0.6, TIMBER)
        m.tube([(side * 0.3, 0, 1.35), (side * 0.42, -0.15, 0.85)], 0.11, clothes, 5)
    m.lathe(0, 0, 0.45, [(0.4, 0), (0.27, 0.45), (0.32, 0.85), (0.1, 1.05)], clothes, 8)
    m.ball(0, -0.03, 1.68, 0.25, SKIN, sides=6)
    m.ball(0, 0.05, 1.77, 0.25, hat or m.random.choice((TIMBER, THATCH, CHESTNUT)), sides=6)


@part
def guard(m, livery=RED):
    person(m, 0, 0, livery, STEEL)
    m.cylinder(0.5, -0.2, 0, 0.05, 2.6, WOOD, sides=4)
    m.cylinder(0.5, -0.2, 2.6, 0.13, 0.5, STEEL, 0, 4)


def _beast(m, colour, length, girth, legs, material=MATTE):
    m.ball(0, 0, legs + girth * 0.7, girth, colour, (0.9, length / girth, 1), material=material)
    for x, y in corners(girth * 0.45, length * 0.58):
        m.cylinder(x, y, 0, girth * 0.2, legs + girth * 0.5, shade(colour, 0.85), girth * 0.32, 6,
                   material)


@part
def horse(m, colour=CHESTNUT, mane=BLACK, material=MATTE):
    _beast(m, colour, 1.1, 0.48, 0.95, material)
    m.tube([(0, -0.7, 1.4), (0, -1.15, 2.2)], (0.36, 0.22), colour, material=material)
    m.tube([(0, -1.05, 2.3), (0, -1.7, 1.9)], (0.25, 0.15), colour, material=material)
    m.beam((0, -0.45, 1.7), (0, -1, 2.5), 0.14, mane, 0.25)
    m.tube([(0, 1, 1.5), (0, 1.35, 1.3), (0, 1.35, 0.55)], (0.08, 0.16, 0.07), mane)


@part
def cow(m, colour=WHITE, patches=BLACK):
    _beast(m, colour, 1.15, 0.62, 0.55)
    for side in (-1, 1):
        m.ball(side * 0.25, side * 0.35, 1.2, 0.42, patches)
        m.tube([(side * 0.15, -1.15, 1.5), (side * 0.42, -1.15, 1.8)], (0.08, 0.03), SAND, 4)
    m.ball(0, -1.2, 1.25, 0.36, patches)
    m.ball(0, -1.5, 1.1, 0.24, mix(patches, PINK, 0.6))


@part
def sheep(m):
    _beast(m, BLACK, 0.55, 0.3, 0.35)
    m.ball(0, 0, 0.72, 0.5, m.vary(WHITE, 0.04), (0.9, 1.35, 0.85), 10, rough=0.1)
    m.ball(0, -0.72, 0.85, 0.22, IRON, (1, 1.3, 1), 6)


@part
def pig(m):
    _beast(m, rgb(0xF2AC9C), 0.72, 0.42, 0.2)
    m.ball(0, -0.7, 0.5, 0.27, rgb(0xF2AC9C))
    m.ball(0, -0.95, 0.46, 0.13, PINK, sides=6)


@part
def hen(m, colour=WHITE, comb=RED):
    m.ball(0, 0, 0.36, 0.25, colour, (0.9, 1.3, 1), 6)
    m.ball(0, -0.25, 0.68, 0.14, colour, sides=6)
    m.ball(0, -0.28, 0.8, 0.09, comb, sides=4)
    m.tube([(0, -0.35, 0.66), (0, -0.55, 0.63)], (0.07, 0.02), ORANGE, 4)
    m.tube([(0, 0.2, 0.42), (0, 0.45, 0.7)], (0.15, 0.04), colour, 4)


@part
def hero(m, colour=BRONZE, wings=False, sword=True):
    """A figure for a statue, with one arm raised."""
    robe = ((0.48, 0, 0.2), (0.36, 0.5, 0.15), (0.23, 1.08, 0.04), (0.33, 1.42, 0.03),
            (0.34, 1.6, 0), (0.09, 1.74, 0))
    m.loft([[(x * r * (1 + (i % 2 - 0.5) * folds * 2), y * r * 0.8 *
              (1 + (i % 2 - 0.5) * folds * 2), z) for i, (x, y) in enumerate(circle(1, 22))]
            for r, z, folds in robe], colour, SHINY)
    dark = shade(colour, 0.78)
    m.cylinder(0, 0, 1.02, 0.26, 0.12, dark)
    m.ball(0, -0.02, 1.92, 0.18, colour, (1, 1, 1.15), 12, SHINY)
    m.ball(0, 0.07, 1.9, 0.21, dark, (1, 1, 1.3), 10, SHINY)
    m.ball(0, -0.2, 1.9, 0.04, colour, sides=4)
    for x, y in circle(0.17, 7):
        m.cylinder(x, y, 2.06, 0.06, 0.24, GOLD, 0, 4)
    for side in (-1, 1):
        m.ball(side * 0.33, 0, 1.56, 0.15, dark, material=SHINY)
    m.tube([(0.3, 0, 1.55), (0.62, -0.1, 1.75), (0.66, -0.15, 2.25)], 0.1, colour, material=SHINY)
    m.tube([(-0.3, 0, 1.55), (-0.58, -0.1, 1.15), (-0.35, -0.3, 0.95)], 0.1, colour, material=SHINY)
    if sword:
        m.box(0.66, -0.15, 2.2, 0.14, 0.06, 1.15, colour, taper=0.4, material=SHINY)
        m.box(0.66, -0.15, 2.35, 0.45, 0.1, 0.08, colour)
        m.ball(-0.45, -0.35, 0.95, 0.4, colour, (0.85, 0.2, 1.15), material=SHINY)
    else:
        m.ball(0.66, -0.15, 2.45, 0.22, GOLD, material=SHINY)
    for side in (-1, 1) if wings else ():
        for i in range(9):
            tip = side * (1.2 + i * 0.09 - i * i * 0.018), 0.45, 2.8 - i * 0.23
            root = side * (0.55 - i * 0.045), 0.28, 2.05 - i * 0.08
            m.tube([root, [(a + b * 2) / 3 for a, b in zip(root, tip)], tip], (0.1, 0.1, 0.02),
                   shade(colour, 1 - i % 2 * 0.12), 5, SHINY)


@part
def rider(m, colour=BRONZE):
    horse(m, 0, 0, colour, shade(colour, 0.85), SHINY)
    hero(m, 0, 0, colour, z=1.2, s=0.8)


@part
def lion(m, colour=GOLD):
    m.ball(0, 0.3, 0.5, 0.5, colour, (0.9, 2, 1), material=SHINY)
    m.ball(0, -0.5, 1.1, 0.62, shade(colour, 0.85), rough=0.1)
    m.ball(0, -0.95, 1.15, 0.33, colour, material=SHINY)
    for side in (-1, 1):
        m.tube([(side * 0.3, -0.4, 0.25), (side * 0.3, -1.35, 0.18)], 0.18, colour, material=SHINY)


@part
def statue(m, figure=hero, colour=BRONZE, height=1.6, **options):
    m.box(0, 0, 0, 1.9, 1.9, 0.35, STONE, 0.08)
    m.box(0, 0, 0, 1.35, 1.35, height, MARBLE, 0.08)
    m.box(0, 0, height - 0.2, 1.65, 1.65, 0.25, MARBLE, 0.06)
    m.box(0, -0.68, height * 0.38, 0.7, 0.06, height * 0.28, GOLD)
    figure(m, 0, 0, colour, z=height, **options)


@part
def dragon(m, colour=RED):
    """Sitting up with its wings half spread."""
    belly = rgb(0xF2C56B)
    spine = [(2.6, 1.2, 0.3), (2.4, 2.8, 0.3), (0.8, 3.1, 0.5), (0, 1.7, 1), (0, 0.4, 1.7),
             (0, -0.5, 2.7), (0, -0.5, 3.9), (0, -0.7, 4.9), (0, -1.4, 5.3), (0, -2.6, 5)]
    radii = 0.05, 0.25, 0.45, 0.85, 1.15, 0.9, 0.52, 0.44, 0.56, 0.26
    m.tube(spine, radii, colour, 10)
    m.tube([(0, y - 0.3, z - 0.1) for _, y, z in spine[3:8]], [r * 0.78 for r in radii[3:8]], belly,
           8)
    m.tube([(0, -1.3, 4.9), (0, -2.3, 4.45)], (0.3, 0.16), belly)
    for (x, y, z), r in zip(spine[:8], radii):
        m.cylinder(x, y + r * 0.7, z + r * 0.5, 0.25, 0.8, belly, 0, 4)
    for side in (-1, 1):
        m.ball(side * 0.95, 0.8, 0.85, 0.8, colour, (0.7, 1.2, 1))
        m.tube([(side * 0.7, -0.5, 2.3), (side * 0.9, -0.9, 1.1), (side * 0.8, -1.3, 0.1)],
               (0.4, 0.25, 0.33), colour)
        m.tube([(side * 0.25, -1.1, 5.6), (side * 0.5, -0.6, 6.2), (side * 0.45, 0, 6.4)],
               (0.16, 0.11, 0.02), PLASTER)
        m.ball(side * 0.42, -1.7, 5.45, 0.13, YELLOW, sides=6, material=GLOWING)
        root, wrist = (side * 0.6, 0.3, 2.9), (side * 2.7, 0.5, 6)
        tips = [(side * 5.6, 1, 5.6), (side * 5, 1.3, 3.6), (side * 3.4, 1.5, 2.4),
                (side * 0.7, 1.2, 1.8)]
        m.tube([root, wrist], (0.3, 0.17), colour)
        m.polygon([root, wrist, tips[-1]], mix(colour, ORANGE, 0.5))
        for tip, following in zip(tips, tips[1:]):
            m.tube([wrist, tip], (0.15, 0.05), colour, 5)
            notch = [(a + b) * 0.41 + c * 0.18 for a, b, c in zip(tip, following, wrist)]
            m.add([wrist, tip, notch, following], [(0, 1, 2), (0, 2, 3)], mix(colour, ORANGE, 0.55))
