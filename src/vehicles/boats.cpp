#include "city/model/city.h"
#include "city/view/cityview.h"
#include "vehicles/directions.h"
#include "vehicles/gait.h"
#include "vehicles/shipcourse.h"
#include "vehicles/trafficmanager.h"

namespace varnholt {

namespace {

/// Updates after which a boat is clear of the bridge behind it.
constexpr int bridgeClearance = 50;

/// It sails among the buildings by its depth, and in the boat layer where a bridge must cover it.
class Boat : public Agent {
public:
    explicit Boat(CityView& view)
        : view(view), image(view.layers.boatDisplayGroup->addImage(vehiclePicture(
                          view.layers.boatDisplayGroup->display(), "boat", facing))) {
        offset = {0, -5};
        image->setScale(0.55);
        image->isVisible = false;
    }
    ~Boat() override { image.remove(); }

    const Route* chooseRoute(Routes routes, GridPoint, int) override {
        return favourFirst(routes, routes.size() > 2 ? 4 : 3, view.city.random);
    }

    void started() override {
        image->z = depthAt(centreOf(tile)) + _tileH / 2;
        isUnderBridge = view.city.buildings(tile).isBridge();
        if (!isUnderBridge)
            view.insertIntoBuildingsGroup(image);
    }

    void changedCell() override {
        // Where the boat was last drawn, which this update has yet to move.
        image->z = depthAt(image->position()) + 15;
        const bool wasUnderBridge = std::exchange(
            isUnderBridge, meetsBridge(view.city, tile, directionOfExit(route->exitPoint)));
        if (isUnderBridge)
            view.layers.boatDisplayGroup->insert(image);
        else if (wasUnderBridge)
            updatesUntilClear = bridgeClearance;
        else
            view.insertIntoBuildingsGroup(image);
    }

    void advanced() override {
        if (updatesUntilClear > 0 && --updatesUntilClear == 0)
            view.insertIntoBuildingsGroup(image);
        image->isVisible = isInWindow;
        if (!isInWindow)
            return;
        image->setPosition(position);
        if (std::exchange(facing, routePoint().direction) != routePoint().direction)
            image->picture = vehiclePicture(image->display(), "boat", facing);
    }

private:
    CityView& view;
    int facing = 1;
    Handle<Image> image;
    bool isUnderBridge = false;
    int updatesUntilClear = 0;
};

}  // namespace

const TrafficKind boatTraffic{Traffic::Boats, &TileStats::waterTile, 2, newAgent<Boat>,
                              getRandomWaterTile};

}  // namespace varnholt
