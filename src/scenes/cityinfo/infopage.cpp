/*
 * Draws the info page in two parts: a card on the left with the city's name and a picture, and a
 * table of figures on the right. The figures are read once, while the page is drawn. Renaming goes
 * from the card's button through a text dialog, which updates the label, the game stats and the
 * saved record.
 */
#include "city/model/city.h"
#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "core/server/dataserver.h"
#include "scenes/citycontext.h"
#include "scenes/cityinfo/pages.h"
#include "scenes/cityinfo/progress.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/thumbnail.h"
#include "utils/helpers.h"
#include "utils/ui/support.h"
#include "utils/ui/table.h"
#include "utils/ui/textentry.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr double margin = 16;
constexpr double cardWidth = 270;
constexpr double labelWidth = 200;
// Matches the number of lines that drawFigures adds below the top level. Raise it with each new
// line, or the table can outgrow its box.
constexpr int mostLines = 11;

// Opens the rename dialog for the given owner's scope. The label is passed in so that it can
// change without the page being redrawn.
void askForName(CityContext& game, Scope& owner, const Handle<Text>& shownName) {
    const auto rename = [&game, shownName](const std::string& name) {
        std::string& cityName = game.gameStats.cityName;
        // An empty or unchanged name ends here, with no event logged and nothing saved.
        if (name.empty() || name == cityName)
            return;
        shownName->setText(name);
        // The event names both the old and the new name, so it must be logged before the
        // assignment. That assignment writes through the reference into the game stats, which is
        // why saving comes last.
        game.dataServer.logEvent(fmt::format("city name was {} now {}", cityName, name));
        cityName = name;
        game.recordStore.saveData();
    };
    ui::textentry(game.kit, owner,
                  {.title = game.kit.translate("city name"),
                   .button = game.kit.translate("RENAME"),
                   .initialText = game.gameStats.cityName,
                   .onDone = rename});
}

// The picture's field ends 140 above the bottom of the card. That strip holds the caption at 22,
// the name at 54 and the button at 105 below the field.
void drawNameCard(CityContext& game, Group& page, Box box) {
    const ui::Kit& kit = game.kit;
    addWell(page, box);
    const Box field{box.x + 10, box.y + 10, box.width - 20, box.height - 150};
    // If the catalogue has no such building, the card keeps its name and button and the field
    // stays empty.
    if (const BuildingSpec* hall = game.catalogue.getBuilding(foundersHallId))
        addStagedThumbnail(game, page, *hall, field,
                           {.width = field.width - 20, .height = field.height});

    const double x = box.centre().x;
    kit.addLabel(page, {x, field.bottom() + 22}, kit.translate("city name"), 14, _uiColour2,
                 {.width = field.width});
    const auto name = kit.addLabel(page, {x, field.bottom() + 54}, game.gameStats.cityName, 26,
                                   _uiColour1, {.width = field.width, .maxHeight = 44});
    ui::newButton(kit, page,
                  {.position = {x, box.bottom() - 35},
                   .text = kit.translate("rename"),
                   .onRelease = [&game, &page, name] { askForName(game, page.scope(), name); }});
}

// Rows shrink to fit but never exceed 48: a box 440 high gives rows of 40, and any box above 528
// leaves room at the bottom.
void drawFigures(CityContext& game, Group& page, Box box) {
    const ui::Kit& kit = game.kit;
    const GameStats& stats = game.gameStats;
    const auto table =
        ui::newTable(kit, page,
                     {.topLeft = {box.x, box.y},
                      .width = box.width,
                      .columns = {{.weight = labelWidth, .align = Align::Left},
                                  {.weight = box.width - labelWidth, .align = Align::Left}},
                      .rowHeight = std::min(box.height / mostLines, 48.0),
                      .fontSize = 16});
    // Returns the new row, so that the network line can carry a button.
    const auto addLine = [&](std::string label, std::string value, Colour colour = _uiColour1) {
        return table->addRow({{std::move(label), _uiColour2}, {std::move(value), colour}});
    };

    const Gdp gdp = getGdp(game.city, stats);
    addLine(kit.translate("level"), std::to_string(stats.level));
    addLine(kit.translate("city net worth"), moneyText(stats.netWorth));
    addLine(kit.translate("GDP"),
            fmt::format("{} / {} {}", moneyText(gdp.total), moneyText(gdp.perCapita),
                        kit.translate("per capita")));
    // At the top level there is no next threshold, so both XP lines are left out and the lookup is
    // not made.
    if (stats.level < maxLevel) {
        const double next = xp_Levels.at(static_cast<std::size_t>(stats.level));
        addLine(kit.translate("current XP"), comma_value(stats.xp));
        // XP may already be past the threshold: with 1200 of 1000 the difference is -200, and 0 is
        // shown.
        addLine(kit.translate("XP to next level"), comma_value(std::max(next - stats.xp, 0.0)));
    }
    const GameRating rating = getGameRating(game.language, stats.rt_Happiness);
    addLine(kit.translate("your game rating"), rating.text, rating.colour);

    const auto network =
        addLine(kit.translate("network status"),
                stats._gameOnline ? kit.translate("online") : kit.translate("offline"),
                stats._gameOnline ? goodColour : ui::lossColour);
    // The position is relative to the row. At 180 wide and centred 98 before the row's end, the
    // button stops 8 short of it.
    ui::newButton(kit, *network,
                  {.position = {box.width - 98, 0},
                   .size = {180, 34},
                   .text = kit.translate("contact support"),
                   .onRelease = [&game, &page] { contactSupport(game, page.scope()); }});

    addLine(kit.translate("version"), fmt::format("{}  ({})", _buildNumber, _buildCode));
    addLine(kit.translate("game id"), stats.deviceID);
    addLine(kit.translate("time in game"), getTimePlayed(game.language, stats.timePlayed));
    addLine(kit.translate("days played"),
            stats.daysPlayed == 1 ? "1 " + kit.translate("day")
                                  : kit.translate("<> days", comma_value(stats.daysPlayed)));
}

}  // namespace

// In a box from 0 to 1000 the card spans 16 to 286, and the figures start at 302 and are 682 wide,
// which leaves the same margin of 16 on the right.
void drawInfoPage(CityContext& game, Group& page, Box box) {
    const Box card{box.x + margin, box.y + margin, cardWidth, box.height - 2 * margin};
    drawNameCard(game, page, card);
    const double left = card.right() + margin;
    drawFigures(game, page, {left, card.y, box.right() - margin - left, card.height});
}

}  // namespace varnholt
