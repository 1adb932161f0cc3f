/*
 * Finds what keeps a placed building from working and picks the buttons for its panel.
 * findProblems goes through the needs in a fixed order, collecting an icon for each failure but
 * keeping a single message. chooseButtons reads that result: a message rules out upgrades, and a
 * resource to fix brings its own button.
 */
#include "scenes/buildinginfo/problems.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "scenes/buildinginfo/figures.h"
#include "scenes/shared/counsel.h"
#include "scenes/shared/kinds.h"
#include "utils/language.h"

namespace varnholt {
namespace {

// The first match wins, so at most one special action is offered. The two trading buttons need a
// building without a message, while deleting and playing are still possible with one.
std::optional<InfoButton> chooseAction(const GameStats& stats, const BuildingSpec& spec,
                                       const Problems& problems) {
    if (problems.fixit)
        return InfoButton::FixIt;
    if (!problems.message && getProduct(spec))
        return InfoButton::ResourceTrading;
    if (!problems.message && spec.name == stockExchangeId && (spec.jobs > 0 || spec.yield > 0))
        return InfoButton::GoldExchange;
    if (stats.buildingsHidden && !isIrreplaceable(spec.name))
        return InfoButton::Delete;
    if (hasMiniGame(spec.name))
        return InfoButton::Play;
    return std::nullopt;
}

}  // namespace

Problems findProblems(const City& city, const Building& tile) {
    const Language& language = city.language;
    const BuildingSpec& spec = tile.spec();
    // The waiting text takes the message before any check runs. A building that still waits
    // therefore shows its shortages as icons only and sets no resource to fix.
    Problems problems{.message = getReadyText(city, tile)};
    // The first message stays, and the resource is stored only along with it, so the two match. A
    // building without power and food gets both icons, but the message and the resource are those
    // of power.
    const auto note = [&](const char* icon, std::string message,
                          std::optional<Resource> fixit = {}) {
        problems.icons.push_back(icon);
        if (!problems.message) {
            problems.message = std::move(message);
            problems.fixit = fixit;
        }
    };
    const auto noteShortage = [&](Resource resource) {
        note(shortageIcon(resource), shortageText(language, resource), resource);
    };

    // The two road checks share an icon, and the chain keeps it from appearing twice.
    if (spec.onRoad && !tile.isOnRoad)
        note("popupnoroad", language.translate("must be placed on road"));
    else if (spec.needsRoad && !tile.hasRoad)
        note("popupnoroad", language.translate("this building needs a road connection"));

    if (spec.needsPower && !tile.has.power)
        noteShortage(Resource::Power);

    // More water in the pipes would not help a building that stands in the wrong place.
    if (spec.nextToWater && !tile.has.water)
        note("popupnofreshwater", language.translate("must be placed near water"));
    else if (spec.onWater && !tile.isOnWater)
        note("popupnofreshwater", language.translate("must be placed on water"));
    else if (spec.onShore && !tile.isOnShore)
        note("popupnofreshwater", language.translate("must be placed on a shoreline"));
    else if (spec.needsWater && !tile.has.water)
        noteShortage(Resource::Water);

    if (spec.needsFood && !tile.has.food)
        noteShortage(Resource::Food);
    if (spec.needsTrash && !tile.has.trash)
        noteShortage(Resource::Trash);
    return problems;
}

std::vector<InfoButton> chooseButtons(const City& city, const Building& tile,
                                      const Problems& problems) {
    std::vector<InfoButton> buttons;
    if (const auto action = chooseAction(city.gameStats, tile.spec(), problems))
        buttons.push_back(*action);

    const std::size_t actions = buttons.size();
    // Any message blocks upgrading, even the mere waiting text.
    if (!problems.message) {
        if (tile.upgrade < maxUpgrade)
            buttons.push_back(InfoButton::Upgrade);
        const CopyCount copies = getCountOfBuildings(city, tile.building.name());
        // At least two copies must be below the top level: with five copies, four of them at the
        // top, the button is left out. The shown copy may itself be at the top while others can
        // still rise.
        if (copies.count - copies.atMaxUpgrade > 1)
            buttons.push_back(InfoButton::UpgradeAll);
    }
    // No upgrade was added, so Close fills the row, alone or beside the special action; the list
    // is never empty.
    if (buttons.size() == actions)
        buttons.push_back(InfoButton::Close);
    return buttons;
}

}  // namespace varnholt
