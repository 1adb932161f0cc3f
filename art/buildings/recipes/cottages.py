"""Homes on a single tile."""
from ..cookbook import recipe
from ..kit import *


@recipe("r1")
def thatched_cottage(m):
    lawn(m)
    house(m, -0.5, 1.2, 6.6, 4.8, FRAMED, STRAW, stack=-1, shutters=GREEN, door_bay=1)
    stepping_stones(m, -0.5, -2.6)
    plant_rows(m, cabbage, 2.6, -3.3, 3, 2.2, 1.1)
    fence(m, [(-4.5, -1), (-4.5, -4.5), (-1.6, -4.5)])
    clutter(m, log_pile, barrel, hen)
    greenery(m)


@recipe("r2")
def log_cabin(m):
    dirt(m)
    house(m, -0.8, 0.8, 5, 6, LOGS, SHINGLES, GABLE, stack=1, shutters=RED, door_bay=0)
    log_pile(m, 3.3, -0.5, 1.5, 0.28, 4, turn=90)
    fir(m, 3.3, 3.3, s=0.9)
    clutter(m, barrel, bench, sack, bush)
    greenery(m, 0.5)


@recipe("r3")
def round_hut(m):
    lawn(m)
    drum(m, -0.5, 0.7, 2.9, 3, RUBBLE)
    cone_roof(m, -0.5, 0.7, 3.7, 4.4, STRAW, z=2.8)
    door(m, -0.5, -2.15)
    with m.at(-0.5, 0.7, 1.1, 65):
        window(m, 0, -2.85, FRAMED, BLUE, RED)
    chimney(m, 0.6, 1.9, 2.5, z=4.2)
    stepping_stones(m, -0.5, -3.4)
    fence(m, [(1, -4.5), (4.5, -4.5), (4.5, 3)])
    clutter(m, beehive, sheep, pot)
    greenery(m)


@recipe("r4")
def stone_croft(m):
    lawn(m)
    house(m, 0, 1.5, 7, 4.6, RUBBLE, STRAW, HIP, stack=1, shutters=BLUE, rise=3.8)
    stepping_stones(m, 0, -2.2)
    low_wall(m, [(1.3, -4.4), (4.4, -4.4), (4.4, -1)], height=0.5)
    washing(m, -2.8, -3.6)
    clutter(m, pumpkin, barrel, pumpkin)
    greenery(m)


@recipe("r5")
def plank_house(m):
    dirt(m)
    house(m, -1.6, 1, 4.6, 6, PLANKS, STRAW, GABLE, stack=1, shutters=WHITE, door_bay=0)
    shed(m, 2.4, 1.6, 4.4, 3, height=2.2, shape=FLAT, turn=90)
    bale(m, 2.6, 1)
    fence(m, [(0.5, -2), (0.5, -4.4), (4.4, -4.4), (4.4, -0.8)])
    pig(m, 2.5, -2.7, turn=60)
    clutter(m, barrel, hen, sack)
    greenery(m, 0.6)


def _long(m, walls, roof, trim):
    house(m, 0, 1.1, 7, 4.6, walls, roof, stack=m.pick(-1, 1), shutters=trim, dormers=m.pick(2, 1))
    return 0


def _gabled(m, walls, roof, trim):
    house(m, -1.2, 0.8, 4.9, 6, walls, roof, GABLE, stack=1, shutters=trim, door_bay=0, dormers=1)
    tree(m, 3.2, 2.6, m.pick(LEAF, PINK, LIME), m.pick(RED, None, None), s=0.8)
    return -2.4


def _winged(m, walls, roof, trim):
    house(m, 0, 2, 7.2, 4, walls, roof, stack=1, shutters=trim, entry=None)
    house(m, -1.7, -0.8, 3.6, 4.4, walls, roof, GABLE, shutters=trim, storey=2.9)
    return -1.7


def _turreted(m, walls, roof, trim):
    house(m, -0.9, 1.2, 5.6, 4.8, walls, roof, stack=-1, shutters=trim, door_bay=0)
    tower(m, 2.3, -1.2, 1.55,
          len(walls) * STOREY + 3, walls[0] if walls[0].kind in BLOCKS else RUBBLE, roof, trim)
    return -2.3


def _porched(m, walls, roof, trim):
    house(m, -0.2, 1.4, 6.4, 5, walls, roof, HIP, stack=-1, shutters=trim, dormers=1)
    shed(m, -0.2, -2.2, 2.6, 2, roof, 2.5, GABLE)
    ivy(m, 3.1, 2.8, len(walls) * 2.6, PINK, turn=90)
    return -0.2


def _stepped(m, walls, roof, trim):
    house(m, -1.3, 0.8, 5, 6.4, walls, roof, STEPPED, stack=1, shutters=trim, door_bay=1, rise=4)
    house(m, 2.6, 1.8, 2.6, 4, walls[0], roof, EAVES, entry=None, storey=2.6, rise=2)
    return 0


def _balconied(m, walls, roof, trim):
    house(m, 0, 1.1, 6.4, 5, walls, roof, m.pick(MANSARD, GABLE), stack=1, shutters=trim, dormers=2)
    balcony(m, 0, -1.7, 5, colour=walls[-1].trim, z=STOREY + 0.1)
    return 0


#: From the humblest to the finest: the plan, its storeys, its roof and its paintwork.
SMALL_HOUSES = (
    (_long, [RUBBLE, FRAMED], TILES, GREEN),
    (_gabled, [FRAMED], TILES, BLUE),
    (_winged, [STUCCO], STRAW, RED),
    (_porched, [BRICKS], SLATES, GREEN),
    (_gabled, [RUBBLE, FRAMED], BLUE_TILES, RED),
    (_long, [STUCCO(BUTTER)], RED_TILES, TEAL),
    (_turreted, [RUBBLE], TILES, BLUE),
    (_winged, [RUBBLE, FRAMED], SHINGLES, GREEN),
    (_stepped, [BRICKS], TILES, WHITE),
    (_porched, [STUCCO(ROSE)], STRAW, TEAL),
    (_long, [BRICKS, FRAMED(WHITE)], GREEN_TILES, RED),
    (_balconied, [RUBBLE, LOGS], SHINGLES, RED),
    (_gabled, [SANDY, FRAMED(BUTTER)], RED_TILES, GREEN),
    (_turreted, [RUBBLE, FRAMED], BLUE_TILES, RED),
    (_winged, [BOARDS(SKY, WHITE)], SLATES, BLUE),
    (_stepped, [BRICKS, BRICKS], SLATES, GREEN),
    (_porched, [SANDY, STUCCO], TILES, BLUE),
    (_long, [GRANITE, FRAMED(ROSE)], SLATES, RED),
    (_balconied, [STUCCO(MINT), STUCCO(MINT, WHITE)], SLATES, WHITE),
    (_turreted, [SANDY, FRAMED(WHITE)], PURPLE_TILES, GOLD),
    (_gabled, [RUBBLE, FRAMED(SKY), FRAMED(SKY)], TILES, BLUE),
    (_winged, [BRICKS, FRAMED(WHITE, BLACK)], RED_TILES, GREEN),
    (_stepped, [SANDY, STUCCO(BUTTER, WHITE)], GREEN_TILES, RED),
    (_porched, [ASHLAR, STUCCO(SKY, WHITE)], BLUE_TILES, WHITE),
    (_turreted, [BRICKS, BRICKS], COPPERED, WHITE),
    (_balconied, [ASHLAR, STUCCO(ROSE, WHITE)], TILES(TEAL), TEAL),
    (_long, [RUBBLE, FRAMED(BUTTER, RED), FRAMED(BUTTER, RED)], SLATES, RED),
    (_stepped, [ASHLAR, BRICKS, BRICKS], BLUE_TILES, BLUE),
    (_turreted, [ASHLAR, ASHLAR], GILDED, BLUE),
)


@recipe("small house")
def small_house(m):
    plan, walls, roof, trim = SMALL_HOUSES[m.variant]
    lawn(m)
    gate = plan(m, walls, roof, trim)
    stepping_stones(m, gate, -2.7)
    front = [(gate + 1.1, -4.5), (4.5, -4.5), (4.5, 1)]
    m.pick(fence, pickets, lambda *a: hedge(*a, 0.8, 0.7), pickets,
           fence if m.variant < 12 else railings)(m, front)
    clutter(
        m,
        *m.pick((barrel, log_pile), (bench, pot), (beehive, hen), (topiary, topiary),
                (crate, barrel), (sunflower, sunflower, sunflower)))
    greenery(m, 1.4)
