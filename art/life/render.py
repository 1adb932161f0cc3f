"""The sheets of everything that moves; docs/art.md has their layouts."""
from functools import partial

from PIL import Image

from common import ASSETS
from common.jobs import Job
from common.mesh import Mesh
from common.palette import BLACK, WHITE, rgb
from common.pictures import grid_sheet, save_named_sheet, save_png
from common.shadow import with_shadow
from common.stage import render
from common.view import Frame, ground_point

from . import beasts, boats, carts, flyers, people, rig

ANIMATIONS = ASSETS / "animations"
DIRECTIONS = range(1, 9)
SHOWN_PER_PIXEL = 0.5  # map units of one rendered pixel


def posed(recipe, direction, sprite_scale):
    """The model sized to look right when its picture is shown at `sprite_scale`."""
    mesh = Mesh()
    with mesh.at(turn=(5 - direction) * 45, scale=SHOWN_PER_PIXEL / sprite_scale):
        recipe(mesh)
    return mesh


def render_row(models, frame, grounded=True):
    """Small pictures render far faster side by side, far enough apart not to shade each other."""
    row, pitch = Mesh(), frame.width * 2
    for index, model in enumerate(models):
        with row.at(*ground_point(index * pitch, 0)):
            row.add(model.points().tolist(), model.faces, WHITE)
        row.looks[-len(model.looks):] = model.looks
    strip = render(row, frame._replace(width=pitch * len(models)), False, grounded, samples=20)
    pictures = [strip.crop((i * pitch, 0, i * pitch + frame.width, frame.height))
                for i in range(len(models))]
    if not grounded:
        return pictures
    return [with_shadow(picture, model, frame, fade=4, length=0.4)
            for picture, model in zip(pictures, models)]


def loops(recipe, count, frame, sprite_scale, directions=DIRECTIONS, grounded=True):
    """`count` frames of recipe(mesh, phase) for each direction in turn."""
    return [picture for direction in directions for picture in render_row(
        [posed(partial(recipe, phase=i / count), direction, sprite_scale) for i in range(count)],
        frame, grounded)]


def save_numbered(frames, name, width, scale=1):
    save_named_sheet({str(number): frame for number, frame in enumerate(frames, 1)},
                     ANIMATIONS / f"{name}.png", width, scale=scale)


def walkers():
    frame, frames = Frame(30, 50, 15, 42), []
    kinds = [(people.walker, who, 20, 170)
             for who in (people.FARMER, people.MAID, people.GUARD, people.MERCHANT)]
    kinds += [(people.stroller, who, 27, 238) for who in (people.MONK, people.LADY)]
    for gait, who, count, block in kinds:
        frames += loops(partial(gait, who=who), count, frame, 0.51)
        frames += [Image.new("RGBA", frame[:2])] * (block - 8 * count)
    save_png(grid_sheet(frames, 34), ANIMATIONS / "people.png")


def rabbit():
    frames = loops(beasts.rabbit, 19, Frame(30, 30, 15, 22), 0.45)
    save_png(grid_sheet(frames, 17, 9), ANIMATIONS / "rabbit.png")


def wolf():
    save_numbered(loops(beasts.wolf, 30, Frame(56, 48, 28, 33), 0.4), "wolf", 1024)


def horse(name, recipe):
    save_numbered(loops(recipe, 21, Frame(68, 96, 34, 59), 0.45), name, 1024)


def bird(name, recipe, count, directions):
    # Stored at twice their natural size, since they are shown at three quarters of it.
    frames = loops(recipe, count, Frame(80, 80, 40, 40), 0.375, directions, grounded=False)
    save_numbered(frames, name, 1024, scale=2)


def dragon():
    frames = [render(posed(partial(flyers.dragon, phase=i / 55), 3, 0.45),
                     Frame(320, 280, 160, 166), shadow=False, ground=False) for i in range(55)]
    save_numbered(frames, "dragon", 2048, scale=2)


def vehicles():
    frames = {}

    def add(name, recipe_for, frame, sprite_scale):
        models = [posed(recipe_for(direction), direction, sprite_scale) for direction in DIRECTIONS]
        frames.update(zip((f"{name}{d}" for d in DIRECTIONS), render_row(models, frame)))

    add("boat", lambda _: boats.boat, Frame(80, 88, 40, 59), 0.55)
    add("ship", lambda _: boats.ship, Frame(200, 200, 100, 152), 0.5)
    for number, (load, driver) in enumerate(carts.CARTS, 1):
        add(f"cart{number}", partial(carts.hitched, load, driver), Frame(168, 140, 84, 87), 0.3)
    save_named_sheet(frames, ASSETS / "vehicles.png", 1400, quantise=False, scale=1)


def jobs():
    horses = {
        "horse1": partial(beasts.draught_horse, coat=rgb(0xA8622E), mane=BLACK, socks=WHITE),
        "horse2": partial(beasts.draught_horse, coat=rgb(0xEEE8DE), mane=rgb(0x9A948E),
                          socks=rgb(0xB8B2AA)),
        "horse3": beasts.ridden_horse,
    }
    birds = {
        "bird1": (flyers.gull, 17, (5, 6, 7, 8, 1, 2, 3, 4)),
        "bird2": (flyers.swallow, 16, DIRECTIONS),
        "bird3": (flyers.goose, 21, DIRECTIONS),
    }
    staging = [rig, posed, render_row, loops]
    return [
        Job("people", walkers, [*staging, people, walkers]),
        Job("rabbit", rabbit, [*staging, beasts, rabbit]),
        Job("wolf", wolf, [*staging, beasts, wolf]),
        *(Job(name, partial(horse, name, recipe), [*staging, beasts, people, horse, jobs])
          for name, recipe in horses.items()),
        *(Job(name, partial(bird, name, *row), [*staging, flyers, bird, jobs])
          for name, row in birds.items()),
        Job("dragon", dragon, [*staging, flyers, dragon]),
        Job("vehicles", vehicles, [*staging, boats, carts, people, vehicles]),
    ]
