/*
 * Sums up the votes on a 1 to 5 star scale and draws them as a chart. The chart takes its heading
 * from `countRatings` and `averageRating`, then walks the rows in the order given, each with its
 * stars, a word and a bar. The two headline figures need not match: one-star votes are in the
 * count but not in the mean.
 */
#include "scenes/shared/ratings.h"

#include "utils/helpers.h"
#include "utils/ui/bars.h"
#include "utils/ui/panels.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double headHeight = 62;
constexpr double starsWidth = 120;
constexpr Colour barColour{0.6, 0.44, 0.12};

}  // namespace

double countRatings(const Ratings& ratings) {
    double count = 0;
    for (const RatingRow& row : ratings)
        count += row.number;
    return count;
}

double averageRating(const Ratings& ratings) {
    double stars = 0;
    double votes = 0;
    for (const RatingRow& row : ratings) {
        // With ten votes of 1, one of 4 and three of 5 stars, the sum is 19 over 4 votes: 4.75,
        // rounded to 4.8.
        if (row.rating > 1) {
            stars += row.rating * row.number;
            votes += row.number;
        }
    }
    // Without votes above one star this avoids dividing by zero.
    return votes > 0 ? roundHalfUp(stars / votes * 10) / 10 : 0;
}

std::string ratingWord(const ui::Kit& kit, int stars) {
    return stars == 1   ? kit.translate("good")
           : stars == 3 ? kit.translate("very good")
           : stars == 5 ? kit.translate("masterful")
                        : "";
}

void addRatingChart(const ui::Kit& kit, Group& parent, Box box, const Ratings& ratings) {
    const double barLeft = box.x + starsWidth + 16;
    const double barWidth = box.right() - barLeft;
    const double starsX = box.x + starsWidth / 2;

    const double count = countRatings(ratings);
    kit.addLabel(parent, {starsX, box.y + 26}, numberText(averageRating(ratings)), 44, _uiColour1,
                 {.width = starsWidth});
    kit.addLabel(parent, {barLeft, box.y + 32},
                 count == 1 ? kit.translate("<> rating", comma_value(count))
                            : kit.translate("<> ratings", comma_value(count)),
                 18, _uiColour2, {.width = barWidth - 30, .align = Align::Left});

    // `max` needs at least one row.
    const double largest = std::ranges::max(ratings, {}, &RatingRow::number).number;
    // The space below the head is shared among five rows, however many are passed: a box 262 high
    // gives (262 - 62) / 5 = 40 for each.
    const double pitch = (box.height - headHeight) / bestRating;
    double y = box.y + headHeight + 14;
    for (const RatingRow& row : ratings) {
        ui::get5StarRatingImage(kit, parent, {starsX, y}, row.rating);
        kit.addLabel(parent, {starsX, y + 20}, ratingWord(kit, row.rating), 11, _uiColour2,
                     {.width = starsWidth});
        // Bars are measured against the fullest row, not the total: 30 and 15 votes give 1 and
        // 0.5. If all rows are 0, the bars stay empty instead of dividing by zero.
        ui::newCoverageBar(kit, parent,
                           {.position = {barLeft, y},
                            .size = {barWidth, 24},
                            .scale = largest > 0 ? row.number / largest : 0,
                            .text = comma_value(row.number),
                            .color = barColour});
        y += pitch;
    }
}

}  // namespace varnholt
