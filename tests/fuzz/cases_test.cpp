/*
 * Replays stored inputs as an ordinary test: each file in the folder named after a fuzz target is
 * run through that target, which must not throw.
 */
#include "fuzz/targets.h"
#include "platform/services/files.h"
#include "support/folders.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

TEST(Fuzz, TheSeedsAndTheInputsThatFoundFaultsAreBorne) {
    for (const FuzzTarget& target : fuzzTargets)
        for (const auto& file :
             std::filesystem::directory_iterator(sourceFolder() / "tests/fuzz/cases" / target.name))
            EXPECT_NO_THROW(target.run(readFile(file).value())) << file;
}

}  // namespace
}  // namespace varnholt::test
