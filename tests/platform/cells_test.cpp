#include "platform/render/cells.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

Vertex at(float x, float y) {
    return {.x = x, .y = y};
}

TEST(Cells, ABitIsFoundOnEitherSideOfAWordsEdge) {
    // 150 columns take three words a row; the bits lie at the last column of the first word, the
    // first of the second and one in the third, on the second row.
    const CellGrid grid(150 * 16, 3 * 16);
    ASSERT_EQ(grid.words, 3);
    std::vector<std::uint64_t> bits = grid.noBits();
    for (const int column : {63, 64, 140})
        grid.set(bits, column, 1);
    struct Case {
        CellRange range;
        bool reaches;
    };
    for (const auto& [range, reaches] : std::vector<Case>{
             {{0, 62, 0, 2}, false},
             {{0, 63, 0, 2}, true},
             {{64, 64, 1, 1}, true},
             {{65, 139, 0, 2}, false},
             {{65, 149, 1, 1}, true},
             {{0, 149, 0, 0}, false},
             {{0, 149, 2, 2}, false},
             // Empty ranges reach nothing.
             {{64, 63, 1, 1}, false},
             {{0, 149, 1, 0}, false},
         })
        EXPECT_EQ(reachesAny(bits, grid.words, range), reaches)
            << range.firstColumn << " to " << range.lastColumn << ", rows " << range.firstRow
            << " to " << range.lastRow;
}

TEST(Cells, RunsCoverTheSetCellsAndNoOtherJoinedDownwards) {
    // 4 columns by 3 rows of a window 60 by 40 pixels: the last column and row are cut.
    const CellGrid grid(60, 40);
    const std::vector<unsigned char> cells{
        1, 1, 0, 1,  //
        1, 1, 0, 0,  //
        0, 1, 1, 1,
    };
    const std::vector<Box> runs =
        runsOf(cells, grid.columns, grid.rows, grid.side, grid.width, grid.height);
    EXPECT_THAT(runs, testing::UnorderedElementsAre(Box{0, 0, 32, 32}, Box{48, 0, 12, 16},
                                                    Box{16, 32, 44, 8}));
}

TEST(Cells, ATriangleReachesTheCellsOfItsBoundsWithinItsClip) {
    const CellGrid grid(160, 160);
    const auto reached = [&](const Box& clip) {
        const CellRange range = cellsReached(at(20, 20), at(70, 20), at(20, 50), clip, grid.side,
                                             grid.columns, grid.rows);
        return std::array{range.firstColumn, range.lastColumn, range.firstRow, range.lastRow};
    };
    EXPECT_EQ(reached({0, 0, 160, 160}), (std::array{1, 4, 1, 3}));
    EXPECT_EQ(reached({40, 0, 10, 160}), (std::array{2, 3, 1, 3}));
    // A clip beside it leaves none.
    const auto [firstColumn, lastColumn, firstRow, lastRow] = reached({100, 0, 50, 160});
    EXPECT_GT(firstColumn, lastColumn);
}

TEST(Cells, TheWindowsNearnessIsTakenFromTheLastFrameOnlyForTheSameWindow) {
    // A triangle far to the right of a small window, but over a wide one.
    const Vertex a = at(2000, 0);
    const Vertex b = at(2100, 0);
    const Vertex c = at(2000, 100);
    NearWindow near;
    EXPECT_FALSE(near.comesNear(a, b, c, 960, 540));
    near.endFrame();
    EXPECT_FALSE(near.comesNear(a, b, c, 960, 540));
    near.endFrame();
    EXPECT_TRUE(near.comesNear(a, b, c, 2400, 1080));
    near.endFrame();
    // Other corners in the same place of the order are asked again.
    EXPECT_FALSE(near.comesNear(at(5000, 0), at(5100, 0), at(5000, 100), 2400, 1080));
}

}  // namespace
}  // namespace varnholt
