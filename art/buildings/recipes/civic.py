"""The town's services, schools and seats of government."""
from ..cookbook import recipe
from ..kit import *


@part
def clock_tower(m, width, storeys, wall, roof, pennant=RED):
    height = storeys * 3.8
    house(m, 0, 0, width, width, [wall] * storeys, shape=FLAT, storey=3.8, entry=great_door,
          windows=None)
    for _ in faces(m, 0, 0, width):
        clock(m, 0, 0, min(1.45, width * 0.3), z=height - 1.9)
        for level in range(1, storeys - 1):
            arched_window(m, 0, 0, wall, 2, z=level * 3.8 + 0.9)
    flag(m, 0, 0, pennant,
         z=height + 0.4 + belfry(m, 0, 0, width * 0.75, roof, wall.trim, z=height + 0.4))


@part
def rotunda(m, radius, colour=VERDIGRIS, height=None):
    """A dome on a drum in a ring of columns."""
    height = height or radius * 1.1
    m.cylinder(0, 0, -3, radius + 1.3, 3.5, MARBLE, sides=28)
    drum(m, 0, 0, radius - 0.2, height + 2, ASHLAR)
    count = round(radius * 3.4)
    each(m, column, circle(radius + 0.7, count, -90), height, WHITE, 0.3, z=0.5)
    for _ in around(m, radius - 0.2, count, 180 / count, height * 0.3):
        arched_window(m, 0, 0, ASHLAR, height * 0.6)
    m.cylinder(0, 0, height + 0.5, radius + 1.25, 0.6, WHITE, sides=28)
    dome(m, 0, 0, radius, colour, rise=radius * 1.2, z=height + 2)
    gazebo(m, 0, 0, 2.2, GOLD, z=height + 2 + radius * 1.14, s=radius * 0.1)


@part
def fire_engine(m):
    cart(m, 0, 0, None, RED)
    tank(m, -0.3, 0, 1.6, 2.6, GOLD, z=0.9, s=0.42)
    m.beam((-1.4, 0, 2.2), (1.2, 0, 2.8), 0.14, IRON)


@recipe("fire department")
def fire_department(m):
    cobbles(m)
    doors = using(barn_door, width=2.6)
    bucket = using(barrel, RED, WATER, s=0.8)
    if m.half == 5:
        house(m, 0.6, 1.7, 5, 5, BRICKS, RED_TILES, GABLE, storey=4, entry=None,
              windows=arched_window)
        doors(m, 0.6, -0.8)
        house(m, -3, 2.6, 2.6, 2.6, [BRICKS] * 3, shape=FLAT, entry=None, windows=arched_window)
        belfry(m, -3, 2.6, 2.4, RED_TILES, z=10.2)
        plaque(m, 0.6, -0.9, using(flames, z=-0.7, s=1.2), WHITE, z=4.5)
        fire_engine(m, 1, -3.2)
        ladder(m, 3.1, 1.5, 4.4, turn=90)
        return clutter(m, bucket, bucket, using(person, RED, GOLD), bucket, room=0.6)
    house(m, 1.5, 4.5, 13, 7.5, [BRICKS, BRICKS], RED_TILES, storey=3.8, entry=None,
          windows=arched_window, dormers=3)
    for x in (-2.6, 1.5, 5.6):
        door(m, x, 0.5, BRICKS, RED, 3, 3.3)
    house(m, -6.6, 3, 3.8, 3.8, [BRICKS] * 4, shape=FLAT, storey=3.6, windows=arched_window)
    belfry(m, -6.6, 3, 3.4, RED_TILES, z=14.8)
    plaque(m, 1.5, 0.6, using(flames, z=-0.7, s=1.2), WHITE, z=5.7, s=1.4)
    each(m, fire_engine, ((-3, -4), (4, -5.5)), s=1.4)
    ladder(m, 8, 4, 7, turn=90)
    basin(m, -6.8, -7, 1.8)
    clutter(m, bucket, using(person, RED, GOLD), bucket, count=9)


@part
def _stocks(m):
    m.box(0, 0, 0, 2.2, 1.6, 0.35, WOOD)
    m.box(0, 0, 0, 0.25, 0.25, 1.6, TIMBER)
    m.box(0, 0, 1.4, 1.8, 0.2, 0.7, PLANK)
    for x, size in ((-0.55, 0.12), (0, 0.24), (0.55, 0.12)):
        m.ball(x, -0.12, 1.75, size, SKIN, sides=6)


@recipe("police station")
def police_station(m):
    cobbles(m, STONE)
    roof = TILES(rgb(0x35569E))
    if m.half == 5:
        house(m, -0.6, 1.4, 6, 4.8, [GRANITE, STUCCO(WHITE, NAVY)], roof, HIP, shutters=NAVY)
        tower(m, -3, 3.2, 1.3, 10.5, GRANITE, roof, BLUE)
        plaque(m, -0.6, -1.1, star, z=4.9, s=1.2)
        _stocks(m, 3, -3)
        return clutter(m, using(guard, BLUE), lamp, using(guard, BLUE))
    house(m, -1, 4.3, 13, 7.5,
          [GRANITE, STUCCO(WHITE, NAVY), STUCCO(WHITE, NAVY)], roof, HIP, shutters=NAVY, dormers=2,
          entry=great_door)
    each(m, tower, ((-7.3, 0.8), (5.4, 0.8)), 1.9, 11.5, GRANITE, roof, BLUE)
    plaque(m, -1, 0.4, star, z=6.4, s=1.9)
    railings(m, enclosure(m, -1, 4))
    _stocks(m, 5.5, -5.5, s=1.3)
    horse(m, -6, -5.5, WHITE, turn=80, s=1.2)
    clutter(m, using(guard, BLUE), lamp, count=6)


@recipe("courthouse")
def courthouse(m):
    plaza(m)
    k = m.half / 10
    roof = m.pick(RED_TILES, SLATES(IRON))
    podium(m, 0, 3 * k, 16 * k, 11 * k)
    house(m, 0, 4.4 * k, 15 * k, 7.4 * k, [m.pick(SANDY, BRICKS)] * 2, roof, HIP, storey=3.2 * k,
          z=1, rise=3, windows=arched_window, entry=great_door)
    portico(m, 0, -0.9 * k, 8 * k, 3 * k, 5.8 * k, roof, z=1)
    scales(m, 0, -2 * k, z=1.7 + 9.4 * k, s=2 * k)
    if m.variant:
        rotunda(m, 0, 7.5, 3.4, COPPER, z=13)
    for x in (-6.5 * k, 6.5 * k):
        statue(m, x, -6.5 * k, hero, MARBLE, s=k)
        banner(m, x * 0.9, 0.7 * k, NAVY, 4, z=6.8 * k)
    clutter(m, using(guard, NAVY), lamp, using(person, BLACK, WHITE), topiary, count=round(7 * k))


@recipe("medical center")
def medical_center(m):
    lawn(m)
    wall, roof = FRAMED(WHITE, rgb(0x3F7F6A)), TILES(rgb(0x4FB08C))
    if m.half == 5:
        house(m, -1, 1.2, 5.4, 5.6, [STUCCO(WHITE), wall], roof, GABLE, stack=1, shutters=GREEN,
              door_bay=0)
        healing_cross(m, -1, -2.2, z=6.8, s=1.6)
        stepping_stones(m, -2.3, -2.8)
        flower_bed(m, 2, -3.5, 4.6, 1.8, BLOSSOMS[4], WHITE)
        counter(m, 3.3, 1, 3, bottles, using(bottles, RED), turn=90)
        return greenery(m)
    house(m, 0, 5.3, 17, 6.6, [STUCCO(WHITE), wall], roof, HIP, shutters=GREEN, dormers=4,
          entry=None, storey=3.6)
    top = house(m, 0, 3.4, 6, 8, [STUCCO(WHITE), wall, wall], roof, GABLE, entry=great_door,
                storey=3.5)
    belfry(m, 0, 4, 1.8, roof, z=top - 0.3)
    healing_cross(m, 0, -1.4, z=9.4, s=2.4)
    walk(m, 0, -5.4, 3.2, 8.8)
    parterre(m, -5.6, -5.5, 5.4, 5.4, BLOSSOMS[4], WHITE, YELLOW)
    rack(m, 5.5, -2, WHITE, WHITE, WHITE, width=5)
    cart(m, 5, -6.5, None, WHITE, s=1.3)
    clutter(m, using(person, WHITE, WHITE), bench, using(person, WHITE, WHITE))
    greenery(m)


@recipe("bath house")
def bath_house(m):
    cobbles(m, MARBLE, 1.6, SKY)
    house(m, 0, 9, 26, 9, SANDY, shape=FLAT, storey=6, windows=arched_window, entry=great_door)
    house(m, -10, -2.5, 6, 14, SANDY, TILES, HIP, storey=4.6, windows=arched_window)
    rotunda(m, 0, 9, 3.6, TEAL, 3, z=7)
    each(m, tower, ((-9, 9), (9, 9)), 3, 1.6, SANDY, TEAL, z=6.3)
    pool(m, 3.3, -4.5, 15, 12, rgb(0x58CFD8), height=0.9)
    fountain(m, 3.3, -4.5, 1.8, 1, z=0.2)
    m.smoke_from(3.3, -4.5, 1)
    line(m, column, (-5, -12.5), (12.8, -12.5), 6, 3.4)
    line(m, column, (12.8, -8.8), (12.8, 2), 4, 3.4)
    line(m, flowering_bush, (-5, -12.5), (12.8, -12.5), 6, z=3.3, s=0.8)
    for x, y in ((-1, -2), (0, -7.5), (7.5, -3), (8, -7)):
        person(m, x, y, SKIN, z=-0.2)
    clutter(m, using(pot, s=1.5), topiary, count=5)


@recipe("school")
def school(m):
    lawn(m)
    walk(m, 0, -4.4, 15, 8.5, SAND)
    walls, roof = m.pick(([BOARDS(rgb(0xC85A44), WHITE)], SLATES),
                         ([BRICKS, FRAMED(BUTTER)], GREEN_TILES))
    top = house(m, -0.5, 4.6, 15, 6.6, walls, roof, storey=3.9, entry=None, dormers=4, stack=1,
                shutters=WHITE)
    house(m, -0.5, 2.4, 4.6, 6, walls, roof, GABLE, storey=4, windows=None)
    clock(m, -0.5, -0.9, 0.9, z=len(walls) * 4 + 0.7)
    belfry(m, -0.5, 4.6, 2.4, roof, z=top - 0.2)
    m.box(-6, -2.5, 1, 3.4, 0.2, 2.2, rgb(0x23382F))
    for x in (-7.7, -4.3):
        m.box(x, -2.5, 0, 0.22, 0.34, 3.4, PLANK)
    m.tube([(-7.1, -2.65, 1.5), (-6.7, -2.65, 2.8), (-6.3, -2.65, 1.5), (-5.6, -2.65, 2.4),
            (-5, -2.65, 1.8)], 0.07, WHITE, 4)
    each(m, bench, ((-6, -5), (-6, -7)), turn=180)
    with m.at(5, -4):
        for x in (-2, 2):
            for y in (-1, 1):
                m.beam((x, y, 0), (x, 0, 3.6), 0.22, RED)
        m.box(0, 0, 3.5, 4.4, 0.24, 0.24, YELLOW)
        for x in (-0.9, 0.9):
            m.box(x, 0, 0.8, 0.9, 0.45, 0.12, BLUE)
            for side in (-0.4, 0.4):
                m.box(x + side, 0, 0.8, 0.06, 0.06, 2.7, ROPE)
    for _ in range(7):
        person(m, m.between(-3, 4), m.between(-8, -5), s=0.7)
    pickets(m, enclosure(m, -0.5, 3), m.pick(WHITE, YELLOW))
    greenery(m)


@recipe("library")
def library(m):
    plaza(m)
    wall, roof = m.pick((BRICKS, COPPERED), (SANDY, BLUE_TILES))
    house(m, -0.5, 4.2, 15, 8, wall, roof, HIP, storey=7, windows=arched_window, entry=None,
          rise=3.4)
    if m.variant:
        rotunda(m, -0.5, 4.4, 3, BLUE, 3, z=9.5)
    else:
        tower(m, -6.8, 0.8, 2, 11, wall, roof)
    house(m, -0.5, 0.4, 5.4, 4, wall, roof, m.pick(STEPPED, GABLE), storey=7.6, entry=great_door,
          windows=None)
    book(m, -0.5, -2.5, z=5.8, s=2.3)
    for x in (-4, 3):
        statue(m, x, -4.5, lion, MARBLE, 0.9)
    books(m, 6.8, -6, s=2.2)
    counter(m, -6.5, -7, 3.4, books)
    clutter(m, bench, person, lamp, topiary, person)


@recipe("college")
def college(m):
    lawn(m)
    wall, roof = m.pick((BRICKS, SLATES), (SANDY, PURPLE_TILES),
                        (ASHLAR(rgb(0xE6D8BC)), BLUE_TILES))
    h = m.half
    floors = [wall] * (2 + m.variant // 2)
    house(m, 0, h - 5, 2 * h - 5, 7, floors, roof, storey=3.8, dormers=round(h / 2.5),
          windows=arched_window, entry=None, stack=1)
    house(m, 5.5 - h, -2, 7, 2 * h - 10, floors, roof, STEPPED, storey=3.7, dormers=h // 3,
          stack=-1, entry=great_door)
    plaque(m, 5.5 - h, 2.9 - h, book, z=5.6, s=1.5)
    clock_tower(m, 1, h - 8.5, 5, 4 + m.variant, wall, roof, GOLD)
    tower(m, h - 4.4, h - 7.5, 3.2, 10 + m.variant * 2, wall, m.pick(STEEL, VERDIGRIS, GOLD))
    m.tube([(h - 4.4, h - 7.5, 11.5 + m.variant * 2), (h - 1.2, h - 4.8, 16 + m.variant * 2)],
           (0.4, 0.65), COPPER, 10, SHINY)
    for x in (-3.6, 5.4):
        ivy(m, x, h - 8.5, 7)
    if m.variant == 2:
        house(m, h - 4.5, -5, 5.4, 16, [wall], roof, STEPPED, storey=4.4, windows=arched_window,
              dormers=4)
    walk(m, 1, -5.4, 3, 2 * h - 11.5)
    statue(m, 1, -h * 0.35, hero, BRONZE, sword=False, s=1.4)
    for y in (-h * 0.7, -h * 0.15):
        tree(m, 7.5, y, m.pick(ORANGE, PINK, LEAF), s=1.15)
    railings(m, enclosure(m, 1, 4))
    clutter(m, using(person, BLACK, BLACK), bench, books, using(person, WINE, BLACK), count=10)
    greenery(m)


@part
def _skeleton(m):
    spine = [(x, 0, 3 + 0.5 * x * (x > -1) + 0.5 * (x + 1) * (x < -1)) for x in steps(-5, 3, 11)]
    m.tube(spine, 0.17, PLASTER)
    for x, _, z in spine[4:9]:
        with m.at(x, 0, z - 0.85, 90):
            hoop(m, 0.85, 0.1, PLASTER)
    for x, y in corners(1.3, 0.7):
        m.tube([(x, y * 0.4, 3), (x + 0.5, y, 1.5), (x, y, 0)], 0.17, PLASTER)
    m.tube([(2.8, 0, 4.7), (4.6, 0, 4.4)], (0.65, 0.3), PLASTER)
    m.tube([(3, 0, 4.1), (4.3, 0, 3.6)], (0.3, 0.15), PLASTER)
    m.ball(3.4, -0.48, 4.75, 0.2, BLACK)


@recipe("museum")
def museum(m):
    plaza(m)
    k = m.half / 10
    wall = m.pick(STUCCO(ROSE, WHITE), SANDY)
    house(m, 0, 5 * k, 17 * k, 7 * k, [ASHLAR, wall], SLATES(rgb(0x9ACCD8)), HIP, storey=3.4 * k,
          rise=2.6, windows=arched_window, entry=great_door)
    portico(m, 0, 0.2 * k, 7 * k, 2.6 * k, 5.8 * k, COPPERED)
    for x, colour in zip((-7.5, -5, 5, 7.5), (RED, TEAL, GOLD, PURPLE)):
        banner(m, x * k, 1.4 * k, colour, 4, z=6.4 * k, s=k)
    if m.variant:
        each(m, tower, ((-9, 7.5), (9, 7.5)), 3.2, 3.5, wall, GLASS, z=10.5)
    m.box(4.2 * k, -5.6 * k, 0, 9 * k, 5.5 * k, 0.6, WINE, 0.1)
    _skeleton(m, 4.6 * k, -6 * k, z=0.6, s=0.95 * k, turn=20)
    obelisk(m, -7 * k, -4 * k, 6 * k, SANDSTONE)
    pot(m, -4 * k, -7.5 * k, TEAL, s=2.4)
    clutter(m, person, topiary, person, lamp, count=round(6 * k))


@recipe("town hall")
def town_hall(m):
    cobbles(m)
    house(m, 0, 4.6, 16.5, 7.4, [SANDY, FRAMED], RED_TILES, storey=3.8, dormers=4, entry=None,
          shutters=GREEN, stack=1)
    clock_tower(m, 0, 0.8, 4.4, 4, SANDY, RED_TILES, GOLD)
    for x in (-5.2, 5.2):
        banner(m, x, 0.6, GREEN, 3, z=7)
        flower_bed(m, x * 1.1, -7.8, 5, 2, RED, WHITE)
        lamp(m, x * 0.5, -7)
    fountain(m, 6, -3.3, 2, 1)
    clutter(m, person, bench, using(guard, GREEN), person, topiary)


@recipe("city hall")
def city_hall(m):
    plaza(m)
    house(m, 0, 8, 19, 9, [GRANITE, BRICKS, BRICKS], COPPERED, storey=3.8, dormers=5, entry=None,
          windows=arched_window)
    for x in (-10, 10):
        house(m, x, 6.5, 6.4, 12.6, [GRANITE, BRICKS, BRICKS], COPPERED, STEPPED, storey=3.9,
              windows=arched_window, rise=5.5)
        parterre(m, x * 0.9, -9.5, 8, 6, RED, WHITE)
        flag(m, x * 0.4, -12.5, RED, 6)
    arcade(m, 0, 1.6, 13.4, 3.7, ASHLAR, 5)
    clock_tower(m, 0, 3, 5.4, 6, BRICKS, COPPERED)
    balcony(m, 0, 0.3, 5, colour=WHITE, z=4.3)
    statue(m, 0, -7, rider, s=1.6)
    clutter(m, person, lamp, person, topiary, guard, count=12)


@recipe("senate")
def senate(m):
    plaza(m)
    k = m.half / 15
    podium(m, 0, 2.5 * k, 25 * k, 20 * k, 3, MARBLE)
    with m.at(0, 3.5 * k, 1, scale=k):
        drum(m, 0, 0, 7.4, 10.5, m.pick(SANDY, ASHLAR))
        each(m, column, circle(8.9, 26), 7, WHITE, 0.42)
        m.cylinder(0, 0, 7, 9.6, 0.8, WHITE, sides=32)
        cone_roof(m, 0, 0, 9.8, 3.6, m.pick(TILES, PURPLE_TILES), PLAIN, z=7.8)
        for _ in around(m, 7.4, 16, 0, 8.7):
            arched_window(m, 0, 0, ASHLAR)
        m.cylinder(0, 0, 10.5, 7.8, 0.6, WHITE, sides=32)
        dome(m, 0, 0, 7, m.pick(COPPER, GOLD), rise=5.4, z=11.1, ribs=WHITE)
        hero(m, 0, 0, GOLD, True, False, z=16.4, s=1.5, turn=30)
        portico(m, 0, -9.8, 11, 3.6, 7.2, m.pick(TILES, PURPLE_TILES))
        for x in (-10, 10):
            statue(m, x, -10, hero, MARBLE, sword=False, s=1.4)
            brazier(m, x * 0.6, -15.5, z=-1, s=1.5)
    clutter(m, using(person, WHITE), cypress, using(guard, PURPLE), count=12)


@recipe("capitol building")
def capitol_building(m):
    lawn(m)
    h, roof = m.half, m.pick(COPPERED, BLUE_TILES)
    floors = [ASHLAR] * (2 + m.variant)
    tall = 4.4 * len(floors)
    walk(m, 0, h * 0.32, 2 * h - 1, h * 1.3, MARBLE)
    walk(m, 0, -h * 0.66, 13, h * 0.66, MARBLE)
    house(m, 0, h * 0.52, 2 * h - 8, h * 0.5, floors, roof, HIP, storey=4.4, rise=3,
          windows=arched_window, entry=None)
    house(m, 0, h * 0.45, h * 0.75, h * 0.85, [*floors, ASHLAR], roof, HIP, storey=4.2, rise=3,
          windows=arched_window, entry=great_door)
    rotunda(m, 0, h * 0.47, h * 0.29, m.pick(WHITE, GOLD), z=tall + 6.5)
    portico(m, 0, -1.6, h * 0.68, 4.4, tall - 0.6, roof, z=1.3)
    m.box(0, -1.6, 0, h * 0.72, 5, 1.3, MARBLE)
    stairs(m, 0, -4.1, h * 0.6, 4, MARBLE)
    for side in (-1, 1):
        x = side * (h - 5.5)
        house(m, x, h * 0.45, 8, h * 0.85, floors, roof, HIP, storey=4.5, rise=3,
              windows=arched_window, entry=None)
        portico(m, x, -0.8, 7.6, 2.6, tall - 1, roof)
        if m.variant:
            rotunda(m, x, h * 0.55, 2.6, GOLD, z=tall + 2.5)
        parterre(m, side * (h / 2 + 3), -h * 0.66, h - 10, h * 0.45, RED, WHITE, BLUE)
        line(m, flag, (side * 5.6, -9), (side * 5.6, 2 - h), 3, BLUE, 6)
    if m.variant:
        pool(m, 0, -16, 6, 14)
        line(m, fountain, (0, -20), (0, -12), 3, 1.5, 1)
    else:
        fountain(m, 0, -13.5, 4)
    clutter(m, using(guard, BLUE), topiary, person, count=14)


@recipe("wizard's tower")
def wizards_tower(m):
    lawn(m)
    wall = RUBBLE(rgb(0xA9A6C0))
    crag(m, -1, 1, 7.5, 4.5, rgb(0x85829A))
    with m.at(-1.5, 1.5, 1.5):
        drum(m, 0, 0, 3.4, 15, wall, 2.3)
        for level in range(4):
            for _ in around(m, 3.25 - level * 0.22, 3, level * 40, 2.5 + level * 3):
                lancet(m, 0, 0, wall, 2.2)
        m.cylinder(0, 0, 13.6, 2.3, 1.4, TIMBER, 3.8, 16)
        tower(m, 0, 0, 3.6, 4.4, FRAMED, PURPLE_TILES, z=15, rise=9.5, profile=SWEPT)
        crescent(m, 0, 0, z=30.6, turn=45, s=1.6)
        for x, y, z in ((-2.6, -2.6, 8), (2.9, 2.9, 11)):
            m.cylinder(x, y, z - 2.4, 0.2, 2.4, wall.colour, 1.5)
            tower(m, x, y, 1.35, 3.6, wall, PURPLE_TILES, z=z, rise=4.5)
        for i, (x, y) in enumerate(circle(6.3, 7)):
            m.lathe(x, y, 7 + i * 1.7, [(0.01, -0.9), (0.45, 0), (0.01, 0.9)], (GLASS, PINK)[i % 2],
                    5, GLOWING, False)
    house(m, 1, -4.4, 5.4, 5, FRAMED, PURPLE_TILES, GABLE, stack=1, door_bay=0, z=0.1)
    for x, y in ((7, 5.5), (-7, -6.5), (7.6, -1)):
        crystal(m, x, y, rgb(0xC08CF5), 3.4)
    pot(m, 6.5, -6.5, IRON, s=2)
    m.ball(6.5, -6.5, 2.1, 0.55, LIME, material=GLOWING)
    clutter(m, using(toadstool, s=1.8), toadstool, count=8)
    greenery(m, 0.7)
