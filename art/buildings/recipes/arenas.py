"""Rings, tracks and stadiums."""
from math import cos, pi, sin

from ..cookbook import recipe
from ..kit import *

SWARD = rgb(0x6DB04A)


def _oval(long, short, count, squareness=1):
    """Clockwise, so that a leg's front faces the middle."""
    return [
        tuple(size * abs(value)**squareness * (1 if value > 0 else -1)
              for size, value in ((long, cos(a)), (short, -sin(a))))
        for a in steps(0, 2 * pi, count + 1)
    ]


def _stands(m, long, short, tiers, colour, rise=0.7):
    """Tiers of seats outside an oval, with their crowd."""
    m.keep_clear(0, 0, 2 * long, 2 * short)
    for tier in range(tiers):
        for length in along(m, _oval(long + tier, short + tier, 36)):
            top = 1 + tier * rise + m.spread(0.02)
            m.box(0, 0.5, 0, length * 1.12, 1.05, top, m.vary(colour, 0.06))
            for x in bays(length, max(1, round(length / 0.8))):
                if m.random.random() < 0.6:
                    m.cylinder(x, 0.5, top, 0.3, 0.6, m.vary(m.random.choice(CLOTHES)), 0.2, 5)
                    m.ball(x, 0.5, top + 0.78, 0.21, SKIN, sides=4)


def _outer_wall(m, long, short, storeys, wall, colours, count=28):
    for i, length in enumerate(along(m, _oval(long, short, count)[::-1])):
        for level in range(storeys):
            mass(m, 0, 0, length + 0.1, 0.9, 3.1, wall, wall.trim, z=level * 3.4)
            if m.sees(0, -1):
                opening(m, 0, -0.45, length * 0.5, 2.5, shade(wall.colour, 0.3), wall.trim,
                        z=level * 3.4 + 0.1)
                column(m, length / 2, -0.65, 3.1, wall.trim, 0.24, z=level * 3.4)
        if i % 2:
            flag(m, 0, 0, colours[i // 2 % len(colours)], 3, z=storeys * 3.4)
        elif storeys > 1 and not m.sees(0, -1, slack=0.2):
            awning(m, 0, 0, length * 1.7, 4, colours[0], drop=0.4,
                   z=storeys * 3.4 + 0.8 + i * 0.003, turn=180)


@recipe("wrestling arena")
def wrestling_arena(m):
    dirt(m, SAND)
    _stands(m, 8, 8, 4, PLANK, 0.55)
    ring = _oval(12.4, 12.4, 16)
    palisade(m, ring, 2.8)
    for i, (x, y) in enumerate(ring[1::2]):
        flag(m, x, y, BUNTING[i % 5], 6.5)
    m.box(0, 0, 0, 7, 7, 1, RED, 0.1)
    m.box(0, 0, 0, 6.5, 6.5, 1.05, CANVAS)
    with m.at(z=1):
        fence(m, corners(3.2) + [(-3.2, -3.2)], BLUE, 1.4)
        person(m, -0.8, 0, SKIN, RED, turn=90, s=1.6)
        person(m, 0.8, 0, SKIN, BLUE, turn=-90, s=1.6)
    shed(m, -8, 8, 5, 3.5, RED_TILES, 6.5, HIP, turn=45)
    house(m, 0, -12.3, 5, 3, PLANKS, RED_TILES, GABLE, entry=great_door, windows=None, storey=4)
    each(m, tent, ((12, -12), (-12, -12), (12, 12)), 1.9, BLUE)


@recipe("hippodrome")
def hippodrome(m):
    lawn(m)
    m.polygon([(x, y, 0.1) for x, y in _oval(15, 11, 36)[1:]], rgb(0xDDB57A))
    _stands(m, 14.2, 10.2, 4, MARBLE, 0.55)
    _outer_wall(m, 18.6, 14.6, 1, SANDY, (RED, BLUE, GREEN, WHITE))
    m.box(0, 0, 0, 16, 2.2, 0.9, MARBLE, 0.2)
    obelisk(m, 0, 0, 10, rgb(0xD59A82), z=0.9)
    each(m, statue, ((-6.5, 0), (6.5, 0)), hero, GOLD, z=0.9)
    for (x, y, turn), colour in zip(
        ((-3, -4, 0), (4, -3.4, 10), (2, 5, 180), (-6, 6, 195), (-11, 0, 270)), CLOTHES):
        with m.at(x, y, 0.1, turn):
            for side in (-0.5, 0.5):
                horse(m, 1.8, side, m.random.choice((CHESTNUT, WHITE, IRON)), turn=90)
                wheel(m, -0.6, side * 1.6, 0.6, GOLD, z=0.6)
            m.box(-0.5, 0, 0.5, 1.2, 1.3, 0.9, colour, 0.2)
            person(m, -0.6, 0, colour, z=0.6, turn=90)
    house(m, 0, 16, 10, 5, [SANDY] * 2, TILES, HIP, storey=4, windows=arched_window)
    portico(m, 0, 12.6, 7, 2.6, 3.6, TILES, z=3.4)
    house(m, 0, -15.5, 7, 4, SANDY, shape=FLAT, storey=5, entry=portcullis, windows=None)
    line(m, horse, (-2, -15.5), (2, -15.5), 4, GOLD, GOLD, z=5.4)
    clutter(m, cypress, tree, cypress, count=12, room=1.6)


@recipe("sports arena")
def sports_arena(m):
    plaza(m)
    outer, storeys = m.half - 1.6, 2 + m.variant
    tiers = 7 + m.variant * 2
    inner = outer - tiers - 0.4
    m.polygon([(x, y, 0.3) for x, y in _oval(inner + 1, inner - 0.5, 36)[1:]], m.pick(SAND, SWARD))
    _stands(m, inner, inner - 1.5, tiers, MARBLE, m.pick(0.75, 0.95))
    _outer_wall(m, outer, outer - 1.5, storeys, m.pick(SANDY, ASHLAR(rgb(0xE8C8B0), MARBLE)),
                m.pick((RED, GOLD), (BLUE, WHITE)), 32)
    for i in range(10):
        m.box(i * 1.3 - 8, 3, 0, 1.3, 0.3, 1.5, (RED, WHITE)[i % 2])
    for x, side, colour in ((-5.5, -1, BLUE), (1.5, 1, RED)):
        with m.at(x, 3 + side * 1.3, 0.3, -90 * side, scale=1.35):
            horse(m, 0, 0, colour, WHITE)
            person(m, 0, 0, STEEL, STEEL, z=1.1)
            m.tube([(0.4, 0.6, 2.1), (0.5, -3, 2.3)], (0.12, 0.04), GOLD)
    portico(m, 0, 1.2 - outer, 8, 2, 5.4, m.pick(TILES, GILDED))
    each(m, statue, corners(m.half - 3), rider, m.pick(BRONZE, GOLD), s=1.6)
    clutter(m, person, lamp, person, topiary, count=16)
