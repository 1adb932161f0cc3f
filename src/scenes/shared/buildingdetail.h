#pragma once

#include "platform/display/group.h"
#include "scenes/shared/wording.h"

#include <string_view>

namespace varnholt {

struct CityContext;

/// A modal card about one kind of building: name, picture and facts. Any touch that its buttons do
/// not take closes it. Its origin is the middle of the screen.
class BuildingCard : public Group {
public:
    BuildingCard(Display& display, CityContext& game, const BuildingSpec& spec, const Facts& facts,
                 Millis fadeIn);

    /// On the lower edge.
    void addButton(std::string text, double x, Action onRelease);
    /// Moves it down where need be, so that it covers nothing above `top`, in its parent's units.
    void keepBelow(double top);
    /// Fades it out and removes it.
    void close();

    Signal<> closing;

private:
    CityContext& game;
    bool isClosing = false;
};

/// The card with a kind's price or unlock level and SHOW ME. `screen` is the calling overlay's
/// view, in content coordinates. An unknown id does nothing.
void showBuildingDetail(CityContext& game, Group& screen, std::string_view id);

}  // namespace varnholt
