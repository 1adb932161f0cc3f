#pragma once

#include "platform/display/group.h"
#include "scenes/buildinginfo/upgrade.h"
#include "utils/ui/button.h"

#include <functional>

namespace varnholt {

struct CityContext;

/// The price and the gains of an upgrade, by one level or to the top, over the button that asked
/// for it. A touch anywhere but on its tabs and its price closes it.
class UpgradePanel : public Group {
public:
    /// `onConfirm` is called at most once, when the panel is gone, whatever the player can pay.
    UpgradePanel(Display& display, CityContext& game, UpgradeOrder order, Vec2 anchor,
                 std::function<void(UpgradeStep)> onConfirm);

private:
    void showStep(UpgradeStep chosen);
    void confirm();
    void dispose() override;

    CityContext& game;
    UpgradeOrder order;
    std::function<void(UpgradeStep)> onConfirm;
    UpgradeStep step = UpgradeStep::OneLevel;

    Handle<ui::TabButton> oneLevelTab;
    Handle<ui::TabButton> maximumTab;
    Handle<Group> figures;
    Handle<Text> price;
    Handle<ui::Button> button;
};

}  // namespace varnholt
