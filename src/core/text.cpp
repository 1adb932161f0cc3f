/*
 * Cuts, joins, replaces and encodes text byte by byte, without regard to a locale. The functions
 * take views and return strings of their own, so a result doesn't depend on the life of its
 * source. Both changes of case share one helper, and the URL encoding builds on the replacement.
 */
#include "core/text.h"

#include <fmt/core.h>

namespace varnholt {
namespace {

// Moves the 26 letters from `from` on to those from `to` on: with 'A' and 'a', 'C' is 2 past 'A'
// and becomes 'c'. Bytes of UTF-8 outside ASCII are out of range and stay.
std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c <= from + ('z' - 'a'))
            c = static_cast<char>(c - from + to);
    return result;
}

}  // namespace

std::string left(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, count));
}

std::string trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    // The search from the end must succeed, as a first character was found: " ab " gives 1 and 2,
    // so 2 bytes.
    return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (;;) {
        const auto end = text.find_first_of(separators);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not texts, so a later piece that equals the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, hence the test.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos;
         at = text.find(from)) {
        // Inserted text is not searched again, so `to` may contain `from`, as in `urlEncode`.
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string urlEncode(std::string_view text) {
    std::string result;
    // Goes by bytes: "é" in UTF-8 becomes %C3%A9.
    for (const char c : replaceAll(text, "\n", "\r\n")) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            result += c;
        else if (c == ' ')
            result += '+';
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

}  // namespace varnholt
