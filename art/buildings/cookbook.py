"""Finds the recipe of each kind in the catalogue and builds its model."""
import importlib
import json
from collections import Counter
from pathlib import Path
from typing import Callable, NamedTuple

from common import RESOURCES

from .kit.model import Model

_RECIPES = {}


def recipe(*keys):
    """Registers a function of a Model for the kinds with these names or ids; an id wins.

    The kinds that share a recipe are told apart by `Model.variant`, in catalogue order.
    """
    def register(build):
        _RECIPES.update(dict.fromkeys(keys, build))
        return build
    return register


class Kind(NamedTuple):
    id: str
    name: str
    type: str
    size: int
    smokes: bool
    recipe: Callable
    variant: int

    def build(self):
        model = Model(self.id, self.size, self.variant)
        self.recipe(model)
        return model


def kinds():
    """Every kind but the trees."""
    for file in sorted((Path(__file__).parent / "recipes").glob("*.py")):
        importlib.import_module(f"buildings.recipes.{file.stem}")
    found, seen = [], Counter()
    for spec in json.loads((RESOURCES / "data" / "buildings.json").read_text()):
        if spec["name"][0] != "t":
            build = _RECIPES.get(spec["name"]) or _RECIPES[spec["displayName"]]
            found.append(Kind(spec["name"], spec["displayName"], spec["type"], spec["width"] // 100,
                              "emitter" in spec, build, seen[build]))
            seen[build] += 1
    return found
