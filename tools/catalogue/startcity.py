"""The hamlet that a new game starts with, as 20 by 20 map tile records."""

import math

# x runs to the right and y downwards. A building's letter stands on its anchor, the corner with the
# highest x and y; `+` is the rest of its footprint.
PLAN = """
.^^.^.........^..^^.
^^.^...........^.^^^
^.^..p............^.
.^..........++.....^
^...b.......+F......
..o........W........
.........R#.........
......+++.#.........
.....l+++.#.........
.....*++H*#.........
.....##########.....
..........#....X....
..........#.......o.
..........#.........
...~~~..............
..~~~~~m...........^
.b~~~~~.............
...~~~~..........p^.
^...~~.o........^.^^
^^.............^.^^.
""".split()

BUILDINGS = {"H": "a1", "F": "f5", "W": "u1", "R": "u4", "X": "u10", "*": "d10", "m": "l2",
             "o": "t1", "b": "t2", "p": "t3", "l": "t12"}
WILD_TREES = ("t55", "t56", "t57")
WATER_FLAG, PATH_FLAG = 2, 4

# The picture of a path one tile wide, by the sides on which it goes on.
SIDES = {"U": (0, -1), "R": (1, 0), "D": (0, 1), "L": (-1, 0)}
PATH_JOINS = {"D": 11, "L": 12, "U": 13, "R": 14, "RD": 16, "DL": 17, "UL": 18, "UR": 19, "RL": 5,
              "UD": 6, "RDL": 37, "UDL": 38, "URL": 39, "URD": 40, "URDL": 46}


def path_join(x, y):
    return PATH_JOINS["".join(side for side, (dx, dy) in SIDES.items()
                              if PLAN[y + dy][x + dx] == "#")]


def record(x, y):
    mark = PLAN[y][x]
    if mark == "~":
        return f"40,{WATER_FLAG}"
    # The height only shades the ground; a gentle swell keeps the meadow from looking flat.
    height = round(51 + 1.5 * math.sin(x / 3) + 1.5 * math.cos(y / 4 + x / 7))
    if mark == "#":
        return f"{height},{PATH_FLAG},,,,,,{path_join(x, y)}"
    building = WILD_TREES[(x + 2 * y) % 3] if mark == "^" else BUILDINGS.get(mark)
    return f"{height},,{building}" if building else str(height)


def columns():
    return [[record(x, y) for y in range(len(PLAN))] for x in range(len(PLAN))]
