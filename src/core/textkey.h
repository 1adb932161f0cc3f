#pragma once

namespace varnholt {

/// Marks an English text that reaches `translate` through a table or a variable, so that the
/// check of the translations finds it (docs/languages.md).
constexpr const char* textKey(const char* key) {
    return key;
}

}  // namespace varnholt
