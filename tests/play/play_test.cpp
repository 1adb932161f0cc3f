/*
 * Makes one test of each script in the folder and plays it in a driver with a temporary home of
 * its own. A script passes if it throws nothing and leaves no failures and nothing missing.
 */
#include "support/driver/driver.h"
#include "support/folders.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

/// Every file of this folder without an extension. What scripts share lies in sub-folders.
std::vector<std::string> scripts() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder() / "tests/play"))
        if (entry.is_regular_file() && !entry.path().has_extension())
            names.push_back(entry.path().filename());
    // A directory is listed in no particular order; sorting keeps the tests' order the same
    // everywhere.
    std::ranges::sort(names);
    return names;
}

class Play : public testing::TestWithParam<std::string> {};

TEST_P(Play, Script) {
    const TempFolder home;
    Driver driver(headlessOptions(home.path()));
    EXPECT_NO_THROW(driver.runScript(GetParam()));
    EXPECT_THAT(driver.failures(), testing::IsEmpty());
    EXPECT_THAT(driver.missing(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Game, Play, testing::ValuesIn(scripts()), [](const auto& script) {
    // GoogleTest allows no hyphens in test names.
    std::string name = script.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace varnholt::test
