"""Chapels, churches, temples and graveyards."""
from ..cookbook import recipe
from ..kit import *


@part
def nave(m, width, depth, height, wall=RUBBLE, roof=SLATES, entry=great_door):
    """A buttressed hall whose gable faces the front."""
    top = house(m, 0, 0, width, depth, wall, roof, GABLE, storey=height, entry=None, windows=None,
                rise=width * 0.7)
    for side, length in sides(m, width, depth):
        if side % 2 == 0:
            if entry:
                entry(m, 0, 0, wall)
            rose_window(m, 0, 0, width * 0.17, z=height + width * 0.04)
            continue
        count = max(1, round(length / 3))
        for x in bays(length, count):
            lancet(m, x, 0, wall, height * 0.62, z=height * 0.22)
        for x in steps(0.4 - length / 2, length / 2 - 0.4, count + 1):
            m.prism([(x - 0.3, y, z)
                     for y, z in ((0, 0), (-1.1, 0), (-1, height * 0.5), (0, height * 0.9))],
                    (0.6, 0, 0), m.vary(wall.trim, 0.05))
    cross(m, 0, -depth / 2, z=top, s=0.9)
    return top


@part
def steeple(m, width, height, wall=RUBBLE, roof=SLATES, entry=None, rise=None):
    storeys = max(2, round(height / 4.4))
    house(m, 0, 0, width, width, [wall] * storeys, shape=FLAT, storey=height / storeys, entry=entry,
          windows=None)
    for _ in faces(m, 0, 0, width):
        for level in range(1, storeys - 1):
            lancet(m, 0, 0, wall, 2.8, z=height * level / storeys + 0.7)
        opening(m, 0, 0, width * 0.45, 3, DARK, wall.trim, True, z=height - 3.6)
        bell(m, 0, -0.1, z=height - 3.1, s=0.9)
    rise = rise or width * 2.1
    cone_roof(m, 0, 0, width * 0.55, rise, roof, PLAIN, z=height + 0.3)
    cross(m, 0, 0, z=height + rise)
    for x, y in corners(width / 2 - 0.1):
        m.box(x, y, height, 0.7, 0.7, 1.2, wall.trim)
        m.box(x, y, height + 1.2, 0.85, 0.85, 1.7, wall.trim, taper=0.05)


@recipe("chapel")
def chapel(m):
    lawn(m)
    top = nave(m, -0.9, 0.8, 4.4, 6.6, 4.2, RUBBLE, BLUE_TILES, door)
    belfry(m, -0.9, 1.6, 1.7, BLUE_TILES, z=top - 0.2)
    stepping_stones(m, -0.9, -3.8)
    each(m, grave, ((3.4, -2.8), (3.7, -0.5)))
    cypress(m, 3.6, 3.4)
    greenery(m, 1.2)


@recipe("shrine")
def shrine(m):
    lawn(m)
    podium(m, 0, 0.5, 5, 5, 2, MARBLE)
    for x, y in corners(2, 2, 0, 0.5):
        column(m, x, y, 5, z=0.7)
    hip_roof(m, 0, 0.5, 4.6, 4.6, 3, GILDED, SWEPT, z=6)
    cross(m, 0, 0.5, z=8.8)
    hero(m, 0.5, 0, WHITE, True, False, z=0.7, turn=35, s=1.35)
    each(m, brazier, ((-2.6, -3.6), (3.9, -0.5)), s=0.8)
    greenery(m, 2)


@recipe("church")
def church(m):
    lawn(m)
    wall, roof = m.pick((RUBBLE, SLATES), (SANDY, RED_TILES))
    nave(m, -0.5, 2.2, 7, 13, 6, wall, roof)
    if m.variant:
        nave(m, 0.3, 4, 5, 14, 5.4, wall, roof, door, turn=90)
        for x in (-5.3, 4.3):
            tower(m, x, -3.6, 1.8, 12.5, wall, VERDIGRIS, profile=ONION)
    else:
        steeple(m, -5.8, -2.8, 4, 13, wall, roof)
        each(m, grave, corners(1.1, 2.2, 6.6, -1.5))
        tree(m, 7, 6.5, PINE, s=1.1)
    walk(m, -0.5, -7.2, 3, 5)
    low_wall(m, enclosure(m, -0.5, 4, 0.7), wall, 0.5)
    greenery(m, 1.3)


@recipe("temple")
def temple(m):
    plaza(m)
    podium(m, -0.5, 1, 11.5, 14.5, 4, MARBLE)
    mass(m, -0.5, 2, 6.4, 9, 6.4, ASHLAR, z=1.4)
    door(m, -0.5, -2.5, ASHLAR, GOLD, 2.2, 4, z=1.4)
    line(m, column, (-5.2, -5.2), (4.2, -5.2), 6, 6.4, WHITE, 0.45, z=1.4)
    line(m, column, (4.2, -3.1), (4.2, 7.3), 6, 6.4, WHITE, 0.45, z=1.4)
    m.box(-0.5, 1, 7.8, 10.8, 13.8, 0.9, WHITE, 0.08)
    m.box(-0.5, 1, 8.05, 10.9, 13.9, 0.4, BLUE)
    gable_roof(m, -0.5, 1, 13.8, 10.8, 3, TILES, STUCCO(WHITE, WHITE), PLAIN, z=8.7, turn=90)
    star(m, -0.5, -6, z=9.8, s=1.2)
    hero(m, -0.5, -5.6, GOLD, True, False, z=11.6)
    each(m, brazier, ((-6, -8.6), (5, -8.6), (8.3, 0), (8.3, 6)), s=1.3)


@recipe("abbey")
def abbey(m):
    lawn(m)
    nave(m, -8.6, 2, 8, 22, 8, SANDY, SLATES)
    steeple(m, -8.6, 6, 5.4, 17, SANDY, SLATES)
    house(m, 4.5, 10, 17, 6, [SANDY] * 2, TILES, windows=arched_window, dormers=4, stack=1)
    arcade(m, 4.5, 4.8, 17, 3, SANDY, 7, 0.6, 0.6)
    lean_to(m, 4.5, 5.8, 17, 2.2, 1, TILES, z=3.3)
    for turn, x, y, length in ((0, 4.5, -9, 17), (90, 12.6, -2, 13.6)):
        arcade(m, x, y, length, 2.8, SANDY, round(length / 2.5), 1, 0.6, turn=turn)
        gable_roof(m, x, y, length, 1.4, 1.1, TILES, z=3.1 + turn / 900, turn=turn)
    well(m, 3.5, -1)
    flower_bed(m, 8, 0.5, 3.6, 4.6)
    tree(m, -0.8, 0.5, LEAF, RED)
    plant_rows(m, vine, 5, -12.4, 14, 2.4, 2.4, 1.7)
    walk(m, -8.6, -12, 3, 5.5)
    clutter(m, using(person, CHESTNUT), beehive, count=6)
    greenery(m)


@recipe("cathedral")
def cathedral(m):
    plaza(m)
    wall = ASHLAR(rgb(0xE6D8BC), MARBLE)
    podium(m, -1.5, 2, 21, 32, 2)
    house(m, -1.5, 3, 18, 27, wall, COPPERED, MANSARD, storey=7, windows=lancet, entry=None,
          rise=1.4, z=0.7)
    top = nave(m, -1.5, 2.5, 10, 29, 15, wall, COPPERED, None, z=0.7)
    nave(m, -0.5, 7, 8.5, 27, 14, wall, COPPERED, turn=90, z=0.7)
    steeple(m, -1.5, 7, 4.6, 8, wall, COPPERED, z=top - 3, rise=13)
    for x in (-9, 6):
        steeple(m, x, -10.5, 5.6, 23, wall, COPPERED, great_door, 11, z=0.7)
    for depth, width in enumerate((7, 5.6)):
        opening(m, -1.5, -12.1 - depth * 0.1, width, 9 - depth,
                shade(wall.colour, 0.8 - depth * 0.15), MARBLE, True, z=0.7)
    door(m, -1.5, -12.4, wall, WINE, 3.6, 5.6, z=0.7)
    line(m, hero, (-5, -12.3), (2, -12.3), 5, GOLD, False, False, z=10.5)
    for y in (-5.5, -2.3, 0.9, 14):
        mass(m, 10, y, 1.2, 0.9, 10, wall)
        m.box(10, y, 10, 1.4, 1.1, 3, MARBLE, taper=0.05)
        m.tube([(9.8, y, 9), (7, y, 11.8), (3.5, y, 13.4)], 0.38, MARBLE, 4)
    line(m, cypress, (17, -4), (17, 16), 5, s=1.4)
    fountain(m, 15, -14, 3)
    clutter(m, person, lamp, person, topiary, count=18)


@recipe("graveyard")
def graveyard(m):
    lawn(m, rgb(0x6C9A48))
    if m.half == 5:
        railings(m, enclosure(m, 0, 2.6))
        each(m, grave,
             ((-2.6, -1.8), (2.6, -1.8), (0.3, -0.8), (2.6, 1), (-2.6, 0.6), (1, 3), (3, 3.2)),
             s=1.15)
        cypress(m, -3, 3.1, s=1.2)
        cross(m, -0.8, 2.4, STONE, s=2)
        return greenery(m, 0.6)
    m.pick(railings, low_wall)(m, enclosure(m, -4, 3.6, 0.7))
    walk(m, -4, -4, 2.2, 11)
    if m.variant == 1:
        nave(m, -4, 4.8, 4.6, 6, 4, GRANITE, SLATES, door)
        tree(m, 5.5, 6, PINE, s=1.4)
    else:
        tower(m, -4, 5.3, 3, 5.5, ASHLAR, SLATE, windows=None)
        portico(m, -4, 1.4, 4.4, 2, 3.6, SLATES)
        statue(m, 5.5, 6.5, hero, WHITE, wings=True, sword=False, s=1.6)
        obelisk(m, 1.5, 6.5, 6)
    for y in (-6.8, -3.8, -0.8, 2.2):
        line(m, grave, (0, y), (7.4, y), 4, s=1.25)
        grave(m, -7.4, y - 0.6, s=1.15)
    cypress(m, -8, 8, s=1.3)
    greenery(m)
