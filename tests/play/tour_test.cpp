#include "support/driver/driver.h"
#include "support/folders.h"
#include "utils/language.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

class Tour : public testing::TestWithParam<const char*> {};

TEST_P(Tour, MissesNoText) {
    const TempFolder home;
    Driver driver(headlessOptions(home.path()));
    driver.options.services.locale = GetParam();
    EXPECT_NO_THROW(driver.runScript("tour"));
    EXPECT_NO_THROW(driver.run(std::string("expect record.language == ") + GetParam()));
    EXPECT_THAT(driver.failures(), testing::IsEmpty());
    EXPECT_THAT(driver.missing(), testing::IsEmpty());
}

// On a 4:3 window the content stands between two wider bands, where the bars and the frames' edges
// move: the tour's taps must still reach every stop.
TEST(Tour, ReachesEveryStopOnA4By3Window) {
    const TempFolder home;
    RunOptions options = headlessOptions(home.path());
    options.window.width = 1024;
    options.window.height = 768;
    Driver driver(options);
    EXPECT_NO_THROW(driver.runScript("tour"));
    EXPECT_THAT(driver.failures(), testing::IsEmpty());
}

// English comes first in the list, and is played with the other scripts.
INSTANTIATE_TEST_SUITE_P(Languages, Tour,
                         testing::ValuesIn(languageCodes.begin() + 1, languageCodes.end()),
                         [](const auto& code) { return std::string(code.param); });

}  // namespace
}  // namespace varnholt::test
