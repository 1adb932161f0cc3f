#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

using Json = nlohmann::json;

// Tolerant readers for JSON that comes from a file or a server. None of them throws.

/// Null for a text that is not JSON, or that is nested deeper than any of the game's data.
Json parseJson(std::string_view text);
/// Compact text; bytes that are not UTF-8 are replaced.
std::string jsonText(const Json& value);

/// Null when `object` is not an object or lacks the key.
const Json& member(const Json& object, const char* key);
/// Null when `list` is not an array or is too short.
const Json& element(const Json& list, std::size_t index);

/// A number, or a text that spells one.
std::optional<double> asNumber(const Json& value);
/// A text, or a number turned into one.
std::optional<std::string> asText(const Json& value);
std::optional<bool> asBoolean(const Json& value);

}  // namespace varnholt
