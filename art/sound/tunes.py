"""The game's music. See notation.py for the notes and parts.py for the scoring.

A strain is (melody, chords); the form lists the strains in the order played, each with its parts.
The tempo follows from `seconds`, which for the five tracks is what the game's rotation expects.
The game fades a track in, so each opens with a few bars of accompaniment.
"""
from dataclasses import dataclass

from sound.parts import broken, drums, held, second, tune


@dataclass
class Piece:
    seconds: int
    bar_length: int  # in eighths
    beat: int        # in eighths
    signature: dict
    strains: dict
    form: list
    loops: bool = False


def morning():
    """A waltz in G for the start of play."""
    harp, lute = broken("harp", "0 1 2 3 2 1"), broken("lute", "0 . 23 . 34 .")
    tabor = drums("D...t.", "D.d.dd")
    return Piece(114, 6, 2, {"F": 1}, {
        "in": ("", "G | Em | C | D"),
        "A1": ("G2 B2 d2 | e3 d B2 | c2 e2 c2 | B4 G2 | A2 c2 e2 | d3 c B2 | B2 AG B2 | A4 z2",
               "G | Em | C | G | Am | G | Em | D"),
        "A2": ("G2 B2 d2 | g3 f e2 | e2 g2 e2 | d4 B2 | c3 d e2 | d2 B2 G2 | A3 G F2 | G6",
               "G | Em | C | G | C | G | D | G"),
        "B1": ("e3 f g2 | f2 d2 B2 | e3 d c2 | d4 B2 | c2 A2 c2 | B2 G2 B2 | A2 ^c2 e2 | d4 z2",
               "Em | Bm | C | G | Am | Em | A | D"),
        "B2": ("g3 f e2 | f3 e d2 | e2 dc e2 | d2 B2 G2 | A2 Bc e2 | d2 g2 B2 | c2 A2 F2 | G6",
               "Em | Bm | C | G | Am | G | D | G"),
        "C": ("E2 G2 B2 | A3 G F2 | G2 E2 G2 | F4 B,2 | E2 G2 c2 | B3 A G2 | A2 c2 E2 | F4 A2",
              "Em | D | C | B | C | G | Am | D"),
    }, [
        ("in", harp),
        ("A1", harp, tune("recorder")),
        ("A2", harp, tune("recorder"), held("viol")),
        ("B1", lute, tune("recorder"), held("viol"), tabor),
        ("B2", lute, tune("recorder"), second("harp"), tabor),
        ("C", harp, tune("lute")),
        ("A1", lute, tune("harp"), held("viol")),
        ("B1", harp, tune("recorder"), second("lute"), tabor),
        ("A2", harp, tune("recorder"), second("recorder"), held("viol"), tabor),
    ])


def river():
    """A slow pavane in the Dorian mode."""
    harp, lute = broken("harp", "0 1 2 3 4 3 2 1"), broken("lute", "0 . 2 3 1 . 3 2")
    tread = drums("D...d.d.", "D...d.dd")
    return Piece(144, 8, 2, {}, {
        "in": ("", "Dm | C | Bb | Am"),
        "A1": ("D2 FG A3 A | G2 E2 C3 E | F2 GA c2 A2 | G6 z2 |"
               "A2 cd e2 d2 | c3 A G2 E2 | F2 ED E2 G2 | A6 z2",
               "Dm | C | F | C | Am | F C | Dm C | Am"),
        "A2": ("d2 cd A3 A | c2 G2 E3 G | A2 GF c2 A2 | B6 z2 |"
               "d2 ef e2 c2 | d3 c A2 F2 | G2 FE E2 C2 | D8",
               "Dm | C | F | G | Dm C | Dm | C | Dm"),
        "B": ("f3 e f2 c2 | e3 d c2 G2 | d3 c d2 A2 | c2 BA E3 z |"
              "F2 A2 c2 f2 | e2 g2 e2 c2 | d2 fe d2 _B2 | A4 ^c3 z",
              "F | C | Dm | Am | F | C | Bb | A"),
        "C": ("_B2 d2 f3 d | c2 A2 F3 A | G2 _B2 d3 _B | A6 z2 |"
              "_B2 cd f2 d2 | c2 de g2 e2 | f2 ed _B2 d2 | e4 ^c4",
              "Bb | F | Gm | Dm | Bb | C | Bb | A"),
    }, [
        ("in", harp),
        ("A1", harp, tune("lute")),
        ("A2", harp, tune("recorder")),
        ("B", harp, tune("recorder"), held("viol"), tread),
        ("C", lute, tune("harp"), held("viol")),
        ("A2", harp, tune("recorder"), second("lute"), held("viol"), tread),
    ])


def market_day():
    """A jig in D."""
    lute, harp = broken("lute", "0 . 23 1 . 23"), broken("harp", "0 1 2 3 2 1")
    light, full = drums("D..d..", "D..d.d"), drums("D.td.t", "D.dddt")
    opening = "DFA d2 A | BdB A2 F | GBG FAF | EFG A2 z | DFA d2 e | fed B2 d |"
    return Piece(94, 6, 3, {"F": 1, "C": 1}, {
        "in": ("", "D | G | D | A"),
        "A1": (opening + "AFD GFE | F2 D E2 z", "D | G D | G D | A | D | Bm | D Em | D A"),
        "A2": (opening + "AdF GEC | D3 D2 z", "D | G D | G D | A | D | Bm | D A | D"),
        "B1": ("f2 f fed | e2 e ecA | d2 d dcB | cAF F2 z | GBd g2 e | fdA F2 A | B^GB e2 d |"
               "c2 B A2 z", "D | A | Bm | F#m | G | D | E | A"),
        "B2": ("f2 f fga | e2 e ecA | Bcd fdB | A2 F A2 z | GBd gfe | fdA B2 d | AdF GEC | D6",
               "D | A | Bm | F#m | G | D G | D A | D"),
        "C": ("B2 F B2 c | d2 c B3 | A2 E A2 B | c2 B A3 | G2 B d2 B | F2 A d2 A | GFE B2 G |"
              "A3 c2 e", "Bm | Bm | A | A | G | D | Em | A"),
    }, [
        ("in", lute, light),
        ("A1", lute, tune("harp"), light),
        ("A2", lute, tune("recorder"), light),
        ("B1", lute, tune("recorder"), held("viol"), full),
        ("B2", lute, tune("recorder"), second("harp"), full),
        ("C", harp, tune("lute"), held("viol")),
        ("A1", harp, tune("recorder"), tune("lute", -1), light),
        ("B1", lute, tune("harp"), second("harp"), full),
        ("B2", lute, tune("recorder"), second("recorder"), held("viol"), full),
    ])


def lanterns():
    """An evening song in F, to a rocking rhythm."""
    harp, lute = broken("harp", "0 1 3 4 3 1"), broken("lute", "0 1 2 3 2 1")
    return Piece(116, 6, 3, {"B": -1}, {
        "in": ("", "F | Dm | Bb | C"),
        "A1": ("A3/2 B/ A c2 A | G2 E C3 | D3/2 E/ F B2 A | A3 G2 z |"
               "A3/2 B/ c f2 e | d2 B F2 d | c2 A F2 A | G5 z",
               "F | C | Bb | F C | F | Bb | F | C"),
        "A2": ("A3/2 B/ A c2 f | e2 c G3 | F3/2 G/ A d2 c | B3 d2 z |"
               "c3/2 d/ c A2 F | G2 B d2 B | A2 F G2 E | F6",
               "F | C | Dm | Bb | F | Gm | F C | F"),
        "B": ("d3/2 e/ d f2 d | c2 A E3 | B3/2 c/ B d2 B | A2 F C2 z |"
              "G2 B d2 g | f2 d A2 d | =B2 d G2 =B | c3 B3",
              "Dm | Am | Bb | F | Gm | Dm | G | C"),
    }, [
        ("in", lute),
        ("A1", lute, tune("harp")),
        ("A2", lute, tune("harp"), second("harp")),
        ("B", harp, tune("recorder"), held("viol")),
        ("A1", harp, tune("viol", -1)),
        ("A2", harp, tune("recorder"), second("lute"), held("viol")),
    ])


def the_watch():
    """A short procession in C, with the flat seventh of the town band."""
    lute, harp = broken("lute", "0 . 234 . 1 . 234 23"), broken("harp", "0 1 2 3 4 3 2 1")
    march = drums("D.t.D.td", "D.ddD.dd")
    return Piece(50, 8, 2, {}, {
        "in": ("", "C | Bb | F | G"),
        "A": ("G2 c2 c2 de | d2 _B2 F2 _B2 | A2 c2 f2 ed | e2 c2 G3 z |"
              "G2 c2 e2 g2 | f2 d2 _B2 d2 | c2 A2 F2 A2 | G4 B2 d2",
              "C | Bb | F | C | C | Bb | F | G"),
        "B": ("e3 d c2 e2 | d3 c B2 G2 | c3 B A2 c2 | B2 G2 E3 z |"
              "F2 A2 c2 f2 | e2 c2 g2 e2 | f2 ed d2 B2 | c8",
              "Am | G | Am | Em | F | C | Dm G | C"),
    }, [
        ("in", lute, march),
        ("A", lute, tune("recorder"), march),
        ("B", harp, tune("recorder"), second("recorder"), held("viol"), march),
    ])


def jesters_riddle():
    """A branle in A minor: brisk enough for the puzzle, light enough to play chess by."""
    lute, harp = broken("lute", "0 . 23 . 1 . 23 ."), broken("harp", "0 2 3 2 1 2 3 2")
    tabor = drums("D.t.d.t.", "D.t.ddt.")
    opening = "ABcd e2 A2 | G2 B2 d2 B2 | ABcd e2 a2 | ^g2 e2 B2 z2 | cdef g2 e2 | d2 B2 G2 B2 |"
    return Piece(84, 8, 2, {}, {
        "A1": (opening + "c2 BA F2 A2 | ^G2 B2 E2 z2", "Am | G | Am | E | C | G | F | E"),
        "A2": (opening + "c2 A2 B2 ^G2 | A2 E2 A2 z2", "Am | G | Am | E | C | G | Am E | Am"),
        "B": ("g2 eg c2 e2 | d2 Bd G2 B2 | e2 ce A2 c2 | B2 GB E2 z2 |"
              "FGAB c2 f2 | e2 dc G2 c2 | d2 fd A2 d2 | B2 ^G2 e2 z2",
              "C | G | Am | Em | F | C | Dm | E"),
    }, [
        ("A1", lute, tune("harp"), tabor),
        ("A2", lute, tune("recorder"), tabor),
        ("B", harp, tune("lute"), held("viol")),
        ("B", lute, tune("recorder"), second("harp"), tabor),
        ("A2", harp, tune("recorder"), tune("lute", -1), tabor),
    ], loops=True)


PIECES = {"music1": morning, "music2": river, "music3": market_day, "music4": lanterns,
          "music5": the_watch, "minigame": jesters_riddle}
