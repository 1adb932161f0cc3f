"""The animation sheets: where the game shows each, and how its frames are rendered."""
import sys
from typing import NamedTuple

import numpy as np

from common import ASSETS
from common.pictures import grid_sheet, save_png
from common.view import AXES, Frame, ground_point

from .kit.machines import crane
from .kit.model import UNIT, Model
from .kit.props import barrel, blocks, crate


class Sheet(NamedTuple):
    width: int
    height: int
    columns: int
    rows: int
    played: int  # the frames that the game plays
    loops: bool = True  # or else goes there and back


SHEETS = {
    "i2": Sheet(225, 102, 4, 5, 19), "i9": Sheet(134, 132, 7, 3, 18),
    "i12-1": Sheet(252, 134, 4, 5, 18), "i12-2": Sheet(134, 94, 4, 5, 19),
    "i18": Sheet(186, 210, 5, 4, 18), "i23": Sheet(328, 185, 6, 5, 30),
    "i24": Sheet(204, 248, 5, 2, 10, False), "i25": Sheet(316, 412, 6, 4, 24),
    "i26": Sheet(148, 200, 6, 4, 22), "i27-1": Sheet(242, 370, 7, 3, 21),
    "i27-2": Sheet(208, 222, 6, 4, 22), "i28-1": Sheet(320, 352, 6, 4, 22),
    "i28-2": Sheet(282, 188, 5, 5, 22), "i29-1": Sheet(216, 196, 4, 3, 10, False),
    "i29-2": Sheet(236, 273, 4, 3, 10, False), "i38": Sheet(168, 163, 6, 5, 25, False),
    "i39": Sheet(138, 178, 7, 4, 25, False), "i41": Sheet(139, 191, 7, 4, 25, False),
    "i58": Sheet(200, 282, 5, 3, 15), "i59": Sheet(134, 167, 6, 2, 11),
    "i71": Sheet(454, 369, 3, 4, 12, False), "i72": Sheet(418, 330, 4, 6, 20),
}

#: For each id, its sheets and their centres in shown units from the anchor tile's centre.
SEATS = {
    "i2": [("i2", -14.5, -33)], "i9": [("i9", -30.5, -45)],
    "i12": [("i12-1", 60, -72), ("i12-2", -88, -65.5)], "i18": [("i18", -59, -129)],
    "i23": [("i23", 16, -55)], "i24": [("i24", 65, -76)], "i25": [("i25", 47, -122)],
    "i26": [("i26", -5, -57)], "i27": [("i27-1", -47, -94), ("i27-2", 63, -66)],
    "i28": [("i28-1", -60, -91), ("i28-2", 82, -85)],
    "i29": [("i29-1", -42, -65), ("i29-2", 69, -105)],
    "i38": [("i38", -11.5, -48.75)], "i39": [("i39", 11, -56.5)], "i40": [("i41", 10.75, -43.75)],
    "i41": [("i39", 2.5, -53)], "i46": [("i38", 9.5, -21.5)], "i47": [("i38", -9.5, -72.75)],
    "i48": [("i41", 67.25, -55.75)], "i49": [("i41", -41.25, -45.25)],
    "i58": [("i58", 28, -112)], "i59": [("i59", -49, -29)], "i71": [("i71", 17.5, -81)],
    "i72": [("i72", -5.5, -92.75)],
}

#: The sheets that several ids share hold a whole crane: its foot in pixels from the frame's
#: centre, and its build.
CRANES = {
    "i38": ((-28, 40), dict(height=6.6, reach=4.2, swing=(-90, 10), load=crate)),
    "i39": ((0, 58), dict(height=7.4, reach=4, swing=(-10, -170), load=barrel)),
    "i41": ((-4, 55), dict(height=8.2, reach=3.8, swing=(-80, 90), load=blocks)),
}


def seat_frame(kind_id, size, number):
    """The frame of a building's sprite, for a world whose origin is the plot's centre."""
    name, x, y = SEATS[kind_id][number]
    sheet = SHEETS[name]
    return Frame(sheet.width, sheet.height, sheet.width / 2 - 2 * x,
                 sheet.height / 2 - 2 * y - 50 * (size - 1))


def animate(m, machine, x, y, z=0, turn=0, s=1, **options):
    """Gives the model's next sheet to `machine`, a part that takes a time."""
    m.moving.append(lambda other, t: machine(other, x, y, t, z=z, turn=turn, s=s, **options))


def shared_crane(m, z=0):
    """Stands the model's shared crane at height `z`; returns the (x, y) that this puts it on."""
    (right, down), build = CRANES[SEATS[m.id][0][0]]
    frame = seat_frame(m.id, m.half // 5, 0)
    x, y = (value / UNIT for value in ground_point(
        frame.width / 2 + right - frame.origin_x,
        frame.height / 2 + down - frame.origin_y - AXES[2, 1] * z * UNIT))
    animate(m, crane, x, y, z, **build)
    m.keep_clear(x, y, 5, 5)
    return x, y


def _poses(kind, building, number):
    """The moving part of `building` in each frame that the game plays."""
    sheet = SHEETS[SEATS[kind.id][number][0]]
    for step in range(sheet.played):
        pose = Model(kind.id, kind.size)
        building.moving[number](pose, step / (sheet.played - (not sheet.loops)))
        yield pose


def render_sheet(kind, number, render):
    name = SEATS[kind.id][number][0]
    sheet, frame, building = SHEETS[name], seat_frame(kind.id, kind.size, number), kind.build()
    frames = [render(pose, frame, shadow=False, hidden_by=None if name in CRANES else building)
              for pose in _poses(kind, building, number)]
    for picture in frames:
        alpha = np.asarray(picture)[..., 3]
        if max(alpha[[0, -1]].max(), alpha[:, [0, -1]].max()) > 128:
            print(f"{name}: the frame cuts off what moves", file=sys.stderr)
            break
    frames += frames[-1:] * (sheet.columns * sheet.rows - len(frames))
    save_png(grid_sheet(frames, sheet.columns), ASSETS / "animations" / "day" / f"{name}.png")
