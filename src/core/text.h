#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// A number as texts and requests write it: up to 14 significant digits, "12", "1.11", "1e+15".
std::string numberText(double number);
/// The finite decimal number that the whole text spells, white space around it aside.
std::optional<double> toNumber(std::string_view text);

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
