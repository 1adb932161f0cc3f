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
/// The mean of the ratings above one star, to one decimal; 0 without such ratings. One-star votes
/// are counted and shown in their row, but do not pull the mean down.
double averageRating(const Ratings& ratings);

/// The translated word for one, three and five stars; empty for two and four.
std::string ratingWord(const ui::Kit& kit, int stars);

/// The average and the count above a bar for each number of stars.
void addRatingChart(const ui::Kit& kit, Group& parent, Box box, const Ratings& ratings);

}  // namespace varnholt
