/*
 * Draws the ratings page: the city's view and like counts from the game stats at the top right,
 * then either a chart of the ratings passed in or a note that there are none.
 */
#include "core/gamestats.h"
#include "scenes/citycontext.h"
#include "scenes/cityinfo/pages.h"
#include "scenes/shared/ratings.h"
#include "utils/helpers.h"
#include "utils/ui/panels.h"

namespace varnholt {

void drawRatingsPage(const CityContext& game, Group& page, Box box, const Ratings& ratings) {
    const ui::Kit& kit = game.kit;
    const auto addCount = [&](double y, const std::string& label, double count) {
        kit.addLabel(page, {box.right() - 24, box.y + y}, label + "  " + comma_value(count), 16,
                     _uiColour2, {.width = 240, .align = Align::Right});
    };
    addCount(26, kit.translate("city views:"), game.gameStats.myViews);
    addCount(52, kit.translate("city likes:"), game.gameStats.myLikes);

    const Vec2 centre = box.centre();
    // The chart has a fixed size of 600 by 360 and sits 10 below the middle, from 170 above to 190
    // below. Drawing it ends the function, so the empty stars and hints appear only at a count of
    // zero.
    if (countRatings(ratings) > 0)
        return addRatingChart(kit, page, {centre.x - 300, centre.y - 170, 600, 360}, ratings);

    ui::get5StarRatingImage(kit, page, centre - Vec2{0, 60}, 0)->setScale(1.75);
    kit.addLabel(page, centre, kit.translate("your city has not been rated yet"), 22, _uiColour1);
    kit.addLabel(page, centre + Vec2{0, 36},
                 kit.translate("you can rate other cities when you visit them"), 16, _uiColour2);
}

}  // namespace varnholt
