#include "city/model/city.h"
#include "city/model/queries.h"
#include "city/view/cityview.h"
#include "platform/display/display.h"
#include "platform/random.h"
#include "vehicles/directions.h"
#include "vehicles/gait.h"
#include "vehicles/trafficmanager.h"

namespace varnholt {

namespace {

struct Breed {
    const char* file;
    Colour tint;
    bool pullsCart;
};

constexpr Colour dun{0.8, 0.7, 0.5};
constexpr std::array<Breed, 5> breeds{{{"images/assets/animations/horse1.png", {}, true},
                                       {"images/assets/animations/horse1.png", dun, true},
                                       {"images/assets/animations/horse2.png", {}, true},
                                       {"images/assets/animations/horse2.png", dun, true},
                                       {"images/assets/animations/horse3.png", {}, false}}};
constexpr std::array breedOdds{0, 0, 1, 1, 2, 3, 4};
constexpr int cartKinds = 8;
/// The points on which a cart runs straight on after its horse has turned, one an update.
constexpr int cartTurnLength = 18;

Vec2 cartOffset(int direction) {
    constexpr std::array<Vec2, directionCount> behindHorse{
        {{22, 11}, {0, 16}, {-22, 11}, {-22, 2}, {-22, -11}, {0, -16}, {22, -11}, {22, 2}}};
    return behindHorse[direction - 1];
}

class Horse : public Agent {
public:
    explicit Horse(CityView& view)
        : city(view.city), layer(*view.layers.horseDisplayGroup),
          breed(breeds[breedOdds[city.random.between(0, breedOdds.size() - 1)]]),
          cartKind(breed.pullsCart ? city.random.between(1, cartKinds) : 0) {
        offset = {0, -2};
    }
    ~Horse() override { group.remove(); }

    const Route* chooseRoute(Routes routes, GridPoint cell, int entryPoint) override {
        if (!isStraightPiece(city.tileStats(cell).roadTile))
            return anyRoute(routes, city.random);
        return routes[stopsHere(cell, entryPoint) ? 1 : 0];
    }

    void started() override { cartPathFrame = cartFacing = routePoint().direction; }

    void willAdvance(int points) override {
        const std::vector<RoutePoint>& path = route->path;
        const int next = point + points;
        if (!breed.pullsCart || next >= static_cast<int>(path.size()) || point < points ||
            path[next].direction == cartPathFrame)
            return;
        cartStep = path[point].place - path[point - points].place;
        cartPosition = base + cartOffset(cartPathFrame) + path[next].place;
        cartPathPoint = 1;
        cartPathFrame = path[next].direction;
    }

    void advanced() override {
        if (breed.pullsCart)
            pullCart();
        if (isInWindow)
            show();
        else
            group.remove();
    }

private:
    /// Now and then a cart in view pulls over, when a building stands on its right.
    bool stopsHere(GridPoint cell, int entryPoint) const {
        if (city.tileStats(cell).isBridge || !isInWindow || city.random.between(1, 5) > 1 ||
            !breed.pullsCart)
            return false;
        const GridPoint right = stepped(cell, turned(directionOfExit(entryPoint), 2));
        return city.isTileABuilding(right.x, right.y, true);
    }

    /// A cart that turns shows each of the turn's points for an update, and then falls in behind.
    void pullCart() {
        if (cartPathPoint > cartTurnLength) {
            cartPathPoint = 0;
            cartFacing = routePoint().direction;
        }
        if (cartPathPoint > 0) {
            cartPosition = cartPosition + cartStep;
            ++cartPathPoint;
        } else {
            cartPosition = position + cartOffset(routePoint().direction);
        }
    }

    void show() {
        const RoutePoint& here = routePoint();
        if (!group) {
            group = layer.addGroup();
            horse =
                group->add<GaitSprite>(Gait{breed.file, 0, 0, 1, 21, 1500ms, 0.45}, here.direction);
            horse->fill = breed.tint;
        }
        horse->setPosition(position);
        horse->face(here.direction);
        if (horse->isPlaying() != here.animated)
            here.animated ? horse->play() : horse->pause();
        if (breed.pullsCart)
            showCart();
    }

    void showCart() {
        if (!cart || cartShown != cartFacing) {
            cart.remove();
            cart = group->addImage(
                vehiclePicture(layer.display(), "cart" + std::to_string(cartKind), cartFacing));
            cart->setScale(0.3);
            cartShown = cartFacing;
        }
        // While it turns, the picture that it will face at the end is decoded ahead: the sheet
        // of carts, decoded again on the game's thread, would stall a frame.
        if (cartPathPoint > 0)
            if (const PicturePtr next = vehiclePicture(
                    layer.display(), "cart" + std::to_string(cartKind), routePoint().direction)) {
                const Box shown = cart->contentTransform().around(cart->box());
                layer.display().expect(*next, {shown.width, shown.height});
            }
        cart->setPosition(cartPosition);
        cart->z = cart->y;
        horse->z = horse->y;
        group->sortByDepth();
    }

    City& city;
    Group& layer;
    const Breed& breed;
    const int cartKind;

    Vec2 cartPosition;
    /// The direction that the cart has, and the one that it will have when its turn is over.
    int cartFacing = 1;
    int cartPathFrame = 1;
    /// The point of a turn that the cart is on next, from 1; 0 while it follows its horse.
    int cartPathPoint = 0;
    Vec2 cartStep;

    Handle<Group> group;
    Handle<GaitSprite> horse;
    Handle<Image> cart;
    int cartShown = 0;
};

}  // namespace

const TrafficKind horseTraffic{Traffic::Horses, &TileStats::roadTile, 3, newAgent<Horse>,
                               getRandomRoadPathTile};

}  // namespace varnholt
