#pragma once

#include "scenes/addbuilding/categorybar.h"
#include "scenes/addbuilding/offer.h"
#include "scenes/addbuilding/selection.h"
#include "scenes/shared/buildingrow.h"
#include "utils/ui/overlay.h"

namespace varnholt {

struct CityContext;

/// The build menu: a row of the buildings that the category, search or filter selects. The player
/// drags one out onto the map, or taps it for its detail panel.
class AddBuilding : public Overlay {
public:
    AddBuilding(CityContext& game, const request::AddBuilding& request);

private:
    void onExit() override;

    void openForTutorial();
    void openForBrowsing(const request::AddBuilding& request);

    // What is listed.
    void chooseCategory(Category category);
    void openFilter();
    void openSearch();
    void rebuildList();
    /// The same with the row sinking and rising.
    void refreshList();
    std::string menuTitle() const;
    void showNothingFound();
    BuildingRow::Card drawCard(Group& card, std::size_t index);

    // One entry of the list.
    void openDetailPanel(std::size_t index);
    void closeDetailPanel();
    void takeOffer(std::size_t index, Offer offer, Node& button);
    void unlock(std::size_t index, std::optional<BuildPrice> price);

    CityContext& context;
    const bool isTutorial;
    MenuSelection selection;
    std::vector<const BuildingSpec*> entries;

    Handle<BuildingRow> row;
    Handle<Group> header;
    Handle<Text> title;
    Handle<Text> count;
    Handle<CategoryBar> categoryBar;
    Handle<Group> filterPanel;
    Handle<Group> detailPanel;
    Handle<Group> toast;
};

/// Has the pictures that the menu would show first, were it opened now, decoded ahead, so that its
/// first opening need not wait for them.
void expectBuildMenu(CityContext& game);

}  // namespace varnholt
