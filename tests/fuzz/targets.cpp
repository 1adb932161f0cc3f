/*
 * Gives the four fuzz targets their bodies. Each one feeds raw bytes to a single long-lived game
 * or to the readers of server answers, and calls promise on what comes out; a broken promise
 * leaves as a std::logic_error. Each target begins with game(), because that sets the stats back
 * to a known state. The envelope, record and map targets also write out what they took in and read
 * it again, so that the two directions check each other.
 */
#include "fuzz/targets.h"

#include "city/model/goals.h"
#include "city/model/income.h"
#include "city/model/newday.h"
#include "city/model/savedmap.h"
#include "core/server/answers.h"
#include "core/server/upload.h"
#include "platform/services/codings.h"
#include "support/storedcity.h"
#include "utils/helpers.h"
#include "utils/warehouse.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace varnholt::test {

namespace {

void promise(bool isKept, std::string_view what) {
    if (!isKept)
        throw std::logic_error(fmt::format("broken promise: {}", what));
}

/// One game serves all inputs, because making it takes far longer than trying one.
StoredCity& game() {
    // Statics are destroyed in reverse order, so the folder has to be declared before the game
    // that keeps its files there.
    static const TempFolder home;
    static StoredCity game(home.path());
    // Only the stats are set back here. Files in the home folder stay from the input before, so a
    // target has to clear away those that would disturb the next one.
    game.stats = GameStats();
    game.stats.gameTime = TestCity::startTime;
    game.stats.firstLoad = false;
    game.stats.loaded = true;
    game.stats.resetGoals(game.goals);
    return game;
}

void showFigure(const Language& language, double figure) {
    promise(std::isfinite(figure), "a figure is finite");
    promise(!rank_value(figure).empty() && !withSeparators(figure).empty(), "it can be shown");
    // These two are called just to see that they do not throw; their texts are not looked at.
    convert_minutes(language, figure);
    getTimePlayed(language, figure);
}

/// The record as it is saved, without the count that every load adds to.
Json savedRecord(StoredCity& game) {
    // Saving and loading again makes the record pass through the envelope, so what is compared
    // later is what a player would get back.
    promise(game.records.saveData(), "the record is saved");
    Json record = game.files.load(recordFile);
    promise(record.is_object(), "the saved record loads");
    record.erase("tutorialsCompleted");
    return record;
}

void emptyWarehouse(Record& record) {
    Warehouse warehouse(record);
    promise(warehouse.getCountOfBuildings() >= 0 && warehouse.getUsage().percent >= 0,
            "the warehouse can be counted");
    // The loop runs over a copy, because adding and removing change the list that the warehouse
    // holds.
    for (const WarehouseItem& item : std::vector(warehouse.getBuildings())) {
        warehouse.addBuildingToWarehouse(item.building, 1);
        warehouse.removeBuildingFromWarehouse(item.building, item.count);
    }
}

/// False when the value is neither of the two forms.
bool layMap(City& city, const Json& value) {
    if (const auto map = SavedMap::fromJson(value)) {
        buildMap(city, *map);
        return true;
    }
    // Only the first entry decides whether this is a list of tiles. Later entries may lack fields,
    // and get the fallbacks below.
    if (!element(element(value, 0), 2).is_string())
        return false;
    city.clearWorld();
    for (const Json& entry : value) {
        const auto coordinate = [&](std::size_t index) {
            // A missing coordinate counts as 0 and is raised to 1, as a negative one is, so an
            // index stays between 1 and _maxTilesX.
            return mclamp(floorTo(asNumber(element(entry, index)).value_or(0)), 1, _maxTilesX);
        };
        const GridPoint at{coordinate(0), coordinate(1)};
        // When two entries name the same place, the later one replaces the earlier.
        city.buildings(at) = decodeTile(at.x, at.y, asText(element(entry, 2)).value_or(""),
                                        city.ids, city.gameStats.gameTime);
    }
    city.finishMap();
    return true;
}

}  // namespace

void fuzzEnvelope(std::string_view bytes) {
    StoredCity& stored = game();
    Files& files = stored.services.files;
    const std::string aside = fmt::format("{}.unreadable", recordFile);

    // First the bytes are the whole file, as if something else had written it.
    promise(files.writeDocument(recordFile, bytes), "the home can be written");
    const bool isLoaded = !stored.files.load(recordFile).is_null();
    // A file that loads must still be there unchanged, and one that does not must have been moved
    // aside with the same bytes.
    promise(files.readDocument(isLoaded ? recordFile : aside) == bytes, "no file is lost");
    // The next file set aside would get a numbered name if this one stayed, and the promise above
    // would look in the wrong place.
    files.removeDocument(aside);

    // Now the bytes are the text inside a proper envelope. If they are no JSON, both sides of the
    // next comparison are null and the file is set aside once more.
    promise(stored.files.save(recordFile, bytes), "any text is saved");
    promise(stored.files.load(recordFile) == parseJson(bytes), "what is saved comes back");
    files.removeDocument(aside);
}

void fuzzRecord(std::string_view bytes) {
    StoredCity& stored = game();
    GameStats& stats = stored.stats;
    stored.records.takeOver("fuzzed", bytes);
    promise(stats.level >= 1 && stats.level <= maxLevel, "the level exists");

    // The record is played on before it is saved, so odd figures from the input also go through
    // the achievements, a new day and the warehouse.
    recalculateAchievements(stored.city);
    newDay(stored.city);
    emptyWarehouse(stats);
    stats.logMessage(stats.cityName, stored.services.clock);
    for (const double figure : {stats.timePlayed, stats.happiness, stats.myViews, stats.score})
        showFigure(stored.language, figure);

    // The input itself is not compared, since loading may correct it. What counts is that a record
    // the game has saved survives another load and save: first and second must agree key by key.
    const Json first = savedRecord(stored);
    promise(!uploadBody(stats, stored.services.device, "[]").empty(), "it can be uploaded");
    stored.records.takeOver("fuzzed", jsonText(first));
    const Json second = savedRecord(stored);
    for (const auto& entry : first.items()) {
        // These are mended a little at each load, and the worth is worked out anew.
        const std::string& key = entry.key();
        if (key != "cityAdvisorLog" && key != "notificationsCollected" && key != "netWorth")
            promise(entry.value() == member(second, key.c_str()), key + " comes back");
    }
}

void fuzzMap(std::string_view bytes) {
    StoredCity& stored = game();
    City& city = stored.city;
    GameStats& stats = stored.stats;
    unlockAllLand(stats);
    // Input in neither form ends here without breaking a promise.
    if (!layMap(city, parseJson(bytes)))
        return;
    city.reCalculateStatsNow();

    // Time moves on after the tiles are laid, so income is collected at a later time than the one
    // that listed tiles were decoded with.
    stats.gameTime += 600;
    for (const Building& tile : city.buildings) {
        if (!tile.hasBuilding() && !tile.hasWay())
            continue;
        const Collection collected = collectIncome(city, tile.gridX, tile.gridY);
        promise(collected.money >= 0 && collected.gold >= 0, "no building takes money");
        // The comparison covers the building, its upgrade and the road fields, so the time passed
        // here, 0, does not enter into it.
        const Building again = decodeTile(tile.gridX, tile.gridY, encodeTile(tile), city.ids, 0);
        promise(again.building == tile.building && again.upgrade == tile.upgrade &&
                    again.isRoad == tile.isRoad && again.indexBridge == tile.indexBridge,
                "a tile comes back");
    }
    for (const double figure : {stats.residential, stats.happiness, stats.pollution, stats.ecology,
                                stats.netWorth, stats.xp, stats.incomeMulitplier})
        promise(std::isfinite(figure), "the city's figures are finite");
}

void fuzzAnswers(std::string_view bytes) {
    // One answer is offered to all the readers in turn, whatever request it might belong to. A
    // reader that refuses it yields an empty list or nothing, and its checks are skipped.
    const StoredCity& stored = game();
    const auto isLink = [](const std::string& url) { return url.empty() || isWebAddress(url); };
    const Json answer = parseJson(bytes);

    for (const CityRow& row : readCityRows(answer).value_or(std::vector<CityRow>())) {
        // Encoding changes nothing only if the identifier has no character that would need
        // escaping.
        promise(percentEncode(row.deviceID) == row.deviceID, "an identifier is fit for a header");
        for (const double figure : {row.value, row.level, row.residential, row.cityRating})
            showFigure(stored.language, figure);
        stored.language.translate("welcome to <>", row.name);
    }
    for (const NotificationRow& row :
         readNotifications(answer, stored.catalogue).value_or(std::vector<NotificationRow>())) {
        promise(isLink(row.url), "a link leads to the web");
        promise(row.building.empty() || stored.catalogue.getBuilding(row.building),
                "a gift exists");
        showFigure(stored.language, row.money.value_or(0));
    }
    for (const GameRow& row : readGames(answer).value_or(std::vector<GameRow>())) {
        promise(isLink(row.google) && isLink(row.ios) && isLink(row.amazon),
                "a store page is on the web");
        // Without a slash or a dot the name can neither lead to another folder nor bring its own
        // file extension.
        promise(row.graphic.find_first_of("/.") == row.graphic.npos, "a picture's name is safe");
    }
    if (const auto row = readAccountCity(answer, Provider::Google))
        showFigure(stored.language, row->residential);
    for (const RatingRow& row : readRatings(answer).value_or(Ratings{}))
        showFigure(stored.language, row.number);
    // The same bytes are also tried as a bare number, read as a time that the clock has to write
    // out.
    if (const auto time = parseNumber(bytes))
        stored.services.clock.format("%c", floorTo<std::int64_t>(*time));
}

}  // namespace varnholt::test
