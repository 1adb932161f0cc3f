"""Shops, inns and houses of finance."""
from ..cookbook import recipe
from ..kit import *


def _shop(m, walls, roof, shape, colour, emblem, *wares):
    cobbles(m)
    house(m, -0.6, 1.5, 6, 5, walls, roof, shape, entry=None, storey=3.5,
          stack=-1 if shape == EAVES else 1, dormers=shape == EAVES)
    shopfront(m, -0.6, -1, 5.2, colour, *wares)
    door(m, 2.45, 2.75, walls[0], colour, turn=90)
    plaque(m, 2.9, -1.5, emblem, shade(colour, 0.6), z=5.3, turn=45, s=1.35)


@recipe("bakery")
def bakery(m):
    _shop(
        m,
        *m.pick(([BRICKS, FRAMED], STRAW, EAVES, BLUE),
                ([SANDY, STUCCO(ROSE)], TILES, GABLE, TEAL)), pretzel, loaves)
    oven(m, 3.3, 1, 1.3, turn=80)
    clutter(m, sacks, using(log_pile, s=0.9), person, sack, room=0.7)


@recipe("shoe store")
def shoe_store(m):
    _shop(m, [RUBBLE, FRAMED(BUTTER)], SHINGLES, GABLE, GREEN, boot, boots)
    boot(m, 3.2, -3.4, z=1.2, s=1.6, turn=30)
    clutter(m, bench, crate, person)


@recipe("book store")
def book_store(m):
    _shop(m, [BRICKS, STUCCO], SLATES, STEPPED, BLUE, book, books)
    clutter(m, books, person, books, lamp, room=0.7)


@recipe("bar")
def bar(m):
    _shop(
        m,
        *m.pick(([RUBBLE, PLANKS], GREEN_TILES, EAVES, GREEN),
                ([BRICKS, FRAMED], SLATES, GABLE, WINE),
                ([SANDY, STUCCO(MINT)], RED_TILES, MANSARD, PURPLE)), tankard, bottles,
        using(barrel, s=0.7))
    casks(m, 3.7, 0.2, turn=90)
    clutter(m, barrel, person, barrel, person, room=0.7)


@recipe("c35", "c48")
def ironmonger(m):
    _shop(
        m,
        *m.pick(([GRANITE, BOARDS], SLATES, EAVES, ORANGE),
                ([BRICKS, PLANKS], COPPERED, BARN, RED)), hammers, using(pot, STEEL),
        using(hammers, z=1.5, s=0.6), lantern)
    ladder(m, 2.6, 0.6, turn=90)
    clutter(m, grindstone, using(barrel, WOOD, STEEL), crate)


@recipe("hardware store")
def hardware_store(m):
    cobbles(m)
    walls, roof = m.pick(([GRANITE, BOARDS], RED_TILES), ([BRICKS, BRICKS, FRAMED], SLATES))
    house(m, -3, 4, 11, 8.5, walls, roof, m.pick(GABLE, EAVES), entry=None, storey=3.6, stack=1,
          dormers=3)
    for x in (-6, 0):
        shopfront(m, x, -0.3, 4.2, ORANGE, using(pot, STEEL), lantern, using(ingots, STEEL, s=0.7))
    plaque(m, -3, -0.7, hammers, z=5.4, s=1.4)
    shed(m, 5.8, 4, 8, 5, SHINGLES, shape=FLAT, turn=90)
    line(m, plank_stack, (6.5, 2), (6.5, 6), 3)
    display(m, 5.5, -3, hammers, 4)
    cart(m, 2, -7, barrel)
    clutter(m, anvil, grindstone, crates, person, using(barrel, WOOD, STEEL), using(blocks, BRICK),
            person, lamp)


@recipe("textile shop")
def textile_shop(m):
    plaza(m)
    colour = m.pick(PURPLE, TEAL)
    house(m, -2, 4, 13, 8,
          m.pick([SANDY, FRAMED(ROSE)],
                 [ASHLAR, STUCCO(SKY, WHITE), STUCCO(SKY, WHITE)]),
          m.pick(PURPLE_TILES, TILES(TEAL)), m.pick(EAVES, MANSARD), dormers=3, storey=3.6,
          shutters=colour, stack=1)
    for x in (-6, 2):
        shopfront(m, x, 0, 4.4, colour, bolts)
    for y, cloth in zip(steps(1.4, 6.6, 3), (PINK, GOLD, GLASS)):
        banner(m, 4.9, y, cloth, 4.5, z=7, turn=90)
    rack(m, 8, 0, RED, GOLD, BLUE, PINK, LIME, width=8, height=3.2, turn=90)
    sign(m, 6, -6.5, spool, WHITE)
    for x, dress in ((-6, PINK), (-4, GLASS), (1, GOLD)):
        m.lathe(x, -5.5, 0, [(0.9, 0), (0.7, 0.6), (0.22, 1.3), (0.4, 1.9), (0.08, 2.2)], dress)
    clutter(m, bolts, person, topiary, bolts, person, topiary)


@recipe("tavern")
def tavern(m):
    walls, roof, colour = m.pick(
        ([RUBBLE, FRAMED], STRAW, GREEN), ([BRICKS, FRAMED], GREEN_TILES, RED),
        ([RUBBLE, LOGS], SHINGLES, ORANGE),
        ([SANDY, FRAMED(BUTTER), FRAMED(BUTTER)], RED_TILES, BLUE),
        ([GRANITE, FRAMED(WHITE, BLACK), FRAMED(WHITE, BLACK)], SLATES, WINE))
    m.pick(dirt, cobbles)(m)
    house(m, -1, 5, 14, 7, walls, roof, stack=1, dormers=3, shutters=colour, door_bay=3)
    house(m, -5, 1.5, 6, 9, walls, roof, m.pick(GABLE, BARN, GABLE, HIP, GABLE), entry=None,
          storey=3.4, shutters=colour)
    plaque(m, -5, -3.5, tankard, shade(colour, 0.6), z=5.3, s=1.4)
    cask(m, 7.6, 5.5, turn=90, s=2.6)
    casks(m, 7.6, 2, turn=90)
    each(m, trestle, ((1.5, -2.5), (6.2, -2.8), (1.8, -6.6)))
    parasol(m, 6.4, -6.8, colour)
    each(m, person, ((0, -3.4), (3.2, -1.8), (7.9, -3.5), (3.5, -7)))
    sign(m, -5.8, -8, tankard, shade(colour, 0.6))
    flag(m, 9, -9, colour, 4.6)
    bunting(m, (9, -9, 4), (6.2, 1.2, 6))
    bunting(m, (9, -9, 4), (-1.8, -3.2, 6))
    clutter(m, barrel, barrel, crates, lamp, flowering_bush)


@recipe("inn")
def inn(m):
    walls, roof = m.pick(([RUBBLE, FRAMED, FRAMED], TILES),
                         ([BRICKS, FRAMED(SKY), FRAMED(SKY)], BLUE_TILES),
                         ([ASHLAR, *[STUCCO(BUTTER, WHITE)] * 3], COPPERED))
    cobbles(m)
    house(m, 0, 5, 16, 6.6, walls, roof, m.pick(EAVES, EAVES, MANSARD), stack=1, dormers=4,
          shutters=NAVY, entry=great_door)
    balcony(m, 2.8, 1.4, 10, z=STOREY + 0.1)
    balcony(m, 2.8, 1.2, 10, z=2 * STOREY + 0.1)
    house(m, -5.6, 0.4, 5.2, 7, walls, roof, m.pick(GABLE, HIP), entry=None, shutters=NAVY,
          storey=3.35)
    shed(m, -6.4, -6.5, 4.6, 3.6, STRAW, turn=90)
    horse(m, -5, -6.4, WHITE, turn=90)
    with m.at(3, -4.5):
        m.box(0, 0, 1, 3.2, 2, 2.2, WINE, 0.3, 1.1)
        m.box(0, 0, 3.2, 3.7, 2.4, 0.2, BLACK, 0.08)
        for x in (-0.75, 0.75):
            window(m, x, -0.9, z=1.8, s=0.85)
            wheel(m, x * 1.6, -1.2, 0.85, GOLD, z=0.9)
        crate(m, 0, 0, z=3.4)
        horse(m, 3.6, 0, turn=90, s=1.1)
    sign(m, 0.5, -8.5, crescent)
    clutter(m, trough, bale, lamp, barrel, person, crates, topiary)


@recipe("games room")
def games_room(m):
    cobbles(m, PLASTER, 1.6, rgb(0x6F9E7E))
    house(m, -2, 4, 12, 8.5, [BRICKS, FRAMED(MINT)], GREEN_TILES, HIP, dormers=2, stack=1,
          storey=3.6)
    awning(m, -2, -0.4, 11, 1.6, GREEN, z=3.4)
    die(m, -2, 4, z=13.6, s=2.2, turn=15)
    m.box(4, -5, 0, 4.6, 2.8, 1.2, TIMBER, 0.1)
    m.box(4, -5, 0, 4.1, 2.3, 1.23, GREEN)
    for colour in BUNTING:
        m.ball(4 + m.spread(1.6), -5 + m.spread(0.8), 1.4, 0.2, colour)
    die(m, -6.5, -5.5, z=1, s=1.6, turn=25)
    target(m, 7.5, 4, s=1.3)
    each(m, person, ((1, -5), (7, -4), (-2, -4)))
    clutter(m, trestle, lamp, topiary, topiary, room=1.2)


@recipe("casino")
def casino(m):
    colour = m.pick(WINE, PURPLE)
    cobbles(m, MARBLE, 1.6, shade(colour, 1.2))
    wall = STUCCO(m.pick(ROSE, WHITE), GOLD)
    house(m, -0.5, 4, 13, 8.5, [ASHLAR, wall], TILES(colour), MANSARD, storey=3.8,
          windows=arched_window, entry=great_door)
    tower(m, -0.5, 4, 3, 2.8, wall, GOLD, profile=m.pick(DOMED, ONION), z=10)
    for x in (-7, 6):
        tower(m, x, -0.2, 1.7, 9 + m.variant * 2, ASHLAR, GOLD, colour, profile=ONION)
        die(m, x * 0.8, -6, z=1.2, s=1.9, turn=x * 4)
    awning(m, -0.5, -0.3, 4, 2.6, colour, GOLD, z=4.2)
    with m.at(-0.5, -0.5, 6.8):
        disc(m, 2.3, -0.4, GOLD)
        for i in range(16):
            with m.at(pitch=i * 22.5):
                m.box(0, -0.42, 0.6, 0.24, 0.1, 1.45, (RED, BLACK)[i % 2], taper=3.2)
    m.box(-0.5, -5.4, 0.1, 3, 9, 0.08, RED)
    m.keep_clear(-0.5, -5.4, 3, 9)
    each(m, lamp, corners(2.2, 2, -0.5, -6.5))
    clutter(m, topiary, person, topiary, person)


@recipe("bank")
def bank(m):
    plaza(m)
    podium(m, -0.5, 2.5, 15, 11.5)
    house(m, -0.5, 4, 13, 7.6, [GRANITE, ASHLAR], COPPERED, HIP, storey=3.8, windows=arched_window,
          z=1, entry=great_door, rise=3.4)
    portico(m, -0.5, -1.3, 9, 3, 6.4, COPPERED, z=1)
    coin(m, -0.5, -2.8, z=11.6, s=2)
    for x in (-6.5, 5.5):
        statue(m, x, -6.5, lion, GOLD, 1)
    each(m, guard, ((-3, -5.5), (2, -5.5)), NAVY)
    clutter(m, chest, ingots, lamp, topiary, lamp)


@recipe("stock exchange")
def stock_exchange(m):
    plaza(m)
    podium(m, 0, 3.5, 24, 18)
    house(m, 0, 6, 21, 11, [ASHLAR, ASHLAR], SLATES, HIP, storey=4.5, windows=arched_window, z=1,
          entry=great_door, rise=3.6)
    portico(m, 0, -1.8, 16, 4.6, 8, SLATES, z=1)
    tower(m, 0, 6.5, 4, 4.5, ASHLAR, GLASS, GOLD, z=12)
    scales(m, 0, -3.9, z=15.6, s=2.2)
    m.box(7.5, -11, 0, 6.4, 3.4, 1, DARKSTONE, 0.15)
    cow(m, 7.3, -11, GOLD, GOLD, z=1, turn=90, s=2)
    m.box(-8, -10, 1, 6, 0.3, 3.6, rgb(0x23382F))
    for x in (-11, -5):
        m.box(x, -10, 0, 0.35, 0.5, 4.8, WOOD)
    m.tube([(-10.4, -10.2, 1.6), (-9, -10.2, 2.8), (-8, -10.2, 2.2), (-5.6, -10.2, 4.2)], 0.15,
           LIME, 4, GLOWING)
    clutter(m, person, person, lamp, person, count=13)


@recipe("finance building")
def finance_building(m):
    plaza(m)
    house(m, 0, 7, 24, 10, [GRANITE, SANDY, SANDY], COPPERED, MANSARD, storey=3.7, dormers=6,
          entry=None, windows=arched_window)
    top = house(m, 0, 3, 8, 8, [GRANITE, *[SANDY] * 4], GILDED, HIP, storey=3.8, rise=7,
                entry=great_door, windows=arched_window)
    finial(m, 0, 3, z=top, s=1.6)
    for _ in faces(m, 0, 3, 8):
        coin(m, 0, -0.3, z=17, s=2)
    portico(m, 0, -2.3, 7, 2.6, 4.6, COPPERED)
    for x in (-9, 9):
        parterre(m, x, -7, 6.5, 7, YELLOW, WHITE)
        statue(m, x * 0.4, -11, lion, GOLD, 1.2)
        banner(m, x, 2, GREEN, 5, z=10, s=1.2)
    clutter(m, lamp, person, chest, person, topiary, count=9)


@recipe("trade center")
def trade_center(m):
    cobbles(m)
    wall, roof = m.pick((BRICKS, GREEN_TILES), (SANDY, BLUE_TILES))
    house(m, 0, 9, 26, 8, [RUBBLE, wall, wall], roof, dormers=6, entry=None, windows=arched_window)
    arcade(m, 0, 3, 26, 3.8, wall, 8, 0.8)
    lean_to(m, 0, 3.8, 26, 2.3, 1.3, roof, z=4.1)
    for x in (-9.5, 9.5):
        house(m, x, 8.5, 6, 9.6, [RUBBLE, wall, wall], roof, STEPPED, entry=None, storey=3.6,
              rise=5.5)
    house(m, 0, 5, 5.6, 5.6, [wall] * (4 + m.variant), shape=FLAT, storey=4, entry=great_door,
          windows=lancet)
    with m.at(0, 5, 16.4 + 4 * m.variant):
        if m.variant:
            dome(m, 0, 0, 2.8, GOLD)
        else:
            belfry(m, 0, 0, 4, roof, PLASTER)
    plaque(m, 0, 2.1, scales, z=10, s=1.7)
    for x, colour, ware in ((-10, RED, bolts), (-4, BLUE, spice), (7.5, GOLD, pot)):
        stall(m, x, -6, 4, colour, ware)
    for i, x in enumerate(steps(-12, 12, 6)):
        flag(m, x, -14, CLOTHES[i], 5)
    cart(m, 4, -11, crate)
    clutter(m, crates, person, sacks, casks, person, count=15, room=1.1)


def _trade_tower(m, wall, roof, colour, emblem, square):
    cobbles(m)
    if square:
        top = house(m, -1, 1, 4.4, 4.4, [wall, wall, FRAMED], roof, HIP, rise=4, jetty=0.5,
                    storey=3.5, door_bay=0)
        flag(m, -1, 1, colour, z=top)
    else:
        tower(m, -1, 1, 2.5, 10.5, wall, roof, colour, entry=door)
    plaque(m, 1, -1, emblem, shade(colour, 0.7), z=5.6, turn=45, s=1.25)


@recipe("bowyer's tower")
def bowyers_tower(m):
    _trade_tower(m, RUBBLE, GREEN_TILES, GREEN, bow, True)
    display(m, 3.4, 0.5, bow, 4, turn=90)
    clutter(m, log_pile, using(guard, GREEN), barrel)


@recipe("fletcher's tower")
def fletchers_tower(m):
    _trade_tower(m, SANDY, STRAW, RED, roundel, False)
    each(m, target, ((3.3, 2.4), (3.4, -0.5)), turn=50)
    clutter(m, hen, barrel, hen, using(guard, RED))


@recipe("armourer's tower")
def armourers_tower(m):
    _trade_tower(m, GRANITE, None, RED, helmet, False)
    display(m, 3.6, 1, shield, 4, turn=90)
    clutter(m, anvil, using(guard, STEEL, s=1.2), using(guard, STEEL, s=1.2), brazier)


@recipe("toll tower")
def toll_tower(m):
    _trade_tower(m, BRICKS, SLATES, BLUE, coin, True)
    m.box(3.6, 3, 0, 0.6, 0.6, 1.8, TIMBER)
    for i in range(7):
        m.beam((3.6, 3.6 - i, 1.4 + i * 0.14), (3.6, 2.6 - i, 1.54 + i * 0.14), 0.32,
               (RED, WHITE)[i % 2])
    clutter(m, chest, using(guard, BLUE), lamp)


@recipe("herald's tower")
def heralds_tower(m):
    _trade_tower(m, ASHLAR, PURPLE_TILES, PURPLE, horn, False)
    for (x, y), colour in zip(((-4, -4), (0, -4), (4, 0), (4, 4)), (RED, GOLD, BLUE, GREEN)):
        flag(m, x * 0.95, y * 0.95 - 0.8 * (y > 0), colour, 4, s=0.85)
        bunting(m, (x * 0.95, y * 0.9, 2.8), (-1 + x * 0.45, 1 + y * 0.5, 9.5))
    clutter(m, using(guard, PURPLE), topiary)
