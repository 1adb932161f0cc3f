"""Stalls and markets."""
from ..cookbook import recipe
from ..kit import *

APPLES, PEARS, PLUMS, ORANGES, LEMONS = (fruit(colour)
                                         for colour in (RED, LIME, PURPLE, ORANGE, YELLOW))
GREENS, TURNIPS, BERRIES = fruit(LEAF, 0.24), fruit(WHITE, 0.2), fruit(BLUE, 0.14)


def _one_stall(m, cover, wares):
    stall(m, -0.5, 1.6, 6, cover, *wares)


def _two_stalls(m, cover, wares):
    stall(m, -2.4, 2.4, 3.4, cover, *wares)
    stall(m, 2.2, 2, 3.2, YELLOW if len(cover) == 3 else cover, *wares[::-1], s=0.92)


def _corner(m, cover, wares):
    stall(m, 1.4, 2.8, 4.4, cover, *wares)
    stall(m, -3, -1.6, 3.8, cover, *wares[::-1], turn=90, s=0.92)


def _barrow(m, cover, wares):
    cart(m, -1.6, -2.2, wares[0], s=1.2)
    stall(m, 0.6, 2.6, 4.6, cover, *wares)


def _pavilion(m, cover, wares):
    with m.at(-0.6, 0.8):
        counter(m, 0, -2.7, 4.4, *wares)
        counter(m, 2.7, 0, 4, *wares[::-1], turn=90)
        person(m, 0.8, -1)
        if len(cover) != 3:
            shed(m, 0, 0, 4.4, 4.4, cover, 3.8, HIP)
            return
        for x, y in corners(2):
            m.box(x, y, 0, 0.22, 0.22, 4, TIMBER)
        striped_cone(m, 0, 0, 3.2, 2.8, cover, z=4)
        flag(m, 0, 0, cover, 1.6, z=6.6, s=0.8)


def _booth(m, cover, wares):
    house(m, -0.6, 2.2, 6, 3.8, m.pick(PLANKS, BOARDS, FRAMED), STRAW if len(cover) == 3 else cover,
          entry=None, windows=None, storey=3.8)
    shopfront(m, -0.6, 0.3, 5.2, cover if len(cover) == 3 else GREEN, *wares)


@part
def _on_show(m, ware):
    crate(m, 0, 0, WOOD, s=(1.4, 1.4, 0.6))
    ware(m, 0, 0, z=0.6, s=1.45)


def _market(m, plan, cover, wares, *extras):
    with m.at(scale=1 if plan in (_corner, _booth) else 1.1):
        plan(m, cover, wares)
    stock = [using(_on_show, ware) for ware in wares]
    clutter(m, *stock, person, *extras, *stock, person, room=0.85)


@recipe("outdoor market")
def outdoor_market(m):
    cobbles(m, m.pick(COBBLE, SANDSTONE, STONE))
    _market(
        m,
        *m.pick((_one_stall, RED, (pot, using(pot, BLUE), using(pot, SAND)), crates),
                (_pavilion, BLUE, (fish, fish), barrel, barrel), (_two_stalls, GREEN,
                                                                  (loaves, cheeses), sacks),
                (_barrow, PINK, (using(flowers, s=1.3), ) * 3, topiary),
                (_corner, WINE, (hams, cheeses), barrel), (_pavilion, PURPLE,
                                                           (using(bottles, PURPLE), bottles), cask),
                (_one_stall, TEAL, (books, lantern, books), crate),
                (_corner, ORANGE, (using(pot, COPPER), using(pot, STEEL), bottles), crates),
                (_two_stalls, NAVY, (using(crystal, height=1.1), using(crystal, PINK, 1.1)), lamp),
                (_pavilion, GILDED, (using(chest, s=0.7), using(pot, GOLD)), lamp)))


@recipe("farmers market")
def farmers_market(m):
    dirt(m)
    produce = ((APPLES, PEARS), (using(pumpkin, s=1.2), GREENS), (cheeses, churn),
               (ORANGES, LEMONS), (GREENS, TURNIPS, ORANGES), (PLUMS, BERRIES),
               (using(pot, GOLD), using(beehive, s=0.8)), (loaves, using(sack, WHEAT)),
               (hams, TURNIPS), (using(pumpkin, LEAF), APPLES), (using(toadstool, WOOD), toadstool))
    _market(m, m.pick(_barrow, _one_stall, _booth, _pavilion, _corner, _two_stalls),
            m.pick(GREEN, STRAW, RED, ORANGE, SHINGLES, BLUE, TILES), m.pick(*produce),
            m.pick(bale, hen, sacks, barrel, sheep), hen)


@recipe("farm shop")
def farm_shop(m):
    dirt(m)
    house(m, -0.4, 1.9, 6.8, 4.6, FRAMED, STRAW, entry=None, storey=3.8, stack=-1, dormers=1)
    shopfront(m, -0.4, -0.4, 6, GREEN, APPLES, GREENS, ORANGES, PEARS)
    clutter(m, pumpkin, pumpkin, sacks, hen, barrel, APPLES, room=0.7)


@recipe("textile market")
def textile_market(m):
    cobbles(m, SANDSTONE)
    colours = m.pick((RED, YELLOW, BLUE), (PINK, PURPLE, WHITE), (TEAL, LIME, GOLD),
                     (WINE, ORANGE, BUTTER), (NAVY, GLASS, PINK))
    cloth = using(bolts, *colours)
    rack(m, 3.9, -1.2, *colours, width=4.4, height=3, turn=90)
    m.box(-1.6, -3.3, 0.1, 3.4, 2, 0.06, colours[0])
    m.box(-1.6, -3.3, 0.1, 2.6, 1.2, 0.08, colours[1])
    with m.at(-0.5, 0.3):
        m.pick(_one_stall, _pavilion, _two_stalls, _booth, _pavilion)(m, colours[0], (cloth, cloth))
    clutter(m, cloth, person, using(spool, colours[2], z=0.7), cloth, room=0.7)


@recipe("spice market")
def spice_market(m):
    colour = m.pick(ORANGE, WINE, PURPLE)
    plaza(m, SANDSTONE)
    house(m, -1, 6, 15, 6, SANDY, shape=FLAT, storey=5, windows=None, entry=None)
    arcade(m, -1, 2.5, 15, 4.8, SANDY(SANDSTONE, m.pick(WHITE, TEAL, GOLD)), 5, 0.8)
    for x in m.pick((-1, ), (-5, 3), (-6, -1, 4)):
        tower(m, x, 6, 2.7 - m.variant * 0.35, 1.6 + (x == -1) * m.variant * 1.5, SANDY,
              m.pick(TEAL, COPPER, GOLD), profile=ONION, z=5.2)
    stall(m, -6.6, -4.6, 5, colour, spice, turn=90)
    stall(m, 6, -1.4, 4.6, m.pick(RED, GOLD, TEAL), spice, pot)
    m.box(1, -5.8, 0.1, 7.6, 4.4, 0.06, WINE)
    for y in (-7, -5.7, -4.4):
        line(m, spice, (-1.8, y), (3.8, y), 5, s=1.3)
    clutter(m, person, pot, sacks, person, using(pot, TEAL, s=1.5), crates, person, spice, spice)


@recipe("fun fair")
def fun_fair(m):
    dirt(m, SAND)
    if m.variant:
        tent(m, -6.5, 6.5, 6.5, PURPLE, GOLD)
        big_wheel(m, 7.5, 10, 5.2)
        carousel(m, 7, -5, 4, TEAL)
    else:
        big_wheel(m, -5, 8.5, 7)
        tent(m, 8.5, 8.5, 4, BLUE)
        carousel(m, 6.5, -4, 4.2)
    stall(m, -11.5, -4, 4.4, RED, fruit(PINK, 0.24), fruit(RED), turn=90)
    tent(m, -10, -10.5, 2.2, GREEN)
    poles = [(-5, -13.5), (2, -13.5), (13.5, -13.5), (13.5, -4), (13.5, 4)]
    each(m, flag, poles, YELLOW, 4.5)
    for start, end in zip(poles, poles[1:]):
        bunting(m, (*start, 3.8), (*end, 3.8))
    for x, y in circle(0.6, 6, 0, -3, -4):
        m.tube([(-3, -4, 1), (x, y, 3.2)], 0.02, WHITE, 3)
        m.ball(x, y, m.between(3.2, 4.2), 0.45, m.random.choice(BUNTING))
    clutter(m, person, person, target, person, trestle, person, barrel, count=18, room=1.1)
