#include "scenes/level/notices.h"

#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "core/settings.h"
#include "platform/display/shape.h"
#include "platform/services/services.h"
#include "scenes/level/levelcontext.h"
#include "utils/ui/dialog.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr Colour alarmRed{0.75, 0.1, 0.1};

void onceMapIsShown(LevelContext& level, const Action& action) {
    if (level.gameStats.loaded)
        action();
    else
        level.mapScene.sceneScope().after(500ms,
                                          [&level, action] { onceMapIsShown(level, action); });
}

class SavingOffBox : public ui::Dialog {
public:
    SavingOffBox(Display& display, const ui::Kit& kit, Scope& owner, const std::string& title,
                 const std::string& reason)
        : Dialog(display, kit, owner, {.title = title, .titleColour = alarmRed}) {
        panel->setStroke(4, alarmRed);
        kit.addText(*this, {0, 5},
                    reason + "\n\n" +
                        kit.translate("saving has been disabled to protect your city."),
                    16, _uiColour3, {.width = 540, .maxHeight = 165});
        addButton(kit.translate("CLOSE"), 0, [this] { close({}, 200ms); });
    }
};

void warnThatSavingIsOff(LevelContext& level, const std::string& title, const std::string& reason) {
    onceMapIsShown(level, [&level, title, reason] {
        Scope& scene = level.mapScene.sceneScope();
        scene.after(500ms, [&kit = level.kit, &scene, title, reason] {
            kit.raiseDialogLayer().add<SavingOffBox>(kit, scene, title, reason);
        });
    });
}

std::string whereToUpdate(const ui::Kit& kit, Store store) {
    if (store == Store::Ios)
        return kit.translate("please update your game from the Apple app store.");
    if (store == Store::Amazon)
        return kit.translate("please update your game from the Amazon store.");
    return kit.translate("please update your game from the Google play store.");
}

void showOldVersionWarning(LevelContext& level) {
    const ui::Kit& kit = level.kit;
    warnThatSavingIsOff(level, kit.translate("old version detected"),
                        kit.translate("this version is not the latest version.") + "\n\n" +
                            whereToUpdate(kit, level.services.device.store));
}

void showGameUpdated(LevelContext& level) {
    if (std::exchange(level.gameStats.shownUpgradeMessage, true))
        return;
    const ui::Kit& kit = level.kit;
    Scope& scene = level.mapScene.sceneScope();
    const auto box = ui::openDialog(kit, scene, {.title = kit.translate("GAME UPDATED")});
    kit.addLabel(*box, {0, -42},
                 fmt::format("{}    v{}", kit.translate("new version"), _buildNumber), 20,
                 _uiColour3, {.width = 540});
    kit.addLabel(*box, {0, -10}, fmt::format("build: {}", _buildCode), 14, Colour::grey(0.35));
    kit.addLabel(*box, {0, 44}, kit.translate("Would you like to see what's new?"), 18, _uiColour3,
                 {.width = 540});

    const Action openNews = [&level] { level.dataServer.openPage(WebPage::WhatsNew); };
    box->addButton(kit.translate("NO"), -120, [box] { box->close({}, 200ms); });
    box->addButton(kit.translate("YES"), 120, [box, &scene, openNews] {
        box->close([&scene, openNews] { scene.after(500ms, openNews); }, 200ms);
    });
}

}  // namespace

void checkDataVersion(LevelContext& level) {
    GameStats& gameStats = level.gameStats;
    if (gameStats.currentVersion < buildVersion) {
        onceMapIsShown(level, [&level] { showGameUpdated(level); });
    } else if (gameStats.currentVersion > buildVersion) {
        gameStats.shownUpgradeMessage = true;
        gameStats._customerDebug = true;
        showOldVersionWarning(level);
    }
}

void show_NoCityWarning(LevelContext& level) {
    const ui::Kit& kit = level.kit;
    warnThatSavingIsOff(level, kit.translate("no data"),
                        kit.translate("your city could not be loaded.\n\nplease check your "
                                      "internet connection and try again."));
}

}  // namespace varnholt
