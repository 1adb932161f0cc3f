"""Mines and the quarry."""
from ..animation import animate, shared_crane
from ..cookbook import recipe
from ..kit import *

SPOIL = rgb(0xA3937A)
RUST = rgb(0xB0623F)


def _drift(m, x, y, radius, height, colour, veins, track):
    """A crag with a mine mouth in its front, and `track` units of rail before that."""
    crag(m, x, y, radius, height, colour, LAWN if colour != WHITE else None, veins)
    adit(m, x, y - radius - 0.2)
    rails(m, x, y - radius - track / 2, track)


def _shaft(m, x, y, height):
    """The frame of a hoist whose rope hangs at (x, y)."""
    pool(m, x, y, 3.2, 3.2, BLACK, WOOD, 0.8)
    for side in (-1, 1):
        for foot in (-4.4, 2):
            m.beam((x + foot, y + side * 2, 0), (x - 1.4, y + side * 0.5, height), 0.42, WOOD)
        m.box(x - 1.3, y + side * 1.3, height * 0.45, 3.7, 0.3, 0.3, TIMBER)
    m.tube([(x - 2.8, y, height), (x - 4.5, y, 0.6)], 0.07, ROPE, 4)
    m.keep_clear(x + 1, y - 1, 7, 7)


def _pithead(m, ore):
    fence(m, [(-14, -4), (-14, -14), (-10, -14)])
    fence(m, [(7, -14), (14, -14), (14, -5)])
    clutter(m, using(heap, 2.2, ore, ore), using(tent, 1.8, SAND), using(fir, s=1.3),
            using(cart, sack), room=2.4)
    clutter(m, using(heap, 1.2, ore, ore), person, crates, lamp, casks, using(rock, 0.9),
            using(log_pile, 2.4, 0.3), bush, count=16, room=1.2)


@recipe("salt mine")
def salt_mine(m):
    dirt(m, rgb(0xDDD5C2))
    _drift(m, -4.6, 4.4, 5, 8, WHITE, ROSE, 5)
    m.box(0.3, -0.2, 0, 0.6, 0.6, 10, TIMBER)
    pool(m, 0.3, -1.2, 4, 3, GLASS, WOOD)
    animate(m, bucket_chain, 0.3, -1, 2.6, height=6.5)
    house(m, 6, 6, 5, 5, BOARDS, BLUE_TILES, GABLE, door_bay=0)
    for x, y in ((6.3, -2), (6.3, -6.8), (1, -6.8)):
        pool(m, x, y, 4.4, 4, rgb(0xBFE6EA), PLANK, 0.45)
        m.cylinder(x, y, 0.2, 1.3, 1.5, WHITE, 0.05)
    ore_cart(m, -4.6, -4, WHITE)
    clutter(m, using(sack, WHITE), sacks, person)


@recipe("lead mine")
def lead_mine(m):
    dirt(m, SPOIL)
    _drift(m, -4.8, 4.8, 4.8, 8, rgb(0x7D8190), STEEL, 6)
    animate(m, horse_gin, 3.6, 3.2, radius=3.8)
    blob(m, 3.6, 3.2, 10, 10, 0.08, EARTH, 2)
    m.keep_clear(3.6, 3.2, 10, 10)
    house(m, 5, -6.8, 6, 3.8, GRANITE, SLATES, stack=1)
    ore_cart(m, -4.8, -4, SLATE)
    clutter(m, using(ingots, SLATE), using(heap, 1.2, SLATE), person, barrel, using(ingots, SLATE),
            room=1)


@recipe("tin mine")
def tin_mine(m):
    dirt(m, SPOIL)
    _drift(m, -7.5, 6.5, 7, 10, ROCK, STEEL, 11)
    house(m, 4, 9.5, 6, 7, [GRANITE] * 3, SLATES, GABLE, windows=arched_window)
    smokestack(m, 9, 12, 15, wall=GRANITE)
    _shaft(m, 9.6, 3.6, 9)
    animate(m, hoist, 9.6, 3.6, ore=STEEL)
    ore_cart(m, -7.5, -6, STEEL)
    shed(m, 3, -9.5, 7, 4, SHINGLES)
    line(m, ingots, (1, -11), (5, -11), 3, STEEL)
    _pithead(m, STEEL)


@recipe("iron mine")
def iron_mine(m):
    dirt(m, rgb(0xB08A68))
    _drift(m, -7.5, 6, 7.2, 13, RUST, IRON, 11)
    house(m, 6, 9.5, 11, 7, [GRANITE, BRICKS, PLANKS], SLATES, entry=None, dormers=2, stack=1,
          storey=3.6)
    for y in (2.6, 5.6):
        for foot in (-3.5, 3.5):
            m.beam((5.4 + foot, y, 0), (5.4, y, 9.4), 0.6, TIMBER)
    animate(m, mill_wheel, 5.4, 4.1, 9.4, radius=8, spokes=8)
    pool(m, 5.4, 4.1, 13, 4, rim=DARKSTONE, height=1)
    each(m, ore_cart, ((-7.5, -5), (-7.5, -8)), RUST)
    oven(m, 2, -9.5, 2.4)
    _pithead(m, RUST)


@recipe("silver mine")
def silver_mine(m):
    dirt(m, SPOIL)
    _drift(m, -1, 7.5, 7.3, 14, rgb(0x8794AA), WHITE, 12)
    house(m, -9.5, 1.5, 8, 7, [GRANITE, FRAMED], BLUE_TILES, entry=None, dormers=1)
    pool(m, -8.6, -3.8, 11.4, 3, rim=STONE)
    animate(m, mill_wheel, -8.6, -3.6, 5, radius=5.6)
    with m.at(9.6, 6.6):
        m.box(0, 0, 0, 7, 2.4, 0.9, DARKSTONE, 0.15)
        for x in (-3.2, 3.2):
            m.box(x, 0.3, 0, 0.55, 1.2, 6, TIMBER)
        for z in (3.6, 5.4):
            m.box(0, -0.35, z, 7, 0.25, 0.4, WOOD)
    animate(m, stamps, 9.6, 6.6, 0.9)
    m.keep_clear(10, 4, 8, 5)
    ore_cart(m, -1, -7, WHITE)
    line(m, ingots, (6, -11), (11, -8), 3, WHITE, s=1.4)
    _pithead(m, STEEL)


@recipe("precious metals mine")
def precious_metals_mine(m):
    dirt(m, SPOIL)
    _drift(m, -2, 7, 7.8, 15, rgb(0x7A7088), GOLD, 11)
    derrick(m, -7.5, -0.5, 13, 1.8, 0.7)
    animate(m, bucket_chain, -6.8, -2.8, 2.4, height=10.4, contents=GOLD)
    basin(m, 9.2, 3.4, 3.6, 0.7, rgb(0xB79A55), GRANITE)
    animate(m, edge_runners, 9.2, 3.4, 0.7)
    m.keep_clear(10, 2, 9, 9)
    house(m, 9.5, 11, 6, 4.6, [BASALT, FRAMED], PURPLE_TILES, stack=1)
    for (x, y), colour in zip(((-11.5, -8), (4, -8), (-10, -12), (10, -10)),
                              (PINK, GLASS, LIME, PURPLE)):
        crystal(m, x, y, colour, 3.2)
    ore_cart(m, -2, -7, GOLD)
    clutter(m, ingots, using(ingots, WHITE), chest, using(ingots, COPPER), guard, room=1.2)
    _pithead(m, COPPER)


@recipe("gold mine")
def gold_mine(m):
    dirt(m, SAND)
    _drift(m, -5.5, 6.6, 7.8, 15, rgb(0xC79A5B), GOLD, 12)
    animate(m, shuttle_cart, -5.5, -2.2, way=5)
    m.keep_clear(-3.5, -6, 7, 9)
    _shaft(m, 7.2, 7, 12)
    animate(m, hoist, 7.2, 7, height=12, ore=GOLD)
    house(m, 10, -2.5, 5.5, 4.6, LOGS, RED_TILES, door_bay=0, stack=1)
    heap(m, 2.5, -8, 2.8, rgb(0xE0A422), GOLD)
    line(m, ingots, (7.5, -11.5), (11.5, -9), 2, s=1.7)
    clutter(m, chest, guard, chest, room=1.1)
    _pithead(m, GOLD)


@recipe("quarry")
def quarry(m):
    dirt(m, rgb(0xD2C8B2))
    for i in range(9):
        for j in range(9):
            level = max(4 - i - j // 4, j - 4 - i // 5 - i // 7) + m.random.choice((0, 0, -1))
            for step in range(level):
                for x, y in corners(0.75, 0.75, -12.4 + i * 3, -11.6 + j * 3):
                    if step < level - 1 or level > 2 or m.random.random() < 0.75:
                        m.box(x, y, step * 2.2, 1.5, 1.5, 2.2, m.vary(rgb(0xC2B59C), 0.12), 0.14)
            if level > 2:
                blob(m, -12.4 + i * 3, -11.6 + j * 3, 3, 3, level * 2.2 + 0.03, LAWN)
                m.random.choice((bush, fir, tuft))(m, -12.4 + i * 3, -11.6 + j * 3, z=level * 2.2,
                                                   s=0.8)
    shared_crane(m)
    cart(m, 6, -10, using(blocks, s=0.6), s=1.3)
    clutter(m, using(blocks, s=1.4), person, using(heap, 1.2, STONE), using(rock, 1.1), count=11,
            room=1.4)
