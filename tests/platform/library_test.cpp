#include "platform/display/library.h"
#include "platform/services/files.h"
#include "support/folders.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

struct LibraryTest : testing::Test {
    TempFolder resources;
    TempFolder home;
    std::optional<Files> files{std::in_place, resources.path(), home.path()};
    Library library{*files};

    void write(const std::string& name, int width, int height) {
        std::filesystem::create_directories((resources.path() / name).parent_path());
        ASSERT_TRUE(Bitmap(width, height, {255, 255, 255, 255}).savePng(resources.path() / name));
    }
};

// A kind of building first seen in a pan asks for its touch mask then: its size must be known
// by then, not read from its file on the game's thread.
TEST_F(LibraryTest, ThePicturesOfAFolderAreMeasuredOnceTheFirstIsAskedFor) {
    write("masks/first.png", 2, 3);
    write("masks/second.png", 5, 7);
    write("masks/third.png", 4, 4);
    ASSERT_TRUE(replaceFile(resources.path() / "masks/broken.png", "not a picture"));
    ASSERT_TRUE(library.picture("masks/first.png"));
    library.finishMeasuring();

    // Gone from the disk since, so only a size learnt ahead can give the pictures.
    std::filesystem::remove(resources.path() / "masks/second.png");
    const PicturePtr second = library.picture("masks/second.png");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->pixelWidth(), 5);
    EXPECT_EQ(second->pixelHeight(), 7);

    const PicturePtr third = library.picture("masks/third.png");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->pixels().at(3, 3), (Pixel{255, 255, 255, 255}));

    // What does not decode, or is not there, is missing as it was before.
    EXPECT_FALSE(library.picture("masks/broken.png"));
    EXPECT_FALSE(library.picture("masks/none.png"));
    EXPECT_FALSE(library.picture("masks/../masks/first.png"));
    EXPECT_TRUE(files->missing().contains("masks/broken.png"));
    EXPECT_TRUE(files->missing().contains("masks/none.png"));
}

}  // namespace
}  // namespace varnholt::test
