/*
 * Handles UTF-8 text by decoding it to code points, working on those and encoding the result.
 * Characters are therefore code points: a letter with a separate combining accent counts as two.
 */
#include "platform/services/utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace varnholt::utf8 {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Maps one code point to exactly one, so a spelling that grows must be handled beforehand, as
// `upper` does.
std::string mapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = decode(text);
    for (char32_t& character : characters)
        character = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(character)));
    return encode(characters);
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t used =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                             static_cast<utf8proc_ssize_t>(text.size()), &character);
        // A failed read still uses up one byte, so the loop always ends: the bytes 61 FF 62 give
        // three characters, the middle one U+FFFD.
        characters += used > 0 ? static_cast<char32_t>(character) : replacementCharacter;
        text.remove_prefix(used > 0 ? static_cast<std::size_t>(used) : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    std::array<utf8proc_uint8_t, 4> bytes{};
    for (const char32_t character : characters) {
        // The count is 0 for a value beyond U+10FFFF, which then adds nothing.
        const auto count =
            utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        text.append(bytes.begin(), bytes.begin() + count);
    }
    return text;
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

// A `count` beyond the end gives the whole text.
std::string left(std::string_view text, std::size_t count) {
    return encode(decode(text).substr(0, count));
}

std::string upper(std::string_view text) {
    // German capitals write the sharp s as SS; few fonts have its capital form.
    std::string spelled(text);
    // "Straße" becomes "STRASSE". Searching on from `at` is enough, as the inserted letters cannot
    // match.
    for (auto at = spelled.find("ß"); at != std::string::npos; at = spelled.find("ß", at))
        spelled.replace(at, std::string_view("ß").size(), "SS");
    return mapCharacters(spelled, utf8proc_toupper);
}

std::string lower(std::string_view text) {
    return mapCharacters(text, utf8proc_tolower);
}

bool hasLowerCase(std::string_view text) {
    return std::ranges::any_of(decode(text), [](char32_t character) {
        return utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_LL;
    });
}

}  // namespace varnholt::utf8
