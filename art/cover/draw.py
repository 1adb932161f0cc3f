"""The loading cover: a fine town, put together from the game's own pictures."""
import json
import random
from functools import cache
from itertools import product

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from common import ART, ASSETS, RESOURCES
from common.jobs import Job

SIZE = 1920, 1080
CANVAS = 3200, 1800
ORIGIN = 1600, 900  # where the middle of tile (0, 0) falls
BLOCK = 7  # six tiles and a road
TITLE_FONT = "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf"

#: What stands at the back of each block; houses, stalls and trees fill the rest.
BLOCKS = {
    (0, 0): "s4",
    (-1, 1): "g36",
    (1, -1): "a1 s8 c29",
    (0, 1): "c60 g5 c38",
    (1, 1): "d116 r14 r15 c72",
    (-1, 0): "g11 r19",
    (0, -1): "g17 g7",
    (-1, -1): "r38 r16",
    (-2, 0): "s9 f8 f10",
    (0, -2): "l7 i58 f5",
    (2, 0): "i58 f5 f4 f20 f6 f2",
    (0, 2): "d15 r20 d14 g3",
    (2, -1): "s7 i54 r17",
    (-1, 2): "r37 c51 d49",
    (1, -2): "s6 f3",
    (-2, 1): "m4 r21",
}
LAKE = 1, 0
DOCKS = {(8, 1): "i38", (12, 1): "i40"}
FILLERS = ("r7 r10 r12 r40 r60 r78 r79 r92 r93 r6 r1 r105 r95 r57 c19 c2 c10 c3 u1 d11 g9 "
           "t1 t1 t2 t6 t7 t12 t3 t1").split()
#: A shore's frame, by whether land lies left (-1) or right (1) of it, and up or down.
SHORES = {(0, -1): 1, (1, 0): 2, (0, 1): 3, (-1, 0): 4, (-1, -1): 7, (1, -1): 8, (1, 1): 9,
          (-1, 1): 10}


@cache
def picture(name):
    return Image.open(ASSETS / f"{name}.png").convert("RGBA")


@cache
def tile_frame(sheet, number):
    x, y = (number - 1) % 5 * 200, (number - 1) // 5 * 100
    return picture(f"textures/{sheet}").crop((x, y, x + 200, y + 100))


@cache
def named_frames():
    return {
        frame["name"]: picture(sheet).crop(
            (frame["x"], frame["y"], frame["x"] + frame["width"], frame["y"] + frame["height"]))
        for sheet in ("day/trees0", "day/trees1", "vehicles")
        for frame in json.loads((ASSETS / f"{sheet}.json").read_text())["frames"]
    }


def building(kind):
    if kind in named_frames():
        return named_frames()[kind]
    return picture(f"day/{kind}full" if (ASSETS /
                                         f"day/{kind}full.png").exists() else f"day/{kind}")


def stand(canvas, image, x, y):
    """Puts a picture's bottom centre on the bottom corner of a tile."""
    left = round(ORIGIN[0] + (x - y) * 100 - image.width / 2)
    top = round(ORIGIN[1] + (x + y) * 50 + 50 - image.height)
    canvas.paste(image, (left, top), image)


def ground_pieces(x, y):
    """Yields a tile's (layer, picture): water lies lowest, then ground, road and kerb."""
    (block_x, column), (block_y, row) = divmod(x, BLOCK), divmod(y, BLOCK)
    road_x, road_y = row == BLOCK - 1, column == BLOCK - 1
    if road_x or road_y:
        yield 2, tile_frame("road", 16)
        for edge in (17, 18, 19, 20) if road_x and road_y else (14, ) if road_x else (13, ):
            yield 3, tile_frame("road", edge)
    elif (block_x, block_y) == LAKE:
        yield 0, named_frames()["water"]
        shore = SHORES.get(tuple((place == BLOCK - 2) - (place == 0) for place in (column, row)))
        if shore:
            yield 1, tile_frame(0, shore)
    else:
        yield 1, tile_frame(0, 32)


def fill_block(block, dice):
    """Yields (x, y, kind) for each anchor tile of a block."""
    free = set(product(range(BLOCK - 1), repeat=2))
    for kind in BLOCKS.get(block, "r13 r18").split() + dice.sample(FILLERS, len(FILLERS)) * 2:
        size = building(kind).width // 200
        for x, y in sorted(free, key=sum):
            footprint = set(product(range(x - size + 1, x + 1), range(y - size + 1, y + 1)))
            if footprint <= free:
                free -= footprint
                yield block[0] * BLOCK + x, block[1] * BLOCK + y, kind
                break


def town():
    dice = random.Random(4)
    canvas = Image.new("RGB", CANVAS, (118, 160, 67))
    pieces = [(layer, x, y, image) for x, y in product(range(-28, 28), repeat=2)
              for layer, image in ground_pieces(x, y)]
    for _, x, y, image in sorted(pieces, key=lambda piece: piece[0]):
        stand(canvas, image, x, y)
    things = [(x, y, kind) for (x, y), kind in DOCKS.items()] + [(9.6, 4, "ship5"),
                                                                 (11.6, 4.2, "boat2")]
    for block in product(range(-4, 4), repeat=2):
        if block != LAKE:
            things += fill_block(block, dice)
    things += [(6, y, f"cart{cart}7") for cart, y in ((1, 3), (4, 10))]
    for x, y, kind in sorted(things,
                             key=lambda thing: sum(thing[:2]) - building(thing[2]).width // 200):
        stand(canvas, building(kind), x, y)
    return canvas.resize(SIZE, Image.LANCZOS)


def in_morning_light(image):
    """The far side of the town melts into a golden haze, which the title stands against."""
    y, x = np.mgrid[0:1:SIZE[1] * 1j, -1:1:SIZE[0] * 1j][..., None]
    far = np.clip(1 - y / 0.42, 0, 1)**1.5
    blurred = np.asarray(image.filter(ImageFilter.GaussianBlur(3)), float)
    pixels = np.asarray(image, float) * (1 - far) + blurred * far
    pixels = pixels * (1 - 0.72 * far) + np.array((255, 236, 190)) * 0.72 * far
    pixels *= 1 - 0.3 * y * (x * x + np.clip(y * 2 - 1, 0, 1)**2) / 2
    return Image.fromarray(pixels.clip(0, 255).astype(np.uint8))


def add_title(image):
    font = ImageFont.truetype(TITLE_FONT, 160)

    def letters(stroke, drop=0):
        mask = Image.new("L", SIZE)
        ImageDraw.Draw(mask).text((SIZE[0] / 2, 190 + drop), "Varnholt City 2", 255, font, "ms",
                                  stroke_width=stroke, features=["lnum"])
        return mask

    image.paste((70, 42, 24), mask=letters(14, 12).filter(ImageFilter.GaussianBlur(10)))
    image.paste((74, 36, 20), mask=letters(12, 3))
    image.paste((176, 98, 22), mask=letters(2, 5))
    gold = [
        np.interp(range(SIZE[1]), (80, 190), ends) for ends in ((255, 250), (246, 176), (190, 40))
    ]
    gradient = Image.fromarray(np.stack(gold, 1)[:, None].astype(np.uint8)).resize(SIZE)
    image.paste(gradient, mask=letters(1))


def cover():
    image = in_morning_light(town())
    add_title(image)
    image.save(RESOURCES / "images" / "loading.jpg", quality=88, optimize=True)


def jobs():
    return [
        Job("loading", cover,
            [ART / "cover", ART / "buildings/stamps.json", ART / "land/stamps.json"])
    ]
