#include "scenes/settings/settings.h"

#include "city/model/goals.h"
#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "platform/display/scrollview.h"
#include "scenes/citycontext.h"
#include "scenes/settings/sections.h"
#include "utils/ui/overlayframe.h"
#include "utils/ui/panels.h"

namespace varnholt {

Settings::Settings(CityContext& game) : Overlay(game, "settings"), game(game) {
    frame = ui::newOverlayFrame(kit, *view, {.onClose = [this] { close(); }, .isFolder = false});
    createUI();
    addChevron();
}

void Settings::onExit() {
    game.recordStore.saveData();
}

void Settings::createUI() {
    frame->setHeading(kit.translate("game settings"));
    list.remove();
    list = frame->add<ScrollView>(ScrollOptions{.frame = frame->body()});

    SettingsList sections{game, scope, *list->content(), frame->body().width,
                          [this](OverlayResult answer) { close(std::move(answer)); }};
    addAccountSection(sections);
    addNameSection(sections);
    addOptionsSection(sections);
    addAnimationSection(sections);
    addHelpSection(sections);
    addResetSection(sections);
    addLanguageSection(sections, [this](const char* code) { changeLanguage(code); });
    list->setContentSize({sections.width, sections.bottom});
}

void Settings::addChevron() {
    const Box body = frame->body();
    chevron = ui::getChevron(kit, *view, {body.centre().x, body.bottom() - 6}, {140, 30},
                             ui::Pointing::Down);
    ui::whenTouchEnds(*chevron, [this] { list->scrollTo(list->maxOffset(), 400ms); });
    chevron->to({.time = 1s, .delay = 3s, .alpha = 0, .removeAtEnd = true});
    chevron->scope().listen(list->scrolled, [this] { chevron.remove(); });
}

void Settings::changeLanguage(const char* code) {
    game.gameStats.language = game.language.setLanguage(code);
    recalculateAchievements(game.city);
    recalculateTutorials(game.city);
    createUI();
    list->scrollTo(list->maxOffset());
}

}  // namespace varnholt
