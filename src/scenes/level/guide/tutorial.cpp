/*
 * Runs the first-load tutorial from a step number kept in GameStats, which counts from 1 into the
 * texts loaded at construction. Each step clears the layer and shows either a prompt at a button
 * or a speech; a tap on a speech raises the number and shows the next step. Going past the last
 * step or skipping leads to end, which clears firstLoad, saves, and gives the display back when
 * the layer has faded. What must stop with a step runs in stepScope, and what follows the tutorial
 * runs in scope.
 */
#include "scenes/level/guide/tutorial.h"

#include "city/model/city.h"
#include "city/model/mapsaver.h"
#include "core/gamestats.h"
#include "core/json.h"
#include "core/record/recordstore.h"
#include "core/savedfiles.h"
#include "core/server/dataserver.h"
#include "platform/display/display.h"
#include "platform/services/services.h"
#include "scenes/level/guide/promptbar.h"
#include "scenes/level/guide/speech.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/loop/mainloop.h"
#include "scenes/level/screenlayers.h"
#include "scenes/shared/signin.h"
#include "scenes/shared/tutorialsteps.h"
#include "utils/admanager.h"
#include "utils/sfx.h"
#include "utils/ui/button.h"
#include "utils/ui/followscreen.h"
#include "utils/ui/panels.h"
#include "utils/ui/textentry.h"

#include <nlohmann/json.hpp>

namespace varnholt {

namespace {

constexpr Millis fadeTime = 500ms;
constexpr int ticksBeforeFirstAdvice = 10;

std::vector<std::string> loadSteps(SavedFiles& files) {
    std::vector<std::string> steps;
    // An entry that is not text becomes an empty string instead of being left out, so the steps
    // after it keep their numbers.
    for (const Json& text : files.load("data/tutorial.json"))
        steps.push_back(asText(text).value_or(""));
    return steps;
}

Vec2 centreOf(const Node& button) {
    return button.localToContent({});
}

/// Darkens the screen but for a circle that closes in on the lower left, where the build and tools
/// buttons stand.
void addSpotlight(const ui::Kit& kit, Group& parent) {
    // Given as shares of the width and height: a tenth from the left, nine tenths down.
    constexpr Vec2 hole{0.1, 0.9};
    const auto dark = parent.addRect({}, {}, Colour::grey(0, 0.4));
    dark->effect = effects::iris(1, hole, 1);
    ui::followScreen(kit, *dark, [dark = dark.get()](const Screen& screen) {
        dark->setPosition(screen.centre());
        dark->width = screen._w;
        dark->height = screen._h;
        // The hole's shape depends on the screen's proportions, so the effect is made again. It
        // takes over the present intensity, so that a resize does not undo the closing.
        dark->effect = effects::iris(dark->effect.parameters[0], hole, screen._w / screen._h);
    });
    dark->alpha = 0;
    dark->to({.time = fadeTime, .alpha = 1});
    dark->to({.time = 250ms, .intensity = 0.2});
}

}  // namespace

Tutorial::Tutorial(LevelContext& level)
    : level(level), layer(*level.layers.tutorialDisplayGroup),
      tutorialSteps(loadSteps(level.savedFiles)), stepScope(level.services.scheduler),
      scope(level.services.scheduler) {}

void Tutorial::showTutorialStep() {
    if (!level.gameStats.firstLoad)
        return;
    // A stored step of 0 counts as the first.
    const int step = std::max(level.gameStats.tutorialStep, 1);
    if (step > lastStep()) {
        // Clears firstLoad and puts the step back in range, so a further call returns at the top
        // and the name is asked for once.
        end();
        return askForName();
    }

    // Must come before the layer is reset: a fade left by stepAside would otherwise go on and hide
    // the new step.
    stepScope.cancelAll();
    isReady = false;
    layer.clear();
    layer.alpha = 1;
    // What is visible depends on the step, so it is worked out again for each.
    level.hud.uiBottomButtons->showButtons();
    if (tutorial::isActionStep(step))
        showAction(step);
    else
        showSpeech(step);
}

void Tutorial::stepAside() {
    prompt.remove();
    // After the tutorial the layer is left alone, because the fade started by end calls
    // giveHudBack when it completes.
    if (level.gameStats.firstLoad)
        stepScope.to(&layer, {.time = 200ms, .alpha = 0});
}

void Tutorial::showAction(int step) {
    const ui::Kit& kit = level.kit;
    const bool isRoadStep = step == tutorial::roadStep;
    Node& button = *level.hud.uiBottomButtons->button(isRoadStep ? Icon::Tools : Icon::Build);
    // These are the steps at which showButtons first lets the button be seen, so only here does it
    // fade in.
    if (isRoadStep || step == tutorial::houseStep) {
        button.alpha = 0;
        button.to({.time = fadeTime, .alpha = 1});
    }
    level.hud.fadeBars(1);

    addSpotlight(kit, layer);
    const auto bar =
        addPromptBar(kit, layer,
                     isRoadStep ? kit.translate("tap here to add transportation to your city")
                                : kit.translate("tap here to add buildings to your city"));
    // The button moves with the screen's size, so the bar is placed again each time.
    ui::followScreen(kit, *bar, [bar = bar.get(), &button](const Screen&) {
        bar->setPosition(centreOf(button));
    });
    bar->to({.time = fadeTime, .alpha = 1});
}

void Tutorial::showSpeech(int step) {
    const bool isLast = step == lastStep();
    // The welcome, and the first word after each of the first three tasks.
    const bool isEntrance = step == 1 || step - 1 == tutorial::houseStep ||
                            step - 1 == tutorial::businessStep || step - 1 == tutorial::roadStep;
    // Steps count from 1 and the list from 0, so step 1 shows tutorialSteps[0].
    const auto speech = layer.add<Speech>(
        level.kit, SpeechOptions{.text = level.kit.translate(tutorialSteps[step - 1]),
                                 .hasButton = isLast,
                                 .onTouched = [this] { advance(); }});
    // On the last step the button and a tap elsewhere do the same: both go one step further, which
    // opens the name entry. There is nothing left to skip, so the link is not added.
    if (isLast) {
        const auto rename = speech->addButton(level.kit.translate("RENAME"), [this] { advance(); });
        rename->alpha = 0;
        rename->to({.time = 250ms, .delay = Speech::readingTime, .alpha = 1});
    } else {
        addSkipLink(*speech);
    }

    // The buttons would only look out from behind the advisor.
    level.hud.uiBottomButtons->fadeTo(0);
    if (isEntrance) {
        speech->alpha = 0;
        speech->to({.time = fadeTime, .alpha = 1, .easing = easing::inSine});
    }
    // A tap 300 ms after the speech appears is dropped; from 500 ms on it counts.
    stepScope.after(fadeTime, [this] { isReady = true; });
}

void Tutorial::addSkipLink(Speech& speech) {
    constexpr Vec2 size{190, 36};
    const auto link = speech.addGroup();
    link->addRect({}, size, Colour::grey(0.1, 0.6), size.y / 2);
    level.kit.addLabel(*link, {}, level.kit.translate("skip the tutorial"), 14, _uiColour1,
                       {.width = size.x - 24});
    ui::followScreen(level.kit, *link, [link = link.get()](const Screen& screen) {
        // Measured from the speech's origin at the bottom left: on a screen 1000 wide the link's
        // middle is at 885, and 35 above the edge.
        link->setPosition({screen._w - 115, -35});
    });
    ui::whenTouchEnds(*link, [this] { skip(); });
    link->alpha = 0;
    link->to({.time = fadeTime, .delay = Speech::readingTime, .alpha = 1});
}

void Tutorial::advance() {
    // Uses up the readiness, so a double tap moves on by one step. The next speech grants it again
    // after its own wait.
    if (!std::exchange(isReady, false))
        return;
    ++level.gameStats.tutorialStep;
    stepScope.after(300ms, [this] { showTutorialStep(); });
}

void Tutorial::skip() {
    // The flag is only read here, since end clears it. A second touch on the fading link therefore
    // does nothing.
    if (!isReady)
        return;
    end();
    scope.after(1s, [this] { checkAccount(); });
}

void Tutorial::end() {
    stepScope.cancelAll();
    isReady = false;
    // Changed before the save, and before giveHudBack, where showButtons reads it to uncover the
    // whole bar.
    level.gameStats.firstLoad = false;
    // With 12 steps, the counter comes down from 13 after the last speech, or jumps from 4 to 12
    // when the player skips there.
    level.gameStats.tutorialStep = lastStep();
    level.mainLoop.advisorCooldown = ticksBeforeFirstAdvice;

    stepScope.to(&layer, {.time = fadeTime, .alpha = 0, .onComplete = [this] { giveHudBack(); }});
    level.mapSaver.saveMap(true);
    level.sfx.startMusic();
    level.adManager.init();
}

void Tutorial::giveHudBack() {
    layer.clear();
    BottomBar& bar = *level.hud.uiBottomButtons;
    bar.showButtons();
    bar.updateNewBuildingsBadge();
    level.hud.fadeBars(1, 250ms);

    const Handle<Node> build = bar.button(Icon::Build);
    // Added to the button's own parent, so it moves and fades with the bar and needs only the
    // button's x.
    prompt = addPromptBar(level.kit, *build->parent(),
                          level.kit.translate("tap here to add buildings to your city"));
    prompt->x = build->x;
    // Fully visible after 1 s; the second transition starts at 10 s and removes the bar at 11 s.
    prompt->to({.time = 1s, .alpha = 1});
    // It covers the other buttons, so it does not stay for a player who has other plans.
    prompt->to({.time = 1s, .delay = 10s, .alpha = 0, .removeAtEnd = true});
    level.city.reCalculateStats();
}

void Tutorial::askForName() {
    const auto rename = [this](const std::string& name) {
        GameStats& gameStats = level.gameStats;
        // An empty entry keeps the present name. Saving and the account check follow in either
        // case.
        if (!name.empty()) {
            // Logged before the assignment, while the old name can still be read.
            level.dataServer.logEvent("city name was " + gameStats.cityName + " now " + name);
            gameStats.cityName = name;
        }
        level.recordStore.saveData();
        checkAccount();
    };
    ui::textentry(level.kit, scope,
                  {.title = level.kit.translate("city name"),
                   .button = level.kit.translate("RENAME"),
                   .initialText = level.gameStats.cityName,
                   .onDone = rename,
                   .locked = true});
}

void Tutorial::checkAccount() {
    const Device& device = level.services.device;
    // On other devices the tutorial ends here, and accountChosen is not emitted.
    if (!device._isIOS && !device._isGoogle)
        return;
    checkAndLoadASavedCity(level, scope, device._isIOS ? Provider::Apple : Provider::Google, {},
                           [this](const result::Connect& choice) { accountChosen.emit(choice); });
}

}  // namespace varnholt
