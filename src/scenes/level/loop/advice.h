#pragma once

#include "scenes/level/hud/messagebar.h"

namespace varnholt {

class Language;
struct GameStats;

/// A translated line for the message bar; empty when there is nothing to say.
struct Advice {
    std::string text;
    MessageIcon icon;
};

/// The city's most pressing problem.
Advice getAdvice(const GameStats& stats, const Language& language);
Advice getHappinessReport(const GameStats& stats, const Language& language);

}  // namespace varnholt
