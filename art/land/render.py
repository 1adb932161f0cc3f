"""The trees, props and bridges."""
import json

from common import ASSETS, RESOURCES
from common.jobs import Job
from common.mesh import Mesh
from common.pictures import (contact_sheet, grid_sheet, save_mask_and_border, save_named_sheet,
                             save_png)
from common.shadow import with_shadow
from common.stage import render
from common.view import Frame

from . import bridges, plants, props, sky, trees, water

PROP = Frame(80, 120, 40, 106)
STREET_LIGHT = Frame(80, 144, 40, 134)
BRIDGE = Frame(200, 150, 100, 75)


def model(recipe, seed, scale=1):
    mesh = Mesh(seed)
    with mesh.at(scale=scale):
        recipe(mesh)
    return mesh


def tree_heights():
    catalogue = json.loads((RESOURCES / "data" / "buildings.json").read_text())
    return {kind["name"]: kind["height"] for kind in catalogue if kind["name"] in trees.TREES}


def tree_sheet():
    pictures = {}
    for name, height in tree_heights().items():
        mesh, frame = model(trees.TREES[name], name), Frame(200, height * 2, 100, height * 2 - 50)
        solid = render(mesh, frame, shadow=False, samples=16)
        save_mask_and_border(solid, ASSETS / "masks" / f"{name}.png",
                             ASSETS / "borders" / f"{name}.png")
        pictures[name] = with_shadow(solid, mesh, frame, fade=12, length=0.5)
    save_named_sheet(pictures, ASSETS / "day" / "trees0.png", quantise=False)
    save_png(pictures["t12"], ASSETS / "day" / "t12.png")
    contact_sheet("trees", pictures, 1720)


def prop_sheet():
    # Props are composed on a canvas that is itself twice the shown size, hence the doubling.
    pictures = {"streetlight": render(model(props.street_light, 0, 2), STREET_LIGHT)}
    for family, recipes in (("treeprop", props.ROADSIDE), ("pathprop", props.PATHSIDE)):
        for level, recipe in enumerate(recipes, 1):
            pictures[f"{family}{level}"] = render(model(recipe, level, 2), PROP)
    pictures["present"] = render(model(props.present, 0, 1.1), Frame(120, 102, 56, 76), samples=32)
    pictures["cloud"] = sky.bonus_cloud()
    pictures["lightningstrike"] = sky.lightning()
    pictures["water"] = water.water_tile()
    save_named_sheet(pictures, ASSETS / "day" / "trees1.png", 1024, quantise=False)
    contact_sheet("props", pictures, 1500)


def bridge_sheet():
    frames = []
    for recipe, half_width in ((bridges.stone_bridge, 0.5), (bridges.plank_bridge, 0.36)):
        for end in (-1, 0, 1):
            mesh = Mesh(end)
            recipe(mesh, end)
            picture = render(mesh, BRIDGE, shadow=False, ground=False, samples=24)
            frames.append(bridges.over_shadow(picture, BRIDGE, half_width, end))
    save_png(grid_sheet(frames, 3), ASSETS / "bridge.png", quantise=False)


def jobs():
    return [
        Job("trees", tree_sheet, [plants, trees, tree_heights()]),
        Job("props", prop_sheet, [plants, props, sky, water]),
        Job("bridges", bridge_sheet, [bridges]),
    ]
