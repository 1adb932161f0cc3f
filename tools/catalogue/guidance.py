"""What the advisor tells a new player: the first-load tutorial and the suggestions after it."""

# Steps 3, 6, 9 and 12 wait for the player to act; their texts are not shown.
STEPS = (
    "welcome, mayor! this is your island. it is only a hall, a field and a windmill today, but "
    "every great city began as a hamlet.",
    "first we need people. let's build them a house. put it beside a path, so that they can reach "
    "their front door.",
    "your first task is to boost population, so build a house",
    "a fine home, and a family is moving in already! everything you build earns experience, and "
    "each new level unlocks more buildings.",
    "now they need work. businesses give jobs and pay taxes into your treasury, even while you "
    "are away. build one beside a path.",
    "your next task is to build a business to provide jobs",
    "open for business! keep about as many jobs as residents, and your city will earn its best.",
    "most buildings only work next to a road or a path. they cost nothing, so lay a few more "
    "and confirm with the tick.",
    "tap here to add transportation to your city",
    "a town also needs power, water, food and trash collection. you have enough for now. a bubble "
    "over a roof tells you when something runs short.",
    "happy people pay more taxes. trees, gardens and fountains cheer them up and clear the air. "
    "let's make the place pretty.",
    "add some decorations to boost happiness",
    "lovely! each copy of a building costs a little more than the last, so a varied town is a "
    "cheaper one. tap a padlock when you need more land.",
    "i will leave my suggestions on the left of the screen, with a reward for each. drag to look "
    "around, and tap any building to learn about it.",
    "you are ready, mayor. only one thing is missing: what shall we call your city?",
)

# (building, copies, message). Their order is the order of the saved digits: only ever append.
SUGGESTIONS = (
    ("r2", 3, "settlers are waiting at the gate. build three of these simple houses beside a path."),
    ("c1", 2, "markets give jobs and pay taxes. open two of these outdoor markets."),
    ("i5", 1, "workshops pay well, but they smell. build a tannery away from the houses."),
    ("r7", 2, "all those jobs need people to do them. build two of these small houses."),
    ("d7", 1, "people like a place to sit and gossip. a meeting place makes them happier."),
    ("f1", 1, "more mouths need more food. sow another field: it does not need a path."),
    ("u1", 2, "one windmill will not drive a whole town. build a second for more power."),
    ("u4", 2, "do not wait for the well to run dry. build a second water reservoir."),
    ("u10", 2, "the rubbish is piling up. build a second refuse site, far from any nose."),
    ("r6", 3, "word of your town is spreading. build three of these small houses."),
    ("g9", 1, "services draw more people to the buildings around them. begin with a chapel."),
    ("c19", 1, "nothing wakes a town like fresh bread. open a bakery."),
    ("g2", 1, "thatch burns easily. build a fire department in the middle of town."),
    ("i2", 1, "a growing town needs planks, and jobs. build a sawmill."),
    ("g1", 1, "somebody has been stealing pies. build a police station near the houses."),
    ("g4", 1, "keep your people on their feet with a medical center."),
    ("u1", 4, "the sawmill takes a lot of power. build two more windmills."),
    ("c29", 1, "work is thirsty business. open a tavern."),
    ("g3", 1, "the children are running wild. build them a school."),
    ("d41", 1, "a park lifts the whole town's mood, and happy people pay more taxes."),
    ("m9", 1, "everybody sleeps better under a guard tower. it collects tolls, too."),
    ("u10", 4, "more people, more rubbish. build two more refuse sites."),
    ("u8", 2, "larger homes are thirsty. build two water towers."),
    ("f20", 1, "a barn feeds more people than a field. build one beside a path."),
    ("r13", 2, "larger homes hold far more people on the same land. build two medium houses."),
    ("i10", 1, "your new residents need jobs. a brewery has plenty."),
    ("u11", 1, "a bigger town makes a bigger mess. build a large refuse site."),
    ("u2", 1, "lamp oil gives more power than a row of windmills. build an oil refinery."),
    ("c72", 1, "travellers come from afar to see your city. give them an inn."),
)

MENU_CATEGORIES = {"residential": 1, "commercial": 2, "farming": 3, "industrial": 4,
                   "decorations": 6, "community": 7, "utilities": 8, "military": 9}


def suggestion_rows(specs):
    types = {spec["name"]: spec["type"] for spec in specs}
    return [[key, message, copies, building, MENU_CATEGORIES[types[building]]]
            for key, (building, copies, message) in enumerate(SUGGESTIONS, 1)]
