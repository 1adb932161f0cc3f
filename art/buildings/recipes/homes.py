"""Larger homes, and the founders' hall."""
from ..cookbook import recipe
from ..kit import *


def _farmstead(m, walls, roof, trim):
    house(m, -0.5, 5, 15, 6.4, walls, roof, stack=1, shutters=trim, dormers=3, door_bay=3)
    house(m, -5.2, -0.8, 5.6, 9, walls, roof, GABLE, shutters=trim, door_bay=0, dormers=1,
          storey=3.2)
    well(m, 5.8, -1.2, roof)
    plant_rows(m, m.pick(cabbage, pumpkin, sunflower), 5.5, -6.2, 5.5, 4)
    walk(m, 0.7, -4, 2, 11)
    return 0.7


def _twin_gables(m, walls, roof, trim):
    house(m, 0, 4.2, 9.6, 6, walls, roof, stack=-1, shutters=trim, dormers=1)
    for x in (-5.2, 5.2):
        house(m, x, 2.2, 5.4, 10.6, walls, roof, GABLE, entry=None, shutters=trim, storey=3.4,
              dormers=2)
    walk(m, 0, -4.4, 2.2, 10.5)
    for x in (-5, 5):
        flower_bed(m, x, -5.6, 5, 2, *m.pick((RED, WHITE), (YELLOW, PURPLE), (PINK, WHITE)))
    return 0


def _tower_house(m, walls, roof, trim):
    house(m, -2.2, 3.4, 11.5, 7.5, walls, roof, stack=-1, shutters=trim, dormers=2, door_bay=1)
    tower(m, 4.2, -0.6, 2.4, len(walls) * STOREY + 4.5, walls[0], roof, trim)
    house(m, 5.8, 5, 5, 5, walls[0], roof, entry=None, shutters=trim)
    ivy(m, -7.4, -0.4, 5, PINK)
    walk(m, -3.6, -5, 2, 8.6)
    pond(m, 3.8, -6.2, 6.5, 4)
    tree(m, -7, -5.2, LEAF, RED, s=0.95)
    return -3.6


def _villa(m, walls, roof, trim):
    house(m, -1, 3.6, 13, 8.4, walls, roof, m.pick(HIP, MANSARD), stack=1, shutters=trim, dormers=3)
    portico(m, -1, -1.9, 5.4, 2.6, len(walls) * STOREY - 1.4, roof)
    walk(m, -1, -6.4, 2.6, 6.4)
    fountain(m, 5.4, -5, 2.1, 1)
    line(m, cypress, (7.8, 0), (7.8, 7.6), 3)
    flower_bed(m, -6, -5.5, 4, 3.6)
    return -1


def _terrace(m, walls, roof, trim):
    washes = (ROSE, BUTTER, SKY, MINT)
    for i, x in enumerate((-5.7, -0.2, 5.3)):
        upper = walls[-1] if walls[-1].kind in BLOCKS else walls[-1](washes[(i + m.variant) % 4])
        house(m, x, 3 - i % 2 * 0.7, 5.2, 9,
              [walls[0], *[upper] * (1 + (i + 1) % 2 + m.variant // 12)],
              roof if i != 1 else m.pick(SLATES, TILES, RED_TILES), m.pick(GABLE, STEPPED), stack=1,
              shutters=trim, door_bay=0, dormers=2)
    walk(m, 0, -3.8, 18, 2.6)
    walk(m, -1.5, -7.3, 2, 4.4)
    washing(m, 4.5, -7)
    return -1.5


def _courtyard(m, walls, roof, trim):
    house(m, -5, 1, 6.5, 14.5, walls, roof, HIP, shutters=trim, dormers=3, stack=1)
    house(m, 2.6, 5.4, 10.5, 5.8, walls[:-1] or walls, roof, shutters=trim, dormers=2, stack=1,
          storey=3.2)
    walk(m, 3.5, -2, 9, 8.4)
    pergola(m, 5, -1.5, 4.4, 3.4, m.pick(PINK, PURPLE, WHITE))
    trestle(m, 5, -1.5)
    walk(m, 0.5, -7.8, 2, 3.3)
    return 0.5


MEDIUM_HOUSES = (
    (_farmstead, [FRAMED], STRAW, GREEN),
    (_twin_gables, [RUBBLE, FRAMED], TILES, BLUE),
    (_tower_house, [RUBBLE, FRAMED], BLUE_TILES, RED),
    (_courtyard, [SANDY, STUCCO], TILES, TEAL),
    (_terrace, [RUBBLE, FRAMED], RED_TILES, GREEN),
    (_villa, [ASHLAR, STUCCO(BUTTER, WHITE)], RED_TILES, GREEN),
    (_farmstead, [RUBBLE, LOGS], SHINGLES, RED),
    (_twin_gables, [BRICKS, FRAMED(WHITE)], SLATES, GREEN),
    (_courtyard, [RUBBLE, FRAMED(ROSE)], GREEN_TILES, RED),
    (_terrace, [BRICKS, STUCCO], BLUE_TILES, WHITE),
    (_villa, [BRICKS, BRICKS], SLATES, WHITE),
    (_tower_house, [SANDY, FRAMED(WHITE)], PURPLE_TILES, TEAL),
    (_farmstead, [BRICKS, FRAMED(BUTTER)], RED_TILES, BLUE),
    (_twin_gables, [SANDY, FRAMED(SKY), FRAMED(SKY)], BLUE_TILES, NAVY),
    (_terrace, [GRANITE, FRAMED], GREEN_TILES, RED),
    (_tower_house, [BRICKS, BRICKS, FRAMED], COPPERED, WHITE),
    (_courtyard, [ASHLAR, STUCCO(ROSE, WHITE), STUCCO(ROSE, WHITE)], SLATES, TEAL),
    (_villa, [ASHLAR, STUCCO(SKY, WHITE)], BLUE_TILES, NAVY),
    (_twin_gables, [GRANITE, FRAMED(BUTTER, WINE),
                    FRAMED(BUTTER, WINE)], TILES, WINE),
    (_terrace, [ASHLAR, STUCCO(PLASTER, WHITE)], COPPERED, TEAL),
    (_villa, [SANDY, STUCCO(ROSE, WHITE), STUCCO(ROSE, WHITE)], TILES(TEAL), TEAL),
    (_tower_house, [ASHLAR, ASHLAR, ASHLAR], GILDED, BLUE),
)


@recipe("medium house")
def medium_house(m):
    plan, walls, roof, trim = MEDIUM_HOUSES[m.variant]
    lawn(m)
    gate = plan(m, walls, roof, trim)
    boundary = m.pick(fence, pickets, low_wall, hedge, pickets if m.variant < 12 else railings)
    boundary(m, enclosure(m, gate, 3, 0.7))
    clutter(m, bench, barrel, log_pile, hen if m.variant < 10 else topiary, topiary, person)
    greenery(m, 1.5)


@recipe("manor house")
def manor_house(m):
    walls, roof, shape = m.pick(([RUBBLE, FRAMED], TILES, GABLE), ([BRICKS] * 2, SLATES, STEPPED),
                                ([ASHLAR, STUCCO(BUTTER, WHITE)], BLUE_TILES, MANSARD),
                                ([ASHLAR] * 3, PURPLE_TILES, HIP))
    lawn(m)
    house(m, 0, 8, 18, 8, walls, roof, EAVES if shape != MANSARD else shape, stack=1,
          shutters=GREEN, dormers=5, entry=None, storey=3.6)
    for x in (-9.5, 9.5):
        house(m, x, 5.6, 6, 13.6, walls, roof, shape, entry=None, shutters=GREEN, dormers=3,
              stack=1, storey=3.7)
        if m.variant % 2:
            tower(m, x * 1.26, -1.4, 1.6, len(walls) * 3.7 + 2.5, walls[0], roof, RED)
        parterre(m, x * 0.9, -8.6, 7.5, 6.5, *m.pick((RED, WHITE), (YELLOW, ORANGE),
                                                     (PINK, PURPLE)))
    top = house(m, 0, 4, 5, 4, [*walls, walls[-1]], roof, HIP, rise=5.5, storey=3.6)
    flag(m, 0, 4, m.pick(RED, BLUE, GOLD), z=top)
    balcony(m, 0, 1.8, 4, colour=WHITE, z=3.7)
    walk(m, 0, -1.5, 12, 6)
    walk(m, 0, -9.6, 7, 10)
    fountain(m, 0, -7.5, 2.6)
    railings(m, enclosure(m, 0, 5))
    clutter(m, topiary, topiary, person, bench, topiary)
    greenery(m)


@recipe("founders' hall")
def founders_hall(m):
    lawn(m)
    walk(m, 1.5, -5.5, 22, 12)
    walk(m, -2, -13.1, 5, 3.2)
    house(m, -1.6, 7, 19.8, 9, [RUBBLE, FRAMED], TILES, stack=1, shutters=BLUE, dormers=5,
          entry=None, storey=3.8)
    house(m, 8.6, 5, 6.6, 13, [RUBBLE, FRAMED], TILES, GABLE, shutters=BLUE, dormers=2, storey=3.9,
          door_bay=1)
    house(m, -2, 2, 5.6, 5.6, [RUBBLE] * 3, shape=FLAT, storey=4.2, windows=None, entry=great_door)
    for _ in faces(m, -2, 2, 5.6):
        clock(m, 0, 0, 1.35, z=10.5)
        arched_window(m, 0, 0, z=5.4, s=1.3)
        for x in (-1.9, 1.9):
            banner(m, x, 0, BLUE, 3.2, z=8)
    flag(m, -2, 2, RED, z=12.6 + belfry(m, -2, 2, 4, BLUE_TILES, PLASTER, z=13))
    tower(m, -11.3, 2.4, 2.2, 9.5, RUBBLE, BLUE_TILES, GOLD)
    fountain(m, 5.5, -7, 2.9, 1, figure=hero)
    tree(m, -11.6, -7.5, s=1.4)
    for x in (-6, 2):
        lamp(m, x, -11.5)
        guard(m, x * 0.55 - 0.9, -2, BLUE)
    flower_bed(m, 7.5, -13, 10, 1.9, RED, YELLOW)
    flower_bed(m, -9, -13, 7, 1.9, RED, YELLOW)
    bench(m, 11.4, -6, turn=-90)
    each(m, person, ((-3, -7), (-1.8, -8), (9.5, -10)))
    bunting(m, (-6, -11.5, 3.3), (-4.8, -0.9, 8))
    clutter(m, barrel, crates, topiary)
    greenery(m, 1.4)
