/*
 * Asks in two dialogs how to reset the game: first easy or hard, then with what landscape. The
 * first one's YES opens the second with the chosen mode. There the controls write into one shared
 * `result::Reset`, and its YES hands a copy to `onConfirm`. Nothing is reset here, and leaving
 * either dialog without YES means that `onConfirm` is not called.
 */
#include "scenes/settings/resetdialog.h"

#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "scenes/citycontext.h"
#include "utils/ui/button.h"
#include "utils/ui/dialog.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"
#include "utils/ui/slider.h"
#include "utils/ui/toggle.h"

namespace varnholt {

namespace {

using Mode = result::Reset::Mode;
using Wish = std::shared_ptr<result::Reset>;

// The panels differ in height so that their YES buttons lie apart: a double click wipes no city.
constexpr Vec2 modePanel{700, 350};
constexpr Vec2 landscapePanel{780, 470};

std::string titleOf(const ui::Kit& kit, Mode mode) {
    return mode == Mode::Easy ? kit.translate("easy reset") : kit.translate("hard reset");
}

void addWarning(const ui::Kit& kit, Group& dialog, double y) {
    kit.addText(dialog, {0, y},
                kit.translate("this will delete your current city and generate a new landscape. "
                              "are you sure you want to continue?"),
                16, ui::lossColour, {.width = 620, .maxHeight = 46});
}

void addAmount(const ui::Kit& kit, Group& dialog, double y, std::string name, double start,
               std::function<void(double)> onChange) {
    // The slider is 380 wide and so runs from -120 to 260. The captions stand 205 from its middle,
    // which leaves 15 clear at either end.
    constexpr double sliderX = 70;
    kit.addLabel(dialog, {-350, y}, std::move(name), 18, _uiColour2,
                 {.width = 110, .align = Align::Left});
    kit.addLabel(dialog, {sliderX - 205, y}, kit.translate("minimum"), 13, _uiColour1,
                 {.width = 90, .align = Align::Right});
    kit.addLabel(dialog, {sliderX + 205, y}, kit.translate("maximum"), 13, _uiColour1,
                 {.width = 90, .align = Align::Left});
    // The phase is ignored, so the wish takes each value the slider reports, whether or not the
    // touch has ended.
    ui::newSlider(dialog, {.position = {sliderX, y},
                           .width = 380,
                           .value = start,
                           .listener = [onChange = std::move(onChange)](double value, TouchPhase) {
                               onChange(value);
                           }});
}

void addGrounds(CityContext& game, Group& dialog, double y, const Wish& wish) {
    constexpr double step = 80;
    // Centres the row on 0. There is one tile more than `_maxGroundTextures`, as ground 0 counts:
    // a maximum of 4 would give five tiles from -160 to 160. Dividing by 2.0 keeps the half step
    // that an odd maximum needs.
    const auto xOf = [](int ground) { return (ground - _maxGroundTextures / 2.0) * step; };
    // Marks the chosen ground from below. A tap moves only its x, so the one bar serves the whole
    // row.
    const auto bar = dialog.addRect({xOf(wish->land), y + 28}, {50, 5}, _uiColour2, 2);
    for (int ground = 0; ground <= _maxGroundTextures; ++ground) {
        const auto tile = game.cityView.images.drawGroundPolygon(dialog, ground);
        tile->setPosition({xOf(ground), y});
        tile->xScale = 0.76;
        tile->yScale = 0.76 * _yScaleOffset;
        // The areas are as wide as the step, so neighbours meet without a gap or an overlap. The
        // capture is by value, which gives each tile its own `ground` while all of them share the
        // same wish.
        ui::whenTapped(*ui::addTouchArea(dialog, tile->position(), {step, 64}), [=] {
            wish->land = ground;
            bar->to({.time = 100ms, .x = xOf(ground)});
        });
    }
}

void askForLandscape(CityContext& game, Scope& owner, Mode mode,
                     const std::function<void(result::Reset)>& onConfirm) {
    const ui::Kit& kit = game.kit;
    // Shared because the callbacks of the controls outlive this function. The ground starts as the
    // texture last selected, or 0 if there is none.
    const Wish wish = std::make_shared<result::Reset>(
        result::Reset{mode, true, 10, 50, game.gameStats.lastTextureSelected.value_or(0)});
    const auto dialog = ui::openDialog(kit, owner,
                                       {.size = landscapePanel,
                                        .offset = {0, -8},
                                        .title = titleOf(kit, mode),
                                        .isDark = true,
                                        .fadeIn = 150ms});

    // The amounts are optional in the result, but both were filled in above, so they can be read
    // here without a test.
    addAmount(kit, *dialog, -135, kit.translate("water"), *wish->water,
              [wish](double value) { wish->water = value; });
    ui::newToggle(kit, *dialog,
                  {.position = {-100, -85},
                   .text = kit.translate("add rivers?"),
                   .isOn = wish->addRivers,
                   .width = 360,
                   .fontSize = 16,
                   .onChange = [wish](bool isOn) { wish->addRivers = isOn; }});
    addAmount(kit, *dialog, -25, kit.translate("trees"), *wish->trees,
              [wish](double value) { wish->trees = value; });
    addGrounds(game, *dialog, 55, wish);
    addWarning(kit, *dialog, 155);
    // The wish is read when the button is pressed, so it holds the last state of all the controls.
    dialog->addButton(kit.translate("YES"), 0, [wish, onConfirm] { onConfirm(*wish); });
}

}  // namespace

void askToReset(CityContext& game, Scope& owner,
                const std::function<void(result::Reset)>& onConfirm) {
    // The choices and their explanations share these two numbers and must move together. The rows
    // lie at -25 and 63, and the texts begin 17 below them, at -8 and 80. The first text is at
    // most 48 high and ends by 40, clear of the second row.
    constexpr double firstY = -25;
    constexpr double step = 88;
    const ui::Kit& kit = game.kit;
    const auto dialog = ui::openDialog(
        kit, owner,
        {.size = modePanel, .title = kit.translate("reset your game?"), .isDark = true});
    addWarning(kit, *dialog, -88);

    const auto modes = ui::newChoiceList(
        kit, *dialog,
        {.choices = {{titleOf(kit, Mode::Easy)}, {titleOf(kit, Mode::Hard)}},
         .row = {.position = {-290, firstY}, .width = 600, .fontSize = 18, .colour = _uiColour6},
         .step = {0, step}});
    // Captures by reference, which is fine because it is called only before this function returns.
    const auto explain = [&](double y, std::string text) {
        kit.addText(*dialog, {-260, y + 17}, std::move(text), 14, _uiColour1,
                    {.width = 570,
                     .align = Align::Left,
                     .anchor = ui::VerticalAnchor::Top,
                     .maxHeight = 48});
    };
    explain(firstY, kit.translate("you will keep your current progress and keep all of your money "
                                  "and gold.  anything in your warehouse is saved"));
    explain(firstY + step,
            kit.translate("you will lose all current progress and resources. this option resets "
                          "the game back to the day you first installed it"));

    // `game` and `owner` are held by reference and must outlive the dialog, while `onConfirm` is
    // copied.
    dialog->addButton(kit.translate("YES"), 0, [] {})->onPress =
        dialog->whileOpen([&game, &owner, modes, onConfirm] {
            // The choice is read at the press. Index 0 is Easy because it comes first in the list
            // above, and any other index means Hard.
            askForLandscape(game, owner, modes->chosen() == 0 ? Mode::Easy : Mode::Hard, onConfirm);
        });
}

}  // namespace varnholt
