#pragma once

#include "city/model/savedmap.h"
#include "core/overlayresult.h"
#include "platform/display/fwd.h"
#include "platform/display/handle.h"
#include "platform/time/scope.h"

namespace varnholt {

class VisitBar;
struct LevelContext;

/// The way to another player's city and back. Between two cities a banner covers the screen and
/// takes all input.
class Visits {
public:
    explicit Visits(LevelContext& level);

    /// Downloads and builds the city, and then closes the overlay that is up with `result::Map`.
    void visitCity(const CityRow& city);
    /// Starts play in the city that has been built, or goes home when none could be.
    void arrive(const result::Map& answer);
    /// Takes the still and the banner away.
    void showCity();

private:
    void getMap(const CityRow& city);
    void finish(const result::Map& answer);
    void goHome();
    void hideCity(const CityRow& next);

    LevelContext& level;
    /// The own city while it is away. Kept here, it comes back even if it could not be saved.
    std::optional<SavedMap> ownMap;
    Handle<VisitBar> visitBar;
    Handle<Group> banner;
    Scope scope;
};

}  // namespace varnholt
