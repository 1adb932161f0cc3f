/*
 * Checks the art of the land: ground, paths, roads, animals, vehicles, trees and props. The
 * `LandArt` fixture has one helper for sheets cut by a grid, one for runs of numbered frames and
 * one for frames found by name in the tree sheets, all reading the library of a test stage. Tree
 * sizes come from the catalogue, so data and art must change together. The last test draws a whole
 * map and looks for light between the tiles.
 */
#include "city/model/buildingid.h"
#include "platform/display/library.h"
#include "support/stage.h"
#include "support/testcity.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace varnholt {
namespace {

// Types are numbered from 0, so the files run from 0 to 8.
constexpr int groundTypes = 9;
constexpr int plainGround = 32;
// This frame is left out when the ground sheets are checked for ink.
constexpr int openWater = 41;
/// Of 255. Less light than this between two textured tiles cannot be seen.
constexpr int faintestSeam = 36;

std::string asset(std::string_view name) {
    return fmt::format("images/assets/{}.png", name);
}
// The name passes through two formats: type 3 becomes "textures/3" and then
// "images/assets/textures/3.png".
std::string groundFile(int type) {
    return asset(fmt::format("textures/{}", type));
}

bool isDrawn(const PicturePtr& picture) {
    // A picture that failed to load counts as not drawn, so callers need no null check of their
    // own.
    return picture && picture->pixels().inkedBox().width > 0;
}

class LandArt : public testing::Test {
protected:
    /// Frames `first` to `last` are there, drawn, and of one size.
    static void expectFrames(const SheetPtr& sheet, int first, int last) {
        // A fatal check in a helper leaves only that helper. The calling test goes on with its
        // next sheet.
        ASSERT_TRUE(sheet);
        for (int number = first; number <= last; ++number) {
            ASSERT_TRUE(isDrawn(sheet->frame(number))) << "frame " << number;
            // Sizes are compared with the first frame of the run, so two runs in one sheet are not
            // compared with each other.
            EXPECT_EQ(sheet->frame(number)->size(), sheet->frame(first)->size());
        }
    }

    void expectGrid(const std::string& file, int columns, int rows, Vec2 framePixels,
                    std::initializer_list<std::pair<int, int>> runs) {
        SCOPED_TRACE(file);
        const PicturePtr whole = library.picture(file);
        ASSERT_TRUE(whole);
        // The size of the whole picture is checked before it is cut, since a wrong size would
        // shift the frames without leaving them blank. A sheet of 5 x 10 frames of 200 x 100
        // pixels must be 1000 x 1000.
        EXPECT_EQ(whole->pixelWidth(), columns * framePixels.x);
        EXPECT_EQ(whole->pixelHeight(), rows * framePixels.y);
        for (const auto& [first, last] : runs)
            expectFrames(library.sheet(file, columns, rows), first, last);
    }

    PicturePtr lookUp(const std::string& name) {
        // When both sheets have the name, the frame in "day/trees1" is the one that gets tested.
        for (const char* file : {"day/trees1", "day/trees0"})
            if (const SheetPtr sheet = library.sheet(asset(file)); sheet && sheet->frame(name))
                return sheet->frame(name);
        return nullptr;
    }

    void expectNamed(const std::string& name, Vec2 size) {
        const PicturePtr frame = lookUp(name);
        ASSERT_TRUE(isDrawn(frame)) << name;
        EXPECT_EQ(frame->size(), size) << name;
    }

    test::Stage stage;
    // Refers into `stage`, which must therefore be declared first.
    Library& library = stage.display.library();
};

TEST_F(LandArt, GridSheetsHoldEveryFrame) {
    for (int type = 0; type < groundTypes; ++type) {
        // The two runs step over frame 41, and the cells 49 and 50 at the end of the grid are not
        // checked.
        expectGrid(groundFile(type), 5, 10, {200, 100}, {{1, openWater - 1}, {openWater + 1, 48}});
        expectGrid(asset(fmt::format("textures/paths/{}", type)), 5, 4, {200, 100}, {{1, 20}});
    }
    expectGrid(asset("textures/road"), 5, 4, {200, 100}, {{1, 20}});
    expectGrid(asset("bridge"), 3, 2, {200, 150}, {{1, 6}});
    expectGrid(asset("cloud"), 2, 4, {648, 324}, {{1, 8}});
    expectGrid(asset("animations/rabbit"), 17, 9, {30, 30}, {{1, 152}});
    // The runs leave gaps, such as 161 to 170 and 897 to 918. Cells there are not checked, and
    // neither are those from 1135 to the last, 34 x 34 = 1156.
    expectGrid(asset("animations/people"), 34, 34, {30, 50},
               {{1, 160}, {171, 330}, {341, 500}, {511, 670}, {681, 896}, {919, 1134}});
    for (const char* file : {"waternormalmap", "waterglint", "landnormalmap"})
        EXPECT_TRUE(isDrawn(library.picture(asset(fmt::format("textures/{}", file))))) << file;
}

TEST_F(LandArt, DescribedSheetsHoldEveryFrame) {
    const std::pair<const char*, int> animals[] = {
        {"wolf", 240},  {"horse1", 168}, {"horse2", 168}, {"horse3", 168},
        {"bird1", 136}, {"bird2", 126},  {"bird3", 168},  {"dragon", 55}};
    for (const auto& [name, frames] : animals) {
        SCOPED_TRACE(name);
        expectFrames(library.sheet(asset(fmt::format("animations/{}", name))), 1, frames);
    }

    const SheetPtr vehicles = library.sheet(asset("vehicles"));
    ASSERT_TRUE(vehicles);
    for (const char* kind :
         {"boat", "ship", "cart1", "cart2", "cart3", "cart4", "cart5", "cart6", "cart7", "cart8"}) {
        SCOPED_TRACE(kind);
        // A vehicle's eight frames must follow one another in the sheet. If "boat1" is frame 9,
        // then "boat8" must be frame 16.
        const int first = vehicles->frameNumber(fmt::format("{}1", kind));
        expectFrames(vehicles, first, first + 7);
        EXPECT_EQ(vehicles->frameNumber(fmt::format("{}8", kind)), first + 7);
    }
}

TEST_F(LandArt, TheLookupHoldsEveryTreeAndProp) {
    const Catalogue catalogue = test::gameCatalogue();
    for (const BuildingSpec& spec : catalogue._building_Specs()) {
        if (!isBuildingATree(spec.name))
            continue;
        // The frame has to measure what the catalogue says, so a change of a tree's width or
        // height needs new art.
        expectNamed(spec.name, {1.0 * spec.width, 1.0 * spec.height});
        for (const char* folder : {"masks/", "borders/"})
            EXPECT_TRUE(isDrawn(library.picture(asset(folder + spec.name)))) << folder << spec.name;
    }
    EXPECT_TRUE(isDrawn(library.picture(asset("day/t12"))));

    for (int level = 1; level <= 20; ++level)
        for (const char* family : {"treeprop", "pathprop"})
            expectNamed(fmt::format("{}{}", family, level), {40, 60});
    expectNamed("streetlight", {40, 72});
    expectNamed("water", {100, 50});
    expectNamed("present", {60, 51});
    expectNamed("cloud", {202, 104});
    expectNamed("lightningstrike", {180, 540});
}

TEST_F(LandArt, TilesLeaveNoSeamAtAnyZoom) {
    const SheetPtr ground = library.sheet(groundFile(0), 5, 10);
    const SheetPtr road = library.sheet(asset("textures/road"), 5, 4);
    ASSERT_TRUE(ground && road);

    for (const PicturePtr& tile : {ground->frame(plainGround), lookUp("water"), road->frame(16)}) {
        // Black tiles on white, so that any light is a gap.
        stage.root.clear();
        stage.root.addRect({480, 270}, {960, 540}, Colour{1, 1, 1});
        // The fractional origin keeps tile edges off whole pixels, where a gap between neighbours
        // would show.
        const Handle<Group> map = stage.root.addGroup({480.3, 270.4});
        // The 53 x 53 tiles form a diamond that must cover the stage at the smallest zoom. At 0.45
        // it reaches 53 x 50 x 0.45 = 1192 to each side and 53 x 25 x 0.405 = 536 up and down,
        // which still takes in the corners at 480 and 270. With a much smaller range the white
        // behind would show there and fail the test.
        for (int x = -26; x <= 26; ++x)
            for (int y = -26; y <= 26; ++y)
                map->addImage(tile, {(x - y) * 50.0, (x + y) * 25.0}, Vec2{100, 50})->fill =
                    Colour{0, 0, 0};

        for (const double zoom : {0.45, 0.9, 2.0}) {
            map->xScale = zoom;
            // Height is scaled a little less than width, so the tiles are also tested when
            // squashed.
            map->yScale = zoom * 0.9;
            const Bitmap shot = stage.shot();
            // White seen through black tiles is grey, so the red channel alone is enough to find
            // the brightest gap.
            const Pixel* brightest =
                std::max_element(shot.data(), shot.data() + shot.bytes() / sizeof(Pixel),
                                 [](Pixel a, Pixel b) { return a.r < b.r; });
            EXPECT_LT(brightest->r, faintestSeam) << tile->name() << " at zoom " << zoom;
        }
    }
}

}  // namespace
}  // namespace varnholt
