"""Docks, harbours, ports and shipyards."""
from ..animation import shared_crane
from ..cookbook import recipe
from ..kit import *

QUAY = 1.2
#: The quarter of each dock in which its ship lies, and the one that carries its hut.
_DOCKS = {
    "i38": ((5, -5), (-5, 5)), "i39": ((-5, 5), (-5, -5)), "i40": ((5, 5), (-5, 5)),
    "i41": ((-5, -5), (-5, 5))
}


@recipe("dock")
def dock(m):
    berth, (x, y) = _DOCKS[m.id]
    for quarter in corners(5):
        if quarter != berth:
            deck(m, quarter[0] * 0.97, quarter[1] * 0.97, 9.6, 9.6, QUAY)
    crane_x, crane_y = shared_crane(m, QUAY)
    with m.at(z=QUAY):
        house(m, x - 0.5, y, 6, 5, m.pick(PLANKS, BOARDS, [PLANKS, FRAMED],
                                          [BRICKS, BOARDS(WHITE)]),
              m.pick(SHINGLES, RED_TILES, BLUE_TILES, COPPERED), m.pick(GABLE, EAVES, GABLE, HIP),
              entry=barn_door, dormers=1)
        plaque(m, x + 2.8, y, anchor, z=2.2, turn=90, s=0.8)
        for u, v in corners(5):
            if (u, v) not in (berth, (x, y)):
                for (a, b), cargo in zip(corners(2.8, 2.8, u, v), (casks, crates, sacks, crates)):
                    if abs(a - crane_x) + abs(b - crane_y) > 5.5:
                        cargo(m, a, b, turn=m.spread(25), s=1.1)
                lamp(m, u * 1.8, v * 1.8)
                person(m, u + 0.5, v * 1.25)


def _basin(m, x, y, width, depth):
    """A cut of the quay in which boats lie."""
    cobbles(m)
    pool(m, x, y, width, depth, rgb(0x3F92C4), STONE, 0.7)
    for u in bays(width, 4):
        m.cylinder(x + u, y + depth / 2 + 0.7, 0, 0.25, 1, IRON, 0.34)


@recipe("harbour")
def harbour(m):
    _basin(m, 1.6, -5.2, 15, 8)
    roof = m.pick(STRAW, TILES, BLUE_TILES, COPPERED)
    house(m, -3.5, 5.6, 10, 6,
          m.pick(BOARDS(SKY, WHITE), [RUBBLE, FRAMED], [RUBBLE, BOARDS(WHITE, NAVY)], [ASHLAR] * 2),
          roof, dormers=2, stack=-1, shutters=NAVY)
    plaque(m, 1.9, 5.6, anchor, z=m.pick(4, 5.2, 5.2, 5.2), turn=90)
    if m.variant > 1:
        tower(m, 6.5, 6.5, 1.8, 9 + m.variant, ASHLAR if m.variant > 2 else RUBBLE, roof, RED)
    else:
        rack(m, 6, 7, ROPE, ROPE, width=5, height=3)
    stall(m, 4.8, 2.4, 3.6, BLUE, fish, s=0.9)
    boat(m, -1.5, -4.5, 7, WOOD, RED, m.pick(CANVAS, RED, BLUE, GOLD), z=0.1)
    boat(m, 5.5, -6.8, 4.6, m.pick(PLANK, WHITE), TEAL, z=0.2, turn=20)
    clutter(m, barrel, fish, person, lamp, crate, barrel, using(hen, WHITE, WHITE))


@recipe("port")
def port(m):
    half, large = m.half, m.half > 10
    _basin(m, 2, 4.5 - half, 2 * half - 6, 7.5)
    wall, roof = m.pick((PLANKS, SHINGLES), (BRICKS, TILES), (FRAMED, SLATES),
                        (BRICKS, GREEN_TILES), (SANDY, BLUE_TILES))
    for i, x in enumerate(steps(3.8 - half, half - 9.5, 4 if large else 2)):
        house(m, x, half - 4.8, 5.6, 7.5, [RUBBLE, *[wall] * (1 + (i + large) % 2 + large)], roof,
              STEPPED if wall.kind in BLOCKS else GABLE, entry=barn_door, shutters=RED, storey=3.1)
    crane(m, half - 3, 10.5 - half, 0.24, 8, 5, (-110, 0))
    boat(m, 0, 4.4 - half, 15 if large else 10, CHESTWOOD, m.pick(RED, BLUE, GREEN),
         m.pick(RED, BLUE, GREEN), z=-0.3)
    if large:
        tower(m, 11.5, 11, 2.2, 15, RUBBLE, roof, GOLD)
    clutter(m, crates, casks, sacks, person, crates, lamp, count=round(half * 1.3), room=1)


def _rigging(m):
    """Two masts with furled sails, dressed for the launch."""
    for x, height in ((-4, 17), (4, 20)):
        m.cylinder(x, -2.5, 2, 0.3, height, WOOD, 0.16, 8)
        m.cylinder(x, -2.5, height - 3, 0.6, 0.9, TIMBER, 0.9)
        m.tube([(x, -2.5 + y, height - 4.5) for y in (-4.5, -2, 2, 4.5)], (0.15, 0.5, 0.5, 0.15),
               CANVAS)
        flag(m, x, -2.5, RED, z=height + 2)
        bunting(m, (x, -2.5, height + 1), (x * 3, -2.5, 8.5))
    bunting(m, (-4, -2.5, 18), (4, -2.5, 21))
    house(m, -7, -2.5, 3.6, 3.6, PLANKS(CHESTWOOD, GOLD), shape=FLAT, entry=None, z=3.8)


@recipe("shipyard")
def shipyard(m):
    dirt(m, SAND)
    half, length = m.half, m.half * 1.55
    house(m, -half * 0.3, half * 0.64, half * 1.15, half * 0.52,
          m.pick(PLANKS, [RUBBLE, BOARDS], [RUBBLE, PLANKS], [BRICKS, BRICKS]),
          m.pick(SHINGLES, TILES, GREEN_TILES, SLATES), entry=barn_door, dormers=half // 4,
          stack=-1)
    deck(m, 0, -2.5, length + 2, length * 0.3, 0.6)
    boat(m, 0, -2.5, length, m.pick(PLANK, WOOD, PLANK, CHESTWOOD), m.pick(RED, GOLD), None,
         m.pick(0.35, 0.85, 0.55, 1), z=0.8)
    if m.variant == 3:
        _rigging(m)
    for x in bays(length * 0.7, 5):
        m.beam((x, -2.5 - length * 0.24, 0), (x, -2.5 - length * 0.14, length * 0.13), 0.28, TIMBER)
        m.box(x, length * 0.2 - 2.5, 0, 0.28, 0.28, length * 0.34, WOOD)
    m.box(0, length * 0.2 - 2.5, length * 0.27, length * 0.65, 1.2, 0.16, PLANK)
    crane(m, half - 4, half - 5, 0.25, half * 0.75, 4.5, (-100, 0), using(plank_stack, 3, 2))
    clutter(m, plank_stack, person, using(barrel, WOOD, OIL), using(log_pile, 3, 0.3), campfire,
            count=round(half * 0.7), room=1.1)


@recipe("lighthouse")
def lighthouse(m):
    lawn(m)
    crag(m, -1.5, 1.5, 8, 5)
    with m.at(-2, 2, 2.5):
        drum(m, 0, 0, 3.7, 5, RUBBLE, z=-2)
        for band in range(5):
            drum(m, 0, 0, 3.2 - band * 0.24, 3.2, ASHLAR((WHITE, RED)[band % 2]),
                 2.96 - band * 0.24, z=3 + band * 3.2)
            for _ in around(m, 3.1 - band * 0.24, 1, 20 + band % 2 * 50, 3.8 + band * 3.2):
                arched_window(m, 0, 0)
        m.cylinder(0, 0, 18.4, 2, 0.9, WHITE, 3.2, 20)
        with m.at(z=19.3):
            fence(m, circle(3, 12) + [(3, 0)], IRON)
            m.cylinder(0, 0, 0, 1.6, 3.2, rgb(0xFFE27A), sides=8, material=GLOWING)
            for x, y in circle(1.65, 8, 22.5):
                m.box(x, y, 0, 0.18, 0.18, 3.2, IRON)
            dome(m, 0, 0, 2, RED, z=3.2)
    house(m, 4.8, -4.4, 6, 4.4, STUCCO(WHITE), RED_TILES, stack=1, shutters=BLUE, dormers=1, z=0.6)
    podium(m, 4.8, -4.4, 6.8, 5.4, 2)
    clutter(m, using(boat, 3.4), barrel, rock, rock, room=1)
    greenery(m, 0.6)
