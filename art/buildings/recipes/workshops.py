"""Crafts and manufactures."""
from ..animation import animate, shared_crane
from ..cookbook import recipe
from ..kit import *


@recipe("tannery")
def tannery(m):
    dirt(m)
    house(m, -1.5, 2.3, 5.2, 3.8, m.pick(PLANKS, [BRICKS, BOARDS]), m.pick(SHINGLES, RED_TILES),
          door_bay=0, stack=-1)
    each(m, hide_frame, ((3, 3), (3.2, 0.2)), turn=35, s=1.2)
    for (x, y), liquor in zip(((-2.6, -3), (0.2, -2.6), (3, -3)), (LEATHER, WINE, rgb(0xD9B54A))):
        vat(m, x, y, liquor, 0.95, 0.9)
    clutter(m, barrel, using(bolts, LEATHER))


@recipe("blacksmith")
def blacksmith(m):
    dirt(m, rgb(0x9A8A72))
    house(m, -2, 1.4, 4.4, 5.6, [GRANITE, FRAMED], SLATES, GABLE, storey=3)
    forge(m, 2.1, 1.8, 9, GRANITE, s=1.15)
    anvil(m, 1.6, -2.5, s=1.45)
    person(m, 0, -2.2, LEATHER, turn=70, s=1.1)
    clutter(m, using(barrel, WOOD, WATER), using(heap, 0.8, IRON), using(ingots, STEEL), room=0.7)


@recipe("sword maker")
def sword_maker(m):
    cobbles(m, STONE)
    house(m, -1.8, 1.6, 4.8, 5.2, m.pick([RUBBLE, PLANKS], [BRICKS, FRAMED], [BASALT, ASHLAR]),
          m.pick(RED_TILES, BLUE_TILES, GILDED), m.pick(GABLE, HIP, STEPPED), storey=3.2,
          door_bay=0)
    plaque(m, -1.8, -1.3, swords, WINE, z=5, s=1.3)
    forge(m, 2.3, 2.4, 8.5, BRICKS)
    display(m, 3.9, -1.6, sword, 4, turn=90)
    rock(m, 0.6, -3.2, 0.9)
    with m.at(0.6, -3.2, 1.9, 40, 180):
        sword(m, 0, 0, s=1.7)
    clutter(m, grindstone, anvil)


@recipe("shield maker")
def shield_maker(m):
    cobbles(m)
    house(m, -2.5, 4.3, 11.5, 8, [RUBBLE, FRAMED], BLUE_TILES, GABLE, stack=1, dormers=2)
    shield(m, -2.5, -0.4, RED, z=7, s=3)
    shed(m, 6.2, 4.5, 7, 4.6, SHINGLES, 3, FLAT, turn=90)
    for x, y, turn in ((-5.5, -4, 0), (-5.5, -7.8, 0), (1.5, -7.8, 0), (8, -3, 90)):
        display(m, x, y, shield, 4, turn=turn, s=1.25)
    table(m, 2.5, -3, 3)
    for x, colour in zip((1.6, 2.5, 3.4), (RED, BLUE, GOLD)):
        pot(m, x, -3, colour, z=1, s=0.7)
    clutter(m, person, anvil, plank_stack, barrel, room=1)


@recipe("silk maker")
def silk_maker(m):
    lawn(m)
    roof = m.pick(TILES(TEAL), RED_TILES, PURPLE_TILES)
    wall = FRAMED(WHITE, m.pick(RED, BLACK, WINE))
    for level in range(m.variant + 1):
        house(m, -1.2, 1.4, 4.6 - level * 1.1, 4 - level * 0.9, wall, roof, PAGODA, z=level * 3.9,
              rise=2.6, entry=None if level else door)
    rack(m, 0.2, -3.6, PINK, WHITE, GOLD, GLASS, width=6, height=2.5)
    tree(m, 3.2, 2.6, LIME, WHITE, s=0.75)
    clutter(m, fruit(WHITE, 0.2), using(spool, PINK, z=0.7), using(spool, GOLD, z=0.7), room=0.7)


@recipe("textile mill")
def textile_mill(m):
    cobbles(m)
    house(m, -0.5, 5.3, 16, 6.6, [BRICKS] * 3, SLATES, dormers=4, stack=1, storey=3.1)
    spool(m, -0.5, 1.2, RED, z=8, s=2)
    for x, dye in zip(steps(-7, 1, 3), (BLUE, RED, GOLD)):
        vat(m, x, -2, dye, 1.4)
        rack(m, x + 0.3, -7.2, dye, mix(dye, WHITE, 0.5), height=3)
    rack(m, 8, -3.5, PURPLE, GREEN, PINK, WHITE, width=8, height=3.2, turn=90)
    clutter(m, bolts, person, sacks, bolts, sheep)


@recipe("i3")
def masons_yard(m):
    dirt(m, rgb(0xC9BFA8))
    house(m, -1.6, 2.3, 5, 3.8, RUBBLE, SLATES, door_bay=0)
    statue(m, 3, 2, hero, MARBLE, 1.2, sword=False)
    blocks(m, 2.6, -2.4, s=1.4)
    rock(m, -0.8, -2.6, 1.1)
    clutter(m, person, blocks, using(heap, 0.7, STONE), room=0.7)


@recipe("stone works")
def stone_works(m):
    dirt(m, rgb(0xC9BFA8))
    wall = m.pick(RUBBLE, SANDY, GRANITE)
    house(m, -4, 5, 9, 7, [wall] * (1 + (m.variant > 0)), m.pick(SLATES, TILES, RED_TILES),
          m.pick(EAVES, GABLE, HIP), entry=barn_door, dormers=1, storey=3.8)
    crag(m, 5, 5.4, 4.2, 5 + m.variant * 1.5, wall.colour, None)
    crane(m, 4, -1.5, 0.22, swing=(-80, 0), load=using(blocks, wall.colour))
    arcade(m, -6, -5, 5, 4.2, wall)
    ladder(m, -8, -5.6, 4.4)
    each(m, blocks, ((0, -7), (7.3, -6.5), (7.6, -3)), wall.colour, s=1.4)
    clutter(m, person, using(heap, 1, wall.colour), using(column, 2.5), grindstone, using(rock, 1),
            person, room=1)


@recipe("marble plant")
def marble_plant(m):
    plaza(m, rgb(0xC8C4BC))
    house(m, -3.5, 5, 10, 7, ASHLAR, COPPERED, GABLE, storey=5, entry=great_door,
          windows=arched_window, rise=3.6)
    crane(m, 5.5, 6, 0.22, 8, load=using(blocks, WHITE))
    for x, height in ((-8, 5), (-6, 3.6), (-4, 2)):
        column(m, x, -6, height, WHITE, 0.55)
    statue(m, 1, -3, hero, WHITE, 1.2, wings=True, sword=False, s=1.5)
    statue(m, 7, -2, lion, WHITE, 1)
    each(m, blocks, ((2, -7.8), (7, -7)), WHITE, s=1.6)
    clutter(m, person, using(blocks, ROSE), using(heap, 0.9, WHITE), room=1)


@recipe("i2")
def sawmill(m):
    dirt(m)
    house(m, -2.5, 5.5, 12, 6, LOGS, SHINGLES, dormers=2, stack=-1, storey=3.6, door_bay=0)
    m.box(-0.5, -1.6, 0.9, 11.5, 1.8, 0.3, PLANK)
    for x in steps(-5.6, 4.6, 5):
        m.box(x, -1.6, 0, 0.4, 1.6, 0.9, TIMBER)
    animate(m, saw_bench, 0.2, -1.6)
    m.keep_clear(0, -2.5, 12, 4)
    heap(m, 1, -3.4, 1, SAND)
    log_pile(m, 7, 4.5, 7, 0.5, 4)
    each(m, plank_stack, ((6, -5), (5, -7.8)), 4.5, 5)
    log_pile(m, -5, -7, 6, 0.45, 3, turn=90)
    clutter(m, person, barrel)


@recipe("i9")
def frame_sawmill(m):
    dirt(m)
    house(m, -0.5, 5.3, 15, 6.6, [RUBBLE, BOARDS], GREEN_TILES, dormers=3, stack=1, entry=barn_door,
          door_bay=4)
    for x in (-5.3, -2.3):
        m.box(x, -3.2, 0, 0.45, 0.6, 6.4, TIMBER)
    m.box(-3, -3.2, 6.3, 5.4, 0.7, 0.45, TIMBER)
    rails(m, -3.8, -3.5, 10.5)
    log(m, -3.8, -4.4, 7, 0.7, z=1.4)
    for y in (-6.8, -1.8):
        m.box(-3.8, y, 0.3, 1.8, 1, 1.2, WOOD)
    animate(m, frame_saw, -3.8, -3.2)
    log_pile(m, -7.5, -3.5, 7, 0.45, 3)
    each(m, plank_stack, ((5.5, -2.5), (5.5, -5), (4, -7.8)), 5, 6)
    clutter(m, person, using(heap, 1, SAND))


@recipe("timber yard")
def timber_yard(m):
    dirt(m)
    shed(m, -2.5, 6, 12, 5, SHINGLES, 4.2)
    line(m, plank_stack, (-6, 4.5), (1, 4.5), 2, 5, 9)
    log_pile(m, -5, -1.5, 8, 0.55, 5, turn=90)
    log_pile(m, -5, -7, 7, 0.45, 3, turn=90)
    log_pile(m, 7, 4.5, 7, 0.5, 4)
    shared_crane(m)
    clutter(m, person, barrel, plank_stack, room=1)


@recipe("furniture plant")
def furniture_plant(m):
    cobbles(m)
    house(m, -1, 5, 15, 7, [BRICKS, BOARDS], RED_TILES, dormers=3, stack=1, entry=barn_door)
    chair(m, -6.5, -3, s=3.2, turn=15)
    line(m, wardrobe, (3, -0.2), (7, -0.2), 3, s=1.15)
    table(m, 2.5, -5, 3.4, s=1.2)
    each(m, chair, ((1.5, -3.6), (3.5, -3.6), (6.5, -7.5), (8, -5.5)), s=1.15)
    plank_stack(m, -4.5, -8, 5)
    clutter(m, person, bench, crate)


@recipe("cartwright")
def cartwright(m):
    dirt(m)
    house(m, -7.5, 2, 10, 11, [RUBBLE, FRAMED, FRAMED], TILES, GABLE, entry=barn_door, stack=1,
          dormers=2, storey=3.6)
    animate(m, _turning_wheel, -7.5, -4.5, 11.6)
    m.tube([(-7.5, -3, 11.6), (-7.5, -4.5, 11.6)], 0.25, IRON)
    shed(m, 5.2, 9, 15, 7, SHINGLES, 4.2)
    for x, y, colour in ((3, 4.5, RED), (9, 4.5, WOOD), (8, -3, BLUE), (-8, -10.5, GREEN)):
        cart(m, x, y, None, colour, s=1.5)
    with m.at(3, -10):
        cart(m, 0, 0, s=1.6)
        m.prism([(-2, y, 2 + z * 1.4) for y, z in circle(1.3, 12)[:7]], (4, 0, 0), CANVAS)
    for y in (-3, -0.5, 2):
        wheel(m, -1.9, y, 1.15, PLANK, z=1.2, turn=90)
    fence(m, enclosure(m, -1, 9))
    clutter(m, plank_stack, anvil, person, using(wheel, 1, z=1.1), log_pile, barrel, count=11,
            room=1.3)


@part
def _turning_wheel(m, t):
    with m.at(pitch=72 * t):
        wheel(m, 0, 0, 3.8, GOLD, 10)


@recipe("flour mill")
def flour_mill(m):
    dirt(m)
    with m.at(1.3, 4.6):
        drum(m, 0, 0, 4.2, 4, RUBBLE, 3.8)
        m.cylinder(0, 0, 4, 5, 0.3, WOOD, sides=16)
        drum(m, 0, 0, 3.6, 9.5, STUCCO(WHITE, TIMBER), 2.4, z=4.3)
        fence_ring = circle(4.8, 12)
        with m.at(z=4.3):
            fence(m, fence_ring + fence_ring[:1], height=0.9)
        cone_roof(m, 0, 0, 3, 3.6, RED_TILES, DOMED, z=13.6)
        finial(m, 0, 0, z=17.2)
        door(m, 0, -4.1)
        for _ in around(m, 3.2, 5, 10, 6.5):
            window(m, 0, 0)
    animate(m, sails, 3.3, 1.7, 14.2, 35, radius=6.4)
    house(m, -6.2, 0, 4.6, 6.4, FRAMED, STRAW, GABLE, door_bay=0)
    plant_rows(m, wheat, 5.5, -6, 6.5, 5.5, 0.95, 0.65)
    cart(m, -3.5, -6.8, sack)
    clutter(m, sacks, sacks, grindstone, person, sack)


@recipe("water mill")
def water_mill(m):
    lawn(m)
    house(m, -2, 1, 13, 8, [RUBBLE, FRAMED], TILES, stack=1, dormers=3, entry=None, shutters=GREEN)
    door(m, 4.55, 1, turn=90)
    pool(m, -0.5, -5.3, 17, 3.4, rim=STONE)
    m.box(-4.6, -5.3, 0, 7.5, 2.6, 0.45, SPRAY)
    animate(m, mill_wheel, -4.6, -5.2, 1.5, radius=3.8)
    deck(m, 5, -5.3, 2.4, 5, 0.9)
    tree(m, 7.3, 6.5, s=1.1)
    clutter(m, sacks, sacks, barrel, person)
    greenery(m)


@recipe("brewery")
def brewery(m):
    cobbles(m)
    house(m, -3, 4.5, 11, 7.5, [BRICKS, FRAMED], RED_TILES, dormers=2, entry=great_door, storey=3.5)
    tower(m, 5.4, 5, 2.7, 6.5, BRICKS, TILES, rise=6.5)
    m.cylinder(5.4, 5, 12, 0.7, 2, WHITE, 0.4)
    m.smoke_from(5.4, 5, 14)
    plaque(m, -3, 0.4, tankard, GREEN, z=5.3, s=1.3)
    still(m, 3, -3, s=1.15)
    each(m, casks, ((-7, -2.5), (-7, -6.8)), s=1.6)
    vat(m, 6.5, -7.2, GOLD, 1.5)
    cart(m, -0.5, -7.5, barrel)
    clutter(m, barrel, sacks, person, barrel)


@recipe("paper mill")
def paper_mill(m):
    cobbles(m)
    house(m, -2.5, 5, 12.5, 7, [RUBBLE, BOARDS(WHITE), BOARDS(WHITE)], GREEN_TILES, dormers=4,
          storey=3)
    smokestack(m, 6.5, 6.5, 14)
    vat(m, 6.5, 0.5, PLASTER, 1.8, 1.6)
    for y in (-3, -7.5):
        rack(m, -4.5, y, *[WHITE] * 5, width=8, height=2.8)
    for x, y, z in ((3, -5, 1.1), (5.3, -5, 1.1), (4.15, -5, 3)):
        m.tube([(x, y - 1.8, z), (x, y + 1.8, z)], 1.1, WHITE, 16)
        m.tube([(x, y - 2.1, z), (x, y + 2.1, z)], 0.22, WOOD)
    clutter(m, paper, paper, log_pile, person, paper)


@recipe("shot tower")
def shot_tower(m):
    cobbles(m, STONE)
    drum(m, -0.8, 0.8, 2.5, 13, BRICKS, 1.6)
    tower(m, -0.8, 0.8, 1.9, 2.8, GRANITE, None, BLACK, z=13)
    door(m, -0.8, -1.6)
    for z in (4, 8):
        for _ in faces(m, -0.8, 0.8, 4.9 - z * 0.14):
            slit(m, 0, 0, BRICKS, z=z)
    cannon(m, 3, -0.5, turn=40, s=1.2)
    clutter(m, cannonballs, cannonballs, using(ingots, DARKSTONE), barrel, cannonballs)


@recipe("hammer forge")
def hammer_forge(m):
    dirt(m, rgb(0x968772))
    house(m, -6.3, 9, 14, 8, [GRANITE, BRICKS], SLATES, dormers=3, entry=barn_door, storey=3.8,
          door_bay=4)
    forge(m, -4.2, -6.3, 7.5, BRICKS, s=2)
    m.tube([(3, 7.8, 2.4), (12.6, 7.8, 2.4)], 0.35, TIMBER)
    for x in (3.6, 12):
        mass(m, x, 7.8, 1, 2, 3, GRANITE, STONE)
    animate(m, trip_hammers, 7.8, 7.8, 2.4, s=1.15)
    mass(m, -10.3, -7, 4, 2.4, 0.9, BRICKS)
    animate(m, bellows, -8.2, -7, 1, s=1.2)
    for x in (4.8, 7.8, 10.8):
        m.box(x, 4.35, 0, 1.7, 1.7, 1.2, DARKSTONE, 0.15)
        m.box(x, 3.9, 1.2, 0.7, 1.8, 0.26, EMBER, material=GLOWING)
    m.keep_clear(8, 5, 10, 7)
    low_wall(m, enclosure(m, 1, 7, 0.8), GRANITE)
    heap(m, 8, 11.5, 2.4, IRON)
    pool(m, 9, -9, 6, 3, rim=DARKSTONE)
    clutter(m, using(ingots, STEEL), anvil, person, using(ore_cart, IRON), using(ingots, COPPER),
            brazier, crates, count=20, room=1.2)


@recipe("i47", "i49")
def warehouse(m):
    cobbles(m)
    if m.variant:
        for x in (-5.3, 0.3, 5.9):
            house(m, x, 4.4, 5.3, 8, [BRICKS] * 3, SLATES, STEPPED, entry=barn_door, shutters=GREEN)
        shared_crane(m)
    else:
        house(m, -1, 5, 15, 7, [RUBBLE, PLANKS], RED_TILES, entry=barn_door, dormers=3, door_bay=5)
        x, y = shared_crane(m, 5.5)
        house(m, x, y + 1.5, 6, 7, RUBBLE, shape=FLAT, storey=5.15, entry=barn_door, windows=None)
    clutter(m, crates, casks, sacks, crates, person, barrel, count=14, room=1.05)


@recipe("siege workshop")
def siege_workshop(m):
    dirt(m)
    house(m, -9, 8.5, 9, 9, [RUBBLE, PLANKS], SHINGLES, GABLE, entry=barn_door, stack=1, storey=3.6)
    trebuchet_frame(m, 6, -1.5, 7, turn=30, s=1.15)
    animate(m, throwing_arm, 6, -1.5, 8.05, 30, 1.15)
    m.keep_clear(0, -4, 12, 8)
    palisade(m, [(-14, -6), (-14, 14), (14, 14)], 2.6)
    house(m, 9, 10, 4, 4, [PLANKS] * 3, shape=KEEP, entry=None, windows=slit, z=0.8, storey=2.8)
    for y in (8.8, 11.2):
        wheel(m, 11.4, y, 0.9, z=0.9, turn=90)
    shed(m, -8, -10, 6, 3, SHINGLES(LEATHER), 2)
    log(m, -7, -10, 9, 0.5, z=0.7, turn=90)
    m.ball(-2.4, -10, 1.2, 0.8, IRON, material=SHINY)
    clutter(m, using(heap, 1.2, STONE), plank_stack, guard, cannon, using(log_pile, 3, 0.35),
            person, cannonballs, count=15, room=1.4)


@part
def _gear_train(m, t):
    gear(m, 0, 0, 2 * t, 5, z=6.2)
    gear(m, -7.6, 0.05, 0.5 - 2 * t, 3, COPPER, z=4.6)
    gear(m, 7, 0.05, -2 * t, 2.5, STEEL, z=8)
    gear(m, 7.6, 0, 2 * t + 0.5, 2, COPPER, z=3.8)


@recipe("clockwork foundry")
def clockwork_foundry(m):
    cobbles(m, STONE)
    house(m, 0, 5.4, 22, 11, [GRANITE, BRICKS, BRICKS], COPPERED, MANSARD, storey=3.9, entry=None,
          windows=arched_window, dormers=5)
    animate(m, _gear_train, 0, -1.1)
    m.keep_clear(0, -2.5, 22, 4)
    house(m, -3, 7, 6, 6, [BRICKS, BRICKS], GILDED, HIP, z=13, entry=None, windows=None, rise=5)
    for _ in faces(m, -3, 7, 6):
        clock(m, 0, 0, 2.1, z=16.9)
    smokestack(m, 8, 9, 21)
    tank(m, 10.5, -7, 2.2, 3.5)
    pipe(m, (10.5, -7, 4.8), (12.5, -7, 4.8), (12.5, 2, 4.8), (11, 2, 4.8), radius=0.35)
    m.cylinder(-3, -9, 0, 3, 0.7, DARKSTONE, sides=20)
    column(m, -3, -9, 2.5, COPPER, 0.5, z=0.7)
    m.ball(-3, -9, 4.2, 1, GOLD, sides=12, material=SHINY)
    for i, (x, y) in enumerate(circle(1, 4, 20)):
        reach = 2 + i * 0.5
        pipe(m, (-3, -9, 2.2), (x * reach - 3, y * reach - 9, 2.2),
             (x * reach - 3, y * reach - 9, 4), radius=0.1)
        m.ball(x * reach - 3, y * reach - 9, 4.2, 0.5, BUNTING[i], sides=10)
    railings(m, enclosure(m, 3, 5))
    clutter(m, using(gear, 0, 1.5, z=1.8), crates, ingots, person, anvil, count=12, room=1.4)
