/*
 * Parses the game's data files on first use and hands out the same objects from then on.
 */
#include "support/gamedata.h"

#include "platform/services/files.h"
#include "support/folders.h"

namespace varnholt::test {

namespace {

template <class Data>
Data load(const char* name) {
    return Data::parse(readFile(resourceFolder() / "data" / name).value()).value();
}

}  // namespace

const Catalogue& gameCatalogue() {
    // A load that throws leaves the static unset, so the next call tries again.
    static const auto catalogue = load<Catalogue>("buildings.json");
    return catalogue;
}

const GoalTables& gameGoals() {
    static const auto goals = load<GoalTables>("goals.json");
    return goals;
}

}  // namespace varnholt::test
