/*
 * Checks how named files are read and written in two temporary folders, one for resources and one
 * for the home. The tests go through refused names, failed writes, names already taken and a
 * second user of the same home. Where a failure is provoked, the test then looks at what is left
 * on the disk.
 */
#include "platform/services/files.h"
#include "support/folders.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

using namespace std::string_literals;

struct FilesTest : testing::Test {
    TempFolder resources;
    TempFolder home;
    // Optional so that a test can let go of the home before its own end.
    std::optional<Files> files{std::in_place, resources.path(), home.path()};
};

TEST_F(FilesTest, RefusesNamesThatLeaveTheFolderAndListsWhatIsMissing) {
    ASSERT_TRUE(replaceFile(resources.path() / "a.json", "[]"));
    EXPECT_EQ(files->readResource("a.json"), "[]");
    // Asking whether a resource exists does not list it as missing; a failed read does.
    EXPECT_FALSE(files->hasResource("optional.png"));
    EXPECT_FALSE(files->readResource("b.json"));
    EXPECT_EQ(files->missing(), std::set{"b.json"s});

    // Appending an absolute path would replace the folder, and a name cut at its zero character
    // would be the existing a.json.
    for (const auto& name : {"../device-id"s, (home.path() / "device-id").string(), "a.json\0x"s}) {
        EXPECT_FALSE(files->readResource(name) || files->readDocument(name)) << name;
        EXPECT_FALSE(files->writeDocument(name, "x") || files->temporaryPath(name)) << name;
    }
}

TEST_F(FilesTest, AWriteThatFailsKeepsTheOldDocument) {
    ASSERT_TRUE(files->writeDocument("data", "first") && files->writeDocument("data", "second"));
    EXPECT_FALSE(files->hasDocument("datatmp"));

    // The new text goes to this name first. The link makes that write fail as on a full disk,
    // before the old document is touched.
    std::filesystem::create_symlink("/dev/full", files->documentsFolder() / "datatmp");
    EXPECT_FALSE(files->writeDocument("data", "third"));
    EXPECT_EQ(files->readDocument("data"), "second");
}

TEST_F(FilesTest, NeverReplacesADocumentOrAPictureByAccident) {
    ASSERT_TRUE(files->writeDocument("a", "1") && files->writeDocument("b", "2"));
    EXPECT_FALSE(files->renameDocument("a", "b"));
    EXPECT_TRUE(files->renameDocument("a", "c"));
    EXPECT_EQ(files->readDocument("c"), "1");

    ASSERT_TRUE(replaceFile(files->newPicturePath("ci/ty"), "x"));
    // The slash was dropped from the first name, so city.png is taken and the next gets a number.
    EXPECT_EQ(files->newPicturePath("city"), home.path() / "pictures/city-2.png");
}

TEST_F(FilesTest, OneGameAtATimeHasTheHomeAndItsIdentifier) {
    const std::string id = files->deviceID();
    EXPECT_THROW(Files(resources.path(), home.path()), std::runtime_error);
    files.reset();
    // Each of these temporaries gives up the home at the end of its statement, so the next can
    // have it.
    EXPECT_EQ(Files(resources.path(), home.path()).deviceID(), id);
    EXPECT_NE(Files(resources.path(), home.path() / "other").deviceID(), id);

    EXPECT_THROW(Files(resources.path() / "none", home.path()), std::runtime_error);
    EXPECT_THROW(Files(resources.path(), home.path() / "device-id"), std::runtime_error);
}

}  // namespace
}  // namespace varnholt::test
