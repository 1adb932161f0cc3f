#pragma once

#include <string_view>

namespace varnholt::test {

// Each takes any bytes as something that comes from outside the game, and throws when the game
// breaks a promise about them. `varnholt-fuzz` searches for such bytes; `test-fuzz` replays cases/.

/// A saved file, and the text inside one.
void fuzzEnvelope(std::string_view bytes);
/// The JSON text of a record: loaded, played on, saved and loaded again.
void fuzzRecord(std::string_view bytes);
/// The JSON text of a map, or a list of [x, y, tile record] to be laid on bare land: built,
/// recalculated, collected from and encoded.
void fuzzMap(std::string_view bytes);
/// The server's answer to any request.
void fuzzAnswers(std::string_view bytes);

struct FuzzTarget {
    const char* name;
    void (*run)(std::string_view bytes);
};

inline constexpr FuzzTarget fuzzTargets[]{
    {"envelope", fuzzEnvelope}, {"record", fuzzRecord}, {"map", fuzzMap}, {"answers", fuzzAnswers}};

}  // namespace varnholt::test
