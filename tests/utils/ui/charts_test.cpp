/*
 * Checks the charts on two levels. Scales, labels, colours and slices are computed by plain
 * functions, which are called with tables of values and expected results. Drawing is checked by
 * putting a chart on a screen stage and reading single pixels from a shot, at points worked out
 * from the chart's box. For pies, cutSlices turns items into sorted slices with angles and
 * colours, and placeLabels takes those slices to find where the labels go.
 */
#include "support/screenstage.h"
#include "utils/ui/charts/happinessgraph.h"
#include "utils/ui/charts/piechart.h"

#include <gmock/gmock.h>

namespace varnholt::ui {
namespace {

using namespace piechart;
using testing::ElementsAre;

// Puts label and percentage into one string, so that a single comparison covers text, share and
// order. With percentages turned off the blank remains, as in "a ".
std::vector<std::string> captionsOf(const std::vector<Slice>& slices) {
    std::vector<std::string> captions;
    captions.reserve(slices.size());
    for (const Slice& slice : slices)
        captions.push_back(slice.label + " " + slice.percent);
    return captions;
}

TEST(BarChart, ScaleIsTheLeastRoundNumberThatHoldsTheValues) {
    // Each case is the largest value, then the expected maximum and number of divisions. 61 goes
    // up to 80 in 4 steps of 20, 150 fits exactly and stays, and 1001 just misses 1000 and goes up
    // to 1200 in 6 steps of 200. With nothing above zero the maximum is 0.
    const std::pair<double, ChartScale> cases[] = {
        {12, {12, 6}},     {61, {80, 4}},     {150, {150, 5}},  {999, {1000, 5}}, {1000, {1000, 5}},
        {1001, {1200, 6}}, {3.3e6, {4e6, 4}}, {0.55, {0.6, 6}}, {-7, {0, 5}}};
    for (const auto& [largest, scale] : cases) {
        // The -5000 is there to show that a large negative value does not stretch the scale.
        const ChartScale found = bargraph::scaleFor(std::array{-5000.0, largest});
        EXPECT_DOUBLE_EQ(found.maximum, scale.maximum) << largest;
        EXPECT_EQ(found.divisions, scale.divisions) << largest;
    }
}

TEST(BarChart, LabelsAreShortenedOnlyAboveEachThreshold) {
    // A value at a limit keeps the longer form: 100,000 is written out while 120,000 becomes 120k,
    // and a million is still 1,000k while two are 2m. A value below one, such as 0.6, gets an
    // empty label.
    const std::pair<double, const char*> cases[] = {
        {0.6, ""},       {5000, "5,000"}, {1e5, "100,000"}, {1.2e5, "120k"},    {1e6, "1,000k"},
        {2.5e6, "2.5m"}, {2e6, "2m"},     {1e9, "1,000m"},  {1500e12, "1,500t"}};
    for (const auto& [value, label] : cases)
        EXPECT_EQ(bargraph::scaleLabel(value), label);
}

TEST(BarChart, BarsGrowToTheirShareOfThePlot) {
    test::ScreenStage stage;
    // The plot runs from 110 to 510 across and from 100 to 300 down.
    bargraph::newBarChart(stage.kit, stage.root, {.centre = {300, 200}, .size = {500, 300}},
                          std::array{1000.0, 500.0, -3.0, 0.0}, {0, 0, 1});
    // Takes a new shot on every call, so it sees the chart as it is at that moment. Much blue with
    // little red is the bar's colour.
    const auto isBar = [&](int x, int y) {
        return stage.shot().at(x, y).b > 190 && stage.shot().at(x, y).r < 60;
    };
    EXPECT_FALSE(isBar(160, 110));
    stage.wait(600ms);
    EXPECT_TRUE(isBar(160, 110));
    // Four bars share 400 points, which puts their middles at 160, 260, 360 and 460. On a scale up
    // to 1000 the value 500 fills half of the 200 points of height, so its top is at 200: 190 is
    // just above it and 210 just inside. The -3 gets no bar at all.
    EXPECT_FALSE(isBar(260, 190));
    EXPECT_TRUE(isBar(260, 210));
    EXPECT_FALSE(isBar(360, 295));
}

TEST(HappinessChart, ColourTurnsFromRedOverYellowToGreen) {
    // Green rises first while red stays full, as at 0.95; then red falls while green stays at 0.8,
    // as at 1.05. Below and above that range the colour no longer changes.
    const std::pair<double, Colour> cases[] = {{0, {1, 0, 0}},
                                               {0.91, {1, 0, 0}},
                                               {0.95, {1, 0.3, 0}},
                                               {1.05, {0.5, 0.8, 0}},
                                               {1.6, {0, 0.8, 0}}};
    for (const auto& [happiness, colour] : cases) {
        EXPECT_NEAR(happinessgraph::colourOf(happiness).r, colour.r, 1e-9) << happiness;
        EXPECT_NEAR(happinessgraph::colourOf(happiness).g, colour.g, 1e-9) << happiness;
    }
}

TEST(PieChart, SlicesAreSortedAndTheSmallOnesGathered) {
    // The values add up to 100, so 19.5 is shown rounded as 20%. The 0.5 is gathered under the
    // name of the rest, even though it is the only small item.
    EXPECT_THAT(captionsOf(cutSlices({{19.5, "c"}, {0.5, "d"}, {50, "a"}, {30, "b"}}, {}, "rest")),
                ElementsAre("a 50%", "b 30%", "c 20%", "rest <1%"));
    // A given percentage is shown as it stands, 89 and not the 90 that the value would yield, and
    // even with percentages turned off. An item marked as last comes after larger and smaller
    // ones, but still before the rest.
    EXPECT_THAT(
        captionsOf(cutSlices(
            {{.value = 90, .label = "free", .percent = 89, .isLast = true}, {1, "b"}, {9, "a"}},
            {.showPercent = false}, "rest")),
        ElementsAre("a ", "free 89%", "rest "));
    // A total of zero has no shares to show, so there are no slices.
    EXPECT_TRUE(cutSlices({{0, "a"}, {0, "b"}}, {}, "rest").empty());
}

TEST(PieChart, ALossIsARedSliceOfItsSize) {
    const SliceOptions options;
    // A loss counts by its size: 30 of 20 + 30 is 60%, or 216 of 360 degrees. It is sorted first,
    // so the gain takes the remaining angles from 216 to 360.
    const std::vector<Slice> slices = cutSlices({{20, "gain"}, {-30, "loss"}}, options, "rest");
    ASSERT_THAT(captionsOf(slices), ElementsAre("loss 60%", "gain 40%"));
    EXPECT_EQ(slices[0].colour, options.negativeColour);
    EXPECT_EQ(slices[1].colour, options.positiveColour);
    EXPECT_DOUBLE_EQ(slices[1].angleStart, 216);
    EXPECT_DOUBLE_EQ(slices[1].angleEnd, 360);
}

TEST(PieChart, SlicesKeepTheirColourAndOnlyTheLabelsOnTheLeftStandOnAPill) {
    test::ScreenStage stage;
    stage.root.addRect({480, 270}, {960, 540}, Colour{});
    // The pie's middle is at (300, 200). The larger slice lies on the right, from 0 to 216 degrees.
    newPieChart(stage.kit, stage.root, {.room = {0, 0, 600, 400}, .slices = {.showPercent = false}},
                {{60, "east", Colour{0, 0, 1}}, {40, "west", Colour{0, 0, 1}}});
    const Bitmap shot = stage.shot();
    // The three colour differences are added up, and a sum below 6 passes, which leaves room for
    // small deviations in drawing.
    const auto same = [](const Pixel& a, const Pixel& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 6;
    };
    // Through the middle ring too, which is only drawn round.
    const Pixel& east = shot.at(375, 224);
    // Both slices were given the same blue, so any point on either must match. This one mirrors
    // the eastern point about the pie's middle at 300.
    EXPECT_TRUE(same(shot.at(225, 224), east));
    EXPECT_TRUE(same(shot.at(330, 224), east));
    // Between each label and the end of its leader line.
    const Pixel pill{70, 70, 65, 255};
    EXPECT_TRUE(same(shot.at(180, 144), pill));
    EXPECT_FALSE(same(shot.at(419, 254), pill));
}

TEST(PieChart, ManyThinSlicesKeepTheirLabelsApartAndInReach) {
    constexpr double radius = 112;
    constexpr double reach = 150;
    for (const bool isLargestLast : {false, true}) {
        // Eleven slices of 2 in a total of 100 take 7.2 degrees each, so their labels must share
        // an arc of 79.2 degrees. Placing the wide slice first or last moves that arc to the other
        // side of the pie, which tests both columns of labels.
        std::vector<PieItem> items(11, {2, "thin"});
        items.push_back({.value = 78, .label = "wide", .isLast = isLargestLast});
        const auto anchors = placeLabels(cutSlices(items, {}, "rest"), radius, reach);
        for (const LabelAnchor& anchor : anchors) {
            EXPECT_LE(std::abs(anchor.end.y), reach);
            EXPECT_GE(anchor.end.length(), radius);
            // Labels on opposite sides cannot collide, and a label is not compared with itself;
            // every other pair must be at least labelPitch apart in height.
            for (const LabelAnchor& other : anchors)
                EXPECT_TRUE(&other == &anchor || other.isOnRight != anchor.isOnRight ||
                            std::abs(other.end.y - anchor.end.y) >= labelPitch);
        }
    }
}

}  // namespace
}  // namespace varnholt::ui
