/*
 * Places floating messages over tiles and reads from the drawn screen where their text ended up,
 * at both side edges and in the middle.
 */
#include "support/driver/sight.h"
#include "support/viewstage.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

struct Messages : testing::Test, ViewStage {
    /// Where the text is on the screen, once it has been drawn.
    Box shownAt(const std::string& text) {
        // Sight reports what has been drawn, so a new message needs a frame first.
        wait(frameTime);
        for (const Sighting& seen : Sight(display).texts)
            if (seen.name == text)
                return seen.box;
        ADD_FAILURE() << text << " is not shown";
        return {};
    }
};

TEST_F(Messages, AMessageAtTheScreensEdgeIsShownWhole) {
    const std::string text = "this land is not unlocked yet";
    const Screen screen = kit.screen();
    for (const double x : {screen._originX + 4, screen._originX + screen._w - 4}) {
        const GridPoint at = view.screenXYToGrid({x, screen.centre().y});
        view.animateText(at.x, at.y, text);
        const Box box = shownAt(text);
        EXPECT_GE(box.x, screen._originX);
        EXPECT_LE(box.right(), screen._originX + screen._w);
        // Both edges use the same text, so a message left over from the first would be found again
        // at the second.
        layers.messageDisplayGroup->clear();
    }
}

TEST_F(Messages, AMessageInTheMiddleRisesFromItsTile) {
    view.animateText(100, 100, "10 gold");
    EXPECT_NEAR(shownAt("10 gold").centre().x, kit.screen().centre().x, 1);
}

}  // namespace
}  // namespace varnholt::test
