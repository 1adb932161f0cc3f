#pragma once

#include "core/overlayresult.h"
#include "utils/gamecontext.h"
#include "utils/ui/kit.h"

namespace varnholt {

/// A screen over the map. Its constructor takes the GameContext and its own parameters, and draws
/// into `view`: `game.scenes.showOverlay<BuildingInfo>(game, BuildingInfo::Params{...})`.
///
/// When it closes, all in `view` and all that was started through `scope` ends at once, dialogs
/// included. The object itself lasts to the end of the frame, so a handler may go on after `close`.
class Overlay {
public:
    virtual ~Overlay();

    /// The module name, such as "addbuilding".
    const std::string name;

protected:
    Overlay(GameContext& game, std::string name);

    /// The fade-in is over.
    virtual void onEnter() {}
    /// It is closing, in whatever way. It may still change `gameStats.overlayEndedResult`.
    virtual void onExit() {}
    /// By default the view shrinks to keep what was laid out for the old window inside the new one.
    virtual void onResize();

    /// Closes with an answer for the map scene. Does nothing unless this is the overlay that is up,
    /// which it is not yet in its constructor.
    void close(OverlayResult result = {});
    /// The same, as a delayed hide: for a drag that goes on over the map.
    void closeDuringDrag(OverlayResult result);
    bool isOpen() const;

    GameContext& game;
    const ui::Kit& kit;
    /// In content coordinates.
    const Handle<Group> view;
    Scope scope;

private:
    friend class SceneManager;

    Screen laidOutFor;
};

}  // namespace varnholt
