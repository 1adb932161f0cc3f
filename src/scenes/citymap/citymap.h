#pragma once

#include "utils/ui/overlay.h"

namespace varnholt {

struct CityContext;

/// The whole city as one picture. A tap on it takes the player to that place.
class CitySnapshot : public Overlay {
public:
    explicit CitySnapshot(CityContext& game);

private:
    void onExit() override;

    void show();
    void addPicture(Group& parent);
    void addFires(Group& parent);
    void addControls();
    void addCamera(Vec2 centre);

    CityContext& game;
    const Screen screen;
    /// At which the map is as wide as the screen.
    const double zoom;
    /// The display's, which it gets back at the end.
    const Colour ownBackground;
    Handle<Group> controls;
};

}  // namespace varnholt
