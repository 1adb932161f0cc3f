#pragma once

#include "core/catalogue.h"
#include "core/goals.h"

namespace varnholt::test {

// The game's own data files, each read once. They throw when the file does not load.

const Catalogue& gameCatalogue();
const GoalTables& gameGoals();

}  // namespace varnholt::test
