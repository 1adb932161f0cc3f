#pragma once

#include "scenes/buildinginfo/problems.h"
#include "scenes/buildinginfo/upgrade.h"
#include "scenes/overlayrequest.h"
#include "utils/ui/overlay.h"

namespace varnholt {

struct BuildingSpec;
struct CityContext;

/// One placed building: its figures, its problems, and what can be done with it.
class BuildingInfo : public Overlay {
public:
    BuildingInfo(CityContext& game, const request::BuildingInfo& request);

private:
    void onExit() override;

    // What all copies share, drawn once.
    void drawTitle();
    void drawCopiesLine();

    /// Draws all that belongs to the copy at `position`.
    void drawBuildingInfo();
    void drawProblems(const Problems& problems);
    void addButton(InfoButton button, Vec2 at, const Problems& problems);
    void stepTo(std::optional<GridPoint> copy);

    void showUpgradePanel(const UpgradeOrder& order, Vec2 button);
    void upgrade(const UpgradeOrder& order, UpgradeStep step);
    void playUpgradeEffect();

    const Building& tile() const;

    CityContext& context;
    GridPoint position;
    const BuildingSpec& spec;
    /// The single upgrade's panel is still to open by itself.
    bool isUpgradeMode;
    /// Every copy that has been upgraded in this opening.
    std::vector<result::Tile> upgraded;

    Handle<Group> panel;
    Handle<Group> picture;
    Handle<Group> content;
};

}  // namespace varnholt
