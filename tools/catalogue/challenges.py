"""The challenges, roughly in the order in which a growing city can meet them.

Their order is the order of the saved digits: only ever append. The buildings that count towards
each are listed in the city model; a target here is the number of buildings asked for in all.
"""


def money(thousands):
    return (thousands * 1000, 0)


def gold(amount):
    return (0, amount)


TABLE = (
    ("landlord", 6, "build 6 simple houses", money(20)),
    ("farmer", 6, "build a farm shop and sow 5 small fields", money(35)),
    ("premier developer", 6, "build 6 small houses", money(25)),
    ("market trader", 8, "open 4 outdoor markets and 4 farmers markets", money(40)),
    ("meeting place", 6, "give your people 6 meeting places", money(25)),
    ("place of worship", 5, "build 5 chapels, shrines, churches or temples", gold(2)),
    ("in the air", 5, "build 5 fountains", money(30)),
    ("fire rescue", 5, "build 5 fire departments", gold(2)),
    ("stone mason", 4, "build 4 stone works", money(40)),
    ("health conscious", 5, "build 5 medical centers", gold(2)),
    ("cobbler", 4, "build 3 tanneries and a shoe store", money(30)),
    ("master baker", 5, "build 2 flour mills and 3 bakeries", money(75)),
    ("luxury living", 5, "build 5 medium houses", money(100)),
    ("fruit grower", 8, "plant 3 vineyards and 5 orchards", money(75)),
    ("wine maker", 6, "plant 4 vineyards and open 2 bars", money(75)),
    ("pretty city", 7, "raise 5 monuments and 2 fountains", gold(2)),
    ("farm storage", 7, "build 2 hay lofts, 3 granaries and 2 barns", money(75)),
    ("clean the streets", 7, "build 5 small and 2 large refuse sites", money(100)),
    ("fix it yourself", 3, "open 3 hardware stores", money(40)),
    ("undertaker", 5, "lay out 5 graveyards", money(50)),
    ("brewer", 6, "build 2 breweries, 2 inns and 2 taverns", gold(3)),
    ("army commander", 7, "build 2 training grounds and 5 guard towers", gold(3)),
    ("animal lover", 4, "build stables and 3 cattle sheds", money(100)),
    ("bookbinder", 5, "build 2 paper mills and 3 book stores", money(150)),
    ("clean water", 6, "build 2 water treatment works and 4 small water reservoirs", money(150)),
    ("trend setter", 4, "open a textile market and 3 textile shops", money(150)),
    ("dairy farmer", 5, "build 2 dairies and 3 cattle sheds", money(150)),
    ("bookworm", 3, "build 3 libraries", gold(3)),
    ("spice expert", 7, "open 5 outdoor markets and 2 spice markets", money(125)),
    ("shipping executive", 4, "build 4 ports", gold(4)),
    ("tailor", 6, "build 2 silk makers, 3 textile markets and a textile mill", money(125)),
    ("garrison", 4, "build 4 small forts", gold(4)),
    ("arm the guards", 6, "build 2 sword makers and 4 trade towers, such as the bowyer's",
     money(150)),
    ("metal worker", 3, "build a blacksmith, a cartwright and a shield maker", money(200)),
    ("police chief", 6, "build 4 police stations and 2 courthouses", gold(4)),
    ("lord of the manor", 4, "build 4 manor houses", gold(6)),
    ("for the kids", 5, "build 4 schools and a fun fair", gold(4)),
    ("sea farer", 4, "build 4 shipyards", gold(6)),
    ("curator", 3, "build 3 museums", gold(5)),
    ("pass judgement", 4, "build 2 courthouses and 2 prisons", money(350)),
    ("nightlife", 4, "open 2 casinos and 2 games rooms", money(400)),
    ("decorator", 3, "build a sawmill, a furniture plant and a marble plant", money(250)),
    ("fuel provider", 4, "build 3 oil refineries and a large oil production", money(450)),
    ("defend the city", 4, "build 4 forts", gold(10)),
    ("well educated", 4, "build 3 libraries and a college", gold(6)),
    ("king for a day", 1, "build a castle", gold(15)),
    ("miner", 3, "dig an iron mine, a silver mine and a gold mine", gold(20)),
    ("waste management", 4, "build 2 large sewage plants and 2 large waste management works",
     money(1200)),
    ("silver medalist", 2, "build a hippodrome and a wrestling arena", gold(10)),
    ("corporate developer", 4, "open 3 banks and a trade center", money(800)),
    ("stock trader", 2, "build the stock exchange and a finance building", gold(20)),
    ("extractor", 3, "dig a lead mine, a tin mine and a precious metals mine", money(750)),
    ("gold medalist", 1, "build a sports arena", gold(15)),
    ("politician", 1, "build a senate", gold(10)),
    ("faithful architect", 3, "build a town hall, a city hall and a capitol building", gold(20)),
)


def rows():
    return [[key, 0, target, message, *reward] for key, target, message, reward in TABLE]
