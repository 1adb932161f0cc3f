"""A recipe for each tree of the catalogue. The tile runs from -0.5 to 0.5 each way."""
from functools import partial

from common.mesh import GLOWING, SHINY
from common.palette import GOLD, PINK, RED, WHITE, YELLOW, rgb

from . import plants as p


def oak(m):
    p.broadleaf(m, p.OAK, 0.45, 0.35, 0.36, lobes=18, lobe=0.36)
    p.blades(m, 0.1, -0.14, 0.07)


def birches(m):
    for x, y, height in ((-0.12, -0.06, 1.15), (0.2, 0.08, 0.82)):
        with m.at(x, y):
            p.birch(m, height)
    p.flowers(m, 0, -0.2, WHITE)


def linden(m):
    p.broadleaf(m, p.LINDEN, 0.38, 0.44, 0.3, lobes=19)


def blossom(m):
    p.broadleaf(m, p.BLOSSOM, 0.43, 0.29, 0.38, rgb(0x54382E), lobes=22, lobe=0.33, size=0.022)
    for _ in range(60):
        place = p.scatter(m, 0.3) * (1, 1, 0.005) + (0, 0, 0.008)
        p.leaf(m, place, p.scatter(m, 0.1) + (0, 0, 1), 0.013, p.BLOSSOM[2])


def cypresses(m):
    for x, y, height in ((-0.1, -0.04, 1.2), (0.16, 0.06, 0.9)):
        with m.at(x, y):
            p.column(m, p.FIR, height, 0.13 * height, 0.017)


def golden(m):
    centre = p.broadleaf(m, p.GILDED, 0.42, 0.37, 0.36, rgb(0xD8C49A), lobes=18, lobe=0.36)
    p.dot(m, centre, 0.42, 0.37, GOLD, 22, 0.027, material=SHINY)
    for i in range(11):
        with m.at(turn=i * 360 / 11):
            m.box(0.19, 0, 0, 0.05, 0.095, 0.035, m.vary(WHITE), 0.01)


def moonlight(m):
    centre = p.broadleaf(m, p.MOONLIT, 0.42, 0.36, 0.38, rgb(0xC4C8DC), lobes=18, lobe=0.35)
    p.dot(m, centre, 0.45, 0.39, rgb(0xF4FFFF), 34, 0.015, material=GLOWING)
    for x, y in ((0.16, -0.1), (0.03, -0.2), (-0.14, -0.13), (0.2, 0.04)):
        m.cylinder(x, y, 0, 0.008, 0.04, WHITE)
        m.ball(x, y, 0.045, 0.027, rgb(0x9CE4FF), (1, 1, 0.55), material=GLOWING)


def apple(m):
    p.dot(m, p.broadleaf(m, p.LINDEN, 0.36, 0.3), 0.37, 0.31, RED, 26, 0.019)


def grove(*members, floor=()):
    """Trees as (recipe, x, y, scale) over undergrowth as (part, x, y, arguments...)."""
    def recipe(m):
        for tree, x, y, scale in members:
            with m.at(x, y, scale=scale):
                tree(m)
        for part, *arguments in floor:
            part(m, *arguments)
    return recipe


def leafy(colours, *shape):
    return lambda m: p.broadleaf(m, colours, *shape)


def shore_corner(turn, tree, scale):
    """A water tile whose land lies in one corner: the north one, turned."""
    plants = grove((tree, -0.25, 0.25, scale), floor=[
        (p.reeds, -0.12, -0.2), (p.reeds, 0.14, 0.08), (p.reeds, 0.24, 0.16),
        (p.rock, -0.01, 0.02, 0.06), (p.rock, 0.04, -0.09, 0.032)])

    def recipe(m):
        with m.at(turn=turn):
            plants(m)
    return recipe


fir = p.conifer
spruce = partial(p.conifer, width=0.29, colours=p.SPRUCE)

TREES = {
    "t1": oak,
    "t2": birches,
    "t3": partial(p.conifer, height=1.28, width=0.36),
    "t4": partial(p.column, colours=p.LINDEN, height=1.27, width=0.2),
    "t5": p.willow,
    "t6": blossom,
    "t7": leafy(p.MAPLE, 0.41, 0.38, 0.33),
    "t8": cypresses,
    "t9": partial(p.broadleaf, colours=p.COPPER_BEECH, width=0.45, height=0.4,
                  bark=rgb(0x8A8078), lobes=19, lobe=0.35),
    "t10": golden,
    "t11": moonlight,
    "t12": linden,
    "t51": shore_corner(0, p.willow, 0.68),
    "t52": shore_corner(-90, p.birch, 0.72),
    "t53": shore_corner(180, leafy(p.LINDEN), 0.6),
    "t54": shore_corner(90, leafy(p.ELM, 0.36, 0.4), 0.62),
    # The wild woods, from the conifers of the high ground down to the scrub of the shore.
    "t55": grove((fir, -0.17, 0.05, 1.04), (fir, 0.22, 0.12, 0.76), (spruce, 0.08, -0.27, 0.56)),
    "t56": grove((spruce, 0.02, 0.14, 1.08), (fir, -0.12, -0.25, 0.68),
                 floor=[(p.rock, 0.24, -0.14, 0.085), (p.rock, 0.3, -0.02, 0.045)]),
    "t57": grove((fir, -0.22, -0.08, 0.95), (leafy(p.OAK), 0.18, 0.06, 0.74),
                 floor=[(p.bush, 0.1, -0.3, 0.09, p.LINDEN)]),
    "t58": grove((leafy(p.OAK, 0.44, 0.36, 0.36), -0.04, 0, 1),
                 floor=[(p.bush, 0.28, -0.06, 0.11, p.ELM), (p.blades, 0, -0.26, 0.08)]),
    "t59": grove((spruce, -0.02, 0.26, 0.96), (leafy(p.LINDEN), -0.04, -0.17, 0.74)),
    "t60": grove((leafy(p.ELM, 0.36, 0.44), -0.16, 0, 0.98), (p.birch, 0.28, 0, 0.76)),
    "t61": grove((leafy(p.LINDEN, 0.39, 0.4), 0.04, 0.08, 0.98),
                 floor=[(p.bush, -0.08, -0.3, 0.11, p.OAK, WHITE)]),
    "t62": grove((leafy(p.OAK), -0.08, 0.2, 0.84), (leafy(p.AMBER, 0.34, 0.4), 0, -0.24, 0.62),
                 floor=[(p.rock, 0.28, -0.05, 0.055)]),
    "t63": grove((leafy(p.ELM), -0.2, -0.04, 0.84), (apple, 0.24, 0.03, 0.7)),
    "t64": grove((p.birch, -0.2, -0.08, 0.95), (p.birch, 0.08, 0.2, 1.08),
                 floor=[(p.bush, 0.2, -0.16, 0.11), (p.flowers, -0.02, -0.3, WHITE)]),
    "t65": grove((p.willow, -0.02, 0.02, 0.92), floor=[(p.rock, 0.3, -0.22, 0.05)]),
    "t66": grove((leafy(p.LINDEN), -0.1, 0.08, 0.76), floor=[
        (p.bush, 0.24, 0.02, 0.14, p.ELM, PINK), (p.flowers, 0.02, -0.26, YELLOW)]),
    "t67": grove((partial(p.column, colours=p.OAK, height=1.1, width=0.18), 0, 0.16, 1), floor=[
        (p.bush, -0.1, -0.22, 0.15, p.LINDEN), (p.rock, 0.2, -0.14, 0.07)]),
    "t69": grove(floor=[(p.bush, -0.1, 0.04, 0.2, p.WILLOW), (p.bush, 0.2, 0.1, 0.13),
                        (p.reeds, 0.08, -0.24), (p.rock, 0.26, -0.14, 0.06)]),
    "t70": grove((p.birch, -0.06, 0.12, 0.66), floor=[
        (p.rock, 0.14, -0.06, 0.11), (p.reeds, -0.16, -0.2), (p.reeds, 0.24, 0.18)]),
}
