#pragma once

#include "core/numbers.h"
#include "core/text.h"
#include "platform/maths.h"

namespace varnholt {

class Language;

/// Every number that the player sees: "12,345", from 100,000 on "123.5k", "2m", "1.2b", "4.5t",
/// below zero "- 12". When `isSigned`, above zero gives "+ 15" and zero the empty text.
std::string comma_value(double n, bool isSigned = false);
/// The number rounded down, with thousands separators and never shortened: "-1,234,567".
std::string withSeparators(double n);
/// "1st", "22nd", "13th"; from 100 on the number alone.
std::string rank_value(double n);

/// The time until something is ready: "immediate", "under 1 min", "2 hrs 5 mins", "3 days ".
std::string convert_minutes(const Language& language, double seconds);
/// "1 day,  2 hrs,  3 mins".
std::string getTimePlayed(const Language& language, double seconds);

/// From the colour darkened by 0.2 to the colour itself.
Paint getGradientFill(Colour colour, Paint::Direction direction = Paint::Direction::Right);

}  // namespace varnholt
