#pragma once

#include "platform/display/fwd.h"
#include "platform/time/scope.h"

namespace varnholt {

class CityView;
class Random;
class Sfx;
struct GameStats;

/// Showers of a minute in a layer of the screen, one in five of them a thunderstorm.
class Weather {
public:
    Weather(CityView& view, Group& layer, Sfx& sfx);
    ~Weather();

    /// Replaces a shower that is still falling.
    void startRain();
    /// Lets the shower fade out.
    void stop();
    /// Hides the shower at once.
    void switchOff();

private:
    void stormStep();
    void strike();
    void flash(Millis time);

    CityView& view;
    GameStats& stats;
    Random& random;
    Sfx& sfx;
    Handle<Group> layer;
    /// All of one shower.
    Handle<Group> shower;
    Handle<Rect> darkness;
    Handle<Rect> glare;
    Handle<Image> lightning;
    Handle<Emitter> rain;
    Scope scope;
};

}  // namespace varnholt
