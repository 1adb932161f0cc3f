#pragma once

#include "scenes/citywarehouse/stock.h"
#include "scenes/shared/buildingrow.h"
#include "utils/ui/overlay.h"

namespace varnholt {

struct CityContext;

/// The stored buildings: the player brings one back to the map, deletes it, or buys more room.
class CityWarehouse : public Overlay {
public:
    explicit CityWarehouse(CityContext& game);

private:
    void onExit() override;

    void drawHeader();
    void drawTexts();
    BuildingRow::Card drawCard(Group& card, std::size_t index);
    BuildingRow::Card drawBuildingCard(Group& card, std::size_t index);

    /// Lists the copies of `openKind`, or else the kinds.
    void rebuildRow(double offset);
    /// Null goes back to the kinds.
    void switchTo(const BuildingSpec* kind);

    void handleTap(std::size_t index);
    void unlockSlot();
    void openBuildingPanel(const StockSlot& slot);
    void deleteCopy(const StockSlot& slot);

    CityContext& context;
    TypeFilter filter;
    const BuildingSpec* openKind = nullptr;
    std::vector<StockSlot> slots;

    Handle<BuildingRow> row;
    Handle<Group> texts;
};

}  // namespace varnholt
