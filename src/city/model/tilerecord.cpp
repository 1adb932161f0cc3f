/*
 * Turns a map tile into one line of comma-separated fields for the saved map, and such a line back
 * into a tile. encodeTile writes the fields one after another while decodeTile picks them by
 * position, so both depend on the order in `Field`. Zeros are written as nothing and empty fields
 * at the end are dropped, which keeps plain tiles short. The reader therefore takes a missing
 * field, like an unreadable one, as its default.
 */
#include "city/model/joins.h"
#include "city/model/savedmap.h"
#include "core/numbers.h"
#include "core/text.h"

#include <charconv>

namespace varnholt {
namespace {

// Positions in the record. The writes in encodeTile must follow this order, and a new field
// belongs just before `FieldCount`: put in the middle, it would shift the later fields of maps
// already saved.
enum Field {
    Noise,
    Flags,
    Id,
    Mirror,
    Upgrade,
    TimeLastYield,
    IndexRoad,
    IndexPath,
    IndexBridge,
    RoadLevel,
    TimeLastXP,
    GroundType,
    FieldCount
};

constexpr int roadFlag = 1;
constexpr int waterFlag = 2;
constexpr int pathFlag = 4;

class RecordWriter {
public:
    void text(std::string_view field) {
        record += field;
        record += ',';
    }
    /// Plain decimal notation, however large.
    void number(double value) {
        // Fixed notation of a double takes up to 309 digits before the point, and fewer than 350
        // characters for the tiniest fractions, so the buffer cannot run out.
        char digits[400];
        const auto end = std::to_chars(digits, std::end(digits), value, std::chars_format::fixed);
        text({digits, end.ptr});
    }
    void unlessZero(int value) { text(value == 0 ? "" : std::to_string(value)); }

    std::string finish() {
        // "50,,b,,," becomes "50,,b". If there is nothing but commas, npos + 1 wraps to 0 and the
        // whole text goes.
        record.erase(record.find_last_not_of(',') + 1);
        return std::move(record);
    }

private:
    std::string record;
};

class RecordReader {
public:
    explicit RecordReader(std::string_view record) {
        for (std::string_view& field : fields) {
            // Without a further comma this takes the rest, and the min below keeps the cut inside
            // the text; later fields then stay empty. The views point into the caller's text,
            // which must outlive the reader.
            field = record.substr(0, record.find(','));
            record.remove_prefix(std::min(field.size() + 1, record.size()));
        }
    }

    std::string_view text(Field field) const { return fields[field]; }
    double number(Field field) const {
        return fields[field].empty() ? 0 : parseNumber(fields[field]).value_or(0);
    }
    /// A whole number from 0 to `highest`; anything else reads as 0.
    int index(Field field, int highest) const {
        const double value = number(field);
        return value >= 0 && value <= highest && value == std::floor(value) ? floorTo(value) : 0;
    }

private:
    std::array<std::string_view, FieldCount> fields;
};

double readNoise(std::string_view field) {
    // Older maps wrote more after a "~", and had a narrower range.
    const std::size_t tilde = field.find('~');
    // "37" gives 0.37, but "37~5" is raised to 0.4. An unreadable value counts as 50 and gives
    // 0.5.
    const double lowest = tilde == std::string_view::npos ? 0.3 : 0.4;
    return std::clamp(parseNumber(field.substr(0, tilde)).value_or(50) / 100, lowest, 0.6);
}

bool hasFlag(double flags, int flag) {
    // Takes the remainder by twice the flag, which leaves that bit and the lower ones. For flags 6
    // and flag 2: 6 - 1 * 4 = 2, so it is set; for flag 1: 6 - 3 * 2 = 0, so it is not.
    return flags - std::floor(flags / (2 * flag)) * (2 * flag) >= flag;
}

}  // namespace

std::string encodeTile(const Building& tile) {
    const Occupant occupant = tile.hasBuilding() ? tile.occupant() : Occupant{};
    RecordWriter out;
    const auto clock = [&](double time) {
        if (hasYieldClock(occupant.spec().type))
            out.number(time);
        else
            out.text("");
    };

    out.unlessZero(std::clamp(floorTo(tile.noise * 100), 1, 100));
    out.unlessZero((tile.isRoad ? roadFlag : 0) + (tile.isWater ? waterFlag : 0) +
                   (tile.isPath ? pathFlag : 0));
    out.text(occupant.building.name());
    out.unlessZero(occupant.mirrorBuilding ? 1 : 0);
    out.unlessZero(occupant.upgrade);
    clock(occupant.timeLastYield);
    out.unlessZero(tile.indexRoad);
    out.unlessZero(tile.indexPath);
    out.unlessZero(tile.indexBridge);
    out.unlessZero(tile.roadLevel);
    clock(occupant.timeLastXP);
    out.unlessZero(tile.groundType);
    return out.finish();
}

Building decodeTile(int x, int y, std::string_view record, BuildingIds& ids, double gameTime) {
    const RecordReader in(record);
    Building tile = emptyTile(x, y);
    tile.noise = readNoise(in.text(Noise));
    const double flags = in.number(Flags);
    tile.isRoad = hasFlag(flags, roadFlag);
    tile.isWater = hasFlag(flags, waterFlag);
    tile.isPath = hasFlag(flags, pathFlag);
    tile.indexRoad = in.index(IndexRoad, bridgeAlongX);
    tile.indexPath = in.index(IndexPath, bridgeAlongX);
    tile.indexBridge = in.index(IndexBridge, lowestBridgePiece);
    tile.roadLevel = in.index(RoadLevel, maxRoadLevel);
    tile.groundType = in.index(GroundType, _maxGroundTextures);

    if (in.text(Id) != padlockId)
        tile.building = ids.intern(in.text(Id));
    tile.mirrorBuilding = tile.hasBuilding() && in.index(Mirror, 1) == 1;
    if (tile.building.isKnown()) {
        // An upgrade above the limit is cut to the limit, whereas index() would turn it into 0.
        tile.upgrade = std::clamp(floorTo(in.number(Upgrade)), 0, maxUpgrade);
        tile.timeLastYield = in.number(TimeLastYield);
        tile.timeLastXP = in.number(TimeLastXP);
        tile.startYieldClock(gameTime);
    }
    return tile;
}

}  // namespace varnholt
