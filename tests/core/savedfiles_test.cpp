#include "core/savedfiles.h"
#include "platform/services/codings.h"
#include "support/corerig.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace varnholt {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

struct SavedFilesTest : testing::Test, test::CoreRig {
    std::vector<std::string> documents() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(services.files.documentsFolder()))
            names.push_back(entry.path().filename());
        return names;
    }
};

TEST_F(SavedFilesTest, ReplacesTheFileWithAnEnvelope) {
    EXPECT_TRUE(savedFiles.load("data").is_null());
    savedFiles.remove("data");
    EXPECT_TRUE(savedFiles.save("data", "[1]"));
    EXPECT_TRUE(savedFiles.save("data", "[2]"));

    EXPECT_THAT(documents(), UnorderedElementsAre("data"));
    EXPECT_EQ(savedFiles.load("data"), Json::array({2}));
    const std::string sealed = base64Decode(services.files.readDocument("data").value()).value();
    EXPECT_EQ(aesDecrypt(sealed, md5Hex(settings::savePassPhrase)), "[2]");
}

TEST_F(SavedFilesTest, KeepsTheOldFileWhenItMayNotOrCannotWrite) {
    savedFiles.save("config", "[1]");
    const auto before = services.files.readDocument("config");

    gameStats._customerDebug = true;
    EXPECT_FALSE(savedFiles.save("config", "[2]"));
    EXPECT_THAT(documents(), UnorderedElementsAre("config"));

    gameStats._customerDebug = false;
    fs::create_directories(services.files.documentsFolder() / "configtmp" / "in the way");
    EXPECT_FALSE(savedFiles.save("config", "[3]"));
    EXPECT_EQ(services.files.readDocument("config"), before);
}

TEST_F(SavedFilesTest, SetsAsideWhatDoesNotDecode) {
    savedFiles.save("config", R"({"xp": 1, "padding": "to more than one block"})");
    const std::string good = services.files.readDocument("config").value();
    savedFiles.save("config", "{not json");
    const std::vector<std::string> broken{R"({"xp":1})", "", good.substr(0, good.size() - 24),
                                          services.files.readDocument("config").value()};

    for (const std::string& content : broken) {
        ASSERT_TRUE(services.files.writeDocument("config", content));
        testing::internal::CaptureStderr();
        EXPECT_TRUE(savedFiles.load("config").is_null());
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
        EXPECT_TRUE(savedFiles.save("config", "{}"));
    }
    EXPECT_EQ(services.files.readDocument("config.unreadable"), broken[0]);
    EXPECT_EQ(services.files.readDocument("config.unreadable4"), broken[3]);
}

TEST_F(SavedFilesTest, AFileThatCannotBeReadStaysUntilItsPlaceIsNeeded) {
    fs::create_directories(services.files.documentsFolder() / "data");
    EXPECT_TRUE(savedFiles.load("data").is_null());
    EXPECT_THAT(documents(), UnorderedElementsAre("data"));
    EXPECT_TRUE(savedFiles.save("data", "[]"));
    EXPECT_THAT(documents(), UnorderedElementsAre("data", "data.unreadable"));
}

TEST(Json, EndlessNestingIsRefusedButBracketsInTextsAreNot) {
    const std::string open(100'000, '[');
    EXPECT_TRUE(parseJson(open + std::string(open.size(), ']')).is_null());
    EXPECT_TRUE(parseJson(R"(["\")" + open + R"("])").is_array());
}

}  // namespace
}  // namespace varnholt
