#pragma once

#include "platform/display/fwd.h"
#include "platform/time/scope.h"

#include <vector>

namespace varnholt {

class CityView;
class Sfx;
struct AmbientEvents;

/// The cloud or the dragon that crosses the map now and then, and pays gold for the first tap.
class BonusFlyer {
public:
    enum class Kind { Cloud, Dragon };

    BonusFlyer(Kind kind, CityView& view, Sfx& sfx, AmbientEvents& events);
    ~BonusFlyer();

    /// The first crossing in 5 to 8 minutes, and then one every half hour.
    void schedule();
    /// Starts a crossing now.
    void init();

private:
    struct Habits;
    static const Habits& habitsOf(Kind kind);

    void make();
    /// The end of a crossing: it rests, transparent, where the flight ended.
    void destroy();
    void addCloud();
    void addDragon();
    void pay();

    const Kind kind;
    const Habits& habits;
    CityView& view;
    Sfx& sfx;
    AmbientEvents& events;
    Handle<Group> graphic;
    /// The cloud's two looks.
    Handle<Image> golden;
    Handle<Image> plain;
    /// The dragon's shadow and the dragon.
    std::vector<Handle<Sprite>> sprites;
    bool isActive = false;
    Scope scope;
};

}  // namespace varnholt
