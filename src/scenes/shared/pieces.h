#pragma once

#include "core/resource.h"
#include "platform/display/group.h"
#include "scenes/shared/wording.h"
#include "utils/ui/kit.h"
#include "utils/ui/look.h"

namespace varnholt {

// The small things that the screens about buildings are put together from.

/// For texts on the dark panels: what the player lacks, and what is gained.
inline constexpr Colour lackingColour = ui::lossColour;
inline constexpr Colour gainColour{0.55, 0.9, 0.45};
inline constexpr Colour goldColour{1, 0.82, 0.3};
/// Behind a light text that warns.
inline constexpr Colour warningBandColour{0.72, 0.14, 0.12};

/// The name of the resource's picture.
const char* resourceIcon(Resource resource);

inline constexpr double menuHeaderHeight = 52;
/// A dark bar across the top of the screen. Its origin is the middle of its left edge.
Handle<Group> addMenuHeader(const ui::Kit& kit, Group& parent);

/// The rounded, dark body of a pop-up, around the group's origin. It takes no touches.
void addMenuPanel(Group& group, Vec2 size);
/// A tip in the panel's colours, whose base lies on the panel's edge at `base`.
void addPanelPointer(Group& group, Vec2 base, Vec2 tip);
/// A darker field within a panel.
Handle<Rect> addWell(Group& group, Box box);

/// A number in a small white circle; from 1000 on in thousands.
/// An alarming one is white on red.
void addCountBadge(const ui::Kit& kit, Group& parent, Vec2 centre, int count,
                   bool isAlarming = false);

/// Labels and values from the top of `box` down, closer together when they are many.
void addFacts(const ui::Kit& kit, Group& parent, Box box, const Facts& facts);

/// What a building takes from the city and gives to it.
struct BuildingEffects {
    PerResource<double> resources;
    double pollution = 0;
    double happiness = 0;
    /// Shows the happiness icon for a value of 0 too, without a figure.
    bool alwaysHappiness = false;
    /// How much further left a figure above 999 moves its slot, and all after it. Above 9,999
    /// it moves another 15.
    double thousandsRoom = 15;
};

/// An icon and a signed figure for each effect that is not 0, 70 apart from the right of `box`
/// leftwards, smaller only if they would not fit. Gives where the last one begins.
double addEffects(const ui::Kit& kit, Group& parent, Box box, const BuildingEffects& effects);

}  // namespace varnholt
