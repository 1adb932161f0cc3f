"""The game's economy: turns a kind of kinds.py into the figures of its building specification.

Everything follows from a kind's type, footprint and unlock level. Later buildings hold more on the
same land and cost more for what they hold, so land is what the player's progress buys. Each copy
of a kind costs a quarter more than its base price, which is what makes a varied town the cheap one.
"""

import math
from dataclasses import dataclass

RESOURCES = ("power", "water", "food", "trash")


@dataclass(frozen=True)
class Profile:
    """What one tile of a type is at level 0."""
    price: float
    people: float = 0      # residents or jobs
    needs: tuple = (0, 0, 0, 0)  # of each resource, per person
    ill_will: float = 0    # happiness lost per person
    pollution: float = 0
    payback: float = 0     # time to earn its price, as a multiple of a shop's; 0 earns nothing
    money_per_joy: float = 0  # price of one point of happiness; 0 gives none


PROFILES = {
    "residential": Profile(9000, 8, (0.25, 0.3, 0.35, 0.25), ill_will=0.5, pollution=2),
    "commercial": Profile(11000, 6, (0.35, 0.2, 0.25, 0.3), ill_will=0.4, pollution=3, payback=1),
    "industrial": Profile(14000, 8, (0.5, 0.35, 0.1, 0.4), ill_will=2.5, pollution=24,
                          payback=0.8),
    "farming": Profile(4500, 1, (0.5, 1, 0, 0.5), pollution=2, payback=2, money_per_joy=1200),
    "community": Profile(13000, 3, (0.4, 0.4, 0.3, 0.3), money_per_joy=220),
    "utilities": Profile(16000, 2, ill_will=6, pollution=20),
    "military": Profile(12000, 3, (0.2, 0.3, 0.6, 0.2), payback=2.5, money_per_joy=600),
    "decorations": Profile(6000, pollution=-10, money_per_joy=110),
}
# Trees and landscapes keep the air cleaner than ornaments do. Trees never rise in price, so their
# happiness has to be the dearer.
TREE = Profile(2500, pollution=-14, money_per_joy=200)
LANDSCAPE = Profile(3500, pollution=-16, money_per_joy=130)
# Walls are laid by the hundred, each dearer than the last.
WALL = Profile(250, money_per_joy=150)

LANDMARK_GRANDEUR = 2
MONEY_PER_XP = 175
# Gold-priced buildings upgrade for free, so gold buys less here than the 100,000 it counts for.
MONEY_PER_GOLD = 30000
# A unit of a resource sells for $3 every five minutes.
UNIT_SALES_PER_HOUR = 36
YIELD_PERIODS = (300, 600, 900, 1800, 3600, 7200, 14400)


def profile_of(kind):
    return {"t": TREE, "l": LANDSCAPE, "w": WALL}.get(kind.id[0]) or PROFILES[kind.type]


def grade(level):
    """How much dearer a building of this level is than one of level 0: 3 at 15, 23 at 100."""
    return (1 + level / 10) ** 1.3


def shop_payback_hours(level):
    return 1.5 + level / 12


def tidy(value):
    """Rounds to two significant digits, as a price tag would."""
    step = 10 ** max(0, int(math.log10(max(value, 1))) - 1)
    return int(round(value / step) * step)


def grandeur(kind):
    return kind.grand * (LANDMARK_GRANDEUR if kind.special else 1)


def worth_of(kind):
    """The price in money; a larger footprint comes with a small discount."""
    return tidy(profile_of(kind).price * kind.size ** 1.8 * grade(kind.level) * grandeur(kind))


def people_of(kind):
    return round(profile_of(kind).people * kind.size ** 2 * grade(kind.level) ** 0.75 * kind.grand)


def resources(kind, worth, people):
    needs = (0, 0, 0, 0) if kind.site == "field" else profile_of(kind).needs
    values = {name: -math.ceil(people * need) for name, need in zip(RESOURCES, needs)}
    if kind.site in ("shore", "water"):
        values["water"] = 0
    if kind.makes:
        # Selling the whole output must repay the building far more slowly than a shop repays.
        hours = max(12, 2 * shop_payback_hours(kind.level))
        values[kind.makes] = tidy(worth / (UNIT_SALES_PER_HOUR * hours))
    if kind.special:
        # The loader divides a landmark's figures by five.
        values = {name: 5 * value for name, value in values.items()}
    return values


def income(kind, worth):
    if kind.makes or not profile_of(kind).payback:
        return {}
    seconds = 3600 * shop_payback_hours(kind.level) * profile_of(kind).payback
    # Four periods are stored while the player is away: workshops keep longer than shops.
    wanted = seconds / (6 if kind.type == "industrial" else 12)
    period = min(YIELD_PERIODS, key=lambda candidate: abs(math.log(candidate / wanted)))
    # Collections drop fractions of a dollar, so nothing earns under $1 a second.
    return {"yield": max(period, tidy(worth * period / seconds)), "timeToYield": period}


def happiness(kind, worth, people):
    profile = profile_of(kind)
    if profile.money_per_joy:
        # Like residents, joy grows more slowly than the price.
        return round(worth / profile.money_per_joy / grade(kind.level) ** 0.35)
    return -round(people * profile.ill_will * kind.dirt)


def pollution(kind):
    per_tile = profile_of(kind).pollution * max(kind.dirt, 0)
    return round(per_tile * kind.size ** 0.7 * grade(kind.level) ** 0.25)


def service(kind):
    if not kind.service:
        return {}
    radius = 3 + 2 * kind.size + kind.level / 20 + (3 if kind.special else 0)
    return {"cityService": kind.service, "radius": min(20, round(radius))}


def figures(kind):
    """The fields of the building specification that the economy decides."""
    if kind.type == "admin":
        return {"xp": 0, "happiness": 100, "pollution": 0, **dict.fromkeys(RESOURCES, 0)}
    worth = worth_of(kind)
    people = people_of(kind)
    fields = {"gold": 2 + tidy(worth / MONEY_PER_GOLD)} if kind.for_gold else {"price": worth}
    fields["xp"] = math.ceil(worth / MONEY_PER_XP)
    if people:
        fields["residential" if kind.type == "residential" else "jobs"] = people
    if kind.type != "decorations":
        fields.update(resources(kind, worth, people))
    fields["happiness"] = happiness(kind, worth, people)
    fields["pollution"] = pollution(kind)
    return {**fields, **income(kind, worth), **service(kind)}
