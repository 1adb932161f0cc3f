#pragma once

#include <string>
#include <string_view>

/// Text by characters rather than bytes. A byte that is not UTF-8 counts as one U+FFFD.
namespace varnholt::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

std::size_t length(std::string_view text);
/// The first `count` characters.
std::string left(std::string_view text, std::size_t count);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
bool hasLowerCase(std::string_view text);

}  // namespace varnholt::utf8
