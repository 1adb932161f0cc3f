#include "platform/platform.h"
#include "support/driver/driver.h"
#include "support/folders.h"

#include <gtest/gtest.h>

#include <cstring>

namespace varnholt::test {
namespace {

/// The pictures of a few moments of the start town: the capture behind the build menu, a pan and
/// a zoom, each of which asks for pictures ahead.
std::vector<Bitmap> shots() {
    const TempFolder home;
    Driver driver(headlessOptions(home.path()));
    std::vector<Bitmap> taken;
    const auto shoot = [&] { taken.push_back(driver.display().captureScreen()->pixels()); };
    for (const char* line : {"start town", "look 100 100 0.45", "icon build", "wait 600"})
        driver.run(line);
    shoot();
    for (const char* line : {"key escape", "wait 500", "drag 700 270 340 270", "wait 300"})
        driver.run(line);
    shoot();
    for (const char* line : {"wheel 480 300 3", "wait 200"})
        driver.run(line);
    shoot();
    return taken;
}

TEST(Repeat, TheSameRunDrawsTheSamePixels) {
    const std::vector<Bitmap> first = shots();
    const std::vector<Bitmap> second = shots();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].bytes(), second[i].bytes());
        EXPECT_EQ(std::memcmp(first[i].data(), second[i].data(), first[i].bytes()), 0)
            << "picture " << i + 1;
    }
}

}  // namespace
}  // namespace varnholt::test
