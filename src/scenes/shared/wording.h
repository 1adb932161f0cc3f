#pragma once

#include "city/model/prices.h"
#include "core/catalogue.h"

#include <string>
#include <vector>

namespace varnholt {

class Language;

// How the screens put a building's figures into words. Every text comes translated.

/// One line of a list of labels and values.
struct Fact {
    std::string label;
    std::string value;

    friend bool operator==(const Fact&, const Fact&) = default;
};
using Facts = std::vector<Fact>;

/// The kind's name, or the one that the player gave it, in lower case.
std::string getShownName(const Language& language, const BuildingSpec& spec);

/// "$12,000", "$1.2m".
std::string moneyText(double amount);
/// "1,200 gold".
std::string goldText(const Language& language, double amount);
/// "$12,000" or "1200 gold": a price in gold is never grouped or shortened.
std::string priceText(const Language& language, BuildPrice price);
/// "40 power".
std::string amountText(const Language& language, double amount, Resource resource);
/// "45%".
std::string percentText(double wholePercent);
/// "3 x 3".
std::string sizeText(int side);
/// What stands between two sentences: a full stop and `blanks` blanks. The Japanese one carries its
/// own space.
std::string fullStop(const Language& language, std::size_t blanks = 2);

/// "income" and "stores (when offline)" of a building that yields `full` money a period.
void addIncomeFacts(Facts& facts, const Language& language, double full, double period);
/// "service" and "area of effect", if the kind is a city service.
void addServiceFacts(Facts& facts, const Language& language, CityService service, int radius);
/// "upgrade": "3 / 10" or "maximum".
Fact upgradeFact(const Language& language, int level);

}  // namespace varnholt
