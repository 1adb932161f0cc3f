"""Motifs of objects: money, tools, furniture and food."""

from .painter import DOME, GLOSS, MATTE, METAL, ROUGH, TIMBER, shade
from .palette import BLUE, BRASS, CREAM, DARK_WOOD, GOLD, GREEN, INK, IRON, PARCHMENT, RED, ROOF
from .palette import SILVER, STONE, WATER, WHITE, WOOD, YELLOW
from .shapes import SERIF, box, circle, ellipse, path, polygon, ring, star, stroke, text, union
from .symbols import LETTER_I, sparkle


def coin(p, colour=SILVER):
    p.put(circle(53, 52, 44), shade(colour, -0.4), METAL, 3)
    p.put(circle(49, 49, 44), colour, METAL, 5, line=0.8, shadow=0)
    p.put(circle(49, 49, 34), shade(colour, -0.14), METAL, 2.5, line=0, sunk=True)
    p.put(text("$", 49, 49, 62, grow=1), WHITE, METAL, 2.5, line=1.6)


def money(p):
    for i, x in enumerate((66, 68, 65, 67, 69, 66)):
        y = 74 - 11 * i
        side = ellipse(x, y + 8, 28, 12) | box(x - 28, y, 56, 8)
        p.put(side, shade(SILVER, -0.3), METAL, 4, line=1.1)
        p.put(ellipse(x, y, 28, 12), SILVER, METAL, 3, line=0, shadow=0)
    p.put(ellipse(66, 19, 19, 7), shade(SILVER, -0.15), METAL, 2, line=0, sunk=True)
    with p.at(38, 61, 0.78, -8):
        coin(p)
    sparkle(p, 16, 38, 11)


def _ingot(p, x, y):
    front = [(-19, 0), (15, 0), (20, 24), (-24, 24)]
    top = [(-19, 0), (-8, -19), (22, -19), (15, 0)]
    side = [(15, 0), (22, -19), (28, 2), (20, 24)]
    faces = [polygon(face, 0.8).move(x, y) for face in (front, top, side)]
    p.put(union(faces), GOLD, METAL, 2)
    for face, light in zip(faces, (-0.05, 0.5, -0.5)):
        p.put(face, shade(GOLD, light), METAL, 2, line=0, shadow=0)
    p.glaze(path("M-8 0H1L-10 24H-19ZM5 0H8L-3 24H-6Z").move(x, y), WHITE, 0.3)


def gold(p):
    for x, y in ((26, 63), (70, 63), (47, 33)):
        _ingot(p, x, y)
    sparkle(p, 29, 32, 13)
    sparkle(p, 85, 62, 8)


def chest(p):
    p.put(path("M14 48L18 16Q50 2 82 16L86 48Z", 2), DARK_WOOD, TIMBER)
    p.put(path("M22 46L25 22Q50 12 75 22L78 46Z"), "#8c1f22", sunk=True)
    for x, y in ((50, 36), (35, 41), (65, 41), (23, 50), (77, 50), (42, 50), (58, 49)):
        p.put(circle(x, y, 10.5), "#ffcf33", METAL, 5, line=0.9)
    p.put(box(8, 54, 84, 39, 4), WOOD, TIMBER, marks=[(box(8, 74, 84, 1.5), DARK_WOOD)])
    p.put(box(17, 54, 11, 39, 1).both() | box(6, 52, 88, 10, 3), GOLD, METAL, 3)
    p.put(path("M40 55H60V70L50 79L40 70Z", 1), GOLD, METAL, 3)
    p.fill(circle(50, 63, 3.2) | box(48.5, 63, 3, 9), INK)
    sparkle(p, 68, 30, 12)


def crown(p):
    p.put(path("M18 76L7 32L32 50L50 20L68 50L93 32L82 76Z", 1), GOLD, METAL, 6)
    for x, y in ((8, 29), (50, 17), (92, 29)):
        p.put(circle(x, y, 7), GOLD, METAL, DOME)
    p.put(box(14, 71, 72, 15, 5), GOLD, METAL, 5)
    p.put(path("M50 45L59 57L50 68L41 57Z"), RED, GLOSS, DOME, line=1)
    p.put(circle(29, 62, 4.5).both(), WATER, GLOSS, DOME, line=1)


def trophy(p):
    p.put(stroke("M28 20H10C8 42 20 50 34 52", 7).both(), GOLD, METAL)
    p.put(path("M44 56H56Q54 74 68 80H32Q46 74 44 56Z"), GOLD, METAL)
    p.put(path("M24 10H76C78 46 66 63 50 63C34 63 22 46 24 10Z"), GOLD, METAL, 16)
    p.put(box(20, 5, 60, 9, 4), GOLD, METAL)
    p.put(box(25, 79, 50, 16, 3), WOOD, TIMBER, 3)
    p.put(star(50, 36, 14, 6.5), CREAM, METAL, 2, line=0.8, shadow=0.2)


def medal(p):
    ribbon = path("M16 4H42L62 46L42 54Z")
    p.put(ribbon.mirror(), RED, bevel=2, marks=[(stroke("M71 2L48 50", 7), CREAM)])
    p.put(ribbon, RED, bevel=2, marks=[(stroke("M29 2L52 50", 7), CREAM)])
    p.put(star(50, 65, 32, 28, 14, 1), GOLD, METAL, 5)
    p.put(circle(50, 65, 22), shade(GOLD, -0.3), METAL, 2, line=0, sunk=True)
    p.put(star(50, 66, 19, 9), "#ffe98a", METAL, 4, line=0.8)


def hammer(p):
    p.put(path("M45 20H55L57 98H43Z", 1.5), "#cf8f45", MATTE, 6)
    p.put(box(41, 72, 18, 27, 4), GOLD, METAL, 6)
    p.put(box(24, 7, 52, 29, 3), SILVER, METAL, 5)
    p.put(box(17, 4, 13, 35, 3).both(), "#a5b1bd", METAL, 4)


def pickaxe(p):
    p.put(box(44, 8, 12, 94, 5), "#cf8f45", MATTE, 6)
    p.put(path("M2 38C22 0 78 0 98 38C72 22 28 22 2 38Z", 1), SILVER, METAL, 7)
    p.put(box(40, 5, 20, 25, 3), IRON, METAL, 4)


def shovel(p):
    p.put(box(45, 4, 10, 60, 3) | box(34, -2, 32, 11, 5), "#cf8f45", MATTE, 5)
    p.put(path("M30 58H70C73 84 62 96 50 103C38 96 27 84 30 58Z", 1), SILVER, METAL, 7)
    p.put(path("M44 48H56V68L50 82L44 68Z"), IRON, METAL, 5, line=0.8)


def build(p):
    with p.at(47, 54, 0.92, 38):
        hammer(p)


def tools(p):
    with p.at(51, 52, 1.02, -42):
        shovel(p)
    with p.at(50, 50, 0.98, 42):
        pickaxe(p)


def bulldoze(p):
    for points in (
        [(4, 74), (14, 56), (34, 54), (42, 72), (30, 90), (10, 88)],
        [(38, 92), (44, 74), (60, 74), (64, 92)],
        [(4, 40), (14, 36), (18, 46), (8, 49)],
    ):
        p.put(polygon(points, 2), STONE, ROUGH, 6)
    p.put(star(29, 56, 21, 9, 7), YELLOW, GLOSS, 3, line=1)
    with p.at(62, 46, 0.88, -58):
        pickaxe(p)


def barrel(p, colour=WOOD):
    body = path("M22 28H78Q88 60 76 92Q50 99 24 92Q12 60 22 28Z")
    staves = stroke("M38 28Q32 60 39 96", 1.6).both()
    p.put(body, colour, MATTE, 14, marks=[(staves, shade(colour, -0.8))])
    p.put(stroke("M19 44Q50 53 81 44M20 76Q50 85 80 76", 7), "#9aa5b0", METAL, 3, line=1)


def rubbish(p):
    bones = stroke("M50 40L72 10M54 23L68 33M61 15L73 24", 4.5) | path("M70 12L72 0L84 10Z", 1)
    p.put(circle(36, 27, 14), "#7f9c3a", ROUGH, DOME)
    p.put(bones, CREAM, bevel=2)
    barrel(p, "#94795a")


def dustbin(p):
    p.put(path("M22 32H78L72 94H28Z", 2), SILVER, METAL, 9)
    p.put(stroke("M37 44L39 84M50 44V84M63 44L61 84", 5), IRON, line=0, sunk=True)
    p.put(stroke("M38 18V8H62V18", 6), IRON, METAL)
    p.put(box(13, 17, 74, 15, 6), SILVER, METAL, 6)


def food(p):
    loaf = ellipse(44, 42, 44, 25).turn(-32, 44, 42)
    cuts = stroke("M24 40Q33 44 36 54M39 29Q48 33 51 44M55 21Q63 25 66 34", 5)
    p.put(loaf, "#dc9238", MATTE, DOME, marks=[(cuts, "#ffe9b8")])
    p.put(stroke("M68 56Q68 46 72 41", 4), DARK_WOOD)
    p.put(path("M68 54C98 38 104 92 74 95L68 93L62 95C32 92 38 38 68 54Z"), RED, GLOSS, DOME)
    p.put(path("M72 48Q78 34 93 38Q88 52 72 48Z"), GREEN, GLOSS, line=1)


def crate(p):
    planks = union(box(10, y, 80, 1.5) for y in (36, 50, 64))
    p.put(box(10, 10, 80, 80, 2), "#a86a2c", TIMBER, marks=[(planks, DARK_WOOD)])
    p.put(stroke("M22 78L78 22", 14), "#d99a4c", TIMBER, 3)
    p.put(box(7, 7, 86, 86, 4) - box(22, 22, 56, 56), "#d99a4c", TIMBER, 3)
    p.fill(circle(14.5, 14.5, 2.8).around(4), INK, 0.8)


def warehouse(p):
    with p.at(46, 29, 0.52, -5):
        crate(p)
    with p.at(29, 72, 0.56):
        crate(p)
    with p.at(75, 64, 0.66):
        barrel(p)
        p.put(ellipse(50, 28, 29, 9), "#d99a4c", TIMBER, 3)


def house(p):
    p.put(box(66, 10, 13, 28, 1), STONE, ROUGH, 2)
    beams = stroke("M20 52H80M20 52V92M80 52V92M50 24V52", 5)
    p.put(path("M18 48L50 18L82 48V92H18Z"), CREAM, bevel=2, marks=[(beams, DARK_WOOD)])
    p.put(path("M50 4L97 47L87 57L50 24L13 57L3 47Z", 1), ROOF, GLOSS, 5)
    p.put(path("M29 92V72C29 58 50 58 50 72V92Z"), WOOD, TIMBER, 2)
    p.put(box(58, 63, 14, 15, 1), YELLOW, sunk=True)


def bell(p):
    with p.at(50, 50, 1, 14):
        p.put(ring(50, 11, 10, 4), BRASS, METAL)
        p.put(circle(50, 85, 11), BRASS, METAL, DOME)
        p.put(path("M14 76C32 60 16 16 50 16C84 16 68 60 86 76Z"), GOLD, METAL, 20)
        p.put(box(9, 71, 82, 12, 6), GOLD, METAL, 5)


def scroll(p):
    p.put(box(19, 14, 62, 72), CREAM, ROUGH, 3)
    for y in (4, 80):
        p.put(box(5, y + 3, 90, 10, 5), WOOD, GLOSS)
        p.put(box(14, y, 72, 16, 6), PARCHMENT, MATTE, DOME)


def advice(p):
    scroll(p)
    p.put(LETTER_I.scale(0.6), BLUE, GLOSS, line=0.9, shadow=0.2)


def written_scroll(p):
    scroll(p)
    p.fill(stroke("M30 34H70M30 46H70M30 58H62M30 69H50", 4.5), DARK_WOOD, 0.8)


def quill(p):
    vane = path("M26 70C24 34 56 6 96 3C90 20 88 26 76 34L85 34"
                "C80 48 72 54 60 56L68 59Q48 74 26 70Z")
    p.put(vane, WHITE, MATTE, 9, marks=[(circle(98, 0, 34), RED)])
    p.put(path("M8 94L20 68Q44 36 76 17Q46 42 27 73Z", 0.8), GOLD, METAL, 2, line=1)


def letter(p):
    p.put(box(5, 20, 90, 62, 5), PARCHMENT, ROUGH, 3)
    p.fill(stroke("M9 78L40 50M91 78L60 50", 2), DARK_WOOD, 0.5)
    p.put(path("M8 22H92L50 58Z", 2), CREAM, bevel=3, line=1)
    p.put(star(50, 56, 13, 11, 9, 1), RED, GLOSS, 4, line=1)


def padlock(p):
    p.put(stroke("M30 48V30C30 0 70 0 70 30V48", 12), SILVER, METAL, 6)
    p.put(path("M16 44H84V74Q84 94 50 98Q16 94 16 74Z", 1), GOLD, METAL, 6)
    p.put(circle(50, 63, 8) | path("M47 64H53L56 85H44Z"), "#3a2412", line=0, sunk=True)
    p.put(circle(25, 53, 2.6).both(), CREAM, METAL, line=0.6)


def key(p):
    with p.at(50, 50, 1.1, -45):
        shaft = box(34, 45, 64, 10, 4) | box(72, 50, 8, 22, 2) | box(86, 50, 8, 18, 2)
        p.put(shaft | ring(22, 50, 21, 10), GOLD, METAL, 5)


def shield(p):
    outline = path("M50 5Q68 16 88 14C90 56 78 80 50 96C22 80 10 56 12 14Q32 16 50 5Z")
    p.put(outline, SILVER, METAL, 4)
    quarters = box(50, 0, 50, 48) | box(0, 48, 50, 52)
    p.put(outline.scale(0.8), RED, GLOSS, 10, line=1, shadow=0, marks=[(quarters, GOLD)])


def lens(p):
    p.put(stroke("M66 66L88 88", 15), WOOD, GLOSS, 7)
    p.put(circle(40, 40, 35), GOLD, METAL, 5)
    p.put(circle(40, 40, 25), "#a9e2f7", GLOSS, DOME, shadow=0)
    p.glaze(stroke("M24 38Q26 26 38 23", 5), WHITE, 0.9)


def camera(p):
    p.put(box(14, 18, 14, 12, 3), RED, GLOSS)
    p.put(path("M36 30L41 14H65L70 30Z", 2), BRASS, METAL)
    p.put(box(5, 26, 90, 60, 9), WOOD, TIMBER, 6, marks=[(box(0, 20, 100, 19), PARCHMENT)])
    p.put(circle(52, 56, 26), GOLD, METAL, 5)
    p.put(circle(52, 56, 17), "#2a6fb8", GLOSS, DOME, shadow=0)
    p.fill(circle(46, 50, 4), WHITE, 0.9)


def painting(p):
    p.put(box(5, 12, 90, 76, 4), GOLD, METAL, 5)
    hills = path("M10 80L36 42L52 64L66 52L90 80Z")
    view = [(circle(70, 35, 8), YELLOW), (hills, GREEN)]
    p.put(box(16, 23, 68, 54), "#9bdcf7", bevel=2, marks=view, sunk=True)


def abacus(p):
    p.put(box(10, 12, 80, 76), "#3d2612", line=0)
    for y, colour, places in (
        (30, RED, (26, 41, 74)),
        (50, YELLOW, (26, 59, 74)),
        (70, WATER, (26, 41, 56)),
    ):
        p.fill(box(10, y - 1.5, 80, 3), SILVER)
        for x in places:
            p.put(ellipse(x, y, 7, 8.5), colour, GLOSS, DOME, line=0.8)
    p.put(box(5, 7, 90, 86, 9) - box(16, 18, 68, 64, 2), "#d99a4c", TIMBER, 4)


def die(p):
    with p.at(50, 50, 0.9, 14):
        p.put(box(8, 8, 84, 84, 18), CREAM, GLOSS, 10)
        p.put(circle(29, 29, 8.5).around(4) | circle(50, 50, 8.5), "#8c1f22", line=0, sunk=True)


def horn(p):
    with p.at(50, 50, 1, -22):
        cloth = path("M22 48H60V88L41 76L22 88Z")
        p.put(cloth, RED, bevel=3, marks=[(star(41, 65, 8, 4), GOLD)])
        p.put(path("M4 39Q66 42 88 14V72Q66 44 4 47Z", 1) | box(0, 35, 7, 16, 3), GOLD, METAL, 8)
        p.put(ellipse(89, 43, 8, 30), shade(GOLD, -0.15), METAL, 4)


def chart(p):
    for x, top, colour in ((10, 52, RED), (38, 32, YELLOW), (66, 8, "#7fdc3a")):
        p.put(box(x, top, 24, 86 - top, 3), colour, GLOSS, 5)
    p.put(box(4, 83, 92, 9, 4), CREAM)


def town_map(p):
    sheet = path("M5 22L35 12L65 22L95 12V80L65 90L35 80L5 90Z")
    land = path("M14 42Q26 20 48 34Q80 24 86 46Q88 78 58 76Q40 66 24 76Q10 66 14 42Z")
    river = stroke("M34 28Q46 48 34 58Q30 66 40 72", 5) & land
    p.put(sheet, CREAM, ROUGH, 2, marks=[(land, "#8cc152"), (river, WATER)])
    p.glaze(path("M35 12L65 22V90L35 80Z"), DARK_WOOD, 0.2)
    p.put(path("M64 62C40 34 48 10 64 10C80 10 88 34 64 62Z") - circle(64, 27, 5.5), RED, GLOSS, 9)


def brush(p):
    p.put(path("M46 2H54L57 50H43Z", 2), RED, GLOSS, 6)
    p.put(path("M39 62H61C70 82 56 90 46 102C48 90 30 82 39 62Z"), "#f3dca4", MATTE, DOME,
          marks=[(box(0, 80, 100, 30), YELLOW)])
    p.put(box(39, 48, 22, 16, 3), SILVER, METAL)


def help_mark(p):
    p.put(text("?", 50, 50, 128, SERIF, 2), GOLD, METAL, 7)
