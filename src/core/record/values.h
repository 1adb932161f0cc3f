#pragma once

#include "core/json.h"
#include "core/record/record.h"

/// The saved form of each type in a Record. `read` leaves its field alone when the value has the
/// wrong type or shape, so that such a key counts as absent.
namespace varnholt::saved {

Json write(double number);
Json write(int number);
Json write(std::int64_t number);
Json write(bool isOn);  ///< As 1 or 0.
Json write(Detail detail);
Json write(const std::string& text);
Json write(const std::optional<int>& count);  ///< 0 when unset.
Json write(const std::optional<bool>& flag);  ///< Null when unset.
Json write(const History& history);
Json write(const UnlockedAreas& areas);
Json write(const std::vector<BuildingName>& names);
Json write(const std::vector<WarehouseItem>& items);
Json write(const std::vector<LogEntry>& log);

void read(const Json& value, double& number);
void read(const Json& value, int& number);
void read(const Json& value, std::int64_t& number);
void read(const Json& value, bool& isOn);
void read(const Json& value, Detail& detail);
void read(const Json& value, std::string& text);
void read(const Json& value, std::optional<int>& count);
void read(const Json& value, std::optional<bool>& flag);
void read(const Json& value, History& history);
void read(const Json& value, UnlockedAreas& areas);
void read(const Json& value, std::vector<BuildingName>& names);
void read(const Json& value, std::vector<WarehouseItem>& items);
void read(const Json& value, std::vector<LogEntry>& log);

/// An array; or an empty object, which is how some encoders write an empty list.
bool isList(const Json& value);

}  // namespace varnholt::saved
