/*
 * Opens the build menu's filter switches above a screen lock. The switches start from the states
 * in the options, read once, and report changes through callbacks without closing anything. A
 * touch on the lock or a tap on the cross runs `close`, which tells the caller first and then
 * fades the panel out and removes it.
 */
#include "scenes/addbuilding/filterpanel.h"

#include "platform/display/image.h"
#include "scenes/shared/wording.h"
#include "utils/ui/panels.h"
#include "utils/ui/toggle.h"

#include <memory>
#include <utility>

namespace varnholt {
namespace {

constexpr Vec2 panelSize{360, 224};
constexpr double rowHeight = 39;
constexpr double switchX = 34;
constexpr double firstRowY = 30;
constexpr double dividerY = firstRowY + 1.5 * rowHeight + 5;
constexpr Millis fadeTime = 150ms;

}  // namespace

Handle<Group> openFilterPanel(const ui::Kit& kit, Group& parent, const FilterOptions& options) {
    const auto panel = parent.addGroup(options.topLeft);
    // The screen lock and the cross share it, and it is heard once.
    const auto close = [panel, onClose = options.onClose,
                        isClosing = std::make_shared<bool>(false)] {
        // The flag is shared because the handlers hold copies of `close`; with a plain captured
        // bool, a touch on the lock during the fade after a tap on the cross would report the
        // closing twice.
        if (std::exchange(*isClosing, true))
            return;
        if (onClose)
            onClose();
        // Stops the opening fade, which could otherwise still be raising alpha when the panel is
        // closed early.
        panel->cancelTransitions();
        panel->to({.time = fadeTime, .alpha = 0, .removeAtEnd = true});
    };
    ui::createScreenLock(*panel, 0, [close](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began)
            close();
        return false;
    })->onTap(nullptr);
    // Takes the touches on the panel itself, which would otherwise reach the lock beneath and
    // close it.
    panel->addRect(panelSize * 0.5, panelSize, _uiFill, 14)->swallowTouches();

    const auto addSwitch = [&](Vec2 position, double width, std::string text, bool isOn,
                               std::function<void(bool)> onChange) {
        ui::newToggle(kit, *panel,
                      {.position = position,
                       .text = std::move(text),
                       .isOn = isOn,
                       .width = width,
                       .fontSize = 15,
                       .colour = _uiColour3,
                       .onChange = std::move(onChange)});
    };
    addSwitch({switchX, firstRowY}, panelSize.x - 66, kit.translate("show new buildings"),
              options.showNew, options.onShowNew);
    addSwitch({switchX, firstRowY + rowHeight}, panelSize.x - 28,
              kit.translate("hide locked buildings"), options.hideLocked, options.onHideLocked);
    panel->addRect({panelSize.x / 2, dividerY}, {panelSize.x - 32, 1}, _uiColour4.withAlpha(0.6));

    constexpr int sizesInColumn = 3;
    for (std::size_t index = 0; index < options.sizes.size(); ++index) {
        const int place = static_cast<int>(index);
        // Sizes run down each column. Index 4 gives column 1 and row 1, so footprint 5 stands at
        // 34 + 165 = 199 across and 93.5 + 25 + 39 = 157.5 down. onSize is called unchecked and
        // must be set.
        const int column = place / sizesInColumn;
        addSwitch({switchX + column * 165, dividerY + 25 + place % sizesInColumn * rowHeight}, 150,
                  sizeText(place + 1), options.sizes[index],
                  [index, onSize = options.onSize](bool isOn) { onSize(index, isOn); });
    }
    ui::addCloseCross(kit, *panel, {panelSize.x - 26, 26}, close);

    panel->alpha = 0;
    panel->to({.time = fadeTime, .alpha = 1});
    return panel;
}

}  // namespace varnholt
