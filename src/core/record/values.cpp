/*
 * Converts each type of field in a record to JSON and back, through pairs of `write` and `read`
 * overloads. The overloads for lists and optional values build on those for plain values. Each
 * `read` checks type or shape before it touches its field, so a default that the caller put there
 * survives a bad value. Numbers and lists are also brought within their limits here, mostly on
 * reading.
 */
#include "core/record/values.h"

#include "core/constants.h"
#include "core/numbers.h"
#include "core/text.h"
#include "platform/services/utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace varnholt::saved {
namespace {

// One entry of another type rejects the whole list. An empty list passes.
bool isNumberList(const Json& value) {
    return isList(value) && std::all_of(value.begin(), value.end(),
                                        [](const Json& entry) { return entry.is_number(); });
}

/// Maps of other sizes have had their land saved too, but always with a centre of 4 by 4 areas.
bool isAreaGrid(const Json& value) {
    // Taking the size first is harmless for other types, as JSON gives null a size of 0 and a
    // plain value a size of 1. A grid of 40 columns with 40 numbers each passes; a side of 5, or
    // one column of 39, fails.
    const std::size_t side = value.size();
    return value.is_array() && side >= 4 && side % 2 == 0 &&
           std::all_of(value.begin(), value.end(), [side](const Json& column) {
               return isNumberList(column) && column.size() == side;
           });
}

// `absent` is both the fallback and the target: `read` overwrites it only if the member is usable.
template <class Field>
Field readMember(const Json& object, const char* key, Field absent = {}) {
    read(member(object, key), absent);
    return absent;
}

}  // namespace

// Both forms can be looped over in the same way, since an empty object yields no entries.
bool isList(const Json& value) {
    return value.is_array() || (value.is_object() && value.empty());
}

Json write(double number) {
    // Whole figures are saved as integers, so 12.0 becomes 12 while 12.5 stays as it is.
    const auto whole = floorTo<std::int64_t>(number);
    return static_cast<double>(whole) == number ? Json(whole) : Json(number);
}

void read(const Json& value, double& number) {
    if (value.is_number())
        number = value.get<double>();
}

/// Leaves room to count on without overflow. A count that has gone past it is saved at the limit,
/// so that a file always loads as it was written.
constexpr int countLimit = 1'000'000'000;

Json write(int number) {
    return mclamp(number, -countLimit, countLimit);
}

void read(const Json& value, int& number) {
    // Clamped while still a double, because converting one outside the range of int is undefined.
    // 2.9 is read as 2, and 5,000,000,000 as 1,000,000,000.
    if (value.is_number())
        number = floorTo(mclamp(value.get<double>(), -countLimit, countLimit));
}

Json write(std::int64_t number) {
    return number;
}

void read(const Json& value, std::int64_t& number) {
    if (value.is_number())
        number = floorTo<std::int64_t>(value.get<double>());
}

Json write(bool isOn) {
    return isOn ? 1 : 0;
}

void read(const Json& value, bool& isOn) {
    // Any number other than 0 is on. A JSON true is not a number and leaves the field alone,
    // unlike in the overload for an optional flag.
    if (value.is_number())
        isOn = value != 0;
}

Json write(Detail detail) {
    return static_cast<int>(detail);
}

void read(const Json& value, Detail& detail) {
    // Compared with the known values instead of cast, so an unknown number cannot become an
    // invalid `Detail`.
    for (const Detail known : {Detail::Off, Detail::Full, Detail::Reduced})
        if (value == write(known))
            detail = known;
}

Json write(const std::string& text) {
    return text;
}

void read(const Json& value, std::string& text) {
    if (value.is_string())
        text = value.get<std::string>();
}

// Being unset does not survive a save: the 0 is read back as a count that is set.
Json write(const std::optional<int>& count) {
    return write(count.value_or(0));
}

void read(const Json& value, std::optional<int>& count) {
    // The type is checked before `emplace`, which would otherwise wipe an existing count for a
    // value that cannot be read.
    if (value.is_number())
        read(value, count.emplace());
}

Json write(const std::optional<bool>& flag) {
    return flag ? Json(*flag) : Json();
}

void read(const Json& value, std::optional<bool>& flag) {
    if (value.is_boolean())
        flag = value.get<bool>();
}

Json write(const History& history) {
    Json object = Json::object();
    // A series without figures gets no key. A figure that is not finite is saved as 0, because
    // JSON has no form for it and a null in its place would make `read` reject the whole series.
    for (const NamedSeries& entry : allSeries)
        for (const double figure : (history.*entry.series).values)
            object[entry.name].push_back(write(std::isfinite(figure) ? figure : 0));
    return object;
}

void read(const Json& value, History& history) {
    // Each series stands alone, so a damaged one keeps its old figures while the others load.
    for (const NamedSeries& entry : allSeries) {
        const Json& figures = member(value, entry.name);
        if (!isNumberList(figures))
            continue;
        std::vector<double>& days = (history.*entry.series).values;
        days.assign(figures.begin(), figures.end());
        // Keeps the first `historyDays` figures and drops the rest; a shorter series is not
        // padded.
        days.resize(std::min<std::size_t>(days.size(), historyDays));
    }
}

Json write(const UnlockedAreas& areas) {
    Json grid = Json::array();
    // The outer list runs over x and the inner one over y, both from 1, so area (1, 3) is at
    // [0][2]. `read` depends on the same order.
    for (int x = 1; x <= areas.side(); ++x) {
        Json& column = grid.emplace_back();
        for (int y = 1; y <= areas.side(); ++y)
            column.push_back(write(areas.isUnlocked(x, y)));
    }
    return grid;
}

void read(const Json& value, UnlockedAreas& areas) {
    if (!isAreaGrid(value))
        return;
    // Takes the side of the saved grid, which may differ from the present map's, and starts with
    // everything locked.
    areas = UnlockedAreas(static_cast<int>(value.size()));
    for (int x = 1; x <= areas.side(); ++x)
        for (int y = 1; y <= areas.side(); ++y)
            areas.setUnlocked(x, y, value[x - 1][y - 1] != 0);
}

Json write(const std::vector<BuildingName>& names) {
    Json list = Json::array();
    for (const BuildingName& entry : names)
        list.push_back({{"building", entry.building}, {"name", entry.name}});
    return list;
}

void read(const Json& value, std::vector<BuildingName>& names) {
    if (!isList(value))
        return;
    names.clear();
    // An entry that lacks either text is skipped without rejecting the others.
    for (const Json& entry : value)
        if (member(entry, "building").is_string() && member(entry, "name").is_string())
            names.push_back({entry["building"], entry["name"]});
}

Json write(const std::vector<WarehouseItem>& items) {
    Json list = Json::array();
    for (const WarehouseItem& item : items)
        list.push_back(
            {{"building", item.building}, {"values", item.values}, {"count", item.count}});
    return list;
}

void read(const Json& value, std::vector<WarehouseItem>& items) {
    if (!isList(value))
        return;
    items.clear();
    for (const Json& entry : value) {
        WarehouseItem item{readMember<std::string>(entry, "building")};
        if (item.building.empty())
            continue;

        // Older records have one entry for each copy.
        if (member(entry, "upgrade").is_number()) {
            // Merges the copies of a building into one item: entries for the same building with
            // upgrades 0 and 2 become the values 0 and 2 with a count of 2. `insert` may move the
            // list's storage, so its result replaces the iterator.
            auto kind = std::ranges::find(items, item.building, &WarehouseItem::building);
            if (kind == items.end())
                kind = items.insert(kind, item);
            kind->values.push_back(std::clamp(readMember<int>(entry, "upgrade"), 0, maxUpgrade));
            ++kind->count;
            continue;
        }

        if (const Json& levels = member(entry, "values"); isNumberList(levels))
            for (const Json& level : levels) {
                // Placing a copy takes the nearest level, and so the store shows and counts it.
                read(level, item.values.emplace_back());
                item.values.back() = std::clamp(item.values.back(), 0, maxUpgrade);
            }
        // A saved count wins over the number of levels. Without one, two levels give a count of 2;
        // an item whose count is not above 0 is dropped.
        item.count = readMember(entry, "count", static_cast<int>(item.values.size()));
        if (item.count > 0)
            items.push_back(std::move(item));
    }
}

// The log is one text with commas between the messages, which therefore lose their own.
Json write(const std::vector<LogEntry>& log) {
    // "Fire, help" is saved as "Fire - help" and restored by `read`, while "1,000" becomes "1000"
    // for good. Only the message of each entry is saved. The limit keeps the start of the joined
    // text, so the last message may be cut short.
    constexpr std::size_t maxCharacters = 15'000;
    std::vector<std::string> messages;
    for (const LogEntry& entry : log)
        messages.push_back(replaceAll(replaceAll(entry.message, ", ", " - "), ",", ""));
    return utf8::left(join(messages, ","), maxCharacters);
}

void read(const Json& value, std::vector<LogEntry>& log) {
    std::string text;
    read(value, text);
    // A value that is not a string ends up here as well, so neither it nor an empty text clears
    // the log.
    if (text.empty())
        return;
    log.clear();
    for (const std::string& message : split(text, ","))
        log.push_back({replaceAll(message, " - ", ", "), ""});
    // Drops entries from the front, which leaves the last `maxLogEntries`.
    if (log.size() > maxLogEntries)
        log.erase(log.begin(), log.end() - maxLogEntries);
}

}  // namespace varnholt::saved
