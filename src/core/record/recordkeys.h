#pragma once

#include "core/json.h"

namespace varnholt {

struct GoalTables;
struct Record;

/// The keys of the saved record that come from Record alone.
Json writeKeys(const Record& record, const GoalTables& goals);

/// Overwrites the fields that `saved` has a fit value for.
void readKeys(Record& record, const Json& saved, const GoalTables& goals);

}  // namespace varnholt
