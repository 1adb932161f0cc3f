"""Power, water and refuse."""
from ..cookbook import recipe
from ..kit import *

SLUDGE = rgb(0x7C8A4A)
MUCK = rgb(0x6B5C40)
oil_barrel = using(barrel, rgb(0x5A4638), GOLD)


@recipe("windmill")
def windmill(m):
    lawn(m)
    with m.at(-0.6, 0.6):
        drum(m, 0, 0, 2.7, 2.6, RUBBLE, 2.5)
        drum(m, 0, 0, 2.4, 5, FRAMED, 1.7, z=2.6)
        cone_roof(m, 0, 0, 2.3, 3.2, TILES, z=7.5)
        finial(m, 0, 0, z=10.6, s=0.7)
        door(m, 0, -2.6)
    sails(m, 0.5, -1.8, 0.42, 5.2, z=7.6, turn=25)
    stepping_stones(m, -0.6, -3.4)
    clutter(m, sacks, barrel)
    greenery(m, 1.4)


@recipe("water wheel")
def water_wheel(m):
    lawn(m)
    house(m, -0.6, 1.8, 6, 4.4, [RUBBLE, PLANKS], BLUE_TILES, entry=None, storey=2.8)
    pool(m, 0, -2.3, 8.4, 2.8, rim=STONE)
    mill_wheel(m, -0.4, -2.2, 0, 2.9, z=2.7)
    for x in (-2.4, 1.6, 2.2):
        m.ball(x, -2.3, 0.45, 0.55, WHITE, (1, 1.6, 0.5), rough=0.25)
    gear(m, 2.8, 1.8, 0, 1.5, z=2, turn=90)
    greenery(m)


@recipe("small water reservoir")
def small_water_reservoir(m):
    lawn(m)
    basin(m, 0.7, -0.7, 3.3, 1.5)
    house(m, -2.7, 2.8, 3, 2.8, RUBBLE, BLUE_TILES, GABLE, entry=None, storey=3.6)
    pipe(m, (-2.2, 1.6, 3), (-0.6, 0.2, 3), (-0.6, 0.2, 2.6))
    m.cylinder(-0.6, 0.2, 1.5, 0.24, 1.1, SPRAY)
    m.ball(-0.6, 0.2, 1.55, 0.6, WHITE, (1, 1, 0.3), rough=0.2)
    clutter(m, using(barrel, WOOD, WATER), using(barrel, WOOD, WATER))
    greenery(m)


@recipe("water tower")
def water_tower(m):
    lawn(m)
    derrick(m, -0.3, 0.3, 6, 2.5, 2)
    vat(m, -0.3, 0.3, WATER, 2.5, 3.4, z=6.2)
    pipe(m, (2.2, 0.3, 6.8), (3.4, 0.3, 6.8), (3.4, 0.3, 2))
    m.cylinder(3.4, 0.3, 0.5, 0.16, 1.5, SPRAY)
    trough(m, 3.4, 0, turn=90, s=1.3)
    ladder(m, -0.8, -2.2, 7)
    greenery(m, 1.4)


@recipe("water treatment")
def water_treatment(m):
    plaza(m)
    house(m, -4.5, 5.5, 8, 6, [RUBBLE, STUCCO(WHITE)], BLUE_TILES, HIP, windows=arched_window,
          dormers=1)
    tank(m, 5, 6, 2.6, 6, rgb(0x6FB0C8))
    basin(m, 4.8, -4.2, 4.2, 1.3, wall=ASHLAR)
    fountain(m, 4.8, -4.2, 2, 1, z=0.7)
    pool(m, -5, -2, 7, 3.6, rgb(0x6FA8A0), height=1.6)
    pool(m, -5, -6.6, 7, 3.6, height=1)
    pipe(m, (5, 3.5, 4), (5, 0.5, 4), (5, 0.5, 1.8), (5, -0.6, 1.8), radius=0.35)
    pipe(m, (2.5, 6, 5), (-0.5, 6, 5), radius=0.35)
    clutter(m, person, using(heap, 0.9, SAND), barrel)


@recipe("large sewage plant")
def large_sewage_plant(m):
    cobbles(m, STONE)
    house(m, -6, 9.5, 14, 7.5, [GRANITE, BRICKS], COPPERED, windows=arched_window, dormers=3,
          entry=great_door, storey=3.8)
    tower(m, 2.5, 9, 2.2, 13, BRICKS, VERDIGRIS)
    tank(m, 9.8, 9.8, 3, 4.5, VERDIGRIS)
    for (x, y), water in zip(((-8.3, -5), (2, -9), (8.5, 0)), (SLUDGE, rgb(0x5FA39A), WATER)):
        basin(m, x, y, 4.9, 1.5, water, BRICKS)
        with m.at(x, y, 1.9, m.between(0, 180)):
            m.box(0, 0, 0, 9.8, 0.9, 0.2, PLANK)
            fence(m, [(-4.8, 0.4), (4.8, 0.4)], IRON)
            m.cylinder(0, 0, -0.5, 0.7, 1.6, COPPER, material=SHINY)
    pipe(m, (-8.3, 5.5, 2.6), (-8.3, -1, 2.6), (-8.3, -1, 1.4), radius=0.5)
    pipe(m, (9.8, 7, 2.8), (9.8, 3.5, 2.8), (9.8, 3.5, 1.4), radius=0.5)
    clutter(m, barrel, person, lamp, crates, bush, bush)


@recipe("aqueduct")
def aqueduct(m):
    lawn(m)
    with m.at(0, 7):
        arcade(m, 0, 0, 27, 7.5, SANDY, 5, 3, 1.5)
        arcade(m, 0, 0, 27, 4.2, SANDY, 10, 2.4, z=7.8)
        pool(m, 0, 0, 26.6, 2.2, rim=SANDSTONE, height=0.9, z=12.3)
        for x in (-12.7, -2.5, 7.7):
            ivy(m, x, -1.4, 6)
    m.box(2.6, 5, 12.3, 2, 2.4, 0.95, WATER, material=SHINY)
    for x in steps(1.9, 3.3, 5):
        m.tube([(x, 3.9 - 2.6 * t, 13.1 - 12.6 * t * t) for t in steps(0, 1, 8)], 0.26,
               m.vary(SPRAY), 5)
        m.ball(x + m.spread(0.6), 1 + m.spread(0.6), 1, 0.8, WHITE, (1, 1, 0.6), rough=0.25)
    pool(m, 2, -3.5, 17, 12.5, rim=SANDSTONE, height=1)
    gazebo(m, -10.6, -8, 2.2, TILES)
    line(m, cypress, (13, -11), (13, 1), 4, s=1.2)
    greenery(m, 1.3)


@recipe("oil refinery")
def oil_refinery(m):
    dirt(m, rgb(0x9A8A72))
    colour = m.pick(COPPER, GOLD, IRON, VERDIGRIS)
    house(m, -4.5, 5.3, 8, 6.5, m.pick(PLANKS, [GRANITE, BRICKS], [BRICKS, BOARDS],
                                       [BASALT, BRICKS]),
          m.pick(SHINGLES, SLATES, RED_TILES, COPPERED), m.pick(EAVES, GABLE), entry=barn_door,
          storey=3.6)
    smokestack(m, 1.5, 7.5, 12 + m.variant * 1.5)
    tank(m, 6, 5.5, 2.4, 5 + m.variant, colour)
    still(m, -5.5, -4.5, s=1.25)
    tank(m, 6.3, -1, 1.6, 3, colour)
    pipe(m, (6.3, -1, 4), (6.3, -1, 5), (6, 3.4, 5))
    pipe(m, (3.8, 5.5, 3), (-0.5, 5.5, 3))
    vat(m, 2, -2, OIL, 1.3)
    clutter(m, oil_barrel, oil_barrel, lamp, oil_barrel, person, count=11, room=0.7)


@recipe("large oil production")
def large_oil_production(m):
    dirt(m, rgb(0x9A8A72))
    colour = m.pick(IRON, COPPER, GOLD)
    for x, y in ((-10, -3), (-10, 9.5), (-2, 10))[:m.variant + 1]:
        blob(m, x, y, 6.5, 6.5, 0.08, OIL, 2, SHINY)
        derrick(m, x, y, 16 + y * 0.3, 2.5, 0.6, m.pick(WOOD, WOOD, DARKSTONE))
        m.cylinder(x, y, 0, 0.2, 16, IRON)
        wheel(m, x, y, 1, RED, z=17.3 + y * 0.3)
    house(m, 0, 2.5, 9, 6, [GRANITE, BRICKS], m.pick(SLATES, RED_TILES, COPPERED), entry=barn_door,
          dormers=2)
    smokestack(m, 4.5, 9, 17, 1.2)
    for y in (10, 3):
        tank(m, 10.3, y, 2.9, 4 + y * 0.3, colour)
    pipe(m, (10.3, 0.2, 2.5), (10.3, -4, 2.5), (10.3, -4, 0.5), radius=0.35)
    pond(m, 9, -7.5, 8, 7, OIL)
    still(m, -3, -8, s=1.4)
    clutter(m, oil_barrel, casks, oil_barrel, person, lamp, count=17, room=0.9)


@recipe("crystal spire")
def crystal_spire(m):
    lawn(m)
    for step in range(3):
        m.cylinder(0, 0, step * 0.5, 8.4 - step * 1.3, 0.5, m.vary(rgb(0x9A9CB8)), sides=8)
    tower(m, 0, 0, 3.2, 4, ASHLAR, None, z=1.5, windows=lancet)
    crystal(m, 0, 0, height=15, z=6)
    for z, radius, tilt in ((12, 4.6, 75), (16, 3.4, 105)):
        with m.at(z=z, roll=tilt):
            hoop(m, radius, 0.2, GOLD, SHINY)
    for x, y in circle(6.8, 4):
        column(m, x, y, 4.2, WHITE, 0.55, z=0.5)
        crystal(m, x, y, rgb(0xC08CF5), 3, z=4.7)
    greenery(m)


@part
def rubbish(m, radius=2):
    heap(m, 0, 0, radius, MUCK, SLUDGE)
    junk = (crate, barrel, sack, pot, using(wheel, 0.6), using(cabbage), chair, using(log, 2, 0.12))
    for i, (x, y) in enumerate(circle(1, round(radius * 7), m.between(0, 90))):
        out = m.between(0.25, 0.95)
        with m.at(x * radius * out, y * radius * out, radius * 0.8 * (1 - out), m.between(0, 360),
                  m.spread(50)):
            junk[i % len(junk)](m, 0, 0, s=1.05)


@recipe("small refuse site")
def small_refuse_site(m):
    dirt(m, rgb(0xB8A078))
    for length in along(m, [(-4.2, -2), (-4.2, 4.2), (3.5, 4.2)]):
        mass(m, 0, 0, length, 0.3, 2.2, PLANKS)
    rubbish(m, -1.2, 1.2, 2.6)
    cart(m, 1.2, -3, sack, s=0.9)
    clutter(m, barrel, pig, sack, barrel, room=0.7)


@recipe("large refuse site")
def large_refuse_site(m):
    dirt(m, rgb(0xB8A078))
    if m.variant:
        low_wall(m, enclosure(m, -3, 5, 0.7), BRICKS, 1.3)
        crane(m, 6, 6, 0.25, swing=(-140, 0), load=sacks)
    else:
        fence(m, enclosure(m, -3, 5), height=1.6)
        rubbish(m, 5, 5.5, 3)
    house(m, -5.8, 5.8, 4.6, 4.6, m.pick(PLANKS, BRICKS), m.pick(SHINGLES, SLATES), GABLE, stack=1,
          door_bay=0)
    rubbish(m, 0, 1.5, 3.8)
    rubbish(m, 5, -4.5, 3)
    cart(m, -5, -5.5, sack, s=1.2)
    clutter(m, barrel, pig, person, sacks, barrel, pig)


@recipe("large waste management")
def large_waste_management(m):
    dirt(m, rgb(0xB8A078))
    low_wall(m, enclosure(m, -6, 6, 0.7), GRANITE, 1.2)
    house(m, -4.5, 8.5, 15, 8.5, [GRANITE, BRICKS], SLATES, entry=barn_door, dormers=3, storey=4,
          windows=arched_window)
    oven(m, 8, 7, 3.8)
    opening(m, 8, 3, 2.6, 2.6, EMBER, DARKSTONE, glow=True)
    smokestack(m, 9, 11.5, 19, 1.4)
    for y, colour in zip((-1.5, -6, -10.5), (GREEN, RUBBLE.colour, PLANK)):
        pool(m, 10.5, y, 4.4, 3.8, MUCK, WOOD, 1.3)
        heap(m, 10.5, y, 1.8, colour, z=1)
    rubbish(m, 1.5, -6, 4.2)
    rubbish(m, -9.5, -1.5, 3)
    cart(m, -8, -9.5, sack, s=1.3)
    horse(m, -3.6, -9.5, turn=90, s=1.2)
    clutter(m, barrel, person, sacks, count=7)
