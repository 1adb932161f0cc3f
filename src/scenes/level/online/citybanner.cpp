#include "scenes/level/online/citybanner.h"

#include "core/server/rows.h"
#include "platform/display/display.h"
#include "platform/services/utf8.h"
#include "utils/helpers.h"
#include "utils/ui/kit.h"
#include "utils/ui/panels.h"

namespace varnholt {

Handle<Group> addCityBanner(const ui::Kit& kit, const CityRow& city) {
    constexpr double bandHeight = 210;
    const auto banner = kit.display.stage().addGroup(kit.screen().centre());
    ui::createScreenLock(*banner, 0);
    banner->addRect({}, {8 * contentWidth, bandHeight}, Colour::grey(0.1, 0.85));
    for (const double edge : {-bandHeight / 2, bandHeight / 2})
        banner->addRect({0, edge}, {8 * contentWidth, 2}, _uiColour5);

    kit.addLabel(*banner, {0, -78}, kit.translate("loading, please wait..."), 18, _uiColour2,
                 {.font = labelFont});
    const auto addFact = [&](Vec2 at, std::string label, std::string value, double size,
                             double width) {
        kit.addLabel(*banner, at, std::move(label), 14, _uiColour2, {.width = width});
        kit.addLabel(*banner, at + Vec2{0, size / 2 + 14}, std::move(value), size, _uiColour1,
                     {.width = width, .maxHeight = 2 * size});
    };
    addFact({0, -40}, kit.translate("city name") + ":", utf8::left(city.name, longestCityName), 32,
            800);
    addFact({-200, 46}, kit.translate("population:"), comma_value(city.residential), 22, 180);
    addFact({0, 46}, kit.translate("likes:"), comma_value(city.likes), 22, 180);
    addFact({200, 46}, kit.translate("level:"), comma_value(city.level), 22, 180);

    banner->isHitTestable = true;
    banner->alpha = 0;
    banner->to({.time = 150ms, .delay = 50ms, .alpha = 1});
    return banner;
}

}  // namespace varnholt
