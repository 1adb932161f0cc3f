#pragma once

#include "platform/events.h"

#include <memory>
#include <string>

namespace varnholt {

class CityView;
class Clock;
class Group;
class Sfx;

/// What the bonus flyers and the present ask of the scene when they pay.
struct AmbientEvents {
    /// Fly this many gold icons to the counter.
    Signal<int> goldPaid;
    /// Show this translated text in the message bar for a second.
    Signal<const std::string&> message;
    /// A touch was taken from the map: end its pan or pinch.
    Signal<> resetTouch;
};

/// All that moves over the map without being part of the city. There is one for the whole run. It
/// lets go of the traffic, the birds and the present by itself when the world is cleared, and the
/// clouds' alpha follows the zoom.
class AmbientLife {
public:
    /// `weatherDisplayGroup` is the screen layer for the rain.
    AmbientLife(CityView& view, Group& weatherDisplayGroup, Sfx& sfx, const Clock& clock);
    ~AmbientLife();

    AmbientEvents events;

    /// The five kinds below, and the smoke of the buildings.
    void enableAllAnimations();
    void disableAllAnimations();

    // None starts anything at `Detail::Off`. Walkers, horses and animals that run are left alone;
    // birds and boats start afresh.
    void enablePeople();
    void disablePeople();
    void enableHorses();
    void disableHorses();
    /// Only from zoom 0.8 on.
    void enableAnimals();
    void disableAnimals();
    void enableBirds();
    void disableBirds();
    /// The harbours' boats, and a ship for every dock that has none.
    void enableBoats();
    void disableBoats();
    /// Call it for every building that is placed: a harbour gets its boats, and a dock its ship.
    void buildingPlaced(int x, int y);

    /// The drifting clouds. They start only with the weather setting on, and only once.
    void addClouds();
    void removeClouds();
    /// A shower of a minute, now and then with thunder.
    void startRain();
    /// For the weather setting: the shower goes at once.
    void stopRain();

    /// Once, when the scene is entered: the bonus cloud and the dragon come in 5 to 8 minutes, and
    /// then every half hour.
    void startBonusFlyers();
    /// Every 30 seconds once the tutorial is over: places the day's present at Christmas time.
    void checkSeasonalPresent();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace varnholt
