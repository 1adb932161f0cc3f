/*
 * Measures bars, number labels, the progress ring and picture lookup on a screen stage. Bars and
 * the ring move over time, so they are read both on the way and at rest. Numbers are compared as
 * finished text, with prefix, sign and suffix.
 */
#include "support/screenstage.h"
#include "utils/ui/bars.h"
#include "utils/ui/numberlabel.h"
#include "utils/ui/progressring.h"
#include "utils/ui/table.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

struct Gauges : testing::Test, ScreenStage {};

TEST_F(Gauges, BarsGrowToTheirShareOfTheFrame) {
    const auto happy = ui::newHappinessBar(kit, root, {.scale = 1.2});
    const auto sad = ui::newHappinessBar(kit, root, {.scale = 0.05, .time = 0ms});
    const auto bare = ui::newCoverageBar(kit, root, {.scale = 0.005, .text = "-0%"});
    const auto loss = ui::newStatsBar(kit, root, {.scale = -0.5, .time = 500ms});
    // A share of 1.2 ends at 80 of 100, which makes 1.5 a full bar. By that measure 0.05 would be
    // 3.3 wide, but a bar keeps a least width of 100 / 15.
    EXPECT_NEAR(sad->fill()->bounds().width, 100 / 15.0, 1e-9);
    wait(600ms);
    // Still growing after 600ms although its time is 500ms, so the time does not count from the
    // bar's creation.
    EXPECT_GT(loss->fill()->bounds().x, -49);
    wait(500ms);
    EXPECT_NEAR(loss->fill()->bounds().x, -50, 1e-9);
    EXPECT_NEAR(happy->fill()->bounds().width, 80, 1e-9);
    EXPECT_GT(happy->fill()->fill.to.g, happy->fill()->fill.to.r);
    // A share this small hides the fill, and the text loses its minus sign.
    EXPECT_EQ(bare->fill()->alpha, 0);
    EXPECT_EQ(bare->getText(), "0%");
}

TEST_F(Gauges, NumbersAreShortenedOnlyAboveTheirMaximum) {
    const auto label = ui::newText(kit, root, {.suffix = "%", .max = 2e6, .value = 1234567.8});
    // The fraction is cut off, not rounded up: 1234567.8 ends in 567.
    EXPECT_EQ(label->text(), "1,234,567%");
    label->setText(2.5e6);
    EXPECT_EQ(label->text(), "2.5m%");

    EXPECT_EQ(ui::numberCell(-1200, {.prefix = "$"}).text, "- $1,200");
    EXPECT_EQ(ui::numberCell(150'000, {.isSigned = true}).text, "+ 150k");
    EXPECT_EQ(ui::numberCell(0, {.prefix = "$"}).text, "");
}

TEST_F(Gauges, TheRingSweepsOnFromWhereItIsAndEmptiesAtTheEnd) {
    const auto ring = root.add<ui::ProgressRing>(kit);
    // A ring that is empty already stays so and does not sweep round.
    ring->goToEnd();
    wait(200ms);
    EXPECT_EQ(ring->fraction(), 0);

    ring->goTo(1.4, 1s);
    wait(500ms);
    // The target 1.4 is held at 1: half the time gives 0.5, where 1.4 would give 0.7.
    EXPECT_NEAR(ring->fraction(), 0.5, 0.04);
    ring->goToEnd();
    wait(400ms);
    EXPECT_GT(ring->fraction(), 0.8);
    wait(200ms);
    EXPECT_EQ(ring->fraction(), 0);
}

TEST_F(Gauges, AnUnknownPictureGivesThePlaceholderAndIsNoted) {
    EXPECT_EQ(kit.getImage(root, "close", {}, Vec2{40, 40})->width, 40);
    const auto image = kit.getImage(root, "no such frame", {}, Vec2{40, 40});
    EXPECT_EQ(image->picture->name(), "tmp");
    // The placeholder does not take the requested size, unlike the known picture above.
    EXPECT_NE(image->width, 40);
    EXPECT_TRUE(game.services.files.missing().contains("no such frame"));
}

}  // namespace
}  // namespace varnholt::test
