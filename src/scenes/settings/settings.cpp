/*
 * Builds the settings screen as a scrolling list inside an overlay frame, with a chevron at the
 * foot that hints at more below. The frame must exist before createUI, and the list before
 * addChevron, which listens to it. A change of language runs createUI again, which replaces the
 * whole list but keeps the frame and the chevron.
 */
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

namespace {

constexpr Vec2 chevronSize{140, 30};
/// Its middle, above the panel's foot.
constexpr double chevronRise = 6;
/// The foot of the panel that the chevron has to itself, so that no line of the list lies under
/// it, nor seems to be the list's end while it is there.
constexpr double chevronBand = chevronRise + chevronSize.y / 2 + 3;

}  // namespace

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
    Box shown = frame->body();
    // Gives up 6 + 15 + 3 = 24 units at the foot to the chevron.
    shown.height -= chevronBand;
    list = frame->add<ScrollView>(ScrollOptions{.frame = shown});

    SettingsList sections{game, scope, *list->content(), frame->body().width,
                          [this](OverlayResult answer) { close(std::move(answer)); }};
    addAccountSection(sections);
    addNameSection(sections);
    addOptionsSection(sections);
    addAnimationSection(sections);
    addHelpSection(sections);
    addResetSection(sections);
    addLanguageSection(sections, [this](const char* code) { changeLanguage(code); });
    // `bottom` is the full height only once the last section has been added.
    list->setContentSize({sections.width, sections.bottom});
}

void Settings::addChevron() {
    const Box body = frame->body();
    chevron = ui::getChevron(kit, *view, {body.centre().x, body.bottom() - chevronRise},
                             chevronSize, ui::Pointing::Down);
    // Reads `list` at the time of the touch, so it moves the current list even after a rebuild.
    ui::whenTouchEnds(*chevron, [this] { list->scrollTo(list->maxOffset(), 400ms); });
    chevron->to({.time = 1s, .delay = 3s, .alpha = 0, .removeAtEnd = true});
    chevron->scope().listen(list->scrolled, [this] { chevron.remove(); });
}

void Settings::changeLanguage(const char* code) {
    // The language has to change first, as createUI fetches its texts anew.
    game.gameStats.language = game.language.setLanguage(code);
    recalculateAchievements(game.city);
    recalculateTutorials(game.city);
    createUI();
    // The languages are the last section, so this brings the player back to the flags just used.
    list->scrollTo(list->maxOffset());
}

}  // namespace varnholt
