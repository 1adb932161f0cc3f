#pragma once

#include "core/resource.h"

#include <string>
#include <vector>

namespace varnholt {

class Language;
struct DaySeries;
struct GameStats;

// The paragraphs of the OVERVIEW tab, translated.
std::string populationAdvice(const Language& language, const GameStats& stats);
std::string happinessAdvice(const Language& language, const GameStats& stats);
std::string ecologyAdvice(const Language& language, const GameStats& stats);

/// How much of a resource, or of the ecology, the city takes up.
struct Usage {
    double used = 0;
    double total = 0;
    /// The share that is left over, 0 to 1.
    double spare = 0;

    bool isShort() const { return used > total; }
};

Usage resourceUsage(const GameStats& stats, Resource resource);
Usage ecologyUsage(const GameStats& stats);

/// The sixty days, oldest first and each within 0 and `most`, with the midpoint between each two.
std::vector<double> chartValues(const DaySeries& series, double most);

}  // namespace varnholt
