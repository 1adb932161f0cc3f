"""Fields, orchards and farm buildings."""
from ..cookbook import recipe
from ..kit import *


def _field(m):
    dirt(m, rgb(0xA98250))
    fence(m, enclosure(m, -4))


@recipe("small field")
def small_field(m):
    _field(m)
    plant, gap, spacing = m.pick((wheat, 0.95, 0.62), (cabbage, 1.5, 1.15), (pumpkin, 2, 1.7),
                                 (maize, 1.5, 0.95), (sunflower, 1.5, 1.15),
                                 (using(wheat, rgb(0x9C7AD6), s=0.75), 1.5, 0.5))
    plant_rows(m, plant, 0, -2.9, 16.4, 10.6, gap, spacing)
    plant_rows(m, plant, 3.2, 5.6, 10, 5.6, gap, spacing)
    if m.variant % 3 == 2:
        haystack(m, -6.5, 6.5, s=1.5)
        cart(m, -4.5, 4, plant if plant is pumpkin else bale)
    else:
        house(m, -6, 6.3, 4, 3.6, m.pick(FRAMED, PLANKS), STRAW, m.pick(EAVES, GABLE), storey=2.7,
              windows=None)
    scarecrow(m, 2 + m.spread(3), -1, turn=30, s=1.45)
    clutter(m, sacks, barrel, person)


@recipe("vineyard")
def vineyard(m):
    _field(m)
    plant_rows(m, vine, 0, -3.2, 16, 10.4, 2.6, 1.7)
    plant_rows(m, vine, 4, 5.6, 8.4, 5.2, 2.6, 1.7)
    house(m, -6, 6.5, 4.6, 4, SANDY, TILES, shutters=PURPLE, door_bay=0)
    vat(m, -2, 4.5, WINE)
    clutter(m, casks, fruit(PURPLE), person)


@recipe("apple orchard", "pear orchard", "cherry orchard", "plum orchard", "orange orchard",
        "olive orchard")
def orchard(m):
    leaves, crop, size = m.pick((LEAF, RED, 1.15), (LIME, YELLOW, 1.2), (rgb(0xF5B5CB), WINE, 1.2),
                                (rgb(0x6C8F45), PURPLE, 1.1), (rgb(0x35803A), ORANGE, 1.05),
                                (rgb(0x93A873), rgb(0x3B3345), 1))
    if m.variant < 4:
        lawn(m)
        m.pick(fence, fence, pickets)(m, enclosure(m, 5))
    else:
        dirt(m, SAND)
        low_wall(m, enclosure(m, 5, 3, 0.7), SANDY, 0.5)
    for x in (-5.8, 0, 5.8):
        for y in (-5.8, 0, 5.8):
            if (x, y) != (5.8, -5.8):
                blob(m, x, y, 2.6, 2.6, 0.08, SOIL, 2)
                tree(m, x, y, leaves, crop, s=size * m.between(0.92, 1.06))
    ladder(m, 0.3, -6.9, 3.4)
    cart(m, 5.5, -5, fruit(crop, 0.22))
    clutter(m, fruit(crop), person, fruit(crop), m.pick(beehive, barrel, pot), fruit(crop))


@recipe("hay loft")
def hay_loft(m):
    dirt(m)
    shed(m, -0.6, 1, 5.6, 5.6, m.pick(STRAW, RED_TILES), m.pick(4.4, 5.4), m.pick(HIP, GABLE))
    for z, count in enumerate((3, 3, 3, 2)):
        for y in steps(-0.7, 2.8, 4)[3 - count:]:
            line(m, bale, (-2.1, y), (1, y), 3, z=z * 0.85, s=1.1)
    ladder(m, -3, -1.6, 4.2)
    haystack(m, 3.2, -2.9)
    clutter(m, bale, hen, bale)


@recipe("granary")
def granary(m):
    dirt(m)
    if m.variant:
        tower(m, -1.7, 1.9, 2.3, 8.5, SANDY, TILES, profile=DOMED, rise=3, windows=slit)
        tower(m, 2, 0.9, 1.8, 6, BOARDS, TILES, windows=None, entry=door)
    else:
        for x, y in corners(2, 2, -0.5, 1):
            m.lathe(x, y, 0, [(0.5, 0), (0.28, 1.1), (0.75, 1.2), (0.3, 1.6)], STONE)
        house(m, -0.5, 1, 5, 5, BOARDS, STRAW, HIP, z=1.5, windows=None, rise=4.4, storey=3.6)
        stairs(m, -0.5, -1.8, 1.7, 5, WOOD)
    clutter(m, sacks, using(heap, 0.9, WHEAT), using(sack, WHEAT), hen, sacks)


@recipe("barn")
def barn(m):
    dirt(m)
    wall, roof, shape = m.pick((BARNWOOD, SHINGLES, BARN), (PLANKS, STRAW, GABLE),
                               (BARNWOOD, SLATES, BARN), (BARNWOOD(rgb(0x5B86A8)), RED_TILES, BARN),
                               (BRICKS, GREEN_TILES, GABLE))
    top = house(m, -3, 2.5, 9, 11.5, wall, roof, shape, storey=4.6, entry=None, windows=None,
                dormers=2 * (shape == GABLE))
    barn_door(m, -3, -3.3, BARNWOOD(wall.colour, wall.trim), 4.4, 3.8)
    m.box(-3, -3.3, 5.4, 2, 0.4, 2, DARK)
    bale(m, -3, -3.5, z=5.4)
    m.box(-3, -4, 8, 0.35, 2.2, 0.35, TIMBER)
    belfry(m, -3, 2.5, 1.5, roof, wall.trim, z=top - 0.2)
    if m.variant > 1:
        for y in (6.2, 1.2)[:1 + m.variant // 4]:
            tower(m, 5.2, y, 2.3, 6 + y * 0.8, m.pick(RUBBLE, SANDY), roof, profile=DOMED, rise=3,
                  windows=slit)
    else:
        shed(m, 3.6, 3.5, 8, 4, roof, 2.8, FLAT, turn=90)
        line(m, bale, (5, 1), (5, 6), 4, turn=90)
    fence(m, [(2.5, -2.5), (2.5, -9), (9, -9), (9, -2.5), (2.5, -2.5)])
    for x, y in ((4.5, -4.5), (7, -5.5), (5, -7.3)):
        m.pick(sheep, pig)(m, x, y, turn=m.between(0, 120), s=1.15)
    cart(m, -5, -7.5, bale)
    clutter(m, hen, haystack, barrel, hen, person, bale, room=1)


@recipe("cattle shed")
def cattle_shed(m):
    dirt(m)
    mass(m, -0.5, 8, 16, 0.6, 3.4, PLANKS)
    shed(m, -0.5, 5.6, 16, 5.4, STRAW, 3.6)
    blob(m, 0, -3.5, 17, 10, 0.08, LAWN)
    fence(m, enclosure(m))
    for i, (x, y) in enumerate(
        ((-6, 2.5), (1, 2.4), (5.5, -1), (-5.5, -4), (-0.5, -2.5), (2, -6.5))):
        cow(m, x, y, *((WHITE, BLACK), (CHESTNUT, WHITE))[i % 2], turn=m.between(-40, 130), s=1.3)
    trough(m, 7.8, -5.5, turn=90, s=1.4)
    clutter(m, bale, using(trough, THATCH), haystack, bale, room=1)


@recipe("dairy")
def dairy(m):
    lawn(m)
    walk(m, -3.5, -3.5, 11, 7)
    house(m, -2.5, 4.3, 12, 7.5, [RUBBLE, FRAMED(WHITE, BLUE)], BLUE_TILES, stack=-1, dormers=2,
          shutters=BLUE, door_bay=3)
    tank(m, 6.3, 5.5, 2, 5, STEEL)
    shopfront(m, -5.5, 0.5, 4.5, YELLOW, cheeses)
    cart(m, -5, -5.5, churn)
    line(m, cheeses, (-0.5, -3), (0.4, -5.4), 2, s=2)
    line(m, churn, (4.4, 0.4), (8, 1.4), 4)
    fence(m, [(3, -1.5), (3, -9.3), (9.3, -9.3), (9.3, -1.5), (3, -1.5)], WHITE)
    each(m, cow, ((6, -3.6), (6.3, -7)), turn=70, s=1.25)
    greenery(m, 0.8)


@recipe("stables")
def stables(m):
    dirt(m)
    wall, roof = m.pick((PLANKS, SHINGLES), (BRICKS, COPPERED))
    top = house(m, -0.3, 6, 17, 5.4, wall, roof, entry=None, windows=None, dormers=m.pick(2, 4),
                storey=3.8)
    belfry(m, -0.3, 6, 1.7, roof, z=top - 0.3)
    horse(m, -0.3, 6, GOLD, GOLD, z=top + 4.6, turn=90, s=0.7)
    for i, x in enumerate(steps(-6.8, 6.2, 5)):
        opening(m, x, 3.3, 1.9, 3, DARK, wall.trim)
        m.box(x, 3, 0, 1.9, 0.2, 1.4, GREEN)
        if i != 2:
            horse(m, x, 3.7, (CHESTNUT, WHITE, SAND)[i % 3])
    fence(m, corners(7, 4, 2.2, -5.2) + [(-4.8, -9.2)], m.pick(WOOD, WHITE))
    for (x, y), coat in zip(((-1.5, -5), (3, -6.8), (6.3, -3.8)), (CHESTNUT, WHITE, IRON)):
        horse(m, x, y, coat, turn=m.between(60, 150), s=1.35)
    clutter(m, haystack, trough, bale, person, barrel, room=1)
