/*
 * Opens two pop-ups about a kind of building, one to rename it and one to confirm its removal, and
 * returns at once; the work happens in callbacks when the player answers. A new name goes into the
 * game's list of building names, from there into the catalogue, then to the log and the save. The
 * removal question changes nothing itself and leaves the deletion to the caller's `onYes`.
 */
#include "scenes/shared/questions.h"

#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "core/server/dataserver.h"
#include "scenes/citycontext.h"
#include "scenes/shared/wording.h"
#include "utils/ui/textentry.h"

#include <algorithm>

namespace varnholt {
namespace {

// Overwrites the name in place if the id is already listed and appends an entry otherwise, so
// renaming a kind twice adds no second one.
void giveName(CityContext& game, const std::string& id, const std::string& name) {
    std::vector<BuildingName>& names = game.gameStats.buildingNames;
    for (BuildingName& entry : names)
        if (entry.building == id)
            entry.name = name;
    if (std::ranges::count(names, id, &BuildingName::building) == 0)
        names.push_back({id, name});
    // The catalogue is given the whole list, so the list has to be up to date by now.
    game.catalogue.applyBuildingNames(names);
    game.dataServer.logEvent(id + " was renamed to " + name);
    game.recordStore.saveData();
}

}  // namespace

void renameBuilding(CityContext& game, Scope& owner, const BuildingSpec& spec, Action onRenamed) {
    // The entry starts with the name as the player reads it, so confirming that changes nothing.
    const std::string shown = getShownName(game.language, spec);
    // `game` and `spec` are held by reference and must outlive the pop-up, while `shown` is
    // copied.
    const auto onDone = [&game, &spec, shown,
                         onRenamed = std::move(onRenamed)](const std::string& name) {
        // The comparison minds capitals: for a `displayName` of "Town Hall" both "Town Hall" and
        // the shown "town hall" are dropped, but "TOWN HALL" counts as new.
        if (name.empty() || name == shown || name == spec.displayName)
            return;
        giveName(game, spec.name, name);
        onRenamed();
    };
    ui::textentry(game.kit, owner,
                  {.title = game.kit.translate("building name"),
                   .button = game.kit.translate("RENAME"),
                   .initialText = shown,
                   .onDone = onDone});
}

void confirmRemoval(CityContext& game, Scope& owner, const BuildingSpec& spec, Action onYes) {
    const ui::Kit& kit = game.kit;
    const std::string question = kit.translate(
        "are you sure you want to permanently delete the <>?\n\nthis action cannot be undone",
        getShownName(game.language, spec));
    const auto onAnswer = [onYes = std::move(onYes)](ui::YesNoAnswer answer) {
        if (answer.isYes)
            onYes();
    };
    ui::yesNoBox(kit, owner,
                 {.title = kit.translate("confirm removal"),
                  .message = question,
                  .onAnswer = onAnswer,
                  .withWarning = true});
}

}  // namespace varnholt
