#include "scenes/level/newcity.h"

#include "city/model/reset.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "platform/display/display.h"
#include "platform/display/text.h"
#include "platform/display/transition.h"
#include "platform/services/services.h"
#include "scenes/level/hud/eyebutton.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/playstart.h"
#include "scenes/level/screenlayers.h"
#include "scenes/level/tools/tools.h"
#include "utils/ui/kit.h"
#include "utils/ui/panels.h"
#include "utils/ui/progressring.h"
#include "vehicles/ambientlife.h"

namespace varnholt {

namespace {

Handle<Group> addCover(const ui::Kit& kit) {
    const auto cover = kit.display.stage().addGroup(kit.screen().centre());
    ui::createScreenLock(*cover, 1);
    cover->isHitTestable = true;
    cover->alpha = 0;
    cover->to({.time = 200ms, .alpha = 1});

    auto line = kit.addLabel(*cover, {}, kit.translate("calculating, please wait..."), 18,
                             _uiColour1, {.width = 500});
    cover->scope().after(1s, [cover, line, &kit]() mutable {
        line.remove();
        const auto next =
            kit.addLabel(*cover, {}, kit.translate("configuring dynamic landscape..."), 18,
                         _uiColour1, {.width = 800});
        next->alpha = 0;
        next->to({.time = 100ms, .alpha = 1});
    });
    return cover;
}

}  // namespace

void startNewCity(LevelContext& level, const result::Reset& wish) {
    const bool isHard = wish.mode == result::Reset::Mode::Hard;
    level.tools.cancelPlacement();
    level.hud.uiBottomButtons->eyeButton->switchOff();
    level.dataServer.logEvent(isHard ? "the city was hard reset" : "the city was easy reset");

    level.gameStats.canOnFrame = false;
    level.playStart.loadingImage = addCover(level.kit);
    level.ambientLife.disableAllAnimations();
    level.cityView.layers.masterDisplayGroup->to({.time = 250ms, .alpha = 0});
    level.layers.weatherDisplayGroup->to({.time = 150ms, .alpha = 0});
    level.layers.uiDisplayGroup->to({.time = 150ms, .alpha = 0});

    resetMyMap(level.city, level.services.files, level.services.clock,
               isHard ? ResetMode::Hard : ResetMode::Easy,
               terrainFromSliders(wish.water, wish.trees, wish.addRivers, wish.land),
               [&level] { level.playStart.playGameNow(); });
    if (isHard)
        level.hud.uiTopButtons->xpRing->goTo(0, 0ms);
}

}  // namespace varnholt
