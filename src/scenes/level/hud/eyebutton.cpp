/*
 * Puts the eye icon and, 52 units above it, a label into one group, and turns presses on them into
 * calls of `applyEyeTool`. A press must pass `canAct`, then goes to `step` or `switchOff`, and
 * both end in `apply`, which hands the new state to the tools and matches the label to it. The
 * state itself is read from `GameStats` each time, so there is no second copy here to keep in
 * step.
 */
#include "scenes/level/hud/eyebutton.h"

#include "core/gamestats.h"
#include "core/textkey.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/display/transition.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/hud/hudbutton.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/tools/tools.h"
#include "utils/ui/kit.h"

#include <algorithm>

namespace varnholt {

namespace {

/// The first is "off". The others are translation keys too.
constexpr std::array<std::string_view, 10> categories{"",
                                                      textKey("all"),
                                                      textKey("residential"),
                                                      textKey("commercial"),
                                                      textKey("industrial"),
                                                      textKey("community"),
                                                      textKey("utilities"),
                                                      textKey("decorations"),
                                                      textKey("military"),
                                                      textKey("farming")};

}  // namespace

EyeButton::EyeButton(Display& display, LevelContext& level, Vec2 centre)
    : Group(display), level(level) {
    setPosition(centre);
    icon = addIcon(*this, Icon::Eye);
    whenPressed(*icon, level, [this] {
        if (canAct())
            step();
    });

    // The whole label takes the press, not just its small cross.
    label = addGroup({0, -52});
    label->addRect({}, {170, 32}, _uiColour3.withAlpha(0.9), 16)->setStroke(1.5, _uiColour5);
    labelText = level.kit.addLabel(*label, {-10, 0}, "", 16, _uiColour1, {.width = 125});
    level.kit.getImage(*label, "close", {68, 0}, Vec2{22, 22});
    label->alpha = 0;
    whenPressed(*label, level, [this] {
        if (canAct())
            switchOff();
    });
}

bool EyeButton::canAct() const {
    return level.hud.canUseHud() && !level.gameStats.firstLoad && !level.gameStats.gridView;
}

void EyeButton::step() {
    const GameStats& gameStats = level.gameStats;
    // The plain tool only flips between on and off; its empty type keeps the label away.
    if (!gameStats.enhancedEyeTool)
        return apply(!gameStats.buildingsHidden, "");

    // Steps round the list: the last entry, at 9, gives (9 + 1) % 10 = 0, which is empty and so
    // "off". A type that is not in the list is found at 10, and 11 % 10 = 1 starts again with the
    // first category.
    const auto shown = static_cast<std::size_t>(
        std::ranges::find(categories, gameStats.buildingsHidden_Show) - categories.begin());
    const std::string next(categories[(shown + 1) % categories.size()]);
    apply(!next.empty(), next);
}

// Does not ask `canAct`, which binds only the presses, so `setEyeTool` can call it while a record
// is being shown.
void EyeButton::switchOff() {
    if (level.gameStats.buildingsHidden)
        apply(false, "");
}

void EyeButton::setEyeTool() {
    switchOff();
    icon->picture = iconPicture(display(), level.gameStats.enhancedEyeTool ? Icon::EyeWithCategories
                                                                           : Icon::Eye);
}

void EyeButton::apply(bool hidden, const std::string& showType) {
    level.tools.applyEyeTool(hidden, showType);
    // A running fade is stopped first, or two of them would work on the same alpha after quick
    // presses. When the tool goes off the text is left alone, so the old name stays readable while
    // it fades out.
    label->cancelTransitions();
    label->to({.time = 150ms, .alpha = showType.empty() ? 0 : 1});
    if (!showType.empty())
        labelText->setText(level.kit.translate(showType));
}

}  // namespace varnholt
