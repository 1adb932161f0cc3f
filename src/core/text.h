#pragma once

#include "platform/services/codings.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// The first `count` bytes.
std::string left(std::string_view text, std::size_t count);
std::string trim(std::string_view text);
/// Cuts at every character of `separators` and keeps empty pieces, so "" gives one piece.
std::vector<std::string> split(std::string_view text, std::string_view separators);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Only the letters A to Z change.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Form-URL encoding: letters and digits stay, a blank becomes "+", a line feed CR LF.
std::string urlEncode(std::string_view text);

}  // namespace varnholt
