/*
 * Checks the picture files of buildings against the catalogue and against the layouts written down
 * here. Pictures are loaded from the resource folder and measured in pixels, two for each unit of
 * the catalogue's sizes. Beyond the sizes, the tests look at the pixels themselves: that something
 * is drawn, that animations move and that docks leave room for their ships.
 */
#include "city/model/buildingid.h"
#include "city/model/prices.h"
#include "platform/display/bitmap.h"
#include "support/folders.h"
#include "support/testcity.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace varnholt {
namespace {

/// An outline is shown 8 units larger than its picture on every side.
constexpr int outlineMargin = 32;
/// Anything taller pops in at the screen's edge.
constexpr int greatestHeight = 535;

// A picture that can't be loaded becomes an empty bitmap, so it fails the size checks under its
// name instead of ending the test.
Bitmap asset(const std::string& name) {
    return Bitmap::load(test::resourceFolder() / "images/assets" / (name + ".png"))
        .value_or(Bitmap{});
}

std::pair<int, int> sizeOf(const Bitmap& bitmap) {
    return {bitmap.width(), bitmap.height()};
}

// For the padlock, 72 by 36 units, the picture and mask must be 144 by 72 pixels and the outline
// 176 by 104. The margin of 32 is 8 units on two sides at 2 pixels each. The ink must be wider
// than 36 pixels, a quarter of the picture, which rules out one that is nearly blank.
void expectPictures(const std::string& name, int width, int height) {
    SCOPED_TRACE(name);
    const Bitmap picture = asset("day/" + name);
    EXPECT_EQ(sizeOf(picture), std::pair(2 * width, 2 * height));
    EXPECT_GT(picture.inkedBox().width, width / 2);
    EXPECT_EQ(sizeOf(asset("masks/" + name)), sizeOf(picture));
    EXPECT_EQ(sizeOf(asset("borders/" + name)),
              std::pair(2 * width + outlineMargin, 2 * height + outlineMargin));
}

TEST(BuildingArt, EveryKindHasItsPictureMaskAndOutline) {
    const Catalogue catalogue = test::gameCatalogue();
    for (const BuildingSpec& spec : catalogue._building_Specs()) {
        // Trees are not held to these rules.
        if (isBuildingATree(spec.name))
            continue;
        EXPECT_LT(spec.height, greatestHeight) << spec.name;
        expectPictures(spec.name, spec.width, spec.height);
        // Some kinds are shown by a picture of another name, which needs the same set in the same
        // size.
        if (const std::string still = getBuildingPNGName(spec.name); still != spec.name)
            expectPictures(still, spec.width, spec.height);
    }
    expectPictures("padlock", 72, 36);
}

TEST(BuildingArt, EveryAnimationSheetHasItsLayoutAndMoves) {
    struct Sheet {
        const char* name;
        int width, height, columns, rows, played;
    };
    const Sheet sheets[] = {
        {"i2", 225, 102, 4, 5, 19},    {"i9", 134, 132, 7, 3, 18},    {"i12-1", 252, 134, 4, 5, 18},
        {"i12-2", 134, 94, 4, 5, 19},  {"i18", 186, 210, 5, 4, 18},   {"i23", 328, 185, 6, 5, 30},
        {"i24", 204, 248, 5, 2, 10},   {"i25", 316, 412, 6, 4, 24},   {"i26", 148, 200, 6, 4, 22},
        {"i27-1", 242, 370, 7, 3, 21}, {"i27-2", 208, 222, 6, 4, 22}, {"i28-1", 320, 352, 6, 4, 22},
        {"i28-2", 282, 188, 5, 5, 22}, {"i29-1", 216, 196, 4, 3, 10}, {"i29-2", 236, 273, 4, 3, 10},
        {"i38", 168, 163, 6, 5, 25},   {"i39", 138, 178, 7, 4, 25},   {"i41", 139, 191, 7, 4, 25},
        {"i58", 200, 282, 5, 3, 15},   {"i59", 134, 167, 6, 2, 11},   {"i71", 454, 369, 3, 4, 12},
        {"i72", 418, 330, 4, 6, 20}};
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        const Bitmap whole = asset(fmt::format("animations/day/{}", sheet.name));
        // Stops here on a wrong size, as the frames below are cut out by this layout.
        ASSERT_EQ(sizeOf(whole), std::pair(sheet.width * sheet.columns, sheet.height * sheet.rows));
        const auto frame = [&](int index) {
            // Frames run along the rows. In i2, with 4 columns, index 5 is column 1 of row 1, cut
            // out at (225, 102).
            return whole.cropped({index % sheet.columns * sheet.width,
                                  index / sheet.columns * sheet.height, sheet.width, sheet.height});
        };
        // Only the frames played are checked, as a sheet may end in unused cells: i2 has 20 and
        // plays 19.
        for (int index = 0; index < sheet.played; ++index)
            EXPECT_GT(frame(index).inkedBox().width, 0) << "frame " << index + 1;

        const Bitmap first = frame(0);
        // A third of the way through, the picture must differ from the first frame, or the
        // animation would stand still. For i2 that is index 6.
        const Bitmap later = frame(sheet.played / 3);
        EXPECT_FALSE(
            std::equal(first.data(), first.data() + first.bytes() / sizeof(Pixel), later.data()));
    }
}

TEST(BuildingArt, DocksLeaveTheirBerthOpen) {
    // The middle of the ship's cell, in pixels right of and above the picture's bottom centre.
    const std::tuple<const char*, int, int> berths[] = {
        {"i38", 0, 50}, {"i39", 0, 165}, {"i40", 115, 100}, {"i41", -115, 100}};
    for (const auto& [id, right, up] : berths) {
        const Bitmap mask = asset(fmt::format("masks/{}", id));
        // Keeps the row read below inside the picture. Rows count from the top, so the height
        // above the bottom is subtracted from the mask's height.
        ASSERT_GT(mask.height(), up) << id;
        EXPECT_EQ(mask.at(mask.width() / 2 + right, mask.height() - up).r, 0) << id;
    }
}

TEST(BuildingArt, TheLoadingCoverFillsTheScreen) {
    const auto cover = Bitmap::load(test::resourceFolder() / "images/loading.jpg");
    // A cover that can't be loaded measures 0 by 0 and fails here too.
    EXPECT_EQ(sizeOf(cover.value_or(Bitmap{})), std::pair(1920, 1080));
}

}  // namespace
}  // namespace varnholt
