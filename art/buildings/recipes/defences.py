"""Towers, walls, forts and castles."""
from ..cookbook import recipe
from ..kit import *
from .civic import rotunda
from .worship import nave


@part
def lookout(m, height=7, roof=SHINGLES, colour=RED):
    derrick(m, 0, 0, height, 2.2, 1.5)
    mass(m, 0, 0, 4, 4, 1.2, PLANKS, z=height)
    guard(m, 0.8, -0.8, colour, z=height + 0.6)
    shed(m, 0, 0, 4, 4, roof, 3.8, HIP, z=height)
    flag(m, 0, 0, colour, z=height + 5.6)
    ladder(m, 0, -1.6, height)


@part
def keep(m, width, storeys, wall, roof=None, colour=RED, turrets=True, entry=great_door):
    """A square tower with turrets at its corners; returns the height of its platform."""
    top = house(m, 0, 0, width, width, [wall] * storeys, shape=KEEP, storey=3.6, entry=entry,
                windows=arched_window if width > 6 else slit)
    for x, y in corners(width / 2) if turrets else ():
        radius = 0.5 + width * 0.09
        m.cylinder(x, y, top - 3.6, 0.2, 1.6, wall.colour, radius + 0.15)
        tower(m, x, y, radius, 4, wall, roof, z=top - 2, windows=slit)
    if roof:
        hip_roof(m, 0, 0, width - 2.4, width - 2.4, width * 0.75, roof, z=top + 0.4)
    for _ in faces(m, 0, 0, width):
        banner(m, 0, -0.1, colour, 3.2, z=top - 1.1, s=max(1, width / 7))
    flag(m, 0, 0, colour, 3 if roof else 5, z=top + (width * 0.75 if roof else 0),
         s=max(1, width / 8))
    return top


@part
def gatehouse(m, height, wall, roof, colour):
    house(m, 0, 0, 5, 3.2, wall, shape=KEEP, storey=height, entry=portcullis, windows=None)
    shield(m, 0, -1.8, colour, z=height - 1.2)
    for x in (-3.2, 3.2):
        tower(m, x, -0.4, 1.5, height + 1.6, wall, roof, colour, windows=slit)


def stronghold(m, reach, height, wall, roof, colour, radius):
    """A curtain wall with a tower at each corner and a gate in front."""
    curtain(m, reach, height, wall)
    for x, y in corners(reach):
        front = x > 0 > y  # kept low, so that it hides little of the yard
        tower(m, x, y, radius, height + (2 if front else 4), wall, None if front else roof, colour,
              windows=slit)
    for y in bays(reach * 1.4, round(reach / 5)):
        banner(m, reach + 0.8, y, colour, height * 0.6, z=height - 0.3, turn=90)
        guard(m, reach, y + 1, colour, z=height + 0.3)
    gatehouse(m, 0, -reach, height + 1.6, wall, roof, colour, s=min(1.3, 0.35 + reach * 0.055))


@recipe("guard tower")
def guard_tower(m):
    m.pick(dirt, dirt, lawn, *[cobbles] * 6)(m)
    colour = m.pick(RED, GREEN, BLUE, RED, GOLD, BLUE, RED, GREEN, PURPLE)
    with m.at(-0.4, 0.4):
        if m.variant == 0:
            lookout(m, 0, 0, 6.5, STRAW)
        elif m.variant == 1:
            house(m, 0, 0, 3.8, 3.8, [RUBBLE] * 2, shape=FLAT, windows=slit)
            flag(m, 0, 0, colour,
                 z=6.8 + house(m, 0, 0, 5.2, 5.2, LOGS, SHINGLES, HIP, z=6.8, entry=None))
        elif m.variant in (2, 4):
            tower(m, 0, 0, 2.6, 9 + m.variant * 0.7, RUBBLE if m.variant == 2 else SANDY, None,
                  colour, windows=slit, entry=door)
            brazier(m, -1, -0.8, z=9.6 + m.variant * 0.7, s=1.3)
            banner(m, 1.8, -1.8, colour, 3.4, z=8, turn=45)
        elif m.variant in (3, 6):
            keep(m, 0, 0, 4.6, 3 + m.variant // 6, GRANITE if m.variant == 3 else BASALT, None,
                 colour, m.variant == 6, door)
        elif m.variant == 7:
            keep(m, 0, 0, 4.8, 4, BRICKS, COPPERED, colour, entry=door)
        else:
            tower(m, 0, 0, 3, 8 + m.variant // 4, ASHLAR, None, entry=door, windows=slit)
            tower(m, 0, 0, 2, 2 + m.variant * 0.6, ASHLAR, m.pick(GILDED, BLUE_TILES), colour,
                  z=8.5 + m.variant // 4)
            banner(m, 2.1, -2.1, colour, 3.6, z=7.6, turn=45)
    clutter(m, using(guard, colour), barrel, m.pick(campfire, dummy, cannonballs), crate)


@recipe("w1")
def palisade_wall(m):
    palisade(m, [(-5, 0), (5, 0)], 4)
    for x in (-3.3, 0, 3.3):
        m.beam((x, -1.8, 0), (x, -0.3, 2.8), 0.32, TIMBER)


@recipe("w2")
def palisade_tower(m):
    palisade(m, [(-5, 0), (5, 0)], 4)
    palisade(m, [(0, -5), (0, 5)], 4)
    house(m, 0, 0, 4.6, 4.6, [LOGS, LOGS], shape=FLAT, entry=None, windows=slit)
    mass(m, 0, 0, 5.4, 5.4, 1.2, PLANKS, z=6.8)
    shed(m, 0, 0, 5.2, 5.2, SHINGLES, 3.2, HIP, z=6.8)
    flag(m, 0, 0, RED, z=12.3)


@recipe("w3")
def palisade_gate(m):
    for side in (-1, 1):
        mass(m, side * 4.1, 0, 1.6, 2.2, 5.4, LOGS)
        m.box(side * 3.1, -2, 0.2, 0.25, 2.6, 3.8, WOOD)
    mass(m, 0, 0, 9.6, 2.4, 1.2, PLANKS, z=5.2)
    shed(m, 0, 0, 9, 2.4, SHINGLES, 2.8, z=5.2)
    shield(m, 0, -1.4, RED, z=5.7, s=1.2)


@recipe("w4")
def stone_wall(m):
    rampart(m, 0, 0, 10, 5, RUBBLE, 2.6)
    for x in (-2.5, 2.5):
        m.prism([(x - 0.45, y, z) for y, z in ((-1.3, 0), (-2.3, 0), (-2, 2.4), (-1.3, 3.8))],
                (0.9, 0, 0), STONE)


@recipe("w5")
def wall_tower(m):
    for turn in (0, 90):
        rampart(m, 0, 0, 10, 5, RUBBLE, 2.6, turn=turn)
    tower(m, 0, 0, 3.3, 8.5, RUBBLE, RED_TILES, GOLD, windows=slit, rise=6)


@recipe("w6")
def stone_gate(m):
    arcade(m, 0, 0, 10, 6.8, RUBBLE, 1, 3.4, 2)
    battlements(m, 0, 0, 9.4, 3.4, z=7.1)
    for x in (-4, 4):
        banner(m, x, -1.7, RED, 3.2, z=6)
        flag(m, x, 0, GOLD, 3.4, z=7.6)
    for x in bays(4.4, 7):
        m.box(x, -0.6, 4.2, 0.15, 0.15, 2, IRON)


@recipe("training ground")
def training_ground(m):
    dirt(m, SAND)
    fence(m, enclosure(m, -2, 4))
    if m.variant:
        house(m, -2.5, 6.3, 12, 4.6, [GRANITE, FRAMED], RED_TILES, dormers=2)
        plaque(m, -2.5, 3.7, swords, WINE, z=5)
        for y in (-6.5, -4, -1.5):
            line(m, guard, (1, y), (7, y), 4, s=1.15)
        each(m, cannon, ((-7, -6), (-7, -2)), turn=90, s=1.3)
        display(m, 6.5, 6, shield, 4)
    else:
        tent(m, -6, 6, 2.9)
        line(m, target, (0, 7.5), (7, 7.5), 3, s=1.4)
        line(m, dummy, (-7, -6), (-7, 0), 3, turn=70, s=1.35)
        line(m, guard, (0, 0), (7, 0), 3, GREEN, turn=180)
        each(m, guard, ((-4.5, -3), (2.5, -5.5), (4.3, -5.5)), s=1.15)
        display(m, 8, -5, sword, 4, turn=90)
    clutter(m, using(flag, RED, 5), bale, barrel, campfire, room=1)


@recipe("small fort")
def small_fort(m):
    dirt(m)
    if m.variant == 0:
        palisade(m, enclosure(m, 0, 4, 1.2), 2.8)
        lookout(m, -6, 6, 7)
        house(m, 3, 4.8, 8.5, 5, LOGS, SHINGLES, stack=1, dormers=2, storey=3.6)
        tent(m, -4, -1.5, 2.3)
        campfire(m, 2, -1.5)
        shed(m, 0, -8.6, 5, 1.8, SHINGLES, 4.4)
        return clutter(m, guard, barrel, guard, dummy)
    wall, roof, colour = m.pick((SANDY, None, BLUE), (RUBBLE, RED_TILES, RED))
    stronghold(m, 7.3, 3.2, wall, roof, colour, 1.8)
    keep(m, -1, 1.5, 6, 2 + m.variant, wall, roof, colour, m.variant == 2)


@recipe("fort")
def fort(m):
    dirt(m)
    wall, roof, colour = m.pick((RUBBLE, SHINGLES, GREEN), (GRANITE, RED_TILES, RED),
                                (SANDY, BLUE_TILES, BLUE), (BASALT, SLATES(WINE), GOLD))
    stronghold(m, 11.5, 4.2 + m.variant * 0.4, wall, roof if m.variant else None, colour, 2.4)
    if m.variant % 2:
        tower(m, -3.5, 3.5, 5, 11 + m.variant, wall, None, entry=great_door)
        tower(m, -3.5, 3.5, 3, 6, wall, roof, colour, z=11.5 + m.variant)
    else:
        keep(m, -3.5, 3.5, 8.5, 4, wall, roof if m.variant else None, colour)
    house(m, 6, 7, 8, 5.4, [wall, FRAMED], roof, stack=1, dormers=2)
    tent(m, -6, -5.5, 2.3, colour)
    cannon(m, 11.5, -11.5, z=6.8 + m.variant * 0.4, turn=45)
    line(m, guard, (1, -2), (6, 1), 4, colour)


@recipe("prison")
def prison(m):
    cobbles(m, DARKSTONE)
    curtain(m, 8, 3.6, BASALT, 1.2)
    house(m, -0.5, 3, 12, 7, [GRANITE] * 3, SLATES(IRON), HIP, entry=None, windows=None, rise=3)
    with m.at(-0.5, 3):
        for _, length in sides(m, 12, 7):
            for x in bays(length, round(length / 2.4)):
                for z in (4.2, 7.3):
                    opening(m, x, 0, 1.2, 1.7, DARK, STONE, z=z)
                    for bar in (-0.3, 0, 0.3):
                        m.box(x + bar, -0.28, z, 0.09, 0.06, 1.55, STEEL)
    for x, y in corners(7.8):
        house(m, x, y, 2.6, 2.6, BASALT, SLATES(IRON), HIP, storey=5 if x > 0 > y else 7.5,
              entry=None, windows=slit)
    house(m, 0, -8, 4.6, 2.2, BASALT, shape=KEEP, storey=5, entry=portcullis, windows=None)
    each(m, brazier, ((-3.3, -9.3), (3.3, -9.3)))
    guard(m, 8, 0, BLACK, z=3.9)


def _grounds(m, reach):
    """A moat round the walls, and the bridge over it."""
    lawn(m)
    width = 2 * m.half - 2.4
    pool(m, 0, 0, width, width, rim=STONE, height=0.45)
    m.box(0, 0, 0, 2 * reach + 2.6, 2 * reach + 2.6, 0.5, LAWN, 0.2)
    paving(m, 0, 0, 2 * reach, 2 * reach, stone=1.3, z=0.55)
    with m.at(y=-(m.half + reach) / 2 - 0.4, turn=90):
        deck(m, 0, 0, m.half - reach - 1, 4.4, 0.8)


def _palace(m, wall, roof, colour, k):
    """A great hall among slender towers; `k` scales its plan."""
    house(m, -1 * k, 4 * k, 17 * k, 8 * k, [wall] * 4, roof, storey=3.4 * k**0.5,
          dormers=round(4 * k), windows=arched_window, entry=None)
    house(m, -1 * k, 0, 7 * k, 9 * k, [wall] * 4, roof, STEPPED, storey=3.7 * k**0.5,
          windows=lancet, entry=great_door)
    balcony(m, -1 * k, -4.5 * k, 5 * k, colour=GOLD, z=7.5 * k**0.5)
    for x, y, radius, height in ((-9.5, 0, 2, 18), (7.5, 0, 2, 17), (7.5, 8, 1.7, 21),
                                 (-9.5, 8, 1.7, 23), (2, 6, 1.4, 26)):
        tower(m, x * k, y * k, radius * k, height * k**0.5, wall, roof, colour,
              rise=radius * k * 3.2)
    tower(m, -4 * k, 7 * k, 3.2 * k, 25, wall, None)
    tower(m, -4 * k, 7 * k, 2.1 * k, 6, wall, roof, colour, z=25.5, rise=7 * k)


@recipe("castle")
def castle(m):
    wall, roof, colour = m.pick((RUBBLE, RED_TILES, GOLD), (ASHLAR, BLUE_TILES, RED),
                                (SANDY, COPPERED, RED), (ASHLAR, PURPLE_TILES, GOLD))
    reach = m.half - 5.6
    _grounds(m, reach)
    with m.at(z=0.5):
        stronghold(m, reach, 5 + m.half // 25, wall, roof, colour, 2.2 + m.half * 0.03)
        if m.variant == 0:
            keep(m, -4, 4, 11, 5, wall, roof, colour)
            tower(m, -9, 9, 2.6, 26, wall, roof, colour)
            house(m, 7.5, 8.5, 10, 7, [wall, FRAMED, FRAMED], roof, dormers=3, stack=1)
            house(m, -9, -6.5, 6, 9, [wall, FRAMED], roof, GABLE, dormers=2)
            well(m, 3, -3)
        elif m.variant == 1:
            _palace(m, wall, roof, colour, 1.05)
        else:
            terrace = reach - 6.5
            with m.at(-3, 3):
                house(m, 0, 0, 2 * terrace, 2 * terrace, wall, shape=KEEP, storey=6.5, windows=slit,
                      entry=portcullis)
                paving(m, 0, 0, 2 * terrace - 1, 2 * terrace - 1, MARBLE, 1.5, 7.05)
                each(m, tower, corners(terrace), 2.2, 10, wall, GILDED if m.variant == 3 else roof,
                     colour)
                with m.at(z=7):
                    if m.variant == 2:
                        keep(m, -3, 3, 12, 5, wall, roof, colour)
                        rotunda(m, 6.5, 6, 3.2, GOLD, 7, z=2)
                        nave(m, -7, -6, 6, 8, 7, wall, roof)
                    else:
                        _palace(m, wall, roof, colour, 1.45)
                        each(m, fountain, ((9, -9), (-9, -11)), 2.6)
                    line(m, cypress, (terrace - 2.5, -7), (terrace - 2.5, -1), 3)
            for y in bays(reach * 1.5, 5):
                tree(m, reach - 4.5, y, (LEAF, PINK)[m.variant - 2], s=1.4)


@recipe("dragon roost")
def dragon_roost(m):
    dirt(m, rgb(0x7D6C62))
    crag(m, -1.5, 1.5, 11.8, 12.5, rgb(0x6E6674), None, EMBER)
    tower(m, -1.5, 1.5, 5, 9, BASALT, None, z=4, windows=lancet)
    heap(m, -1.5, 1.5, 3.8, rgb(0xE0A422), GOLD, z=12.6)
    dragon(m, -1.5, 1.5, z=13.6, turn=8, s=1.9)
    tower(m, -10, -8.5, 2, 10, BASALT, RED_TILES, GOLD)
    tower(m, 10, 9, 2, 12, BASALT, RED_TILES, GOLD)
    pond(m, 9.5, -7.5, 7, 8, EMBER)
    vat(m, 1.5, -11.5, THATCH, 1.9, 0.6)
    for (x, y), colour in zip(circle(0.9, 3, 0, 1.5, -11.5), (TEAL, PURPLE, GOLD)):
        m.ball(x, y, 1.3, 0.75, colour, (1, 1, 1.35), 10, SHINY)
    clutter(m, brazier, chest, using(rock, 1, DARKSTONE), guard, count=9, room=1)
