// People on the streets, and animals in the country.

#include "city/model/city.h"
#include "city/model/queries.h"
#include "city/view/cityview.h"
#include "platform/random.h"
#include "vehicles/gait.h"
#include "vehicles/trafficmanager.h"

namespace varnholt {

namespace {

constexpr Gait personGait(int firstFrame, int frames, Millis time) {
    return {"images/assets/animations/people.png", 34, 34, firstFrame, frames, time, 0.45};
}
// Walkers draw an index up to the size of this table, so each entry is equally likely and a new
// one needs no other change. Pedestrians keep a reference to their gait, so the entries must
// outlive them.
constexpr std::array people{personGait(1, 20, 1250ms),   personGait(171, 20, 1250ms),
                            personGait(341, 20, 1250ms), personGait(511, 20, 1250ms),
                            personGait(681, 27, 2500ms), personGait(919, 27, 2500ms)};
constexpr Gait rabbit{"images/assets/animations/rabbit.png", 17, 9, 1, 19, 600ms, 0.5};
constexpr Gait wolf{"images/assets/animations/wolf.png", 0, 0, 1, 30, 1500ms, 0.4};

/// Of the thousands, only those in the window have a sprite.
class Pedestrian : public Agent {
public:
    Pedestrian(Group& layer, const Gait& gait) : layer(layer), gait(gait) {}
    ~Pedestrian() override { sprite.remove(); }

    // The manager sets the flag before the move, so a sprite comes or goes one update after its
    // agent crosses the window's edge.
    void advanced() override {
        if (!isInWindow) {
            sprite.remove();
            return;
        }
        // The starting frame follows the point on the route: point 45 with 20 frames gives 45 % 20
        // + 1 = 6.
        if (!sprite) {
            sprite = layer.add<GaitSprite>(gait, routePoint().direction);
            // So that those who come into view together do not march in step.
            sprite->setFrame(point % gait.framesPerDirection + 1);
            // Among the others in the order in which they were made, whenever it comes into view.
            sprite->z = serial;
            layer.insertByDepth(sprite);
        }
        sprite->setPosition(position);
        sprite->face(routePoint().direction);
    }

private:
    Group& layer;
    const Gait& gait;
    Handle<GaitSprite> sprite;
};

// Up is negative: a walker's 4, 5, 2 gives x from -4 to 4 and y from -5 to 2. The factor 1.0 makes
// doubles of the drawn integers, as the braces allow no narrowing.
Vec2 drawOffset(Random& random, int sideways, int up, int down) {
    return {1.0 * random.between(-sideways, sideways), 1.0 * random.between(-up, down)};
}

class Walker : public Pedestrian {
public:
    // The base class is built before the member `random`, so its arguments must reach the
    // generator through the view.
    explicit Walker(CityView& view)
        : Pedestrian(*view.layers.peopleDisplayGroup,
                     people[view.city.random.between(0, people.size() - 1)]),
          random(view.city.random) {
        offset = drawOffset(random, 4, 5, 2);
    }

    const Route* chooseRoute(Routes routes, GridPoint, int) override {
        return anyRoute(routes, random);
    }

private:
    Random& random;
};

class Animal : public Pedestrian {
public:
    // Five in seven are rabbits. Both choices are named constants of one type, so the base class
    // gets a reference to the constant itself and not to a temporary.
    explicit Animal(CityView& view)
        : Pedestrian(*view.layers.animalDisplayGroup,
                     view.city.random.between(1, 7) <= 5 ? rabbit : wolf),
          random(view.city.random) {
        offset = drawOffset(random, 20, 10, 10);
    }

    // Two times in three the animal takes the first route offered.
    const Route* chooseRoute(Routes routes, GridPoint, int) override {
        return favourFirst(routes, 3, random);
    }

private:
    Random& random;
};

}  // namespace

// The extern declaration in the header makes this constant visible to other files; a const at
// namespace level would otherwise stay private to this one.
const TrafficKind walkerTraffic{Traffic::Walkers, &TileStats::pathTile, 4, newAgent<Walker>,
                                getRandomRoadPathTile};
// A stranded animal gets its new cell from the same function that chose the starting cells.
const TrafficKind animalTraffic{Traffic::Animals, &TileStats::animalTile, 4, newAgent<Animal>,
                                getRandomAnimalTile};

}  // namespace varnholt
