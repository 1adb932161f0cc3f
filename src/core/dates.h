#pragma once

#include <string>

namespace varnholt {

// Epoch seconds written by a strftime pattern, always in English.
std::string localTimeText(double epochSeconds, const char* pattern);
std::string utcTimeText(double epochSeconds, const char* pattern);

}  // namespace varnholt
