"""Every kind of building: its name, footprint, ids and the level that unlocks each.

A row is `row(name, footprint, "id:level ...", traits)`. The ids of one row are variants that look
different. An id that ends in `*` is bought with gold. balance.py turns a row into figures.

Ids and footprints are part of every saved city: never change or remove one.

Traits:
  makes      the resource that it supplies: power, water, food or trash (collection)
  service    the city service that it gives
  site       "shore" (water beside it), "water" (stands in it) or "field" (open ground, no road)
  dirt       pollution and ill will, as a multiple of what is usual for its type
  grand      price and output, as a multiple of what is usual for its size and level
  emitter    the particle effect that rises from it
  park       listed among the parks
  gate       roads and paths run through it
  special    a landmark, listed on a page of its own
  fixed      fields of the building specification that are given outright
"""

from dataclasses import dataclass, field
from typing import Optional


@dataclass
class Kind:
    id: str
    name: str
    size: int
    level: int
    for_gold: bool
    type: str = ""
    makes: Optional[str] = None
    service: Optional[str] = None
    site: Optional[str] = None
    dirt: float = 1
    grand: float = 1
    emitter: Optional[str] = None
    park: bool = False
    gate: bool = False
    special: bool = False
    fixed: dict = field(default_factory=dict)


def row(name, size, ids, **traits):
    pairs = (entry.split(":") for entry in ids.split())
    return [Kind(id.rstrip("*"), name, size, int(level), id.endswith("*"), **traits)
            for id, level in pairs]


# The island's own trees. There are thousands, and their sum is the happiness that a city is
# measured against, so each counts for little.
WILD = {"display": False, "price": 500, "xp": 0, "happiness": 1, "pollution": -3}
# The terrain generator writes these same figures on the trees in the corners of the water.
CORNER = {"display": False, "price": 5000, "xp": 0, "happiness": 25, "pollution": -25}

TABLE = {
    "admin": [
        row("founders' hall", 3, "a1:0"),
    ],
    "residential": [
        row("simple house", 1, "r1:1 r2:1 r3:1 r4:2 r5:3", grand=0.8),
        row("small house", 1, "r7:1 r6:2 r8:4 r9:5 r10:6 r11:7 r12:9 r40:11 r57:13 r58:15 r60:17 "
                              "r77:19 r78:22 r79*:24 r90:27 r91:30 r92:33 r93:37 r94:41 r95*:45 "
                              "r104:49 r105:53 r106:58 r107:64 r108:72 r109*:81 r110:92 r111:106 "
                              "r112:124"),
        row("medium house", 2, "r13:8 r14:10 r15:12 r16:14 r17:16 r18*:18 r19:21 r20:25 r21:28 "
                               "r61:32 r62:36 r80*:39 r81:43 r82:47 r96:52 r97:57 r98:62 r99*:69 "
                               "r100:77 r101:87 r102:102 r103:118"),
        row("manor house", 3, "r37:26 r38:44 r68*:67 r69:112", grand=1.2),
    ],
    "commercial": [
        row("farm shop", 1, "c18:1", grand=1.2),
        row("outdoor market", 1, "c1:1 c2:1 c3:2 c4:3 c5:5 c6:7 c7:10 c8:14 c9:19 c85:29"),
        row("farmers market", 1, "c10:2 c11:4 c12:6 c13:8 c14:11 c15:13 c52:16 c53:20 c54:23 "
                                 "c55:27 c56:31 c57*:35 c58:38 c59:42 c82:46 c87:51 c88:56 c89:61 "
                                 "c90*:68 c91:74 c92:83 c93:94 c94:108 c95:128"),
        row("bakery", 1, "c19:3 c67:24", grand=1.3, emitter="smoke"),
        row("textile market", 1, "c16:9 c68:25 c79:40 c96:55 c98:79"),
        row("textile shop", 2, "c49:18 c103:71"),
        row("tavern", 2, "c29:5 c38:15 c51:30 c76*:50 c105:88"),
        row("inn", 2, "c72:12 c73:34 c107:97", grand=1.1),
        row("bar", 1, "c17:9 c46:28 c75:59", grand=1.3),
        row("book store", 1, "c24:17", grand=1.3),
        row("shoe store", 1, "c39:6", grand=1.3),
        row("hardware store", 1, "c35:11 c48:33", grand=1.3),
        row("hardware store", 2, "c99:63 c102:104"),
        row("spice market", 2, "c30:21 c78:48 c97*:85"),
        # Guard towers with a trade at their foot.
        row("bowyer's tower", 1, "c21:22", grand=1.4),
        row("fletcher's tower", 1, "c23:26", grand=1.4),
        row("armourer's tower", 1, "c25:37", grand=1.4),
        row("toll tower", 1, "c32:54", grand=1.4),
        row("herald's tower", 1, "c40*:76", grand=1.4),
        row("games room", 2, "c34:23"),
        row("casino", 2, "c26:41 c41*:91", grand=1.3),
        row("bank", 2, "c37:35", grand=1.5),
        row("trade center", 3, "c66:60 c106:135", grand=1.3),
        row("fun fair", 3, "c60:29 c61*:73", dirt=-3),
        row("harbour", 2, "c42:13 c43:31 c44:53 c45*:82", site="shore"),
        row("stock exchange", 3, "g13*:50", fixed={"gold": 75}),
        row("finance building", 3, "g23:65", grand=1.4),
    ],
    "farming": [
        row("small field", 2, "f5:1 f1:1 f2:2 f3:4 f4:7 f7:12", makes="food", site="field"),
        row("vineyard", 2, "f6:9", makes="food", site="field"),
        row("apple orchard", 2, "f8:6", makes="food", site="field"),
        row("pear orchard", 2, "f9:15", makes="food", site="field"),
        row("cherry orchard", 2, "f10:24", makes="food", site="field"),
        row("plum orchard", 2, "f11:38", makes="food", site="field"),
        row("orange orchard", 2, "f12:56", makes="food", site="field"),
        row("olive orchard", 2, "f13:84", makes="food", site="field"),
        row("hay loft", 1, "f22:5 f31:34", makes="food", grand=2),
        row("granary", 1, "f24:10 f34:66", makes="food", grand=2.5),
        row("barn", 2, "f20:8 f21:20 f25:46 f32:78 f33:116", makes="food", grand=1.5),
        row("cattle shed", 2, "f23:14", makes="food", grand=1.5, dirt=3),
        row("dairy", 2, "f27:19", makes="food", grand=1.8),
        row("stables", 2, "f29:16 f30:52", grand=1.8, dirt=2),
    ],
    "industrial": [
        row("tannery", 1, "i5:1 i60:27", dirt=1.4),
        row("blacksmith", 1, "i63:2", grand=1.2, emitter="smoke"),
        row("stone works", 1, "i3:3"),
        row("stone works", 2, "i11:11 i16:32 i21:61"),
        row("sawmill", 2, "i2:4 i9:25", dirt=0.7),
        row("flour mill", 2, "i58:7", dirt=0.3),
        row("water mill", 2, "i59:17", dirt=0.3, site="shore"),
        row("brewery", 2, "i10:10", emitter="watervapour"),
        row("paper mill", 2, "i1:16", emitter="watervapour"),
        row("silk maker", 1, "i8:8 i33:36 i34:70", dirt=0.4, grand=1.2),
        row("textile mill", 2, "i13:22", dirt=0.7),
        row("sword maker", 1, "i6:13 i32:39 i74*:80", grand=1.3, emitter="smoke"),
        row("shield maker", 2, "i19:20"),
        row("shot tower", 1, "i62:44", grand=1.4),
        row("cartwright", 3, "i18:23", dirt=0.6),
        row("furniture plant", 2, "i20:30", dirt=0.6),
        row("marble plant", 2, "i22:42"),
        row("hammer forge", 3, "i12:47", emitter="smoke"),
        row("oil refinery", 2, "i14:33 i61:75", dirt=1.5, emitter="smoke"),
        row("salt mine", 2, "i26:14"),
        row("lead mine", 2, "i23:18", dirt=1.5),
        row("tin mine", 3, "i24:28"),
        row("iron mine", 3, "i25:37", dirt=1.3),
        row("silver mine", 3, "i28:55"),
        row("precious metals mine", 3, "i27:68", grand=1.2),
        row("gold mine", 3, "i29*:20", fixed={"gold": 80, "yield": 0, "yieldGold": 1,
                                              "timeToYield": 4 * 3600}),
        row("timber yard", 2, "i46:12", dirt=0.5),
        row("warehouse", 2, "i47:40 i49:86", dirt=0.4),
        row("quarry", 3, "i48:51"),
        row("dock", 2, "i38:15 i39:29 i40:49 i41:74", site="water", dirt=0.4),
        row("port", 2, "i54:21 i55:35 i56:58", site="shore", dirt=0.6),
        row("port", 3, "i57:89 i76:130", site="shore", dirt=0.6),
        row("shipyard", 2, "i42:31 i43:45", site="shore", dirt=0.8),
        row("shipyard", 3, "i44:63 i45:110", site="shore", dirt=0.8),
        row("siege workshop", 3, "i71:95"),
        row("clockwork foundry", 3, "i72:122", grand=1.3),
    ],
    "decorations": [
        row("oak tree", 1, "t1:1"),
        row("birch tree", 1, "t2:1"),
        row("pine tree", 1, "t3:2"),
        row("linden tree", 1, "t12:3"),
        row("poplar tree", 1, "t4:6"),
        row("willow tree", 1, "t5:11"),
        row("blossom tree", 1, "t6:18"),
        row("maple tree", 1, "t7:27"),
        row("cypress tree", 1, "t8:39"),
        row("copper beech", 1, "t9:54"),
        row("golden tree", 1, "t10*:70"),
        row("moonlight tree", 1, "t11*:101"),
        row("trees", 1, "t51:0 t52:0 t53:0 t54:0", fixed=CORNER),
        row("trees", 1, "t55:0 t56:0 t57:0 t58:0 t59:0 t60:0 t61:0 t62:0 t63:0 t64:0 t65:0 t66:0 "
                        "t67:0 t69:0 t70:0", fixed=WILD),
        row("flower bed", 1, "d10:1", grand=0.7),
        row("puzzle tent", 1, "d0:4", grand=2),
        row("chess garden", 2, "d00:8"),
        row("fountain", 1, "d11:3 d37:17 d114:43", grand=1.4),
        row("fountain", 2, "d116:66 d125*:96"),
        row("monument", 1, "d78:9 d79:19 d80:32 d81*:48 d82:62", grand=1.6),
        row("monument", 2, "d83:90 d84*:126", grand=1.3),
        row("meeting place", 1, "d7:1 d8:5 d27:12 d28:22 d34:36"),
        row("meeting place", 2, "d41:7 d42:16 d49:26 d50:40 d51:57 d111*:78", park=True),
        row("meeting place", 3, "d112:99 d113:138", park=True),
        row("herb garden", 1, "d12:2", park=True),
        row("duck pond", 2, "d13:13", park=True),
        row("rose garden", 2, "d14:30", park=True),
        row("hedge maze", 3, "d15:46", park=True),
        row("boulders", 1, "l1:1"),
        row("wildflower meadow", 1, "l2:4"),
        row("grassy hill", 2, "l3:10"),
        row("rocky crag", 2, "l4:21"),
        row("standing stones", 2, "l5:34"),
        row("old ruins", 2, "l6:59"),
        row("mountain", 3, "l7:80"),
    ],
    "community": [
        row("chapel", 1, "g9:2", service="religion", grand=1.5),
        row("shrine", 1, "g21:18", service="religion"),
        row("church", 2, "g7:13 g8:38", service="religion"),
        row("temple", 2, "g6:56", service="religion"),
        row("abbey", 3, "g16:72", service="religion"),
        row("cathedral", 4, "g36:100", service="religion", grand=1.3),
        row("graveyard", 1, "g29:11", service="religion", grand=0.7),
        row("graveyard", 2, "g28:28 g30:64", service="religion", grand=0.7),
        row("fire department", 1, "g2:3", service="fire", grand=1.5),
        row("fire department", 2, "g38:34", service="fire"),
        row("police station", 1, "g1:4", service="police", grand=1.5),
        row("police station", 2, "g37:36", service="police"),
        row("courthouse", 2, "g10:24", service="police", grand=1.2),
        row("courthouse", 3, "g14:76", service="police"),
        row("medical center", 1, "g4:5", service="health", grand=1.5),
        row("medical center", 2, "g39:31", service="health"),
        row("bath house", 3, "g18:69", service="health", emitter="watervapour"),
        row("school", 2, "g3:6 g40:42", service="education", grand=0.8),
        row("library", 2, "g12:19 g41:60", service="education"),
        row("college", 3, "g17:45 g25*:86", service="education"),
        row("college", 4, "g32:120", service="education"),
        row("museum", 2, "g24:33"),
        row("museum", 3, "g26:93"),
        row("town hall", 2, "g5:14"),
        row("city hall", 3, "g11:40"),
        row("capitol building", 4, "g15:90"),
        row("senate", 3, "g27:82"),
        row("wrestling arena", 3, "g35:25"),
        row("hippodrome", 4, "g34:58"),
        row("lighthouse", 2, "s7:20", special=True, site="shore"),
        row("wizard's tower", 2, "s8*:10", special=True, service="education"),
        row("elder tree", 3, "s9*:48", special=True, service="health"),
        row("sports arena", 4, "s5:70", special=True),
        row("sports arena", 5, "s11*:132", special=True),
        row("senate", 4, "s10*:114", special=True),
        row("capitol building", 5, "s12:145", special=True),
    ],
    "utilities": [
        row("windmill", 1, "u1:1", makes="power", dirt=0),
        row("water wheel", 1, "u5:9", makes="power", dirt=0, site="shore"),
        row("oil refinery", 2, "u2:12 u7:29", makes="power", dirt=1.5, emitter="smoke"),
        row("large oil production", 3, "u3:43 u15:71 u16:105", makes="power", dirt=1.5,
            emitter="smoke"),
        row("crystal spire", 2, "u17*:54", makes="power", dirt=0),
        row("small water reservoir", 1, "u4:1", makes="water", dirt=0),
        row("water tower", 1, "u8:8", makes="water", dirt=0),
        row("water treatment", 2, "u6:17", makes="water", dirt=0.3),
        row("large sewage plant", 3, "u9:41", makes="water"),
        row("aqueduct", 3, "u14:79", makes="water", dirt=0),
        row("small refuse site", 1, "u10:1", makes="trash"),
        row("large refuse site", 2, "u11:11 u12:32", makes="trash"),
        row("large waste management", 3, "u13:57", makes="trash", emitter="smoke"),
    ],
    "military": [
        row("guard tower", 1, "m9:7 m8:12 m10:20 m11:30 m12:39 m13*:51 m14:65 m17:81 m18:103",
            service="military"),
        row("training ground", 2, "m6:15 m7:47", service="military", grand=0.8),
        row("small fort", 2, "m1:22 m2:35 m16:53", service="military"),
        row("fort", 3, "m3:44 m4:62 m5*:83 m19:115", service="military"),
        row("prison", 2, "m15:37", service="police"),
        # A palisade and a stone wall, each as a straight piece, a tower for corners and a gate.
        row("city wall", 1, "w1:5 w2:5 w4:23 w5:23"),
        row("city wall", 1, "w3:5 w6:23", gate=True),
        row("castle", 4, "s1:50 s2*:75", special=True, service="military"),
        row("castle", 5, "s3:109", special=True, service="military"),
        row("castle", 6, "s4:150", special=True, service="military"),
        row("dragon roost", 3, "s6*:98", special=True, service="military"),
    ],
}


def all_kinds():
    """The kinds in menu order: type by type, and by unlock level within a type."""
    kinds = []
    for type_name, rows in TABLE.items():
        of_type = [kind for variants in rows for kind in variants]
        for kind in of_type:
            kind.type = type_name
        kinds += sorted(of_type, key=lambda kind: kind.level)
    return kinds
