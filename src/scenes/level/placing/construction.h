#pragma once

#include "city/model/buildingid.h"
#include "city/model/geometry.h"
#include "scenes/level/placing/origin.h"

#include <cstdint>
#include <optional>
#include <string>

namespace varnholt {

class City;
class Language;

// What confirming a placement or a move does to the map and the record. Until then neither is
// touched, so a save never holds a building that has not been paid for.

/// A building that is to be placed, at the price of the moment when it was chosen.
struct Order {
    BuildingId building;
    Origin origin;
    std::int64_t money = 0;
    std::int64_t gold = 0;
    double xp = 0;

    bool isPaid() const { return std::holds_alternative<origin::Purchase>(origin); }
    bool isStored() const { return std::holds_alternative<origin::Stored>(origin); }
    int upgrade() const { return isStored() ? std::get<origin::Stored>(origin).upgrade : 0; }
};

Order makeOrder(const City& city, BuildingId building, Origin origin = {});
bool canAfford(const City& city, const Order& order);

/// "$1,200" or "5 gold".
std::string priceText(const Language& language, const Order& order);

/// "-$1,200  +15xp"; empty for a building that costs and gives nothing.
std::string receiptText(const Language& language, const Order& order);

/// `near` or the closest place to it where a new building fells no tree, off the roads if possible.
std::optional<GridPoint> findSite(const City& city, BuildingId building, GridPoint near);

struct Site {
    GridPoint at;
    bool isMirrored = false;
};

/// Clears the site, puts the building there, pays for it and counts it.
void build(City& city, const Order& order, const Site& site);

/// Clears the site and moves the building anchored at `from` there.
void relocate(City& city, GridPoint from, const Site& site);

}  // namespace varnholt
