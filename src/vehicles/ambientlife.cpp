/*
 * Switches the moving scenery of the map on and off. Walkers, horses, animals and boats each live
 * in an optional traffic manager, whose presence means that the kind is running; birds are objects
 * in a list, and ships belong to a fleet. Enabling a kind picks its starting cells, builds the
 * manager and fades its layer in, while disabling destroys the movers and hides the layer at once.
 * Clouds, rain, the present and the bonus flyers are passed on to their own classes. Clearing the
 * world disables all the traffic through a listener.
 */
#include "vehicles/ambientlife.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "vehicles/bird.h"
#include "vehicles/bonusflyer.h"
#include "vehicles/clouds.h"
#include "vehicles/mover.h"
#include "vehicles/present.h"
#include "vehicles/ships.h"
#include "vehicles/trafficmanager.h"
#include "vehicles/weather.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr double leastZoomForAnimals = 0.8;
constexpr int birdCount = 100;

// Running transitions are cancelled first, as a fade-in still under way would raise the alpha
// again.
void hide(Group& layer) {
    layer.cancelTransitions();
    layer.alpha = 0;
}

void fadeIn(Group& layer) {
    layer.to({.time = 250ms, .alpha = 1});
}

}  // namespace

// The order of the members matters. `city` and `layers` are taken from `view`, and `mover` must
// exist before the fleet and the birds that use it. Destruction runs the other way, so each bird
// can still cancel its flight with `mover`.
struct AmbientLife::Parts {
    CityView& view;
    Weather weather;
    Present present;
    BonusFlyer cloud;
    BonusFlyer dragon;

    City& city = view.city;
    const MapLayers& layers = view.layers;
    Clouds clouds{view};
    Mover mover{city.mapScope.scheduler()};
    Fleet fleet{view, mover};
    // A list keeps every bird at a fixed address, which the callbacks that capture its `this` rely
    // on.
    std::list<Bird> birds;
    std::optional<TrafficManager> people;
    std::optional<TrafficManager> horses;
    std::optional<TrafficManager> animals;
    std::optional<TrafficManager> boats;
    Scope scope{city.mapScope.scheduler()};

    bool isOff() const { return city.gameStats.detail == Detail::Off; }
    bool isReduced() const { return city.gameStats.detail == Detail::Reduced; }

    void start(std::optional<TrafficManager>& manager, const TrafficKind& kind,
               const SpawnList& cells, Group& layer) {
        manager.emplace(kind, view, cells);
        hide(layer);
        fadeIn(layer);
    }
};

// The braces fill the first five members, and the rest use their own initialisers. The flyers emit
// through `events`, which the class declares before `parts`, so it is built before them and
// outlives them.
AmbientLife::AmbientLife(CityView& view, Group& weatherDisplayGroup, Sfx& sfx, const Clock& clock)
    : parts(new Parts{view,
                      {view, weatherDisplayGroup, sfx},
                      {view, clock, events},
                      {BonusFlyer::Kind::Cloud, view, sfx, events},
                      {BonusFlyer::Kind::Dragon, view, sfx, events}}) {
    parts->scope.listen(view.city.events.worldCleared, [this] { disableAllAnimations(); });
}

// Defined here because the `unique_ptr` needs the complete `Parts` to delete it, and the header
// only declares that type.
AmbientLife::~AmbientLife() = default;

// Each kind tests the detail level itself, so only the emitters need a test here.
void AmbientLife::enableAllAnimations() {
    enableAnimals();
    enablePeople();
    enableHorses();
    enableBirds();
    enableBoats();
    parts->clouds.setCloudAlpha();
    parts->view.refreshEmitters();
    if (!parts->isOff())
        parts->view.startStopEmitters(true);
}

void AmbientLife::disableAllAnimations() {
    disableAnimals();
    disablePeople();
    disableHorses();
    disableBirds();
    disableBoats();
    parts->clouds.setCloudAlpha();
    parts->view.startStopEmitters(false);
}

void AmbientLife::enablePeople() {
    City& city = parts->city;
    // A second call while walkers are running changes nothing. To spawn them anew, for instance
    // after a change of detail, `disablePeople` has to come first.
    if (parts->people || parts->isOff() || city.gameStats.gridView)
        return;
    const std::vector<GridPoint> tiles = walkerTiles(city);
    const SpawnList cells = spawnWalkers(tiles, parts->isReduced(), city.random);
    parts->start(parts->people, walkerTraffic, cells, *parts->layers.peopleDisplayGroup);
    city.console.print(fmt::format("people = {}\troads = {}", cells.size(), tiles.size()));
}

void AmbientLife::disablePeople() {
    parts->people.reset();
    hide(*parts->layers.peopleDisplayGroup);
}

void AmbientLife::enableHorses() {
    City& city = parts->city;
    if (parts->horses || parts->isOff() || city.gameStats.gridView)
        return;
    const SpawnList cells = spawnHorses(city, parts->isReduced(), city.random);
    parts->start(parts->horses, horseTraffic, cells, *parts->layers.horseDisplayGroup);
    city.console.print(fmt::format("horses = {}", cells.size()));
}

void AmbientLife::disableHorses() {
    parts->horses.reset();
    hide(*parts->layers.horseDisplayGroup);
}

void AmbientLife::enableAnimals() {
    City& city = parts->city;
    // Animals depend on the zoom instead of the grid view: at 0.8 they start, at 0.79 they do not.
    if (parts->animals || parts->isOff() || parts->view.zoom() < leastZoomForAnimals)
        return;
    city.rebuildWater();
    const SpawnList cells = spawnAnimals(city, parts->isReduced(), city.random);
    parts->start(parts->animals, animalTraffic, cells, *parts->layers.animalDisplayGroup);
    city.console.print(fmt::format("animals = {}", cells.size()));
}

void AmbientLife::disableAnimals() {
    parts->animals.reset();
    hide(*parts->layers.animalDisplayGroup);
}

void AmbientLife::enableBirds() {
    // Clearing comes before the test of the detail level, so a call at `Detail::Off` also takes
    // away birds that are flying. Otherwise the list starts empty and ends with 100 birds, or 50
    // at reduced detail.
    disableBirds();
    if (parts->isOff())
        return;
    Group& layer = *parts->layers.birdDisplayGroup;
    for (int i = 0; i < (parts->isReduced() ? birdCount / 2 : birdCount); ++i)
        parts->birds.emplace_back(layer, parts->mover, parts->city.random);
    // The layer needs no fade, since each bird starts transparent and fades in by itself. It must
    // be set to 1 because `disableBirds` has just hidden it.
    layer.alpha = 1;
    parts->city.console.print(fmt::format("birds = {}", parts->birds.size()));
}

void AmbientLife::disableBirds() {
    parts->birds.clear();
    hide(*parts->layers.birdDisplayGroup);
}

void AmbientLife::enableBoats() {
    City& city = parts->city;
    if (parts->isOff())
        return;
    city.rebuildWater();
    const SpawnList cells = spawnBoats(city, parts->isReduced(), city.random);
    // `emplace` destroys a running manager before it builds the new one. The layer is not hidden
    // first, unlike in `start`, so ships already in view do not blink when a harbour is added.
    parts->boats.emplace(boatTraffic, parts->view, cells);
    parts->fleet.launch(wholeMap);
    fadeIn(*parts->layers.boatDisplayGroup);
    city.console.print(
        fmt::format("boats = {}\tships = {}", cells.size(), parts->fleet.ships().size()));
}

void AmbientLife::disableBoats() {
    parts->boats.reset();
    parts->fleet.clear();
    hide(*parts->layers.boatDisplayGroup);
}

// A harbour restarts all the boats, while a dock launches ships for its own tile only, given as a
// rectangle with equal corners. `enableBoats` tests the detail level itself; the dock's branch has
// to do so here.
void AmbientLife::buildingPlaced(int x, int y) {
    const std::string& id = parts->city.buildings(x, y).building.name();
    if (isHarbour(id)) {
        enableBoats();
    } else if (isDock(id) && !parts->isOff()) {
        parts->city.rebuildWater();
        parts->fleet.launch({x, y, x, y});
        fadeIn(*parts->layers.boatDisplayGroup);
    }
}

void AmbientLife::addClouds() {
    parts->clouds.addClouds();
}

void AmbientLife::removeClouds() {
    parts->clouds.removeClouds();
}

void AmbientLife::startRain() {
    parts->weather.startRain();
}

void AmbientLife::stopRain() {
    parts->weather.switchOff();
}

void AmbientLife::startBonusFlyers() {
    parts->cloud.schedule();
    parts->dragon.schedule();
}

void AmbientLife::checkSeasonalPresent() {
    parts->present.checkSeasonalPresent();
}

}  // namespace varnholt
