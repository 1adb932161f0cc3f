"""Machinery. What moves takes `t`, which runs from 0 to 1 through its animation."""
from math import cos, pi, radians, sin

from common.mesh import SHINY
from common.palette import *

from .figures import horse
from .ground import heap
from .houses import flag
from .model import bays, circle, part, steps
from .ornaments import BUNTING, CANVAS, striped_cone
from .props import barrel, crate, log, wheel
from .trades import ore_cart
from .walls import disc

ROPE = rgb(0xD8C090)


def eased(t):
    t = min(1, max(0, t))
    return t * t * (3 - 2 * t)


@part
def sails(m, t=0.3, radius=6, cloth=CANVAS):
    """Four sails about a hub at the origin, facing -y; they make a quarter turn."""
    m.tube([(0, 1.5, 0), (0, -0.5, 0)], 0.38, TIMBER, 8)
    m.ball(0, -0.5, 0, 0.42, RED)
    for arm in range(4):
        with m.at(pitch=90 * (arm + t)):
            m.box(0, -0.1, 0, 0.24, 0.24 + arm * 0.005, radius, TIMBER)
            m.box(radius * 0.14, 0.06, radius * 0.24, radius * 0.25, 0.04, radius * 0.73, cloth)
            m.box(radius * 0.27, 0, radius * 0.22, 0.1, 0.1, radius * 0.77, WOOD)
            for z in steps(radius * 0.23, radius * 0.97, 7):
                m.box(radius * 0.11, -0.02, z, radius * 0.34, 0.08, 0.09, WOOD)


@part
def mill_wheel(m, t=0, radius=3.5, width=1.3, spokes=6):
    """A paddle wheel about a hub at the origin, facing -y; it turns by one spoke."""
    with m.at(pitch=360 * t / spokes):
        for y in (-width / 2, width / 2):
            for i in range(spokes * 3):
                with m.at(0, y, 0, pitch=120 * i / spokes):
                    m.box(0, 0, radius * 0.82, radius * 2.1 / spokes, 0.2 + i % 3 * 0.02,
                          radius * 0.14, shade(WOOD, 0.85 + i % 3 * 0.09))
                    if i % 3 == 0:
                        m.box(0, 0, 0, 0.16 + radius * 0.04, 0.28, radius * 0.9, TIMBER)
                    if y < 0:
                        m.box(0, width / 2, radius * 0.8, 0.13, width + 0.1, radius * 0.24, PLANK)
        m.tube([(0, -width / 2 - 0.4, 0), (0, width / 2 + 0.9, 0)], 0.2 + radius * 0.06, IRON,
               spokes)


@part
def gear(m, turned=0, radius=2, colour=GOLD):
    """Upright and facing -y, with four teeth for each unit of radius; `turned` is in teeth."""
    teeth = round(radius * 4)
    with m.at(pitch=360 * turned / teeth):
        for i in range(teeth):
            with m.at(pitch=360 * i / teeth):
                m.box(0, 0, radius - 0.9, 1.55, 0.5 + i % 2 * 0.02, 0.6, colour, material=SHINY)
                m.box(0, 0, radius - 0.35, 0.8, 0.46, 0.68, colour, taper=0.65, material=SHINY)
                if i % 2 == 0:
                    m.box(0, 0, 0, 0.36, 0.3 + i * 0.003, radius - 0.6, shade(colour, 0.85),
                          material=SHINY)
        m.tube([(0, -0.5, 0), (0, 0.9, 0)], 0.3 + radius * 0.08, IRON, 12)


@part
def crane(m, t=0, height=6.5, reach=4, swing=(-90, 0), load=crate):
    """It lifts its load, swings it between two bearings and sets it down."""
    m.cylinder(0, 0, 0, 1.25, 0.5, DARKSTONE, sides=14)
    with m.at(z=0.5, turn=swing[0] + (swing[1] - swing[0]) * eased(t * 2 - 0.5)):
        m.cylinder(0, 0, 0, 1.1, 0.25, WOOD, sides=14)
        m.box(0, 0, 0, 0.6, 0.6, height - 1, PLANK)
        m.beam((-1.6, 0, height - 2.2), (reach, 0, height), 0.46, RED)
        m.beam((0, 0, 1.4), (reach * 0.62, 0, height - 0.7), 0.3, WOOD)
        m.tube([(-1.5, 0, height - 2.2), (-0.8, 0, 0.3)], 0.07, ROPE, 4)
        m.box(-1.4, 0, height - 3.2, 0.9, 0.9, 0.9, STONE, 0.1)
        wheel(m, 0, -0.5, 0.9, TIMBER, z=1.5)
        wheel(m, reach, 0, 0.35, IRON, z=height)
        lift = 2.4 * min(eased(t * 4), eased(4 - t * 4))
        m.tube([(reach, 0, height), (reach, 0, lift + 0.6)], 0.06, ROPE, 4)
        load(m, reach, 0, z=lift - 0.3)


@part
def saw_bench(m, t):
    """A log is fed along x to a spinning blade, and drawn back."""
    with m.at(0, 0, 1.6, pitch=240 * t):
        disc(m, 1.5, -0.08, WHITE, SHINY, 24)
        for i in range(18):
            with m.at(pitch=20 * i):
                m.box(0, -0.04, 1.4, 0.5, 0.06, 0.4, STEEL, taper=0.1)
                if i % 3 == 0:
                    m.box(0, -0.08, 0.5, 0.2, 0.04, 0.6, DARKSTONE)
    log(m, -2.4 - 1.1 * cos(2 * pi * t), 0, 4.4, 0.55, z=1.2, turn=90)


@part
def frame_saw(m, t):
    with m.at(z=1.6 + 0.8 * sin(4 * pi * t)):
        for side in (-1, 1):
            m.box(side * 1.1, 0, 0, 0.26, 0.3, 3.4, PLANK)
            m.box(0, 0, 1.6 + side * 1.6, 2.6, 0.34, 0.3, PLANK)
        for x in (-0.35, 0, 0.35):
            m.box(x, 0, 0, 0.08, 0.4, 3.3, WHITE, material=SHINY)
    with m.at(2.2, -0.3, 4.6, pitch=720 * t):
        wheel(m, 0, 0, 1.1, RED, 5)


@part
def trip_hammers(m, t):
    """Three hammers, pivoted at the origin, beat on anvils at y = -3."""
    for i, x in enumerate((-2.6, 0, 2.6)):
        phase = (t + i / 3) % 1
        with m.at(x, roll=-24 * min(phase / 0.8, (1 - phase) / 0.2)):
            m.box(0, -1.2, -0.25, 0.5, 4.4, 0.5, WOOD)
            m.box(0, -3, -0.8, 1, 1.1, 1.4, IRON, 0.12, material=SHINY)


@part
def bellows(m, t):
    """Its nozzle, at the origin, points along +x."""
    outline = [(0, -0.25), (0, 0.25), (-2.4, 1.1), (-3.4, 0.6), (-3.4, -0.6), (-2.4, -1.1)]
    gape = 0.3 + 0.2 * sin(2 * pi * t)
    m.loft([[(x, y * (1 - fold % 2 * 0.22), -x * gape * fold / 6 + fold * 0.02) for x, y in outline]
            for fold in range(7)], rgb(0x8A4A2A))
    m.prism([(x * 1.05, y * 1.1, 0.14 - x * 1.05 * gape) for x, y in outline], (0, 0, 0.16), PLANK)
    m.tube([(0, 0, 0.1), (1.2, 0, 0.1)], (0.3, 0.12), COPPER)


@part
def horse_gin(m, t, radius=4):
    """A horse walks a winding drum round."""
    with m.at(turn=360 * t):
        m.cylinder(0, 0, 0, 0.35, 5.6, TIMBER, sides=8)
        for x, y in circle(1.5, 10):
            m.box(x, y, 3.6, 0.24, 0.24, 1.7, PLANK)
        m.cylinder(0, 0, 4.05, 1.5, 0.8, ROPE, sides=16)
        for z in (3.5, 5.2):
            m.cylinder(0, 0, z, 1.8, 0.2, WOOD, sides=16)
        m.box(radius / 2, 0, 2.9, radius + 0.8, 0.35, 0.35, WOOD)
        m.box(radius, 0, 1.6, 0.2, 0.2, 1.4, WOOD)
        with m.at(radius, 0, abs(sin(8 * pi * t)) * 0.14, 180, roll=3 * sin(16 * pi * t)):
            horse(m, 0, 0, s=1.15)


@part
def hoist(m, t, height=9, ore=DARKSTONE):
    """A sheave at `height` draws a bucket up from the origin."""
    with m.at(-1.4, 0, height, pitch=-130 * eased(t)):
        wheel(m, 0, 0, 1.4, RED, 6)
    z = 0.3 + eased(t) * (height - 4.5)
    m.tube([(0, 0, height), (0, 0, z + 1.2)], 0.07, ROPE, 4)
    barrel(m, 0, 0, IRON, z=z, s=1.3)
    heap(m, 0, 0, 0.6, ore, ore, z=z + 1.45)


@part
def bucket_chain(m, t, height=8, contents=WHITE):
    """Buckets go round two wheels, at the origin and at `height`, and advance by one bucket."""
    radius = 1.3
    loop = 2 * height + 2 * pi * radius

    def place(way):
        side, way = (1, way) if way < loop / 2 else (-1, way - loop / 2)
        angle = max(0, way - height) / radius
        z = min(way, height) + radius * sin(angle)
        return side * radius * cos(angle), z if side > 0 else height - z

    for z in (0, height):
        with m.at(z=z, pitch=-120 * t):
            wheel(m, 0, 0, radius - 0.15, RED, 6)
    m.tube([(x, 0, z) for x, z in map(place, steps(0, loop - 0.01, 60))], 0.09, IRON, 4)
    count = round(loop / 2.6)
    for i in range(count):
        x, z = place((i + t) / count * loop % loop)
        m.cylinder(x, -0.55, z - 0.9, 0.4, 0.8, WOOD, 0.55)
        m.ball(x, -0.55, z - 0.1, 0.45, contents, (1, 1, 0.6))


@part
def edge_runners(m, t):
    """Two millstones roll round a pan, through half a turn."""
    with m.at(turn=180 * t):
        m.cylinder(0, 0, 0, 0.35, 5, TIMBER, sides=8)
        m.tube([(-3.4, 0, 1.7), (3.4, 0, 1.7)], 0.22, WOOD)
        for turn in (90, 270):
            with m.at(turn=turn), m.at(0, -1.3, 1.7, pitch=180 * t):
                disc(m, 1.7, -0.9, STONE, count=20)
                for x, z in circle(1.1, 6):
                    m.ball(x, -0.88, z, 0.17, IRON, sides=6)


@part
def stamps(m, t):
    """The game plays this sheet backwards."""
    for i, x in enumerate(bays(5.5, 5)):
        phase = (-t * 2 + i * 0.4) % 1
        with m.at(x, 0, 1.3 * min(phase / 0.75, (1 - phase) / 0.25)):
            m.box(0, 0, 0, 0.45, 0.45, 5, PLANK)
            m.box(0, 0, 0, 0.8, 0.8, 1, STEEL, 0.08, material=SHINY)


@part
def shuttle_cart(m, t, way=5, ore=GOLD):
    ore_cart(m, 0, -way * eased(t), ore, s=1.2)


@part
def throwing_arm(m, t):
    """A trebuchet's arm about its axle, which lies along y."""
    angle = -38 + 112 * eased(t)
    with m.at(pitch=angle):
        m.beam((3, 0, 0), (-8.5, 0, 0), 0.6, RED)
        for x in (-6, -3, 0, 2):
            m.box(x, 0, -0.35, 0.25, 0.7, 0.7, IRON)
        m.tube([(-8.4, 0, 0), (-9.6, 0, -0.5)], 0.07, ROPE, 4)
        m.ball(-9.8, 0, -0.5, 0.6, STONE, rough=0.1)
    x, z = 3 * cos(radians(angle)), -3 * sin(radians(angle))
    m.box(x, 0, z - 1, 0.3, 0.9, 1.2, IRON)
    crate(m, x, 0, WOOD, z=z - 3.1, s=2.2)


@part
def trebuchet_frame(m, height=8.5):
    for y in (-1.8, 1.8):
        m.box(0, y, 0, 10, 0.6, 0.6, TIMBER)
        m.box(0, y, 0, 0.55, 0.5, height + 0.4, WOOD)
        m.box(0, y, height * 0.45, 4.9, 0.35, 0.35, TIMBER)
        for x in (-4.5, 4.5):
            m.beam((x, y, 0.3), (0, y, height), 0.45, WOOD)
    for x in (-4.5, 4.5):
        m.box(x, 0, 0.1, 0.6, 5.5, 0.55, TIMBER)
    m.tube([(0, -2.3, height), (0, 2.3, height)], 0.25, IRON)


@part
def big_wheel(m, radius=6):
    """A fairground wheel."""
    hub = radius + 2
    for y in (-0.9, 0.9):
        wheel(m, 0, y, radius, WHITE, 10, 0.16, z=hub)
        for x in (-radius * 0.5, radius * 0.5):
            m.beam((x, y * 1.9, 0), (0, y * 1.4, hub), 0.4, RED)
    for i, (x, z) in enumerate(circle(radius, 10)):
        m.box(x, 0, hub + z - 1.7, 1.2, 1.2, 0.75, BUNTING[i % 5], 0.12, 1.2)
        m.box(x, 0, hub + z - 1, 0.1, 0.1, 1, IRON)
        m.box(x, 0, hub + z - 0.2, 1.5, 1.4, 0.5, BUNTING[i % 5], taper=0.2)


@part
def carousel(m, radius=3.6, colour=RED):
    m.cylinder(0, 0, 0, radius, 0.5, colour, sides=20)
    m.cylinder(0, 0, 0, radius - 0.3, 0.55, PLANK, sides=20)
    m.cylinder(0, 0, 0, 0.8, 4.6, GOLD, material=SHINY)
    for i in range(7):
        with m.at(turn=i * 360 / 7):
            m.cylinder(radius - 0.9, 0, 0, 0.07, 4.5, GOLD, sides=5)
            horse(m, radius - 0.9, 0, (WHITE, PINK, YELLOW)[i % 3], colour, z=0.7 + i % 2 * 0.4,
                  s=0.7)
    striped_cone(m, 0, 0, radius + 0.3, 2.6, colour, skirt=0.55, z=4.6)
    flag(m, 0, 0, GOLD, 1.8, z=7)
