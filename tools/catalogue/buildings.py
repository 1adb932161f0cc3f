"""The building catalogue: the kinds, their figures and what the renders measured of them."""

import json

import balance
from kinds import all_kinds

TILE_WIDTH = 100
TILE_HEIGHT = 50
GRASS = "0"


def read_measures(path):
    return json.loads(path.read_text()) if path.exists() else {}


def placement(kind):
    stands_alone = kind.type in ("decorations", "admin") or kind.id.startswith("w")
    flags = {
        "needsRoad": not stands_alone and kind.site not in ("field", "water"),
        "nextToWater": kind.site == "shore",
        "onWater": kind.site == "water",
        "canPlaceOnRoad": kind.gate,
        "isSpecial": kind.special,
    }
    fields = {name: True for name, is_set in flags.items() if is_set}
    if kind.park:
        fields["search"] = "park"
    if kind.site == "field" or kind.type == "utilities":
        fields["tile"] = GRASS
    return fields


def emitter(kind, height, measured):
    """`measured` is [x, y] or [x, y, effect], from the picture's bottom centre, y downwards."""
    if not measured and not kind.emitter:
        return {}
    x, y, *effect = measured or (0, 10 - height)
    return {"emitter": effect[0] if effect else kind.emitter or "smoke",
            "emitterX": x, "emitterY": y}


def specifications(art_folder):
    heights = read_measures(art_folder / "heights.json")
    emitters = read_measures(art_folder / "emitters.json")
    for kind in all_kinds():
        height = heights.get(kind.id, TILE_HEIGHT * kind.size + 60)
        yield {
            "name": kind.id,
            "displayName": kind.name,
            "type": kind.type,
            "width": TILE_WIDTH * kind.size,
            "height": height,
            "unlock": kind.level,
            **balance.figures(kind),
            **placement(kind),
            **emitter(kind, height, emitters.get(kind.id)),
            **kind.fixed,
        }
