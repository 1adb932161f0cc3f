#include "support/driver/sight.h"
#include "support/screenstage.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

constexpr const char* heading = "a heading rather too long for its tab";

struct Labels : testing::Test, ScreenStage {
    /// How far the sight finds that the letters of the text shrank.
    double shareOf(const Handle<Text>& text) {
        const Sight sight(display);
        for (const Sighting& seen : sight.texts)
            if (seen.name == text->text())
                return seen.lettersShare;
        ADD_FAILURE() << "'" << text->text() << "' is not seen";
        return 0;
    }
};

// The album's lists rest on this measure to find the texts that are too small to read.
TEST_F(Labels, TheSightTellsHowFarTheLettersShrankToFit) {
    const auto natural = kit.addLabel(root, {480, 100}, heading, 20, {}, {.width = 2000});
    const double width = natural->linesBox().width;
    EXPECT_NEAR(shareOf(natural), 1, 0.005);
    natural->remove();

    for (const double room : {0.8, 0.5}) {
        const auto label = kit.addLabel(root, {480, 100}, heading, 20, {}, {.width = width * room});
        // Letters half the size take about half the width.
        EXPECT_NEAR(shareOf(label), label->linesBox().width / width, 0.04) << room;
        label->remove();
    }

    const auto roomy = kit.addText(root, {480, 300}, heading, 20, {}, {.width = 150});
    EXPECT_NEAR(shareOf(roomy), 1, 0.005) << "wrapped over lines, at its own size";
    roomy->remove();

    const auto low =
        kit.addText(root, {480, 300}, heading, 20, {}, {.width = 150, .maxHeight = 30});
    EXPECT_LT(shareOf(low), 0.8) << "wrapped, and shrunk to stay low";
}

}  // namespace
}  // namespace varnholt::test
