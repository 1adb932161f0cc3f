"""The flat pictures of the land."""
from functools import partial

from common import ASSETS
from common.jobs import Job
from common.pictures import grid_sheet, save_png

from . import grounds, roads, sky, water, weave

TEXTURES = ASSETS / "textures"


def ground_sheet(kind):
    # Not quantised: a shared palette would band the shallows and coarsen the plain tile.
    save_png(grid_sheet(grounds.ground_frames(kind), 5, 10), TEXTURES / f"{kind}.png", False)


def path_sheet(kind):
    save_png(grid_sheet(roads.path_frames(kind), 5), TEXTURES / "paths" / f"{kind}.png", False)


def road_sheet():
    save_png(grid_sheet(roads.road_frames(), 5), TEXTURES / "road.png", False)


def washes():
    save_png(water.ripples(), TEXTURES / "waternormalmap.png")
    # Saved as they are, since their faintest alpha is what makes them fade without an edge.
    water.glint().save(TEXTURES / "waterglint.png", optimize=True)
    water.land_shading().save(TEXTURES / "landnormalmap.png", optimize=True)


def clouds():
    save_png(grid_sheet(sky.cloud_frames(), 2), ASSETS / "cloud.png", False)


def jobs():
    kinds = range(len(grounds.GROUNDS))
    return [
        *(Job(f"ground{k}", partial(ground_sheet, k), [weave, grounds]) for k in kinds),
        *(Job(f"path{k}", partial(path_sheet, k), [weave, grounds, roads]) for k in kinds),
        Job("road", road_sheet, [weave, roads]),
        Job("washes", washes, [water]),
        Job("clouds", clouds, [sky]),
    ]
