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

// Off 16:9 the content stands between two bands, above and below on a 4:3 window and beside it on
// a wider one, where the bars and the frames' edges move: the tour's taps must still reach every
// stop.
class TourShape : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TourShape, ReachesEveryStop) {
    const TempFolder home;
    RunOptions options = headlessOptions(home.path());
    std::tie(options.window.width, options.window.height) = GetParam();
    Driver driver(options);
    EXPECT_NO_THROW(driver.runScript("tour"));
    EXPECT_THAT(driver.failures(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, TourShape,
                         testing::Values(std::pair{1024, 768}, std::pair{2400, 1080}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.first) + "x" +
                                    std::to_string(shape.param.second);
                         });

// English comes first in the list, and is played with the other scripts.
INSTANTIATE_TEST_SUITE_P(Languages, Tour,
                         testing::ValuesIn(languageCodes.begin() + 1, languageCodes.end()),
                         [](const auto& code) { return std::string(code.param); });

}  // namespace
}  // namespace varnholt::test
