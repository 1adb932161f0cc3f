"""Wild ground and old stones."""
from ..cookbook import recipe
from ..kit import *


def _scree(m, count):
    clutter(m, rock, tuft, using(rock, 0.4), bush, flowers, count=count)


@recipe("boulders")
def boulders(m):
    crag(m, -0.8, 0.8, 3.9, 4.8)
    rock(m, 2.6, -0.8, 1.5)
    rock(m, -1.5, -2.4, 1.3)
    _scree(m, 10)


@recipe("wildflower meadow")
def wildflower_meadow(m):
    lawn(m)
    for _ in range(48):
        flowers(m, m.spread(4.2), m.spread(4.2), s=m.between(0.8, 1.4))
        tuft(m, m.spread(4.3), m.spread(4.3), height=1.1)


@recipe("grassy hill")
def grassy_hill(m):

    def height(x, y):
        return 5.2 * max(0, 1 - (x * x + y * y) / 96)**2

    m.loft([[(x, y, height(x, y)) for x, y in circle(radius, 32)]
            for radius in steps(9.7, 0.1, 16)], LAWN, smooth=True)
    for i in range(150):
        (x, y), = circle(9 * m.random.random()**0.5, 1, m.between(0, 360))
        (tuft, tuft, tuft, using(flowers, s=0.8))[i % 4](m, x, y, z=height(x, y))
    for thing, x, y in ((using(tree, s=1.4), -0.6, 0.6), (sheep, 3, -3), (sheep, -1, -5),
                        (sheep, 5.5, 0.5), (using(rock,
                                                  1.1), -5, -3.5), (bush, 4, -6.5), (fir, -6, 3)):
        thing(m, x, y, z=height(x, y) - 0.1, turn=m.between(0, 120))


@recipe("rocky crag")
def rocky_crag(m):
    crag(m, -0.5, 0.5, 8.8, 12)
    each(m, fir, ((7, 6.5), (-7, -7), (7.5, -6)), s=1.1)
    _scree(m, 12)


@recipe("mountain")
def mountain(m):
    grey = rgb(0x8F909C)
    crag(m, -1.5, 1.5, 13.2, 25, grey, WHITE)
    crag(m, 6.5, 6.5, 8, 17, grey, WHITE)
    crag(m, -6, -7, 7.5, 7, grey)
    pond(m, 9.8, -9.8, 9, 8)
    clutter(m, fir, using(fir, s=1.3), using(rock, 1.1), count=16, room=1.1)


@recipe("standing stones")
def standing_stones(m):
    lawn(m)
    for i in range(5):
        with m.at(turn=i * 72 + 10):
            for x in (-1.6, 1.6):
                with m.at(x, 7, -0.2, m.spread(10), m.spread(3)):
                    m.box(0, 0, 0, 1.9, 1.4, 4.6 if i != 3 or x < 0 else 2, m.vary(ROCK, 0.12),
                          0.35, 0.8)
            if i != 3:
                m.box(0, 7, 4.3, 5.4, 1.4, 1.1, m.vary(ROCK), 0.3)
                m.ball(m.spread(1.5), 7, 5.35, 0.8, LAWN, (1.3, 0.7, 0.25), rough=0.2)
    m.box(0, 0, 0, 3.2, 2, 1.1, DARKSTONE, 0.3)
    crystal(m, 0, 0, z=1.1, height=1.8)
    clutter(m, toadstool, flowers, using(rock, 0.5), count=14)


@recipe("old ruins")
def old_ruins(m):
    lawn(m)
    paving(m, 0, 1, 11, 9)
    arcade(m, -0.5, 6.5, 11, 6.5, RUBBLE, 3)
    for i, height in enumerate((6, 4.6, 2.6, 3.3, 1.3)):
        mass(m, -6.5, 3.5 - i * 2, 1.2, 2, height)
    drum(m, -6.3, 6.3, 2.4, 8.5)
    bush(m, -6.3, 6.3, z=8.2, s=2)
    for x in (-3.6, 1.3, 4.5):
        ivy(m, x, 5.9, m.between(4, 6.5))
    for (x, y), height in zip(((6, 2), (6, -2), (6, -6), (1, -6)), (6, 2.5, 4.4, 1.4)):
        column(m, x, y, height, MARBLE, 0.6)
    m.tube([(-3, -6.5, 0.55), (0.5, -2.5, 0.55)], 0.55, MARBLE, 10)
    tree(m, -1.5, 1.5, s=1.15)
    clutter(m, blocks, using(heap, 1, STONE), rock)
    _scree(m, 16)


@recipe("elder tree")
def elder_tree(m):
    lawn(m)
    bark = rgb(0x80583A)
    for i, (x, y) in enumerate(circle(1, 11)):
        u, v = circle(1, 11, 70)[i]
        m.tube([(x * 8.5, y * 8.5, -0.2), (x * 4.4, y * 4.4, 0.7), (x * 2.6, y * 2.6, 3),
                ((x + u), (y + v), 8), (u * 2.4, v * 2.4, 13), (u * 5, v * 5, 16.5),
                (u * 9, v * 9, 18)], (0.25, 0.9, 1.3, 1.2, 1, 0.7, 0.3), m.vary(bark, 0.12), 8)
        foliage(m, u * 9, v * 9, m.between(17.5, 20), m.between(3.2, 4), m.vary(LEAF), GOLD, 0.75,
                0.55)
        if m.sees(u, v):
            m.tube([(u * 8, v * 8, 17), (u * 8, v * 8, 11.5 + i % 3)], 0.04, TIMBER, 3)
            lantern(m, u * 8, v * 8, z=10.3 + i % 3, s=1.6)
    for x, y in circle(4.8, 6) + [(0, 0)]:
        foliage(m, x, y, 23 if x or y else 25.5, 4.2, m.vary(mix(LEAF, LIME, 0.4)), GOLD, 0.8, 0.55)
    with m.at(turn=35):
        door(m, 0, -4.2, PLANKS, GREEN, 2, 3)
        m.box(0, -3.2, 0, 2.6, 2, 3.2, bark, 0.4)
        arched_window(m, 0.3, -2.9, PLANKS, z=6.5, s=1.3)
    pond(m, 9, -8, 8, 7, rgb(0x62D0D8))
    clutter(m, using(toadstool, s=2.2), using(rock, 1, tall=2), toadstool, person, count=14,
            room=1.1)
    greenery(m, 1.5)
