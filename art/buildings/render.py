"""Every building of the catalogue, with its mask, its outline and its animation."""
import json
import sys
from functools import partial
from math import ceil
from pathlib import Path

import numpy as np
from PIL import Image, ImageFilter

from common import ART, ASSETS
from common.jobs import Job
from common.mesh import SHINY
from common.palette import BLACK, GOLD, STEEL
from common.pictures import contact_sheet, save_mask_and_border, save_png
from common.shadow import with_shadow
from common.stage import render
from common.view import AXES, Frame

from . import animation
from .cookbook import kinds
from .kit.model import Model, circle

HERE = Path(__file__).parent
#: Opens up the shade under eaves, where a few bounces leave too little light.
_LIFT = [round(255 * (level / 255)**0.92) for level in range(256)]
_HEADROOM = 3  # clear pixels above the highest point


def crisp(mesh, frame, **options):
    """A render that stays sharp when it is shown at half its size."""
    picture = render(mesh, frame, samples=16, bounces=2, **options)
    picture = picture.point(_LIFT * 3 + list(range(256)))
    sharp = picture.convert("RGBa").filter(ImageFilter.UnsharpMask(1.2, 45, 0)).convert("RGBA")
    inside = picture.getchannel("A").filter(ImageFilter.MinFilter(3))
    sharp.putalpha(picture.getchannel("A"))
    return Image.composite(sharp, picture, inside)


def _record(file_name, kind_id, value):
    """The catalogue's generator reads these measures."""
    path = HERE / file_name
    measures = json.loads(path.read_text()) if path.exists() else {}
    measures[kind_id] = value
    rows = (f'"{key}": {json.dumps(row)}' for key, row in sorted(measures.items()) if row)
    path.write_text("{\n" + ",\n".join(rows) + "\n}\n")


def _save(name, solid, model, frame, silhouette=None):
    save_png(with_shadow(solid, model, frame), ASSETS / "day" / f"{name}.png")
    save_mask_and_border(silhouette or solid, ASSETS / "masks" / f"{name}.png",
                         ASSETS / "borders" / f"{name}.png")


def _frame(kind, model):
    above = -(model.points() @ AXES)[:, 1].min()
    height = 2 * ceil((max(above + _HEADROOM, 50 * kind.size) + 50 * kind.size) / 2)
    return Frame(200 * kind.size, height, 100 * kind.size, height - 50 * kind.size)


def _warn_if_cut_off(kind, solid, frame):
    above_ground = np.asarray(solid)[:frame.origin_y - 8, :, 3]
    if above_ground[:, [0, -1]].max() > 128:
        print(f"{kind.id}: sticks out of its picture", file=sys.stderr)


def _smoke_offset(kind, model):
    """In shown units from the picture's bottom centre. Only the kinds that work with fire smoke."""
    if model.smoke is None or not kind.smokes:
        return None
    right, down = model.smoke @ AXES
    return [round(right / 2), round(down / 2 - 25 * kind.size)]


def _building(kind):
    whole = model = kind.build()
    if model.moving:
        whole = kind.build()
        for moving in model.moving:
            moving(whole, 0)
    frame = _frame(kind, whole)
    solid = crisp(whole, frame, shadow=False)
    _warn_if_cut_off(kind, solid, frame)
    if model.moving:
        _save(kind.id + "full", solid, whole, frame)
        _save(kind.id, crisp(model, frame, shadow=False), model, frame, silhouette=solid)
    else:
        _save(kind.id, solid, model, frame)
    _record("heights.json", kind.id, frame.height // 2)
    _record("emitters.json", kind.id, _smoke_offset(kind, model))


def _padlock():
    """It marks locked land, and is shown 72 by 36."""
    model = Model("padlock", 1)
    with model.at(turn=45, roll=-22):
        model.box(0, 0, 0.1, 3.3, 1.1, 2.6, GOLD, 0.3, material=SHINY)
        model.tube([(1.05, 0, 2.4), *((x, 0, 3.2 + z) for x, z in circle(1.05, 16)[:9]),
                    (-1.05, 0, 2.4)], 0.3, STEEL, 10, SHINY)
        model.ball(0, -0.5, 1.65, 0.42, BLACK, (1, 0.3, 1))
        model.box(0, -0.55, 0.65, 0.45, 0.1, 1, BLACK, taper=0.5)
    frame = Frame(144, 72, 72, 66)
    _save("padlock", crisp(model, frame, shadow=False), model, frame)


def _contact_sheets(everything):
    for kind_type in {kind.type for kind in everything}:
        stills = {
            f"{kind.id} {kind.name}": kind.id + "full" * (kind.id in animation.SEATS)
            for kind in sorted(everything, key=lambda kind: kind.size) if kind.type == kind_type
        }
        contact_sheet(kind_type, {
            label: Image.open(ASSETS / "day" / f"{name}.png")
            for label, name in stills.items()
        })


def jobs():
    shared = [ART / "common", HERE / "kit", Path(__file__), animation]
    work, sheets = [Job("padlock", _padlock, shared)], {}
    everything = kinds()
    for kind in everything:
        sources = [*shared, sys.modules[kind.recipe.__module__], kind.size, kind.variant]
        work.append(Job(kind.id, partial(_building, kind), sources))
        for number, (name, _, _) in enumerate(animation.SEATS.get(kind.id, ())):
            sheets.setdefault(
                name,
                Job(f"sheet-{name}", partial(animation.render_sheet, kind, number, crisp), sources))
    return [*work, *sheets.values(), Job("contact-sheets", partial(_contact_sheets, everything))]
