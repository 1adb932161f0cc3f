/*
 * Joins keys and values into one text, escaping values by where they go: percent-encoding with
 * some characters exempt for a query, three characters only for a body.
 */
#include "core/server/form.h"

#include "platform/services/codings.h"

namespace varnholt {
namespace {

std::string escapeForBody(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (const char c : value) {
        // Left alone, the "&" in "a&b" would start a new pair.
        if (c == '%' || c == '&' || c == '+')
            text += percentEncode({&c, 1});
        else
            text += c;
    }
    return text;
}

}  // namespace

Form& Form::add(std::string_view key, std::string_view value) {
    constexpr std::string_view allowedInQuery = "!$'()*,/:;=?@";
    if (!pairs.empty())
        pairs += '&';
    pairs.append(key).append("=");
    pairs += isQuery ? percentEncode(value, allowedInQuery) : escapeForBody(value);
    return *this;
}

Form& Form::add(std::string_view key, double value) {
    return add(key, numberText(value));
}

}  // namespace varnholt
