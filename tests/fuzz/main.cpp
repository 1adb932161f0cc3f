// The entry points that libFuzzer calls. The environment variable FUZZ_TARGET names the target.

#include "core/json.h"
#include "fuzz/targets.h"
#include "platform/random.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstring>

// Supplied by libFuzzer when linked. It changes the bytes in place and returns their new size,
// which is at most room.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace varnholt::test {
namespace {

// Each entry is JSON text. Among them are the largest 32-bit integer and its successor, numbers
// just outside the 64-bit range, and the smallest positive double.
constexpr const char* oddValues[]{
    "null",       "true",       "0",           "-1",        "0.5",    "201",     "1e9",
    "2147483647", "2147483648", "-2147483649", "1e15",      "9.3e18", "-9.3e18", "1.79e308",
    "-1e308",     "5e-324",     "\"\"",        "\"1e308\"", "[]",     "{}",      "[[1,2],[3]]"};

const FuzzTarget& chosenTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    for (const FuzzTarget& target : fuzzTargets)
        if (name && std::strcmp(name, target.name) == 0)
            return target;
    fmt::print(stderr, "FUZZ_TARGET must name a folder of tests/fuzz/cases\n");
    std::exit(EXIT_FAILURE);
}

// The 32 extra bytes give the text room to grow: 3 bytes are offered in a buffer of 35, and the
// result is cut to the size returned.
std::string mutated(std::string text) {
    const std::size_t size = text.size();
    text.resize(size + 32);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

/// Changes one value somewhere in `value`.
void mutate(Json& value, Random& random) {
    // Mostly goes down into a random child. Otherwise a container is neither text nor number, so
    // it reaches the last branch and is replaced whole. An empty one goes there at once, which
    // also keeps the modulo from dividing by zero.
    if (value.is_structured() && !value.empty() && random.between(1, 12) > 1) {
        Json& child = *std::next(value.begin(), static_cast<long>(random.next() % value.size()));
        // The child is copied first, because it lies inside the array that is about to grow.
        if (value.is_array() && random.between(1, 5) == 1)
            value.push_back(Json(child));
        else
            mutate(child, random);
    } else if (value.is_string() && random.between(1, 5) > 1) {
        value = mutated(value.get<std::string>());
    } else if (value.is_number() && random.between(1, 3) == 1) {
        value = value.get<double>() + random.between(-6, 6);
    } else {
        value = parseJson(oddValues[random.next() % std::size(oddValues)]);
    }
}

}  // namespace
}  // namespace varnholt::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The target is looked up at the first input and kept for the rest of the run.
    static const auto& target = varnholt::test::chosenTarget();
    target.run({reinterpret_cast<const char*>(data), size});
    return 0;
}

/// Changed bytes are seldom JSON any more, and would get no further than the parser. So most of
/// the time it changes values instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    using namespace varnholt;
    Random random(seed);
    // Bytes that are no JSON give null, which is not structured, so they go to the bytewise
    // mutation at the end.
    Json value = parseJson({reinterpret_cast<const char*>(data), size});
    if (value.is_structured() && random.between(1, 8) > 1) {
        for (int changes = random.between(1, 8); changes > 0; --changes)
            test::mutate(value, random);
        // A text that does not fit is dropped. The buffer still holds the original input then,
        // since the changes were made to the parsed value.
        if (const std::string text = jsonText(value); text.size() <= room) {
            std::memcpy(data, text.data(), text.size());
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, room);
}
