"""The advisor, the studio's mark and the program's icon."""

from . import scenery
from .painter import DOME, GLOSS, MATTE, METAL, ROUGH, Finish, Painter, shade
from .palette import BRASS, CREAM, GOLD, GRASS, INK, PARCHMENT, RED, SKIN, WHITE, YELLOW
from .shapes import box, circle, ellipse, path, ring, sector, star, stroke, union
from .things import house

CLOTH = Finish(0.72, 0.03, 6, 0.15, mottle=0.015)
FLESH = Finish(0.42, 0.12, 14, 0.2)
FUR = Finish(0.5, 0, 1, 0.1, mottle=0.035)
ROBE, HAT, HAIR = "#2f62b4", "#a82a34", "#f1eee8"


def _folds(p, data, within):
    p.glaze(stroke(data, 4), INK, 0.33, 2, within)
    p.glaze(stroke(data, 3).move(-4, -2), WHITE, 0.13, 2.5, within)


def _body(p):
    robe = path("M22 350C18 260 26 196 82 172H146C190 190 196 250 194 350Z")
    p.put(robe, ROBE, CLOTH, 40)
    tunic = path("M92 176H140L146 350H96Z")
    p.put(tunic, HAT, CLOTH, 10, shadow=0)
    p.put(box(92, 296, 58, 15), "#5a3418", MATTE, 3)
    p.put(box(109, 292, 24, 23, 4) - box(115, 298, 12, 11, 1), GOLD, METAL, 3, line=1)
    stole = path("M94 164C66 168 46 182 44 200C50 214 70 218 78 232C82 270 80 310 80 350H102"
                 "C104 290 102 220 94 164Z")
    spots = union(ellipse(x, y, 1.8, 4.5) for x, y in
                  ((60, 196), (78, 204), (89, 250), (91, 285), (91, 318), (76, 182)))
    p.put(stole, CREAM, FUR, 10, marks=[(spots, "#3a2c26")])
    p.put(stole.mirror(118), CREAM, FUR, 10, marks=[(spots.mirror(118), "#3a2c26")])
    for x, y in ((68, 188), (72, 202), (78, 216), (86, 229), (96, 240), (107, 249)):
        for side in (x, 238 - x):
            p.put(ring(side, y, 7.5, 2.8), GOLD, METAL, line=0.8)
    p.put(star(119, 263, 19, 16, 12, 1), GOLD, METAL, 4, line=1)
    p.put(circle(119, 263, 10), "#2fb45a", GLOSS, DOME, line=1)


def _arms(p):
    raised = path("M160 214C176 226 180 232 186 206L222 212C230 262 214 300 184 294"
                  "C160 288 148 250 160 214Z")
    for finger in ("M216 180L230 162", "M210 176L219 150", "M203 174L206 145", "M196 176L193 149"):
        p.put(stroke(finger, 9.5), SKIN, FLESH, line=1, shadow=0.1)
    palm = ellipse(205, 188, 16.5, 19) | stroke("M196 194Q184 188 179 175", 10)
    p.put(palm - box(190, 160, 40, 14), SKIN, FLESH, 8, line=1, shadow=0)
    p.glaze(ellipse(206, 177, 14, 6), SKIN, 1, 1)
    p.glaze(stroke("M195 183Q203 188 203 198", 1.4), "#a65a38", 0.6)
    p.put(raised, ROBE, CLOTH, 22)
    _folds(p, "M186 226Q190 246 184 262M206 232Q210 256 200 278", raised)
    p.put(stroke("M188 208Q204 215 220 212", 15), CREAM, FUR, 8)

    with p.at(70, 280, 1, -20):
        p.put(box(39, -8, 24, 112, 4), PARCHMENT, MATTE, DOME)
        p.put(ellipse(51, -7, 12, 5), "#c9a968", sunk=True, line=1)
        p.put(box(38, 12, 26, 8, 2), RED, GLOSS, line=1)
    sleeve = path("M40 206C14 226 2 270 8 300C14 322 40 320 56 312L54 272C46 268 46 244 50 222Z")
    p.put(sleeve, ROBE, CLOTH, 22)
    _folds(p, "M42 272Q30 268 22 274M44 290Q32 292 24 300", sleeve)
    p.put(ellipse(68, 290, 16, 16), SKIN, FLESH, 12)
    for i in range(4):
        p.put(stroke(f"M{70 + 2 * i} {280 + 8 * i}L{81 + 2 * i} {276 + 8 * i}", 8.5),
              SKIN, FLESH, line=0.8, shadow=0.12)
    p.put(stroke("M51 273Q48 292 54 311", 15), CREAM, FUR, 8)


def _face(p):
    p.put(path("M76 80C56 100 58 130 66 150Q76 144 82 152L160 148Q168 142 174 146"
               "C180 122 176 96 160 78Z"), HAIR, MATTE, 14)
    p.put(ellipse(75, 113, 9, 13), SKIN, FLESH, DOME)
    p.glaze(ellipse(75, 113, 4, 7), "#c9714e", 0.6, 1)
    face = ellipse(121, 108, 44, 48)
    p.put(face, SKIN, FLESH, DOME)
    p.glaze(circle(97, 122, 10) | circle(153, 121, 9), "#ee6a56", 0.55, 4, face)
    for x in (107, 144):
        white = ellipse(x, 103, 9, 9.5)
        p.put(white, WHITE, FLESH, line=0.9, shadow=0)
        p.fill(circle(x + 1.5, 103.5, 6), "#3f7fb8", within=white)
        p.fill(circle(x + 1.5, 103.5, 3.4), INK)
        p.fill(circle(x - 0.6, 101.6, 1.8), WHITE)
        p.fill(circle(x, 103, 10.5) - ellipse(x, 109, 14, 11.5), "#e3a074")
        p.fill(stroke(f"M{x - 10} 101.5Q{x} 93 {x + 10} 101.5", 2), INK)
    p.glaze(stroke("M94 105L88 103M94 109L89 111", 1.2), "#a65a38", 0.7)

    beard = path("M78 116C70 160 90 190 104 204Q106 199 108 198Q114 214 126 224Q128 212 136 200"
                 "L141 204C160 184 172 152 165 116C160 134 146 134 126 132C100 136 86 134 78 116Z")
    p.put(beard, HAIR, MATTE, 24)
    locks = ("M92 152Q96 178 108 196M110 168Q114 194 124 210"
             "M136 168Q138 186 134 200M154 150Q152 174 143 192")
    p.glaze(stroke(locks, 1.8), "#8e8a94", 0.6, 0.5)
    mouth = path("M110 143H142C140 165 112 165 110 143Z")
    p.put(mouth, "#6a1e18", marks=[(ellipse(126, 161, 11, 7), "#e46a5e")], line=1, sunk=True)
    whisker = path("M126 128C112 120 102 140 86 133C90 154 118 154 126 138Z")
    p.put(whisker, WHITE, MATTE, 8, line=1)
    p.put(whisker.mirror(126).scale(0.92, 1, 126), WHITE, MATTE, 8, line=1)
    p.put(path("M122 106Q127 102 131 107C146 122 138 133 127 133C114 133 112 122 122 106Z"),
          "#f4b088", FLESH, DOME, line=0.8, shadow=0.25)
    brow = path("M119 89C116 76 98 78 90 94Q104 86 119 89Z", 1.5)
    p.put(brow | brow.mirror(125.5), WHITE, MATTE, line=0.9, shadow=0.25)


def _hat(p):
    crown = path("M74 72C40 66 48 24 96 16C140 6 190 22 184 52Q180 66 162 68Z")
    p.put(crown, HAT, CLOTH, 24)
    _folds(p, "M92 60Q82 46 86 32M122 54Q120 38 126 24M150 56Q158 46 158 32", crown)
    plume = path("M84 70C50 72 20 46 14 6C34 10 44 14 54 22L53 14C72 26 88 46 84 70Z")
    p.put(plume, YELLOW, MATTE, 9, marks=[(stroke("M82 68Q56 40 24 14", 1.8), "#b87a10")])
    p.put(stroke("M76 77Q116 54 164 70", 16), shade(HAT, -0.5), CLOTH, 8,
          marks=[(stroke("M70 80Q116 53 170 72", 3), GOLD)])
    p.put(circle(84, 72, 10), GOLD, METAL, 3, line=1)
    p.put(circle(84, 72, 5.5), "#2fb45a", GLOSS, DOME, line=0.8)


def advisor():
    p = Painter(240, 330, 240)
    with p.layer(outline=2.4):
        for part in (_body, _arms, _face, _hat):
            part(p)
    return p.image()


def logo():
    """A weather vane, for the studio's name: a swallow on an arrow, before a rising sun."""
    p = Painter(240)
    sky = circle(50, 50, 43)
    p.put(sky, "#173a6b", bevel=2, line=0)
    p.glaze(sector(50, 78, 80, -5, 5).around(18, 50, 78), "#ffd27a", 0.13, within=sky)
    p.glaze(circle(50, 80, 26), "#ff9a3c", 0.85, 9, within=sky)
    p.put(path("M30 96L50 71L70 96Z") & sky, "#b5402a", MATTE, 2, line=0.6)
    p.put(box(48.8, 44, 2.4, 30) | circle(50, 70, 3.2), GOLD, METAL, line=0.6)
    fletching = path("M15 52H25L30 57.5L25 63H15L20 57.5Z")
    arrow = box(22, 56.3, 54, 2.4) | path("M86 57.5L71 51L74 57.5L71 64Z") | fletching
    p.put(arrow, GOLD, METAL, 2, line=0.6)
    p.put(circle(50, 57.5, 3.6), GOLD, METAL, DOME, line=0.6)
    p.put(path("M54 35C50 26 52 18 58 11C58 20 63 26 62 34Z"), BRASS, METAL, 3, line=0.6)
    swallow = path("M77 33L71 31C68 26 62 27 59 32C54 22 44 15 30 14C38 22 42 30 46 38L20 37L34 42"
                   "L22 50C34 46 42 46 50 47C62 47 68 42 71 35Z")
    p.put(swallow, GOLD, METAL, 4, line=0.6)
    p.fill(circle(67, 32, 1), INK)
    p.put(ring(50, 50, 48, 42.5), GOLD, METAL, 2.5, line=0.6)
    return p.image()


def program_icon():
    p = Painter(128)
    with p.layer(outline=0):
        p.put(box(3, 3, 94, 93, 20), GOLD, METAL, 3)
    sky = box(7.5, 7.5, 85, 84, 16)
    p.put(sky, "#4aa8ee", bevel=1.5, line=0.8, sunk=True)
    p.glaze(circle(50, 72, 32), "#fff2c0", 0.8, 12, within=sky)
    p.put(ellipse(50, 98, 70, 28) & sky, GRASS, ROUGH, 3, line=0.8)
    with p.layer(outline=1.6):
        with p.at(63, 46, 0.74):
            scenery.tower(p)
        with p.at(34, 64, 0.46):
            house(p)
    return p.image()
