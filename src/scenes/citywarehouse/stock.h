#pragma once

#include "scenes/shared/wording.h"

#include <optional>
#include <vector>

namespace varnholt {

struct Record;

// What the warehouse screen lists and tallies, apart from how it is drawn.

inline constexpr BuildPrice slotPrice{10, true};

/// One place in the row.
struct StockSlot {
    enum class Piece { Building, Empty, Unlock, Back };

    Piece piece = Piece::Building;
    const BuildingSpec* spec = nullptr;
    int count = 0;
    /// Of a slot that holds one copy.
    int upgrade = 0;
    /// Among the copies of its kind, from 1; only where the copies are listed.
    std::optional<int> index;
};

/// A type to list; nothing for all.
using TypeFilter = std::optional<BuildingType>;

/// The stored kinds, then empty slots up to the capacity, then the one for sale.
std::vector<StockSlot> listKinds(const Record& record, const Catalogue& catalogue,
                                 TypeFilter filter);
/// The way back, then every copy of one kind.
std::vector<StockSlot> listCopies(const Record& record, const BuildingSpec& spec);

/// Capacity, value and usage.
Facts describeStock(const Record& record, const Catalogue& catalogue, const Language& language,
                    TypeFilter filter);
Facts describeCopy(const Language& language, const BuildingSpec& spec, int upgrade);

/// False, with nothing changed, when the player lacks the gold.
bool buySlot(Record& record);

}  // namespace varnholt
