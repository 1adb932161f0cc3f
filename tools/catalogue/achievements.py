"""The achievements. Their order is the order of the saved stars: only ever append."""

K, M = 1000, 1000 * 1000

# What each of the five stars pays, as (money, gold).
EASY = ((5 * K, 0), (20 * K, 0), (100 * K, 0), (0, 3), (0, 8))
USUAL = ((10 * K, 0), (50 * K, 0), (0, 3), (0, 6), (0, 15))
MASTER = ((0, 10), (0, 15), (0, 20), (0, 30), (0, 50))
# The two achievements that grade the others pay by a rule of their own, repeated here.
GRADED = tuple((0, 5 * star) for star in range(1, 6))

SPENDING = (250 * K, 1 * M, 5 * M, 25 * M, 150 * M)
SMALL_SPENDING = (100 * K, 500 * K, 2500 * K, 12 * M, 75 * M)
SUPPLY = (150, 600, 2500, 10 * K, 40 * K)
SALES = (500, 5 * K, 50 * K, 500 * K, 5 * M)
PURCHASES = (100, 1 * K, 10 * K, 100 * K, 1 * M)
FIFTHS = (20, 40, 60, 80, 100)

TABLE = (
    ("house builder", "build <> homes", (5, 20, 50, 100, 200), USUAL),
    ("entrepreneur", "open <> businesses", (5, 15, 40, 80, 150), USUAL),
    ("industrial magnate", "build <> workshops", (3, 10, 25, 50, 100), USUAL),
    ("nature lover", "place <> trees and decorations", (10, 40, 100, 250, 500), EASY),
    ("community spirit", "build <> community buildings", (3, 10, 25, 60, 120), USUAL),
    ("community provider", "build <> utilities", (6, 15, 30, 60, 100), USUAL),
    ("farmer", "build <> farms", (4, 12, 30, 60, 120), USUAL),
    ("commander", "build <> military buildings", (3, 15, 50, 120, 250), EASY),
    ("road worker", "lay <> roads", (25, 100, 400, 1500, 4000), EASY),
    ("path layer", "lay <> paths", (50, 150, 500, 1500, 4000), EASY),
    ("relocator", "move <> buildings", (5, 25, 75, 200, 500), EASY),
    ("river master", "dig <> tiles of water", (10, 50, 200, 750, 2000), EASY),
    ("demolisher", "remove <> buildings", (5, 25, 100, 300, 1000), EASY),
    ("improver", "upgrade <> buildings", (5, 25, 100, 400, 1500), USUAL),
    ("master upgrader", "upgrade <> buildings to level 10", (2, 5, 15, 40, 100), USUAL),
    ("storage depot", "own <> warehouse slots", (2, 5, 10, 25, 50), USUAL),
    ("city builder", "reach a population of <>", (100, 500, 2500, 10 * K, 30 * K), USUAL),
    ("city employer", "provide <> jobs", (100, 500, 2500, 10 * K, 30 * K), USUAL),
    ("developer", "spend $<> on homes", SPENDING, USUAL),
    ("commercial baron", "spend $<> on businesses", SPENDING, USUAL),
    ("captain of industry", "spend $<> on industry", SPENDING, USUAL),
    ("community focused", "spend $<> on community buildings", SPENDING, USUAL),
    ("ecologist", "spend $<> on trees and decorations", SMALL_SPENDING, USUAL),
    ("agriculturalist", "spend $<> on farms", SMALL_SPENDING, USUAL),
    ("strategist", "spend $<> on the military", SMALL_SPENDING, USUAL),
    ("power mad", "produce <> power", SUPPLY, USUAL),
    ("water provider", "supply <> water", SUPPLY, USUAL),
    ("horticulturist", "grow <> food", SUPPLY, USUAL),
    ("trash collector", "collect <> trash", SUPPLY, USUAL),
    ("tax inspector", "collect from businesses <> times", (25, 250, 2 * K, 15 * K, 75 * K), USUAL),
    ("tax collector", "collect from workshops <> times", (10, 100, 750, 5 * K, 25 * K), USUAL),
    ("tax man", "collect from the military <> times", (5, 50, 300, 2 * K, 10 * K), USUAL),
    ("city investor", "spend $<> on your city", (1 * M, 5 * M, 25 * M, 150 * M, 1000 * M), USUAL),
    ("city banker", "hold $<> in the treasury", (3 * M, 10 * M, 30 * M, 100 * M, 500 * M), USUAL),
    ("big spender", "spend <> gold", (10, 50, 125, 250, 500), USUAL),
    ("prospector", "hold <> gold in the treasury", (75, 150, 300, 600, 1200), USUAL),
    ("social butterfly", "visit <> cities", (3, 10, 30, 100, 300), EASY),
    ("attentive host", "look after your city for <> hours", (2, 6, 20, 60, 150), USUAL),
    ("gold miner", "dig <> gold from your mine", (3, 15, 50, 150, 400), USUAL),
    ("puzzle gamer", "score <> in the puzzle tent", (1000, 2000, 3500, 5500, 8000), USUAL),
    ("land owner", "buy <> plots of land", (3, 10, 30, 75, 150), USUAL),
    ("cut the ribbon", "unlock <> buildings early", (2, 5, 12, 25, 50), USUAL),
    ("city tycoon", "invest <> gold in your city", (750, 1200, 2 * K, 3 * K, 5 * K), MASTER),
    ("firefighter", "put out <> fires in other cities", (5, 25, 100, 400, 1500), USUAL),
    ("networker", "like <> cities", (3, 10, 25, 75, 200), EASY),
    ("master city builder", "reach a population of <>",
     (50 * K, 100 * K, 200 * K, 400 * K, 750 * K), MASTER),
    ("master employer", "provide <> jobs", (50 * K, 100 * K, 200 * K, 400 * K, 750 * K), MASTER),
    ("master improver", "upgrade <> buildings to level 10", (150, 250, 400, 650, 1000), MASTER),
    ("land proprietor", "buy <> plots of land", (250, 400, 650, 1000, 1500), MASTER),
    ("be the boss", "open <> businesses", (250, 375, 550, 750, 1000), MASTER),
    ("landscaper", "move <> buildings", (750, 1000, 1500, 2000, 3000), MASTER),
    ("master developer", "build <> homes", (300, 450, 700, 1000, 1500), MASTER),
    ("industrial mogul", "build <> workshops", (150, 225, 325, 450, 600), MASTER),
    ("conservationist", "place <> trees and decorations", (1000, 1750, 2500, 3500, 5000), MASTER),
    ("power seller", "sell <> power", SALES, EASY),
    ("water seller", "sell <> water", SALES, EASY),
    ("food seller", "sell <> food", SALES, EASY),
    ("trash seller", "sell <> trash collection", SALES, EASY),
    ("power buyer", "buy <> power", PURCHASES, EASY),
    ("water buyer", "buy <> water", PURCHASES, EASY),
    ("food buyer", "buy <> food", PURCHASES, EASY),
    ("trash buyer", "buy <> trash collection", PURCHASES, EASY),
    ("gardener", "change the ground of <> tiles", (25, 100, 500, 2000, 7500), EASY),
    ("masterful host", "complete <>% of the achievements", FIFTHS, GRADED),
    ("challenge master", "complete <>% of the challenges", FIFTHS, GRADED),
)


def rows():
    return [[key, star, target, message, *reward]
            for key, message, targets, rewards in TABLE
            for star, (target, reward) in enumerate(zip(targets, rewards), 1)]
