/*
 * Fills two sections of the settings list: a grid of on/off options and a choice of animation
 * level. The options come from a table that ties a flag to its label and, where a change must take
 * effect at once, to a function that applies it. In both sections the new value is written to the
 * game stats first and acted on afterwards.
 */
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "core/textkey.h"
#include "scenes/citycontext.h"
#include "scenes/settings/sections.h"
#include "utils/sfx.h"
#include "utils/ui/panels.h"
#include "vehicles/ambientlife.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double rowHeight = 42;

// Turning sound on needs no step here; turning it off cuts short what is still playing.
void applySound(CityContext& game, bool isOn) {
    if (!isOn)
        game.sfx.stopSounds();
}

void applyMusic(CityContext& game, bool isOn) {
    if (isOn)
        game.sfx.startMusic();
    else
        game.sfx.stopMusic();
}

// `Workbench::showGrid` does nothing while `gridTool` is on, so tools leave the 0.15 as it is.
void applyGrid(CityContext& game, bool isOn) {
    game.cityView.layers.gridDisplayGroup->alpha = isOn ? 0.15 : 0;
}

// The flag goes unused: the field already holds the new value when this runs.
void applyEyeTool(CityContext& game, bool) {
    game.mapScene.setEyeTool();
}

void applyWeather(CityContext& game, bool isOn) {
    if (isOn) {
        game.ambientLife.addClouds();
        return;
    }
    game.ambientLife.stopRain();
    game.sfx.stopRain();
    game.ambientLife.removeClouds();
}

struct Option {
    // A pointer to member, so that one loop can read and write any of the flags.
    bool Options::*field;
    const char* label;
    /// Null for an option that is simply read where it matters.
    void (*apply)(CityContext& game, bool isOn) = nullptr;
};

// The order is the place on the screen, three to a row: weather, at index 8, is in row 2, column
// 2. The section is three rows high, so a tenth entry would need more height.
constexpr std::array<Option, 9> options{{
    {&Options::sound, textKey("sound effects"), applySound},
    {&Options::music, textKey("music"), applyMusic},
    {&Options::cityAdvisor, textKey("city advisor")},
    {&Options::gridTool, textKey("design grid on"), applyGrid},
    {&Options::showAoE, textKey("show area of effect")},
    {&Options::enhancedEyeTool, textKey("enhanced eye tool"), applyEyeTool},
    {&Options::advancedMode, textKey("advanced mode")},
    {&Options::rapidBuild, textKey("rapid build")},
    {&Options::weather, textKey("weather"), applyWeather},
}};

// In the order of the choices "maximum", "minimum" and "off", because the index of a choice is
// looked up here.
constexpr std::array levels{Detail::Full, Detail::Reduced, Detail::Off};

void warnOfStillness(const ui::Kit& kit, Group& section, Vec2 centre) {
    section.toFront();
    const auto note = section.addGroup();
    const auto dismiss = [note] { note->to({.time = 150ms, .alpha = 0, .removeAtEnd = true}); };
    // Added before the panel and four times the content in each direction, so a tap well outside
    // the note dismisses it too.
    ui::whenTapped(*ui::addTouchArea(*note, centre, {4 * contentWidth, 4 * contentHeight}),
                   dismiss);
    note->addRect(centre, {400, 76}, _uiFill, 10);
    kit.addText(*note, centre - Vec2{16, 0},
                kit.translate("this will disable all the animations in your city"), 16, _uiColour3,
                {.width = 330, .maxHeight = 66});
    ui::addCloseCross(kit, *note, centre + Vec2{178, -16}, dismiss, 30);
    note->alpha = 0;
    note->to({.time = 150ms, .delay = 200ms, .alpha = 1});
}

}  // namespace

void addOptionsSection(SettingsList& list) {
    CityContext& game = list.game;
    const auto section = list.addSection(game.kit.translate("game settings"), 3 * rowHeight);
    for (int place = 0; const Option& option : options) {
        // Place 4 gives row 1 and column 1. The rows lie at -42, 0 and 42, centred on the section.
        // The row is worked out before `place++` moves on.
        const int row = place / 3;
        ui::ToggleOptions toggle = list.toggleAt(place++ % 3, (row - 1) * rowHeight);
        toggle.text = game.kit.translate(option.label);
        toggle.isOn = game.gameStats.*option.field;
        // The reference to the option stays valid after the loop, because the table has static
        // storage.
        toggle.onChange = [&game, &option](bool isOn) {
            game.gameStats.*option.field = isOn;
            if (option.apply)
                option.apply(game, isOn);
        };
        ui::newToggle(game.kit, *section, toggle);
    }
}

void addAnimationSection(SettingsList& list) {
    CityContext& game = list.game;
    const ui::Kit& kit = game.kit;
    const auto section = list.addSection(kit.translate("animation level"), rowHeight);
    // Starts as true if the animations are already off, so choosing "off" again brings no warning.
    // It is shared so that copies of the callback agree on it.
    const auto hasWarned = std::make_shared<bool>(game.gameStats.detail == Detail::Off);
    const auto choose = [&game, section, hasWarned,
                         noteAt = Vec2{list.innerWidth() - 200, -62}](std::size_t index) {
        game.gameStats.detail = levels.at(index);
        // The exchange runs only for Off, so choosing "minimum" does not use up the one warning.
        if (levels[index] == Detail::Off && !std::exchange(*hasWarned, true))
            warnOfStillness(game.kit, *section, noteAt);
        // Stopped and started again for each choice, Off included, with `detail` already at its
        // new value.
        game.ambientLife.disableAllAnimations();
        game.ambientLife.enableAllAnimations();
    };
    ui::newChoiceList(kit, *section,
                      {.choices = {{kit.translate("maximum")},
                                   {kit.translate("minimum")},
                                   {kit.translate("off")}},
                       .chosen = static_cast<std::size_t>(
                           std::ranges::find(levels, game.gameStats.detail) - levels.begin()),
                       .row = list.toggleAt(0, 0),
                       .step = {list.columnX(1), 0},
                       .onChoose = choose});
}

}  // namespace varnholt
