#pragma once

#include "core/server/rows.h"
#include "platform/display/fwd.h"
#include "platform/maths.h"

namespace varnholt {

namespace ui {
class Kit;
}

inline constexpr int bestRating = 5;

double countRatings(const Ratings& ratings);
/// To one decimal, and 0 without ratings. One-star ratings count only when there are no others.
double averageRating(const Ratings& ratings);

/// The translated word for one, three and five stars; empty for two and four.
std::string ratingWord(const ui::Kit& kit, int stars);

/// The average and the count above a bar for each number of stars.
void addRatingChart(const ui::Kit& kit, Group& parent, Box box, const Ratings& ratings);

}  // namespace varnholt
