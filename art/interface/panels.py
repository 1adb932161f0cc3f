"""Backings: the button, the top bars, the pop-ups' parchments, the slider and the prize wheel."""

from . import scenery, symbols, things
from .painter import DOME, GLOSS, MATTE, METAL, ROUGH, TIMBER, Finish, Painter, picture, shade
from .palette import BRASS, CREAM, DARK_WOOD, GOLD, INK, NAVY, PARCHMENT, PLUM, RED, WHITE, WINE
from .palette import WOOD
from .shapes import box, circle, path, polar, ring, sector, star, stroke

PAPER = Finish(0.12, 0, 1, 0, mottle=0.008)
WELL = "#2c2018"


def _button(p):
    with p.layer(outline=0):
        p.put(box(2, 1.5, 196, 41, 8), BRASS, METAL, 2.2, line=0.9)
    face = box(5, 4.5, 190, 35, 5.5)
    p.put(face, "#357f28", GLOSS, 3, line=0.5, shadow=0)
    p.glaze(box(0, 0, 200, 16), "#9be06a", 0.24, 4, within=face)
    p.glaze(box(0, 34, 200, 16), "#123a12", 0.3, 4, within=face)


def _top_bar(width, wells, motifs):
    """`wells` are (centre, width) and `motifs` (centre, motif), from the middle of the bar."""
    p = Painter(width, 44, width)
    with p.layer(outline=0):
        p.put(box(1, 1, width - 2, 41, 9), BRASS, METAL, 1.6, line=0.7)
    p.put(box(3.2, 3.2, width - 6.4, 36.6, 7), "#7a4a24", TIMBER, 1.5, line=0.3, shadow=0)
    for centre, span in wells:
        well = box(width / 2 + centre - span / 2, 7, span, 30, 5)
        p.put(well, WELL, bevel=1.5, line=0.4, sunk=True)
    for centre, motif in motifs:
        with p.layer(outline=0), p.at(width / 2 + centre, 21.5, 0.34):
            motif(p)
    return p


def _left_bar():
    wells = [(-109.5, 167), (55, 86), (163.5, 58)]
    p = _top_bar(400, wells, [(-6.5, scenery.townsfolk), (116.5, symbols.smile)])
    for y, colour in ((9, "#4cd030"), (18, "#4d99e6"), (27, "#f0d020")):
        p.glaze(box(9, y, 163, 8, 2), colour, 0.16)
    return p.image()


def _right_bar():
    wells = [(-79.5, 112), (96, 153)]
    return _top_bar(360, wells, [(-155, things.gold), (-2, things.money)]).image()


def _ribbon(p):
    p.put(path("M47 1H92L98 9H47ZM1 47V92L9 98V47Z"), shade(RED, -0.7))
    band = path("M46 1H91L1 91V46Z", 0.5).move(2, 2)
    trim = stroke("M55 0L0 55M92 0L0 92", 1.6)
    p.put(band, RED, MATTE, 3, marks=[(trim, GOLD)])


def _ticker(p):
    with p.layer():
        outline = path("M50 133C34 100 10 74 10 46C10 -6 90 -6 90 46C90 74 66 100 50 133Z")
        p.put(outline, GOLD, METAL, 9)
        p.put(circle(50, 45, 23), RED, GLOSS, DOME)


def _hub(p):
    with p.layer(outline=1.5):
        p.put(star(50, 50, 45, 42, 24, 1), GOLD, METAL, 4)
        p.put(circle(50, 50, 36), WINE, bevel=2, sunk=True)
        arc = stroke("M26 56C20 26 56 14 70 38", 8) | path("M57 44L82 30L79 54Z", 1)
        p.put(arc.move(0, -1).scale(0.95), CREAM, GLOSS)
        p.put(arc.move(0, -1).scale(0.95).turn(180), CREAM, GLOSS)


def frames():
    return {
        "button": picture(_button, 200, 46, 200),
        "topbarleft": _left_bar(),
        "topbarright": _right_bar(),
        "newbuilding": picture(_ribbon, 64),
        "dailybonusticker": picture(_ticker, 50, 70),
        "dailybonuscentre": picture(_hub, 110),
    }


def wheel():
    p = Painter(440, span=440)
    middle = 220, 220
    face = circle(*middle, 196)
    p.fill(circle(*middle, 200), INK)
    for i in range(12):
        colour = (NAVY, WINE, "#2a7330", PLUM)[i % 4]
        p.put(sector(*middle, 198, 30 * i, 30 * i + 30), colour, MATTE, 7, line=0, shadow=0)
    p.glaze(ring(*middle, 165, 115), WHITE, 0.1, 22, within=face)
    p.put(box(218.3, 22, 3.4, 198).around(12, *middle), GOLD, METAL, 2, line=0.6)
    p.glaze(ring(*middle, 215, 190), INK, 0.6, 5, within=face)
    p.put(ring(*middle, 216, 196), WOOD, ROUGH, 7)
    p.put(ring(*middle, 218, 213) | ring(*middle, 198, 193.5), GOLD, METAL, 3, line=0.8)
    for i in range(24):
        size, colour = (4, CREAM) if i % 2 else (6.5, GOLD)
        p.put(circle(*polar(*middle, 205.5, 15 * i), size), colour, METAL, DOME, line=0.8)
    p.put(circle(*middle, 34), GOLD, METAL, 5)
    p.put(circle(*middle, 22), RED, GLOSS, DOME)
    return p.image()


def _aged(p, sheet, reach):
    p.glaze(box(-50, -50, 700, 500) - sheet, "#b9863c", 0.55, reach, within=sheet)


def help_scroll():
    p = Painter(520, 280, 520)
    with p.layer(outline=1.6, shadow=0.6):
        sheet = path("M22 16Q120 24 190 19L196 25L201 19Q380 13 498 18V262Q420 256 352 261L346 254"
                     "L341 261Q160 267 22 261Z")
        p.put(sheet, "#faefd2", PAPER, 3, line=0.8)
        _aged(p, sheet, 13)
        for x in (20, 500):
            p.glaze(box(x - 18, 0, 36, 280), DARK_WOOD, 0.4, 7)
            p.put(box(x - 5, 6, 10, 266, 4), WOOD, GLOSS)
            p.put(circle(x, 9, 7) | circle(x, 269, 7), GOLD, METAL, DOME, line=0.8)
            p.put(box(x - 15, 14, 30, 250, 5), PARCHMENT, MATTE, DOME, line=0.8)
    return p.image()


def plaque():
    p = Painter(220, 90, 220)
    with p.layer(outline=0):
        p.put(box(2, 1.5, 216, 85, 9), BRASS, METAL, 2.2, line=0.9)
    sheet = box(5.5, 5, 209, 78, 6)
    p.put(sheet, "#faefd2", PAPER, 1.5, line=0.4, shadow=0.2, sunk=True)
    _aged(p, sheet, 5)
    return p.image()


def slider():
    p = Painter(464, 128, 464)
    pieces = (
        (box(0, 0, 64, 128), box(4, 36, 120, 56, 28)),
        (box(76, 0, 72, 128), box(0, 36, 300, 56)),
        (box(160, 0, 64, 128), box(100, 36, 120, 56, 28)),
        (box(244, 0, 72, 128), box(0, 42, 400, 44)),
    )
    # The stretched pieces run on past their frames, so that their ends stay solid.
    for frame, bar in pieces:
        p.fill(frame & bar, WHITE)
    p.glaze(box(0, 0, 236, 46), "#000000", 0.4, 7)
    p.glaze(box(236, 76, 90, 50), "#000000", 0.25, 8)
    with p.layer(outline=3), p.at(400, 62, 1.0):
        p.put(circle(50, 50, 42), GOLD, METAL, 8)
        p.put(circle(50, 50, 25), RED, GLOSS, DOME)
    return p.image()
