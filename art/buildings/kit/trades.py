"""The wares, tools and emblems by which a trade is told."""
from math import cos, pi, sin

from common.mesh import GLOWING, SHINY
from common.palette import *

from .figures import CLOTHES, person
from .ground import heap
from .houses import drum
from .model import bays, circle, corners, part, steps, using
from .plants import flowers
from .props import *
from .roofs import DOMED, chimney, cone_roof, gable_roof
from .walls import BRICKS, DARK, NAVY, ROSE, RUBBLE, SKY, disc, mass, opening

CRUST = rgb(0xD9923F)
LEATHER = rgb(0xB0703C)
OIL = rgb(0x2E2A33)
EMBER = rgb(0xFF7A22)


# Emblems are about 1.6 across, face -y and have their middle at the origin.

@part
def pretzel(m):
    path = [(0.45, -0.55), (0, 0), (-0.3, 0.5), (-0.65, 0.5), (-0.82, 0.1), (-0.6, -0.4), (0, -0.62)]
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
    outline = ((-0.6, 0.7), (-0.6, -0.1), (-0.35, -0.55), (0, -0.8), (0.35, -0.55), (0.6, -0.1), (0.6, 0.7))
    m.prism([(x, 0, z) for x, z in outline], (0, -0.1, 0), STEEL)
    m.prism([(x * 0.85, 0, z * 0.87) for x, z in outline], (0, -0.14, 0), colour or m.random.choice(CLOTHES[:5]))
    m.box(0, -0.15, -0.6, 0.2, 0.04, 1.18, GOLD)
    m.box(0, -0.15, 0.1, 1, 0.05, 0.2, GOLD)


@part
def bow(m):
    m.tube([(0.55 * cos(a) - 0.2, 0, 0.95 * sin(a)) for a in steps(-pi / 2, pi / 2, 9)], 0.1, PLANK)
    m.box(-0.2, 0, -0.95, 0.05, 0.05, 1.9, WHITE)
    m.tube([(-0.6, -0.1, 0), (0.6, -0.1, 0), (0.61, -0.1, 0), (0.95, -0.1, 0)], (0.05, 0.05, 0.17, 0.01), STEEL)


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
    m.prism([(x, -0.2, z) for x, z in ((-0.35, -0.25), (0.35, -0.25), (0.45, 0.3), (0.18, 0.05), (0, 0.38),
                                       (-0.18, 0.05), (-0.45, 0.3))], (0, -0.06, 0), COPPER)


@part
def horn(m):
    m.tube([(-0.8, 0, -0.1), (0.2, 0, 0.05), (0.6, 0, 0.12), (0.85, 0, 0.17)], (0.06, 0.1, 0.2, 0.45), GOLD, 10, SHINY)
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
    points = [(y * (1 - i % 2 * 0.56), 0, x * (1 - i % 2 * 0.56)) for i, (x, y) in enumerate(circle(0.85, 10))]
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
        m.tube([(x, -0.6, z), (x, 0.6, z)], 0.21, m.random.choice(colours or (*CLOTHES, PINK, YELLOW)), 8)


@part
def bottles(m, colour=GREEN):
    for x, y in corners(0.22):
        m.lathe(x, y, 0, [(0.17, 0), (0.17, 0.4), (0.06, 0.55), (0.06, 0.8)], m.vary(colour, 0.25), 6, SHINY)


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


@part
def anvil(m):
    m.cylinder(0, 0, 0, 0.55, 0.6, WOOD, sides=9)
    m.box(0, 0, 0.6, 0.7, 0.45, 0.35, IRON, taper=0.6)
    m.box(0, 0, 0.9, 1.05, 0.48, 0.3, DARKSTONE, 0.05, material=SHINY)
    m.tube([(0.5, 0, 1.05), (1.1, 0, 1.12)], (0.17, 0.02), DARKSTONE)


@part
def forge(m, height=6, wall=RUBBLE):
    mass(m, 0, 0, 2.6, 2.2, 2.6, wall)
    opening(m, 0, -1.1, 1.6, 1.6, EMBER, DARKSTONE, glow=True, z=0.6)
    flames(m, 0, -1.4, z=0.65, s=0.9)
    m.box(0, -1.4, 0, 2.2, 0.9, 0.65, DARKSTONE, 0.1)
    m.box(0, 0, 2.6, 2.9, 2.5, 1.2, wall.colour, taper=0.45)
    chimney(m, 0, 0, height - 3.6, wall, 1.25, z=3.6)


@part
def oven(m, radius=1.6):
    drum(m, 0, 0, radius, 0.9)
    cone_roof(m, 0, 0, radius, radius * 1.15, TILES._replace(colour=BRICK, cut=0, course=0.42, lift=0.08), DOMED, z=0.9)
    m.box(0, 0.5 - radius, 0, 1.5, 1, 2, BRICK, 0.3)
    opening(m, 0, 0.1 - radius, 1, 1.1, EMBER, STONE, glow=True, z=0.7)


@part
def smokestack(m, height=10, radius=1, wall=BRICKS):
    drum(m, 0, 0, radius * 1.25, height, wall, radius * 0.8)
    m.cylinder(0, 0, height - 0.3, radius * 0.85, 0.6, DARKSTONE, radius * 1.1, 16)
    m.cylinder(0, 0, height, radius * 0.75, 0.33, DARK, sides=16)
    m.smoke_from(0, 0, height + 0.3)


@part
def vat(m, contents=WATER, radius=1.1, height=1.1):
    for x, y in circle(radius, round(radius * 15)):
        m.cylinder(x, y, 0, 0.23, height + m.spread(0.05), m.vary(WOOD, 0.14), sides=5)
    for z in (0.2, 0.65):
        m.cylinder(0, 0, height * z, radius + 0.25, 0.12, IRON, sides=18)
    m.cylinder(0, 0, 0, radius, height - 0.15, contents, material=SHINY)


@part
def tank(m, radius=2, height=4, colour=COPPER):
    """A riveted vessel with a domed lid."""
    m.cylinder(0, 0, 0, radius + 0.25, 0.5, DARKSTONE, sides=20)
    m.lathe(0, 0, 0, [(radius, 0), (radius, height - 0.1), (radius, height), (radius * 0.75, height + radius * 0.35),
                      (0.3, height + radius * 0.55), (0.3, height + radius * 0.55 + 0.4)], colour, 20, SHINY)
    for z in steps(1, height - 0.1, max(2, round(height / 1.6))):
        m.cylinder(0, 0, z, radius + 0.05, 0.22, shade(colour, 0.6), sides=20)
        for x, y in circle(radius + 0.06, round(radius * 9)):
            m.ball(x, y, z + 0.11, 0.09, GOLD, sides=4)


def pipe(m, *path, colour=COPPER, radius=0.24):
    for start, end in zip(path, path[1:]):
        m.tube([start, end], radius, colour, 8, SHINY)
        m.ball(*end, radius * 1.45, shade(colour, 0.8), material=SHINY)


@part
def still(m):
    """A copper kettle over a fire, with a swan neck that runs along +x."""
    drum(m, 0, 0, 1.7, 1.4, BRICKS)
    opening(m, 0, -1.6, 0.9, 1, EMBER, DARKSTONE, glow=True, z=0.1)
    m.lathe(0, 0, 1.4, [(1.4, 0), (1.75, 0.7), (1.55, 1.5), (0.6, 2.3), (0.45, 2.9), (0.7, 3.3), (0.3, 3.9)],
            COPPER, 16, SHINY)
    m.tube([(0, 0, 5), (0.4, 0, 5.7), (1.4, 0, 5.5), (2.9, 0, 3.6), (3, 0, 1.5)], (0.3, 0.28, 0.22, 0.16, 0.14),
           COPPER, 8, SHINY)
    barrel(m, 3, 0, s=1.4)


@part
def hide_frame(m):
    with m.at(roll=-12):
        for side in (-1, 1):
            m.box(side * 1.05, 0, 0, 0.16, 0.16, 2.7, TIMBER)
            m.box(0, 0, 1.4 + side * 1.05, 2.4, 0.13, 0.14, TIMBER)
        half = ((0.2, 2.35), (0.35, 2.05), (0.98, 2.35), (0.6, 1.65), (0.62, 1.1), (0.98, 0.45), (0.3, 0.7), (0.05, 0.45))
        m.polygon([(side * x, -0.1, z) for side in (1, -1) for x, z in half[::side]], m.vary(rgb(0xD9A566), 0.2))


@part
def display(m, emblem, count=3):
    """A stand of swords, shields or the like."""
    width = count * 0.95
    for x in (-width / 2, width / 2):
        m.box(x, 0.15, 0, 0.18, 0.3, 1.9, TIMBER)
    for z in (0.6, 1.4):
        m.box(0, 0.15, z, width, 0.12, 0.2, WOOD)
    for x in bays(width, count):
        emblem(m, x, 0, z=1.15, s=1.1 if emblem is sword else 0.75)


@part
def target(m):
    for x, y in ((-0.6, 0), (0.6, 0), (0, 0.9)):
        m.beam((x, y, 0), (0, 0.2, 2), 0.14, WOOD)
    roundel(m, 0, 0.1, z=1.4)
    m.tube([(0.1, 0, 1.5), (0.3, -1, 1.7)], 0.04, TIMBER, 4)


@part
def dummy(m):
    m.box(0, 0, 0, 0.2, 0.2, 2, WOOD)
    m.ball(0, 0, 1.4, 0.42, THATCH, (1, 0.8, 1.4))
    m.box(0, 0, 1.6, 1.8, 0.14, 0.14, WOOD)
    helmet(m, 0, 0, z=2.25, s=0.5)
    shield(m, -0.8, -0.1, z=1.45, s=0.6)


@part
def grindstone(m):
    with m.at(0, 0.18, 1):
        disc(m, 0.75, -0.36, STONE)
    for y in (-0.35, 0.35):
        m.box(0, y, 0, 0.9, 0.14, 1.1, WOOD, taper=0.4)


@part
def cannonballs(m):
    for x, y in corners(0.3):
        m.ball(x, y, 0.3, 0.3, IRON, material=SHINY)
    m.ball(0, 0, 0.72, 0.3, IRON, material=SHINY)


@part
def cannon(m):
    m.box(0, 0.2, 0.2, 0.8, 1.7, 0.5, WOOD)
    m.tube([(0, 0.8, 0.85), (0, -1.2, 1.25), (0, -1.35, 1.28)], (0.38, 0.25, 0.33), IRON, 10, SHINY)
    for x in (-0.55, 0.55):
        wheel(m, x, -0.2, 0.5, TIMBER, z=0.5, turn=90)


@part
def ore_cart(m, ore=DARKSTONE):
    """Runs along y."""
    m.box(0, 0, 0.45, 1.2, 1.7, 1, rgb(0x7A5540), 0.05, 1.25)
    m.box(0, 0, 1.3, 1.6, 2.2, 0.14, IRON)
    heap(m, 0, 0, 0.75, ore, ore, z=1.4)
    for x, y in corners(0.62, 0.55):
        wheel(m, x, y, 0.3, IRON, 4, z=0.45, turn=90)


@part
def rails(m, length):
    for y in bays(length, round(length / 0.8)):
        m.box(0, y, 0, 1.9, 0.3, 0.14, m.vary(TIMBER))
    for x in (-0.6, 0.6):
        m.box(x, 0, 0.14, 0.13, length, 0.13, STEEL)
    m.keep_clear(0, 0, 2, length)


@part
def adit(m):
    """The timbered mouth of a mine, which runs back along +y."""
    m.box(0, 2, 0, 3, 4, 3.2, rgb(0x120E0E))
    for y in (0, 0.9, 1.8, 2.7):
        for x in (-1.6, 1.6):
            m.box(x, y, 0, 0.55, 0.85, 3.2, m.vary(WOOD))
        m.box(0, y, 3.2, 4.4, 0.85, 0.55, m.vary(WOOD))
    lantern(m, 1.6, -0.7, z=2.2)
    hammers(m, 0, -0.55, z=3.9, s=0.9)


@part
def derrick(m, height=10, base=2, top=0.6, colour=WOOD):
    """A tapering tower of braced timber."""
    levels = [(corners(base + (top - base) * t), height * t) for t in steps(0, 1, max(2, round(height / 2.8)) + 1)]
    for (low, z0), (high, z1) in zip(levels, levels[1:]):
        for i in range(4):
            m.beam((*low[i], z0), (*high[i], z1), 0.38, m.vary(shade(colour, 0.8)))
            m.beam((*high[i - 1], z1), (*high[i], z1), 0.25 + i * 0.005, m.vary(colour))
            m.beam((*low[i - 1], z0), (*high[i], z1), 0.17, m.vary(colour))
            m.beam((*low[i], z0), (*high[i - 1], z1), 0.15, m.vary(colour))
    m.box(0, 0, height, top * 2 + 0.9, top * 2 + 0.9, 0.22, PLANK)


def fruit(colour, size=0.17):
    return using(basket, colour, size)


washing = using(rack, WHITE, SKY, ROSE)
