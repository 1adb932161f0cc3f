/*
 * Adds the script commands that work on the map scene: some bring the game to the start of play
 * with a chosen city, some tap or touch tiles, and some change the city and its statistics
 * directly. A command that touches the screen turns its tile into a point with onScreen and hands
 * that to the driver. The others reach the model through Driver::level, which throws until the
 * scene exists. mapState and tileState report the same scene as JSON, and addMapCommands ties the
 * names to the functions.
 */
#include "app/game.h"
#include "city/model/city.h"
#include "city/model/editing.h"
#include "city/model/savedmap.h"
#include "city/view/cityview.h"
#include "scenes/level/camera.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/playstart.h"
#include "scenes/level/screenlayers.h"
#include "support/densecity.h"
#include "support/driver/driver.h"
#include "support/driver/sight.h"
#include "support/testcity.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace varnholt::test {

namespace {

/// In the order of UiMode.
constexpr std::array modeNames{"",       "building",    "move",        "road",    "path",
                               "water",  "roadUpgrade", "pathUpgrade", "texture", "bulldoze",
                               "delete", "warehouse",   "heatmap"};

/// In the order of Icon.
constexpr std::string_view iconNames[]{"tick",         "cross",
                                       "build",        "tools",
                                       "delete",       "screenshot",
                                       "grid-view",    "mirror",
                                       "help",         "eye",
                                       "settings",     "advisor",
                                       "upgrade",      "texture",
                                       "more",         "block-mode-on",
                                       "water",        "block-mode-off",
                                       "achievements", "statistics",
                                       "leaderboard",  "home",
                                       "add-friend",   "friend",
                                       "offline",      "notifications",
                                       "road-upgrade", "road",
                                       "warehouse",    "play",
                                       "recentre",     "hide-hud",
                                       "city-map",     "eye-with-categories",
                                       "ratings",      "path",
                                       "path-upgrade", "bulldoze",
                                       "advert"};

/// The part of the screen that no bar or palette covers.
constexpr Box openScreen{200, 130, 560, 230};

// A braced list is evaluated from left to right, so the first word is x and the second y. The
// check comes before the tile can index the city's grids.
GridPoint tileArgument(Arguments& arguments) {
    const GridPoint tile{arguments.whole(), arguments.whole()};
    if (!isOnMap(tile.x, tile.y))
        throw std::runtime_error("that tile is off the map");
    return tile;
}

// The point holds only for the present camera, so it has to be asked for again after the map has
// moved.
Vec2 onScreen(const LevelContext& level, GridPoint tile) {
    return level.cityView.layers.masterDisplayGroup->localToContent(gridToScreenXY(tile.x, tile.y));
}

// Shifts the world by the gap between the middle of the screen and the tile. With the middle at
// 480,270 and the tile at 600,200, the shift is -120,70.
void centre(Driver& driver, GridPoint tile) {
    const LevelContext& level = driver.level();
    Group& world = *level.cityView.layers.masterDisplayGroup;
    world.setPosition(world.position() + level.kit.screen().centre() - onScreen(level, tile));
    driver.step();
}

/// A reward that comes with the first frames holds play at once, until it is closed.
void awaitPlay(Driver& driver) {
    driver.waitUntil(
        [&] {
            // Fetched anew on each check, because the scene may not exist when the wait begins;
            // the null test stands before the fields are read.
            const LevelContext* level = driver.game().level();
            return level && level->gameStats.loaded && level->camera.isListening &&
                   (level->gameStats.canOnFrame ||
                    !level->layers.popupDisplayGroup->children().empty());
        },
        "the start of play");
}

// Leaves the full recalculation of the statistics to start, which does it for the dense city too.
void buildFlatLand(City& city) {
    unlockAllLand(city.gameStats);
    city.clearWorld();
    city.finishMap();
}

// With no words it only waits for play. Otherwise the first word is the kind of city and an
// optional second one the level, as in "start flat 5".
void start(Driver& driver, Arguments& arguments, Json&) {
    if (arguments.isEmpty())
        return awaitPlay(driver);

    const std::string kind = arguments.word();
    // Checked before the wait, so that a misspelt kind fails at once and not after the island has
    // loaded.
    if (kind != "town" && kind != "flat" && kind != "dense")
        throw std::runtime_error("no such start: " + kind);
    // The scene is tested first, as driver.level() would throw while there is none.
    driver.waitUntil([&] { return driver.game().level() && driver.level().city.holdsOwnMap(); },
                     "the island");

    LevelContext& level = driver.level();
    GameStats& stats = level.gameStats;
    stats.firstLoad = false;
    // No game time has then passed since the last daily bonus.
    stats.timeLastDailyBonus = stats.gameTime;
    if (!arguments.isEmpty()) {
        // The clamp also guards the index below: "start flat 5" takes xp_Levels[4], and a level of
        // 0 becomes 1 and takes xp_Levels[0].
        stats.level = std::clamp(arguments.whole(), 1, maxLevel);
        stats.xp = xp_Levels[static_cast<std::size_t>(stats.level) - 1];
    }
    // A town keeps the map that the game has loaded, and so needs no recalculation here.
    if (kind != "town") {
        if (kind == "flat")
            buildFlatLand(level.city);
        else
            buildDenseCity(level.city);
        // Play begins from the callback, which holds the scene by reference, so the scene must
        // outlive the recalculation.
        level.city.reCalculateStatsFull([&level] { level.playStart.playGameNow(); });
    }
    awaitPlay(driver);
}

// The zoom stays as it is unless a third word gives one. centre comes last, so that its shift is
// measured from where lookAt has put the tile.
void look(Driver& driver, Arguments& arguments, Json&) {
    const GridPoint tile = tileArgument(arguments);
    const LevelContext& level = driver.level();
    level.camera.lookAt(tile, arguments.isEmpty() ? level.cityView.zoom() : arguments.number());
    centre(driver, tile);
}

// The camera moves only if the tile lies outside openScreen. A tile at 100,200 is left of its edge
// at 200 and is centred first.
void tapTile(Driver& driver, Arguments& arguments, Json&) {
    const GridPoint tile = tileArgument(arguments);
    if (!openScreen.contains(onScreen(driver.level(), tile)))
        centre(driver, tile);
    // Measured again, since centre may have moved the map after the test.
    driver.tap(onScreen(driver.level(), tile));
}

/// Of the buildings that burn, the one furthest to the front, which the fewest can hide.
void tapFire(Driver& driver, Arguments&, Json&) {
    // A greater x + y lies nearer the front. Fires at 3,4 and 5,1 have the sums 7 and 6, so the
    // first is taken; on equal sums the one found first stays.
    std::optional<GridPoint> fire;
    for (const GridPoint at : wholeMap)
        if (driver.level().city.buildings(at).isOnFire &&
            (!fire || at.x + at.y > fire->x + fire->y))
            fire = at;
    if (!fire)
        throw std::runtime_error("nothing burns");
    // By way of tap-tile, so that a fire under a bar or palette is brought into the open first.
    driver.run(fmt::format("tap-tile {} {}", fire->x, fire->y));
}

// The three phases share finger 0, so down-tile, move-tile and up-tile together make one drag.
// Unlike tapTile this never moves the camera, which would shift the map under the finger; a script
// calls look beforehand.
template <TouchPhase phase>
void touchTile(Driver& driver, Arguments& arguments, Json&) {
    driver.touch(0, phase, onScreen(driver.level(), tileArgument(arguments)));
}

void icon(Driver& driver, Arguments& arguments, Json&) {
    driver.run("pick " + iconPicture(arguments.word()));
}

/// The bubble's button has the picture of the advisor's, which lies above it.
void info(Driver& driver, Arguments& arguments, Json& answer) {
    tapTile(driver, arguments, answer);
    driver.run("wait 500");
    const std::vector<Sighting> images = Sight(driver.display()).images;
    // Sight lists from bottom to top, so the first match is the lower of the two buttons.
    const auto button = std::ranges::find(images, "images/icons.png#12", &Sighting::name);
    if (button == images.end())
        throw std::runtime_error("no bubble has opened");
    driver.tap(button->aim);
    driver.run("wait 300");
}

// Writes to the model directly, and so has to redraw and rebuild by itself what depends on the
// tile.
void put(Driver& driver, Arguments& arguments, Json&) {
    City& city = driver.level().city;
    const auto [x, y] = tileArgument(arguments);
    const std::string what = arguments.word();
    Building& tile = city.buildings(x, y);
    // The flag is added to those the tile has: road and then water on one tile leave both set.
    if (what == "road" || what == "path" || what == "water") {
        (what == "road" ? tile.isRoad : what == "path" ? tile.isPath : tile.isWater) = true;
        redrawRoads(city, x, y);
        redrawPaths(city, x, y);
        redrawWater(city, x, y);
    } else {
        // The old building goes first, so the command also replaces one. A number after the name
        // is passed on to addBuilding, or else 0.
        removeBuilding(city, x, y);
        addBuilding(city, x, y, city.ids.intern(what), arguments.isEmpty() ? 0 : arguments.whole());
        city.listener().drawGraphic(tile);
    }
    city.listener().drawBackground(tile);
    city.listener().preRender();
    // The statistics are not brought up to date here; a script runs recalculate after its last
    // put.
    city.rebuildBuildings();
    city.rebuildTransportation();
    city.rebuildWater();
}

void recalculate(Driver& driver, Arguments&, Json&) {
    City& city = driver.level().city;
    // Lets a run already under way finish, so that the wait at the end is for the run begun here,
    // which starts from the tiles as they are now.
    driver.waitUntil([&] { return !city.recalculation.isRunning(); }, "the recalculation");
    city.rebuildTileStats();
    city.reCalculateStats();
    driver.waitUntil([&] { return !city.recalculation.isRunning(); }, "the recalculation");
}

/// Makes up a past in which the city grew, with ups and downs, to what it is today.
void history(Driver& driver, Arguments& arguments, Json&) {
    GameStats& stats = driver.level().gameStats;
    // At least one day, which is today, and no more than the series are meant to hold.
    stats.daysPlayed = std::clamp(arguments.whole(), 1, historyDays);
    for (const NamedSeries& named : allSeries) {
        DaySeries& series = stats.lastThirtyDays.*named.series;
        series.values = {series.today()};
        // Day counts backwards from today. For day 3 the factor is (1 - 3/90) * (0.9 + 0.1 * cos
        // 1), about 0.92, so 1000 today was 922 then.
        for (int day = 1; day < stats.daysPlayed; ++day)
            series.values.push_back(series.today() * (1 - day / 90.0) *
                                    (0.9 + 0.1 * std::cos(day / 3.0)));
    }
}

// Used for the live tile and the saved one alike, so a script can compare them key by key.
Json describe(const Building& tile) {
    return {{"building", tile.building.name()},
            {"upgrade", tile.upgrade},
            {"mirrored", tile.mirrorBuilding},
            {"isRoad", tile.isRoad},
            {"isPath", tile.isPath},
            {"isWater", tile.isWater},
            {"isBridge", tile.isBridge()},
            {"roadLevel", tile.roadLevel},
            {"groundType", tile.groundType}};
}

}  // namespace

// A mode without an entry in modeNames makes at() throw, so a new mode needs its name at the same
// place in the list.
const char* modeName(UiMode mode) {
    return modeNames.at(static_cast<std::size_t>(mode));
}

// The frames count from 1: "tick" at index 0 is #1, and "advisor" at index 11 is #12.
std::string iconPicture(std::string_view icon) {
    const auto* const name = std::ranges::find(iconNames, icon);
    if (name == std::end(iconNames))
        throw std::runtime_error("no such icon");
    return fmt::format("images/icons.png#{}", name - std::begin(iconNames) + 1);
}

// Throws instead of returning null, so commands use the result untested. Code that may run before
// the scene exists asks game().level() itself.
LevelContext& Driver::level() {
    if (LevelContext* scene = game().level())
        return *scene;
    throw std::runtime_error("the map scene has not been entered yet");
}

Json Driver::mapState() {
    const LevelContext* scene = game().level();
    // The first mode has an empty name too, so only the absence of "camera" tells that there is no
    // scene.
    if (!scene)
        return {{"uiMode", ""}};
    // The camera's place is the grid position under the middle of the screen, where centre puts a
    // tile.
    const auto [x, y] = scene->cityView.screenXYToGrid(scene->kit.screen().centre());
    return {{"uiMode", modeName(scene->interaction.uiMode)},
            {"drawnTiles", scene->cityView.visibleTiles().size()},
            {"camera", {{"x", x}, {"y", y}, {"zoom", scene->cityView.zoom()}}}};
}

Json Driver::tileState(int x, int y, bool asSaved) {
    City& city = level().city;
    if (!isOnMap(x, y))
        throw std::runtime_error("that tile is off the map");
    // The files are read again on each call, so the answer follows the latest save; it is null
    // when there is no map to load.
    if (asSaved) {
        const auto map = loadSavedMap(level().savedFiles);
        return map ? describe(decodeTile(x, y, map->record(x, y), city.ids, 0)) : Json();
    }
    const Building& tile = city.buildings(x, y);
    Json facts = describe(tile);
    // These facts are given for the live tile only.
    facts.update({{"isLocked", city.isTileLocked(x, y)},
                  {"isOnFire", tile.isOnFire},
                  {"works", tile.canYield}});
    return facts;
}

void addMapCommands(Driver::Commands& commands) {
    commands.insert({{"start", start},
                     {"look", look},
                     {"tap-tile", tapTile},
                     {"tap-fire", tapFire},
                     {"down-tile", touchTile<TouchPhase::Began>},
                     {"move-tile", touchTile<TouchPhase::Moved>},
                     {"up-tile", touchTile<TouchPhase::Ended>},
                     {"icon", icon},
                     {"put", put},
                     {"history", history},
                     {"info", info},
                     {"recalculate", recalculate}});
}

}  // namespace varnholt::test
