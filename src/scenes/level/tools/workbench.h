#pragma once

#include "city/view/cityview.h"
#include "platform/display/group.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/tools/popups/mappopup.h"
#include "scenes/level/tools/rules/undocache.h"
#include "scenes/level/tools/tool.h"
#include "scenes/level/tools/toolevents.h"

#include <memory>
#include <vector>

namespace varnholt {

class ToolBar;

/// What the tools share: the one in hand, its bar, the one pop-up on the map, the undo cache, and
/// the steps with which they all begin and end.
class Workbench {
public:
    Workbench(LevelContext& level, ToolEvents& events);
    ~Workbench();

    LevelContext& level;
    ToolEvents& events;
    UndoCache undo;

    /// Makes a T(*this, arguments...) the tool in hand. The last one must have left.
    template <class T, class... Arguments>
    T& takeUp(UiMode mode, Arguments&&... arguments) {
        enter(mode);
        auto tool = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& taken = *tool;
        inHand = std::move(tool);
        return taken;
    }
    /// Null when there is none.
    Tool* tool() const { return inHand.get(); }
    /// Keeps whatever the tool has changed, and gives the screen back to the heads-up display.
    void leaveTool();

    /// The bar of the tool that is being taken up.
    ToolBar& addToolBar();

    /// Makes a T(display, *this, arguments...) the pop-up on the map.
    template <class T, class... Arguments>
    Handle<T> addPopup(Arguments&&... arguments) {
        removePopup();
        const Handle<T> made = level.cityView.layers.overlayDisplayGroup->template add<T>(
            *this, std::forward<Arguments>(arguments)...);
        popup = made;
        return made;
    }
    const Handle<MapPopup>& uiOverlay() const { return popup; }

    /// Removes the bar, the pop-up and every mark on the map.
    void hideOverlays();

    /// The grid lines are there while a tool needs them, or always if the player has chosen so.
    void showGrid(double alpha = 0.25);
    void hideGrid() { showGrid(0); }

    /// A translated text that rises from a tile.
    void animateText(GridPoint at, std::string text, Millis delay = {});

    /// Starts a recalculation. One that is under way began before the edit, so another follows it.
    void reCalculateStats();
    void saveMapAfter(Millis delay);
    /// Does nothing unless the first-load tutorial is running.
    void showTutorialStepAfter(Millis delay);

private:
    void enter(UiMode mode);
    void removePopup();

    std::unique_ptr<Tool> inHand;
    std::vector<std::unique_ptr<Tool>> retired;
    Handle<ToolBar> bar;
    Handle<MapPopup> popup;
    Task gridFade;
    Task nextRecalculation;
    Task placingSound;
    Scope scope;
};

}  // namespace varnholt
