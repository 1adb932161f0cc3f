/*
 * Saves and loads named texts through savedFiles, in the folder and with the services that the
 * test rig supplies. A text passed to save ends up encrypted in a document, and load turns it back
 * into Json, or into null when that fails. The later tests spoil what lies on disk with blocked
 * paths, damaged content and saves cut short. Where the whole folder listing is compared, a
 * leftover draft or journal fails the test too.
 */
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
    // On disk the text is AES ciphertext in base64, and the key is the MD5 of the pass phrase in
    // hex.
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
    // A folder that is not empty takes the path configtmp, and the save must then fail with the
    // old document unchanged.
    fs::create_directories(services.files.documentsFolder() / "configtmp" / "in the way");
    EXPECT_FALSE(savedFiles.save("config", "[3]"));
    EXPECT_EQ(services.files.readDocument("config"), before);
}

TEST_F(SavedFilesTest, SetsAsideWhatDoesNotDecode) {
    savedFiles.save("config", R"({"xp": 1, "padding": "to more than one block"})");
    const std::string good = services.files.readDocument("config").value();
    savedFiles.save("config", "{not json");
    // In order: no envelope, an empty file, a cut envelope, and a whole envelope around text that
    // is no JSON. Cutting 24 characters leaves whole groups of four, so the base64 can still be
    // decoded but the ciphertext lacks its end.
    const std::vector<std::string> broken{R"({"xp":1})", "", good.substr(0, good.size() - 24),
                                          services.files.readDocument("config").value()};

    for (const std::string& content : broken) {
        ASSERT_TRUE(services.files.writeDocument("config", content));
        testing::internal::CaptureStderr();
        EXPECT_TRUE(savedFiles.load("config").is_null());
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
        EXPECT_TRUE(savedFiles.save("config", "{}"));
    }
    // Each failed load sets its file aside under a new name, the first without a number and the
    // fourth with 4, so none overwrites another.
    EXPECT_EQ(services.files.readDocument("config.unreadable"), broken[0]);
    EXPECT_EQ(services.files.readDocument("config.unreadable4"), broken[3]);
}

TEST_F(SavedFilesTest, AFileThatCannotBeReadStaysUntilItsPlaceIsNeeded) {
    // A folder of that name plays the file that cannot be read. Loading leaves it in place, and
    // the save then moves it aside.
    fs::create_directories(services.files.documentsFolder() / "data");
    EXPECT_TRUE(savedFiles.load("data").is_null());
    EXPECT_THAT(documents(), UnorderedElementsAre("data"));
    EXPECT_TRUE(savedFiles.save("data", "[]"));
    EXPECT_THAT(documents(), UnorderedElementsAre("data", "data.unreadable"));
}

TEST_F(SavedFilesTest, AStartPutsInPlaceOnlyTheWholeDraftsThatAJournalNames) {
    const SavedFile first[] = {{"data", "[1]"}, {"config", "[1]"}};
    const SavedFile second[] = {{"data", "[2]"}, {"config", "[2]"}};
    const auto reopened = [this] {
        // Constructing a new SavedFiles acts as a start of the game, and drafts and journal must
        // be gone once that is done.
        SavedFiles files(services.files, gameStats, console);
        EXPECT_THAT(documents(), UnorderedElementsAre("data", "config"));
        return std::pair(files.load("data"), files.load("config"));
    };
    const auto stopAt = [this](SaveStep stop, std::string_view file) {
        savedFiles.onStep = [=](SaveStep step, std::string_view name) {
            if (step == stop && name == file)
                throw std::runtime_error("killed");
        };
    };
    ASSERT_TRUE(savedFiles.save(first));

    // The journal is in place but the two documents still hold [1], so the next start has to
    // finish both from their drafts.
    stopAt(SaveStep::Replaced, "journal");
    EXPECT_THROW(savedFiles.save(second), std::runtime_error);
    EXPECT_EQ(reopened(), std::pair(Json::array({2}), Json::array({2})));

    // A save of the record alone leaves no journal: a draft that it did not put in place goes.
    savedFiles.onStep = nullptr;
    ASSERT_TRUE(savedFiles.save(first));
    const std::string key = md5Hex(settings::savePassPhrase);
    ASSERT_TRUE(services.files.writeDraft("config", base64Encode(aesEncrypt("[3]", key))));
    EXPECT_EQ(reopened(), std::pair(Json::array({1}), Json::array({1})));

    // A journal that was left behind names no draft of a later save.
    stopAt(SaveStep::Replaced, "config");
    // Both documents hold [2] by now and the journal is left over. The damaged draft of data must
    // not replace the good document.
    EXPECT_THROW(savedFiles.save(second), std::runtime_error);
    ASSERT_TRUE(services.files.writeDraft("data", "cut sh"));
    EXPECT_EQ(reopened(), std::pair(Json::array({2}), Json::array({2})));
}

TEST(Json, EndlessNestingIsRefusedButBracketsInTextsAreNot) {
    const std::string open(100'000, '[');
    EXPECT_TRUE(parseJson(open + std::string(open.size(), ']')).is_null());
    // The text begins with an escaped quote. Taking that for the end of the text would make the
    // brackets after it count as nesting.
    EXPECT_TRUE(parseJson(R"(["\")" + open + R"("])").is_array());
}

}  // namespace
}  // namespace varnholt
