/*
 * Parses JSON after a scan of its nesting, and reads values out of it. The lookups return
 * references, either into the value they are given or to one shared null, so they can be chained
 * and the result checked once at the end. The value given must outlive such a reference.
 */
#include "core/json.h"

#include "core/text.h"

#include <nlohmann/json.hpp>

namespace varnholt {
namespace {

const Json nothing;

/// Copying and writing a value recurse, so endless nesting from a server would exhaust the stack.
bool isTooDeep(std::string_view text) {
    constexpr int maxDepth = 32;
    int depth = 0;
    bool isQuoted = false;
    // Stops at depth 33. Brackets inside quotes do not count, and a backslash there skips the next
    // character, so an escaped quote does not end the text.
    for (std::size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        const char c = text[i];
        if (c == '"')
            isQuoted = !isQuoted;
        else if (isQuoted)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > maxDepth;
}

}  // namespace

Json parseJson(std::string_view text) {
    if (isTooDeep(text))
        return nullptr;
    // With exceptions switched off, bad text gives a discarded value, which is turned into null
    // below.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return nullptr;
    return value;
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, const char* key) {
    // On anything but an object, find returns end(), so no check of the type is needed.
    const auto found = object.find(key);
    return found == object.end() ? nothing : *found;
}

const Json& element(const Json& list, std::size_t index) {
    return list.is_array() && index < list.size() ? list[index] : nothing;
}

std::optional<double> asNumber(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    return value.is_string() ? parseNumber(value.get_ref<const std::string&>()) : std::nullopt;
}

std::optional<std::string> asText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    // Written digit by digit, since a double would round whole numbers above 2^53, such as
    // 9007199254740993.
    if (value.is_number_integer())
        return value.dump();
    if (value.is_number())
        return numberText(value.get<double>());
    return std::nullopt;
}

std::optional<bool> asBoolean(const Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

}  // namespace varnholt
