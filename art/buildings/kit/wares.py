"""Goods, and the stalls and counters from which they are sold."""
from common.mesh import GLOWING, SHINY
from common.palette import *

from .emblems import CRUST, boot
from .figures import CLOTHES, person
from .model import bays, corners, part, using
from .ornaments import awning
from .props import CHESTWOOD, basket, rack, sack
from .roofs import gable_roof
from .walls import ROSE, SKY


@part
def fish(m):
    m.box(0, 0, 0, 1, 1, 0.2, WHITE)
    for x in (-0.3, 0, 0.3):
        m.ball(x, 0, 0.3, 0.14, m.vary(rgb(0x7FA8C4)), (1, 3.2, 1), 6, SHINY)


@part
def loaves(m):
    for x, z in ((-0.22, 0.18), (0.22, 0.18), (0, 0.45)):
        m.ball(x, 0, z, 0.22, m.vary(CRUST), (1, 2.2, 0.9), 6)


@part
def cheeses(m):
    for i in range(3):
        m.cylinder(m.spread(0.08), 0, i * 0.28, 0.48 - i * 0.08, 0.26, m.vary(YELLOW, 0.12))


@part
def hams(m):
    for x in (-0.22, 0.22):
        m.ball(x, 0, 0.25, 0.24, m.vary(rgb(0xC9554A)), (1, 1.6, 1), 6)
        m.tube([(x, -0.3, 0.25), (x, -0.62, 0.3)], 0.07, WHITE, 4)


@part
def bolts(m, *colours):
    for x, z in ((-0.22, 0.2), (0.22, 0.2), (0, 0.55)):
        m.tube([(x, -0.6, z), (x, 0.6, z)], 0.21,
               m.random.choice(colours or (*CLOTHES, PINK, YELLOW)), 8)


@part
def bottles(m, colour=GREEN):
    for x, y in corners(0.22):
        m.lathe(x, y, 0, [(0.17, 0), (0.17, 0.4), (0.06, 0.55), (0.06, 0.8)], m.vary(colour, 0.25),
                6, SHINY)


@part
def books(m):
    for i in range(4):
        with m.at(z=i * 0.2, turn=m.spread(20)):
            m.box(0, 0, 0, 0.65, 0.85, 0.19, m.random.choice(CLOTHES))


@part
def spice(m):
    sack(m, 0, 0, m.random.choice((RED, ORANGE, GOLD, rgb(0x9C3A1E), LIME, PURPLE)))


@part
def boots(m):
    for y in (-0.25, 0.25):
        boot(m, 0, y, z=0.42, s=0.55)


@part
def churn(m):
    m.lathe(0, 0, 0, [(0.36, 0), (0.36, 0.75), (0.2, 1), (0.27, 1.2)], STEEL, 10, SHINY)


@part
def paper(m):
    for i in range(5):
        m.box(m.spread(0.06), m.spread(0.06), i * 0.2, 1, 1.2, 0.18, m.vary(WHITE, 0.04))


@part
def chair(m, colour=WOOD):
    m.box(0, 0, 0.6, 0.8, 0.8, 0.14, RED)
    for x, y in corners(0.35):
        m.box(x, y, 0, 0.13, 0.13, 1.6 if y > 0 else 0.6, colour)
    m.box(0, 0.35, 1.1, 0.7, 0.08, 0.45, colour)


@part
def wardrobe(m):
    m.box(0, 0, 0, 1.5, 0.8, 2.2, CHESTWOOD)
    m.box(0, 0, 2.2, 1.75, 1, 0.2, WOOD)
    for x in (-0.36, 0.36):
        m.box(x, -0.4, 0.25, 0.6, 0.08, 1.75, WOOD)
        m.ball(x * 0.4, -0.48, 1.1, 0.08, GOLD, sides=4)


@part
def counter(m, width, *wares):
    m.box(0, 0, 0, width, 1.2, 0.9, shade(WOOD, 0.8))
    for x in bays(width, round(width / 0.5)):
        m.box(x, -0.6, 0, 0.44, 0.08, 0.88, m.vary(WOOD, 0.14))
    m.box(0, 0, 0.9, width + 0.2, 1.4, 0.12, PLANK)
    for i, x in enumerate(bays(width, max(1, round(width / 1.3)))):
        wares[i % len(wares)](m, x, -0.1, z=1.02, s=1.15)


@part
def stall(m, width, cover, *wares):
    """`cover` is a Roof, or the colour of a striped cloth."""
    counter(m, 0, -1.2, width, *wares)
    person(m, m.spread(width / 4), 0.1, s=1.1)
    for x, y in corners(width / 2, 0.95, y=0.45):
        m.box(x, y, 0, 0.2, 0.2, 3.5, TIMBER)
    if len(cover) == 3:
        for turn in (0, 180):
            awning(m, 0, 0.4, width + 0.5, 1.7, cover, drop=1.2, z=4.4, turn=turn)
    else:
        gable_roof(m, 0, 0.5, width, 1.9, 1.6, cover, z=3.5)


@part
def shopfront(m, width, colour, *wares):
    """A lit window with a counter and an awning, against a wall."""
    m.box(0, -0.2, 0.9, width - 0.2, 0.3, 1.7, LAMPLIGHT, material=GLOWING)
    counter(m, 0, -1.5, width, *wares)
    awning(m, 0, -0.3, width + 0.3, 1.3, colour, drop=0.6, z=3.2)


def fruit(colour, size=0.17):
    return using(basket, colour, size)


washing = using(rack, WHITE, SKY, ROSE)
