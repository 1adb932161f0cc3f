"""Gardens, squares, fountains and monuments."""
from ..cookbook import recipe
from ..kit import *

GRAVEL = rgb(0xE0D0A8)
JADE = rgb(0x58B08A)


def _round_paving(m, radius, colour=COBBLE, x=0, y=0):
    m.cylinder(x, y, 0, radius, 0.1, shade(colour, 0.75), sides=24)
    for ring in steps(0.6, radius - 0.45, round(radius / 0.9)):
        count = round(ring * 6)
        for i in range(count):
            with m.at(x, y, 0, 360 * i / count + ring * 40):
                m.box(ring, 0, 0, 0.84, 0.95, 0.17 + m.spread(0.02), m.vary(colour), 0.07)


def _benches(m, radius, count=4, start=45):
    for i in range(count):
        with m.at(turn=start + 360 * i / count):
            bench(m, 0, radius)


def _crossways(m, width=2.8):
    lawn(m)
    walk(m, 0, 0, width, 2 * m.half - 0.4, GRAVEL)
    for side in (-1, 1):
        walk(m, side * (m.half + width / 2) / 2, 0, m.half - width / 2 - 0.1, width, GRAVEL)


def _strollers(m):
    clutter(m, person, count=round(m.half / 3))
    greenery(m, 1.2)


@recipe("flower bed")
def flower_garden(m):
    lawn(m)
    flower_bed(m, 0, 0, 8, 8, RED, RED, YELLOW, WHITE, PINK, PINK, BLOSSOMS[4], ORANGE, YELLOW)
    m.cylinder(0, 0, 0, 0.9, 1.1, MARBLE)
    pot(m, 0, 0, MARBLE, z=1.1, s=1.5)
    bush(m, 0, 0, LEAF, RED, z=2.4, s=1.2)


@recipe("herb garden")
def herb_garden(m):
    dirt(m, GRAVEL)
    herbs = (using(wheat, rgb(0x9C7AD6), s=0.6), using(bush, rgb(0x8FAF85),
                                                       s=0.7), using(flowers,
                                                                     YELLOW), using(cabbage, LEAF))
    for (x, y), herb in zip(corners(2.4), herbs):
        pool(m, x, y, 3.2, 3.2, SOIL, WOOD, 0.5)
        for row in (-0.9, 0, 0.9):
            line(m, herb, (x - 0.9, y + row), (x + 0.9, y + row), 3, z=0.3)
    beehive(m, 0, 0, s=1.4)
    pickets(m, [(-4.6, -4.6), (-4.6, 4.6), (4.6, 4.6)])


@recipe("rose garden")
def rose_garden(m):
    _crossways(m)
    for (x, y), colour in zip(corners(5.4), (RED, PINK, WHITE, YELLOW)):
        hedge(m, corners(3.3, 3.3, x, y) + [(x - 3.3, y - 3.3)], 0.6, 0.6)
        each(m, bush, corners(1.5, 1.5, x, y) + [(x, y)], HEDGE, colour, s=1.45)
    pergola(m, 0, 0, 3.6, 3.6, RED, s=1.2)
    for x, y in ((0, -8.5), (8.5, 0)):
        pergola(m, x, y, 3, 0.8, PINK, turn=90 * (y == 0))


@recipe("duck pond")
def duck_pond(m):
    lawn(m)
    pond(m, 0.8, -0.8, 15.5, 14)
    tree(m, -6.5, 6.5, LIME, s=1.7)
    deck(m, -4.5, -2, 5, 2, 0.7)
    house(m, 3, 3.5, 3, 3, BOARDS(WHITE), RED_TILES, GABLE, windows=None, s=0.6, z=0.2)
    for i, (x, y) in enumerate(((0, -4), (1.6, -5), (4.5, -2), (0, 1), (3, -3.2))):
        hen(m, x, y, (WHITE, YELLOW)[i % 2], (WHITE, YELLOW)[i % 2], turn=m.between(30, 130),
            s=1.8 - i % 2 * 0.7)
    for x, y in circle(5.4, 9, 10, 0.8, -0.8):
        m.cylinder(x + m.spread(0.6), y, 0.2, m.between(0.35, 0.6), 0.06, m.vary(LEAF), sides=8)
        m.ball(x, y, 0.35, 0.17, PINK, sides=5)
        tuft(m, x * 1.28, y * 1.2, LEAF, 1.2, s=1.4)
    bench(m, 6, 8)
    _strollers(m)


@recipe("hedge maze")
def hedge_maze(m):
    dirt(m, GRAVEL)
    for ring, reach in enumerate((13.5, 10.4, 7.3, 4.2)):
        with m.at(turn=(0, 180, 90, 270)[ring]):
            hedge(m, [(1.6, -reach), *corners(reach)[1:], (-reach, -reach), (-1.6, -reach)], 1.15,
                  0.85)
            if reach > 5:
                hedge(m, [(2.4, -reach + 1), (2.4, 2.1 - reach)], 1.15, 0.85)
                hedge(m, [(1 - reach, reach / 3), (2.1 - reach, reach / 3)], 1.15, 0.85)
    gazebo(m, 0, 0, 2.2, RED_TILES)
    each(m, topiary, corners(13.2), z=0.6, s=1.3)
    each(m, person, ((0, -13), (11.8, -4), (-3, -8.7)), s=1.2)


@recipe("puzzle tent")
def puzzle_tent(m):
    cobbles(m, SANDSTONE)
    tent(m, -0.6, 0.6, 3.3, PURPLE, GOLD)
    for (x, y, z), colour in zip(
        ((-3.2, -3.4, 0), (1.2, -3.8, 0), (3.6, -3.4, 0), (3.8, -0.8, 0), (3.4, 3, 0)),
        (RED, GLASS, LIME, ORANGE, PINK)):
        m.lathe(x, y, z + 0.2, [(0.05, 0), (0.95, 1.1), (0.55, 1.6)], colour, 6, SHINY, False)


@part
def _chessman(m, colour, rank):
    head = {
        "pawn": [(0.42, 1.2), (0.42, 1.5), (0.05, 1.75)], "rook": [(0.35, 1.7), (0.58, 1.8),
                                                                   (0.58, 2.3)],
        "bishop": [(0.2, 1.7), (0.45, 1.8), (0.4, 2.3), (0.03, 2.9)], "knight": [(0.3, 1.1)],
        "king": [(0.22, 2.1), (0.5, 2.2), (0.3, 2.35), (0.55, 3), (0.1, 3.15)]
    }[rank]
    m.lathe(0, 0, 0, [(0.7, 0), (0.68, 0.3), (0.35, 0.5), (0.25, 1), *head], colour, 12, SHINY)
    if rank == "king":
        cross(m, 0, 0, GOLD, z=3.1, s=0.55)
    if rank == "knight":
        m.tube([(0, 0, 0.6), (-0.2, 0, 1.6), (0, 0, 2.2), (0.9, 0, 1.8)], (0.45, 0.42, 0.38, 0.2),
               colour)


@recipe("chess garden")
def chess_garden(m):
    lawn(m)
    paving(m, 0, 0, 15.2, 15.2, WHITE, 1.9, 0.3, rgb(0x6B5B55))
    hedge(m, enclosure(m, 0, 5, 1), 0.9)
    for colour, side in ((WHITE, -1), (IRON, 1)):
        for file, rank, piece in ((0, 0, "rook"), (2, 0, "bishop"), (4, 0, "king"),
                                  (5, 2, "knight"), (7, 0, "rook"), (0, 1, "pawn"), (2, 2, "pawn"),
                                  (3, 3, "pawn"), (6, 1, "pawn")):
            _chessman(m, (file - 3.5) * 1.9,
                      side * (3.5 - rank) * 1.9, colour, piece, z=0.35, s=1.15)
    each(m, topiary, corners(8.9), s=1.4)


@recipe("fountain")
def fountain_square(m):
    plaza(m, m.pick(COBBLE, GRAVEL, MARBLE))
    if m.half == 5:
        fountain(m, 0, 0, 3.4, m.pick(2, 3, 1), m.pick(RUBBLE, SANDY, ASHLAR),
                 m.pick(None, None, using(hero, GOLD, True, False, s=1.3)))
        each(m, m.pick(flowering_bush, topiary, lamp), corners(3.8))
        return
    fountain(m, 0, 0, 7, m.pick(2, 3), m.pick(ASHLAR(MARBLE, GOLD), ASHLAR),
             using(dragon, GOLD, s=0.6, turn=30) if m.variant == 4 else using(hero, BRONZE, s=1.6))
    for turn in (45, 135, 225, 315):
        with m.at(turn=turn):
            statue(m, 0, -7.6, lion, GOLD if m.variant == 4 else BRONZE, 1.3, s=1.2)
            lamp(m, 0, -11.5)
    clutter(m, person, topiary, count=5)


@recipe("monument")
def monument(m):
    plaza(m, m.pick(COBBLE, GRAVEL))
    podium(m, 0, 0, m.half * 0.95, m.half * 0.95, 3, MARBLE)
    with m.at(z=1.05):
        if m.variant == 0:
            obelisk(m, 0, 0, 10, SANDSTONE)
        elif m.variant == 1:
            statue(m, 0, 0, hero, COPPER, 1.2, s=2.3)
        elif m.variant == 2:
            m.box(0, 0, 0, 4.4, 2.6, 2.4, MARBLE, 0.2)
            rider(m, 0, 0, rgb(0x8A6238), z=2.4, turn=90, s=1.7)
        elif m.variant == 3:
            column(m, 0, 0, 9, WHITE, 0.95)
            hero(m, 0, 0, GOLD, True, False, z=9, s=1.5, turn=30)
        elif m.variant == 4:
            m.box(0, 0, 0, 3.6, 3.6, 1.6, DARKSTONE, 0.2)
            dragon(m, 0, 0, JADE, z=1.6, turn=30, s=0.8)
        elif m.variant == 5:
            _triumphal_arch(m)
        else:
            statue(m, 0, 0, hero, GOLD, 1.3, wings=True, s=4.4)
            each(m, brazier, corners(5.2), z=-0.7, s=1.7)
    each(m, m.pick(flowering_bush, topiary) if m.half == 5 else cypress, corners(m.half * 0.8))


def _triumphal_arch(m):
    arcade(m, 0, 0, 11, 9, ASHLAR, 1, 4.4, 3)
    mass(m, 0, 0, 10.4, 4, 2.2, ASHLAR, WHITE, z=9.3)
    m.box(0, -2.1, 9.9, 6, 0.2, 1, GOLD)
    for x in (-4.9, -3.1, 3.1, 4.9):
        column(m, x, -2.8, 9, WHITE, 0.4)
    line(m, horse, (-2.4, -0.5), (2.4, -0.5), 4, GOLD, GOLD, z=11.8, s=1.1)
    hero(m, 0, 1.3, GOLD, True, False, z=11.8, s=1.7)


@recipe("d7")
def village_well(m):
    lawn(m)
    _round_paving(m, 4.4)
    well(m, 0, 0, s=1.6)
    _benches(m, 3.4, 2, 0)
    _strollers(m)


@recipe("d8")
def fireside(m):
    dirt(m)
    campfire(m, 0, 0, s=1.6)
    for turn in (0, 110, 230):
        with m.at(turn=turn):
            log(m, -3, 0, 3, 0.45)
    tree(m, -3, 3.2, s=1.05)
    each(m, person, ((-1, 2), (2.3, 0.6), (-2, -1.6)))
    greenery(m)


@recipe("d27")
def tree_seat(m):
    lawn(m)
    _round_paving(m, 4.5, GRAVEL)
    tree(m, 0, 0, PINK, WHITE, s=1.7)
    for turn in range(0, 360, 60):
        with m.at(turn=turn):
            bench(m, 0, -1.9, WHITE)
    _strollers(m)


@recipe("d28")
def maypole(m):
    lawn(m)
    m.cylinder(0, 0, 0, 0.2, 9, WHITE)
    for x, y in circle(1.1, 10):
        bush(m, x, y, LEAF, PINK, z=7.2, s=0.5)
    for i, (x, y) in enumerate(circle(3.7, 8, 10)):
        m.beam((0, 0, 8.8), (x * 0.92, y * 0.92, 1.2), 0.17, BUNTING[i % 5], 0.05)
        person(m, x, y, turn=i * 45)
    flag(m, 0, 0, RED, 1.5, z=9)
    greenery(m)


@recipe("d34")
def summerhouse(m):
    lawn(m)
    gazebo(m, 0, 0, 2.8, VERDIGRIS)
    _strollers(m)


@recipe("d41")
def village_green(m):
    lawn(m)
    _round_paving(m, 6.5, GRAVEL)
    walk(m, 0, -8, 2.4, 3.6, GRAVEL)
    tree(m, 0, 0, s=2.5)
    _benches(m, 5, 6, 0)
    fence(m, enclosure(m, 0, 3))
    well(m, 7, 7)
    _strollers(m)


@recipe("d42")
def picnic_garden(m):
    lawn(m)
    for (x, y), leaves in zip(((-6.5, 6.5), (0, 7), (-7, -1), (6.5, 6)),
                              (LEAF, ORANGE, LIME, PINK)):
        tree(m, x, y, leaves, s=1.35)
    _round_paving(m, 4.5, GRAVEL, 1, -1)
    campfire(m, 1, -1, s=1.2)
    each(m, trestle, ((-4.5, -6), (6.8, -1)), s=1.2)
    paving(m, 5, -6.5, 3.6, 3, WHITE, 0.6, 0.1, RED)
    basket(m, 5, -6.5)
    parasol(m, 0, -7.3, BLUE)
    pickets(m, enclosure(m, -2, 3))
    _strollers(m)


@recipe("d49")
def bandstand(m):
    _crossways(m)
    _round_paving(m, 6, GRAVEL)
    gazebo(m, 0, 0, 2.6, RED_TILES, s=1.5)
    for x, y in corners(7):
        flower_bed(m, x, y, 3.6, 3.6)
        lamp(m, x * 0.62, y * 0.62)
        bunting(m, (x * 0.62, y * 0.62, 3.2), (x * 0.62, -y * 0.62, 3.2) if x * y > 0 else
                (-x * 0.62, y * 0.62, 3.2))
    _strollers(m)


@part
def _open_theatre(m, radius):
    for tier in range(5):
        reach = radius * (0.52 + tier * 0.11)
        for angle in range(50, 230, 10):
            with m.at(turn=angle):
                m.box(reach, 0, 0, radius * 0.115, reach * 0.2,
                      0.6 * (tier + 1) + angle % 20 * 0.002, m.vary(MARBLE), 0.07)
                if m.random.random() < 0.2:
                    person(m, reach, 0, z=0.6 * tier + 0.2, turn=-90, s=0.85)
    m.cylinder(0, 0, 0, radius * 0.38, 0.5, PLANK, sides=20)
    each(m, person, ((-0.7, -0.5), (0.7, 0.5)), z=0.5)
    each(m, brazier, ((-radius * 0.4, -radius * 0.45), (radius * 0.45, radius * 0.4)))


@recipe("d50")
def open_theatre(m):
    plaza(m)
    _open_theatre(m, 0, 0, 9)
    for x, y in ((-5.5, -8), (8, 5.5)):
        column(m, x, y, 5)
        flag(m, x, y, PURPLE, z=5)
    clutter(m, topiary, person, flowering_bush, count=7)


@recipe("d51")
def water_garden(m):
    lawn(m)
    pond(m, 0, -1, 16, 12, rgb(0x4FAFC0))
    for t in steps(-1, 1, 19):
        z = 0.4 + 1.8 * (1 - t * t)
        m.box(2.5, -1 + t * 6, z, 2.4, 0.62, 0.2, m.vary(PLANK))
        for x in (1.3, 3.7):
            m.box(x, -1 + t * 6, z, 0.16, 0.16, 1, RED)
    for x in (1.3, 3.7):
        m.tube([(x, -1 + t * 6, 1.4 + 1.8 * (1 - t * t)) for t in steps(-1, 1, 12)], 0.13, RED)
    shed(m, -5, 6, 4.4, 4.4, TILES(TEAL), 3.6, PAGODA)
    tree(m, 6.5, 7, PINK, s=1.4)
    tree(m, -7.3, -6.5, RED, s=0.95)
    _strollers(m)


@recipe("d111")
def stargazers_court(m):
    plaza(m)
    _round_paving(m, 7, rgb(0x7F96C0))
    column(m, 0, 0, 3, WHITE, 1.1)
    m.ball(0, 0, 6.4, 1.1, GOLD, sides=12, material=GLOWING)
    for turn, roll in ((0, 0), (60, 25), (120, -20), (0, 80)):
        with m.at(z=6.4, turn=turn, roll=roll):
            hoop(m, 3.4, 0.16, GOLD, SHINY)
    _benches(m, 5.5, 6, 15)
    each(m, cypress, corners(8), s=1.2)
    clutter(m, person, lamp, flowering_bush, count=9)


@recipe("d112")
def palm_house(m):
    _crossways(m, 3.4)
    glazing = rgb(0x6FBFC0)
    for x in (-7.2, 7.2):
        arch = [(11.5, 0), *((8.5 + y, z + 3.4) for y, z in circle(3, 16)[:9]), (5.5, 0)]
        m.prism([(x - 5, y, z) for y, z in arch], (10, 0, 0), glazing, SHINY)
        for rib in steps(x - 5, x + 5, 9):
            m.tube([(rib, y, z) for y, z in arch], 0.13, WHITE, 4)
        for y, z in arch:
            m.beam((x - 5, y, z), (x + 5, y, z), 0.16, WHITE)
            m.beam((x + 5, 8.5, 3.4), (x + 5, y, z), 0.18, WHITE)
    drum(m, 0, 8, 4.4, 7.5, FRAMED(glazing, WHITE))
    dome(m, 0, 8, 4.4, glazing, ribs=WHITE, z=7.6)
    door(m, 0, 3.6, ASHLAR, GREEN, 2, 3)
    fountain(m, 0, -3, 3.4)
    for x in (-8.5, 8.5):
        parterre(m, x, -8.5, 8, 8, RED, WHITE, PINK)
        line(m, tree, (x * 1.5, 2.8), (x * 0.8, 2.8), 2, LEAF, ORANGE, s=0.8)
    _strollers(m)


@recipe("d113")
def hanging_gardens(m):
    _crossways(m, 3.4)
    for level, width in enumerate((20, 14, 8)):
        z = level * 3.8
        mass(m, -1, 1, width, width, 3.5, SANDY, LAWN, z=z)
        for _ in faces(m, -1, 1, width, z):
            for x in bays(width, round(width / 3.3) // 2 * 2):
                opening(m, x, 0, 1.5, 2.6, shade(SANDSTONE, 0.4))
                with m.at(x + 1.4, -0.1, 3.8, pitch=180):
                    ivy(m, 0, 0, 2.6, m.random.choice(BLOSSOMS))
                m.random.choice(
                    (flowering_bush, using(tree, m.random.choice((LEAF, LIME, PINK)),
                                           s=0.7)))(m, x, 1.2, z=3.8, s=1.3)
            m.box(0, 1.2, 0, 1.5, 3.4, 3.9, rgb(0x8FD0F0), material=SHINY)
    gazebo(m, -1, 1, 2.2, GOLD, z=11.4)
    pool(m, -1, -11.3, 7, 4)
    pool(m, 11.3, 1, 4, 7)
    _strollers(m)
