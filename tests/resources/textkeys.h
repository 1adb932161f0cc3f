#pragma once

#include <set>
#include <string>
#include <string_view>

namespace varnholt::test {

/// The literals that C++ source hands to `translate` as its key, or marks with `textKey`.
std::set<std::string> keysInSource(std::string_view source);

/// Every text of the game that needs a translation: those in src/ and those in the data files.
std::set<std::string> keysInUse();

}  // namespace varnholt::test
