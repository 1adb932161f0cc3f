#pragma once

#include "core/resource.h"

#include <string>
#include <string_view>

namespace varnholt {

class Language;
struct GameStats;

// What the advisor and the statistics say about the city. Every text comes translated.

/// How things stand, and what to do about it. Either may be empty.
struct Counsel {
    std::string verdict;
    std::string remedy;

    std::string joined(std::string_view between) const;
};

Counsel adviseOnEmployment(const Language& language, const GameStats& stats);
Counsel adviseOnEcology(const Language& language, const GameStats& stats);
/// A happiness of 1 is 100 %.
std::string happinessRating(const Language& language, double happiness);
Counsel adviseOnMood(const Language& language, double happiness);
std::string adviseOnIncome(const Language& language, double multiplier);

/// The picture and the sentence for a resource that there is too little of.
const char* shortageIcon(Resource resource);
std::string shortageText(const Language& language, Resource resource);
/// Less is produced and bought than the buildings need.
bool isShortOf(const GameStats& stats, Resource resource);
std::string adviseOnSupply(const Language& language, const GameStats& stats, Resource resource);

}  // namespace varnholt
