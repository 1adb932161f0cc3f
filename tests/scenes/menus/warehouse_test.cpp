/*
 * Checks on three screen sizes that opening a building's card in the warehouse does not cover the
 * heading and figures above it. The texts in sight are recorded before the card opens, and their
 * places are then compared with the panel's outline.
 */
#include "platform/display/display.h"
#include "scenes/shared/buildingdetail.h"
#include "support/driver/freshgame.h"
#include "support/driver/sight.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

// Searches depth first and returns the first card found, or null if the tree has none.
const BuildingCard* findCard(Node& node) {
    if (const auto* card = dynamic_cast<const BuildingCard*>(&node))
        return card;
    if (const Group* group = node.asGroup())
        for (const Handle<Node>& child : group->children())
            if (const BuildingCard* card = findCard(*child))
                return card;
    return nullptr;
}

TEST(Warehouse, ACopysCardLeavesTheFiguresAboveItInView) {
    for (const auto& [width, height] : {std::pair{960, 540}, {1024, 768}, {2400, 1080}}) {
        FreshGame game({"start flat 10", fmt::format("resize {} {}", width, height),
                        R"(set warehouse [{"building":"r1","values":[3],"count":1}])",
                        "icon warehouse", "wait 400"});
        Driver& driver = game.driver;
        // Taken before the press, so the card's own texts are not among them.
        const std::vector<Sighting> before = Sight(driver.display()).texts;
        driver.run("press simple house");
        driver.run("wait 400");

        const BuildingCard* card = findCard(driver.display().stage());
        ASSERT_NE(card, nullptr);
        // Behind its screen lock comes the panel's shadow, the widest part of it.
        const Node& shadow = *card->children().at(1);
        // Brings the shadow's own bounds into the coordinates of the whole screen, in which the
        // sightings are compared.
        const Box panel = shadow.contentTransform().around(*shadow.localBounds());
        const Sighting* title = nullptr;
        // The pointer refers into the list above, which must not change while it is used.
        for (const Sighting& seen : before)
            if (seen.name == "your warehouse")
                title = &seen;
        ASSERT_NE(title, nullptr);
        // The heading and the strip of figures under it.
        for (const Sighting& seen : before)
            EXPECT_TRUE(seen.box.y > title->box.bottom() + 80 || !seen.shown.overlaps(panel))
                << seen.name << " at " << width << "x" << height;
        EXPECT_THAT(driver.failures(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace varnholt::test
