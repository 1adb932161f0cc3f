/*
 * Drives the server client against a loopback HTTP server and checks both directions: the exact
 * requests that leave, and what callbacks make of good, broken and failed answers. The fixture's
 * server hands out one shared reply, which replyWith() swaps under a mutex, and the rig runs the
 * client with that server's address. Tests either call the client and compare sent(), or pass a
 * request through answerTo(), which sets the reply, settles the rig and returns the single answer.
 * Requests made through answerTo() still count for the next sent(), because only sent() moves the
 * position in the server's log.
 */
#include "core/deviceinfo.h"
#include "core/server/dataserver.h"
#include "support/corerig.h"
#include "support/loopbackserver.h"

#include <gmock/gmock.h>

#include <mutex>

namespace varnholt {
namespace {

using test::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Lines = std::vector<std::string>;

class DataServerTest : public testing::Test {
protected:
    // The expected lines rely on this id: "device:me" marks a request made for the own city,
    // "device:you" one made for another city.
    DataServerTest() { stats.deviceID = "me"; }

    // The reply stays in force until the next call, so requests that are under way together all
    // get the same body and status. The lock pairs with the one in the server's handler.
    void replyWith(std::string body, int status = 200) {
        const std::scoped_lock lock(mutex);
        reply = {std::move(body), status};
    }

    /// The requests since the last call, each as "id-header:id endpoint?query [body]".
    Lines sent() {
        // Requests may still be under way when a test asks; settling first keeps them from turning
        // up in a later call's list.
        rig.settle();
        const auto requests = server.requests();
        Lines lines;
        for (; seen < requests.size(); ++seen)
            lines.push_back(describe(requests[seen]));
        return lines;
    }

    /// What a request's callback gets when the server answers with `body`.
    template <class T, class Ask>
    std::optional<T> answerTo(Ask ask, const std::string& body, int status = 200) {
        // The reply has to be in place before the request starts, or the server could answer with
        // the previous one.
        replyWith(body, status);
        // A list instead of a single slot, so that a callback that runs twice is noticed and not
        // just overwritten.
        std::vector<std::optional<T>> answers;
        ask([&](const std::optional<T>& answer) { answers.push_back(answer); });
        // The callback must not run inside the request call itself, only once the rig settles.
        // Callers can therefore finish their own work before the answer arrives.
        EXPECT_THAT(answers, testing::SizeIs(0));
        rig.settle();
        EXPECT_THAT(answers, testing::SizeIs(1));
        // With no answer at all, at() throws and ends the test here, after the check above has
        // recorded the failure.
        return answers.at(0);
    }

    // The mutex and the reply are declared ahead of the server because its handler uses both:
    // members are built in this order and destroyed in reverse, so they outlive it. The rig
    // follows the server since it needs its url().
    std::mutex mutex;
    LoopbackServer::Reply reply;
    LoopbackServer server{[this](const auto&) {
        const std::scoped_lock lock(mutex);
        return reply;
    }};
    test::CoreRig rig{{.server = server.url()}};
    GameStats& stats = rig.gameStats;
    DataServer& client = rig.dataServer;
    const std::string model = getDeviceModel(rig.services.device);

private:
    static std::string describe(const LoopbackServer::Request& request) {
        EXPECT_EQ(request.headers.at("Content-Type"), "application/x-www-form-urlencoded");
        std::string line;
        // The two spellings are looked up separately and the one found goes into the line, so the
        // tests pin down the exact case of the header name for each endpoint.
        for (const char* header : {"device", "Device"})
            if (const auto id = request.headers.find(header); id != request.headers.end()) {
                // The hash belongs to the id in the same request, not to the own id: a request
                // with "you" must carry the MD5 of "you".
                EXPECT_EQ(request.headers.at("hash"), md5Hex(id->second));
                line = id->first + ":" + id->second + " ";
            }
        // The hash and the id go together: a request without an id, such as gettime.php, must not
        // carry a hash either.
        EXPECT_EQ(line.empty(), !request.headers.contains("hash"));
        // Only the script directory is cut off. A request outside it keeps its full path, as
        // "/games/games.json" does.
        line += replaceAll(request.target, "/veverirudede2/php/", "");
        return request.method == "POST" ? line + " [" + request.body + "]" : line;
    }

    std::size_t seen = 0;
};

const auto ignore = [](const auto&) {};

TEST_F(DataServerTest, SendsEveryRequestByteForByte) {
    stats.gpId = "g7";
    stats.score = 1250;
    // The trailing comma is deliberate: getFriends() has to send the list without it and also tidy
    // the stored one, which the last check confirms.
    stats.friends = "'a','b',";
    client.getTime();
    client.fetchRecord(ignore);
    client.fetchMap("you", ignore);
    client.getMyStats(ignore);
    // Each syncAccount() leads to two requests, one that stores the account id and one that logs
    // the event. With gpId "g7" the event says connected, while the untouched apple id 0 is
    // reported as disconnected.
    client.syncAccount(Provider::Google);
    client.syncAccount(Provider::Apple);
    client.checkForExistingGame(Provider::Google, ignore);
    client.checkForExistingGame(Provider::Apple, ignore);
    client.visitMap("you");
    client.likeMap("you");
    client.rateMap("you", 4);
    client.getRatings("you", ignore);
    client.getVisitsAndLikes(DataServer::Visitors::Views, ignore);
    client.getVisitsAndLikes(DataServer::Visitors::Likes, ignore);
    client.getLeaderboard("kq250", ignore);
    // The search term has its own escaping: the hyphen becomes %2D, the space a plus sign and é
    // its two UTF-8 bytes, %C3%A9.
    client.searchLeaderboard("old-town é", ignore);
    client.getFriends(ignore);
    client.getSystemNotifications(ignore);
    client.getGames(ignore);
    client.updateScore();
    client.logBuilding("-r1", 1500, 0);
    client.logError("it broke\nat 1");
    client.deleteMap("you");

    // Compared without regard to order, since the requests are not awaited one by one. The list
    // must still match in full, so an extra or missing request fails the test. In the device model
    // a plus sign is expected as %2B, because form decoding would turn a bare one into a space.
    EXPECT_THAT(sent(), testing::UnorderedElementsAreArray(Lines{
                            "gettime.php",
                            "device:me get.php?me1700000000",
                            "device:you getmap.php?you1700000000",
                            "device:me getmyrank.php",
                            "Device:me setgp.php [gpid=g7&id=me]",
                            "device:me logevent.php [device=" + replaceAll(model, "+", "%2B") +
                                "&event=city was connected to google play - g7]",
                            "Device:me setapple.php [appleid=0&id=me]",
                            "device:me logevent.php [device=" + replaceAll(model, "+", "%2B") +
                                "&event=city was disconnected from apple]",
                            "device:me getgp.php?gpid=g7",
                            "device:me getapple.php?appleid=0",
                            "device:you logvisitlike.php?action=view&did=me",
                            "device:you logvisitlike.php?action=like&did=me",
                            "device:you lograting.php?rating=4&did=you",
                            "device:me getrating.php?did=you",
                            "device:me getvisitlike.php?action=view",
                            "device:me getvisitlike.php?action=likes",
                            "device:me getleaderboard.php?sort=kq250",
                            "device:me searchleaderboard.php?name=old%2Dtown+%C3%A9",
                            "device:me getfriends.php [&t=1700000000&ids='a','b']",
                            "device:me getsystemnotifications.php?lan=en",
                            "device:me /games/games.json",
                            "Device:me setscore.php?score=1250",
                            "device:me logbuilding.php?did=me&building=-r1&money=1500&gold=0",
                            "device:me logerror.php [errortext=it broke\nat 1&ver=1.11]",
                            "device:you delete.php",
                        }));
    EXPECT_EQ(stats.friends, "'a','b'");
}

// At level 1 just the summary leaves; at level 10 the six ranks, the saved record and the map join
// it. The order of the fields is part of what is checked.
TEST_F(DataServerTest, UploadsTheSummaryAndFromLevelTenTheCity) {
    stats.cityName = "my town";
    stats.residential = 12;
    stats.savedRecord = R"({"xp":1})";
    const std::string start =
        "device:me set.php [did=me&fbid=0&name=my town&res=12&com=0&xp=0&lev=";
    const std::string middle =
        "&hap=100&net=0&mon=2000000&gol=50&eco=0&ind=0&ver=1.11&gpid=0&appleid=0&rating=0";
    client.uploadCity("[]", {});
    EXPECT_THAT(sent(), ElementsAre(start + "1" + middle + "&pla=Win]"));
    EXPECT_NE(stats.hasInternetSave, true);

    stats.level = 10;
    stats.ranking = {1, 2, 3, 4, 5, 6};
    int done = 0;
    // The failure comes first, while hasInternetSave cannot yet be true from an earlier success.
    // Only the 200 may set it, but onDone runs for both, so a caller waiting on it is never stuck.
    for (const int status : {500, 200}) {
        replyWith("", status);
        client.uploadCity(R"([["50"]])", [&] { ++done; });
        EXPECT_THAT(sent(), ElementsAre(start + "10" + middle +
                                        "&rank1=1&rank2=2&rank3=3&rank4=4&rank5=5&rank6=6&pla=Win"
                                        R"(&data={"xp":1}&map=[["50"]]])"));
        EXPECT_EQ(stats.hasInternetSave == true, status == 200);
    }
    EXPECT_EQ(done, 2);

    // Still level 10, but with no residents and an empty map nothing may follow the platform
    // field: neither record nor map is sent.
    stats.residential = 0;
    client.uploadCity("[]", {});
    EXPECT_THAT(sent().at(0), testing::EndsWith("&pla=Win]"));
    // With this flag set the upload is dropped entirely, summary included.
    stats._customerDebug = true;
    client.uploadCity("[]", {});
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(DataServerTest, EscapesWhatWouldChangeAValue) {
    stats.cityName = "a+b 100%&c";
    // An amount this large is written with an exponent, 1e+15, whose plus sign must be escaped too
    // or it would decode as a space.
    stats.setMoney(1e15);
    client.uploadCity("", {});
    const std::string upload = sent().at(0);
    // In the form body the plus, percent and ampersand signs are escaped, while the space stays as
    // it is.
    EXPECT_THAT(upload, testing::HasSubstr("&name=a%2Bb 100%25%26c&"));
    EXPECT_THAT(upload, testing::HasSubstr("&mon=1e%2B15&"));

    // A query string follows other rules than the body: the space becomes %20 and # becomes %23,
    // since a bare # would end the query. The @ is left alone.
    stats.gpId = "a b#c&d@é";
    client.checkForExistingGame(Provider::Google, ignore);
    EXPECT_THAT(sent(), ElementsAre("device:me getgp.php?gpid=a%20b%23c%26d@%C3%A9"));
}

// Seven calls are made offline. The four with a callback must each report a failure, and of the
// other three only logError() reaches the server.
TEST_F(DataServerTest, OfflineOnlyErrorsLeaveAndCallersAreToldOfTheFailure) {
    stats._gameOnline = false;
    int failures = 0;
    int warnings = 0;
    const auto count = [&](const auto& answer) { failures += !answer; };
    const Task listener = client.noConnection.connect([&] { ++warnings; });
    // fetchMap() passes on the raw HttpAnswer, so its failure shows in isError; the other three
    // callbacks get an empty optional.
    client.fetchMap("you", [&](const HttpAnswer& answer) { failures += answer.isError; });
    client.getRatings("you", count);
    client.getVisitsAndLikes(DataServer::Visitors::Likes, count);
    client.getLeaderboard("kq", count);
    client.likeMap("you");
    client.logEvent("event");
    client.logError("e");

    // sent() also settles the rig, so the counters below are read after pending callbacks have
    // run.
    EXPECT_THAT(sent(), ElementsAre("device:me logerror.php [errortext=e&ver=1.11]"));
    EXPECT_EQ(failures, 4);
    // One warning for the whole batch, not one for each call that failed.
    EXPECT_EQ(warnings, 1);
    // The like is counted locally although its request was dropped.
    EXPECT_EQ(stats.citiesLiked, 1);
}

TEST_F(DataServerTest, ReadsCityRowsAndDropsUnsafeIds) {
    using Rows = std::vector<CityRow>;
    const auto board = [&](auto onDone) { client.getLeaderboard("kq", onDone); };
    // Three of the four entries must vanish: an id with quotes and brackets, a bare number and an
    // id of 65 characters. The last one mixes numbers and strings on purpose; "4.5" is read as
    // 4.5, action 1 becomes the text "1" and a null rating 0.
    const std::string list =
        R"([{"deviceid":"a'),('"}, 5, {"deviceid":")" + std::string(65, 'a') + R"("},
        {"deviceid":"A-b_1", "name":"ash", "value":"4.5", "level":12, "residential":"300", "likes":2,
         "views":"3", "version":"1.11", "action":1, "cityrating":null}])";
    EXPECT_EQ(answerTo<Rows>(board, list),
              (Rows{{"A-b_1", "ash", 4.5, 12, 300, 2, 3, 1.11, "1", 0}}));
    // For friends the row's value is taken from the residents, 300, and not from the "value" key,
    // 4.5.
    EXPECT_EQ(answerTo<Rows>([&](auto onDone) { client.getFriends(onDone); }, list)->at(0).value,
              300);

    // An empty list is a valid answer and differs from no answer: callers get zero rows here, but
    // an empty optional when the text is no complete JSON array or the status is 500.
    EXPECT_EQ(answerTo<Rows>(board, "[]"), Rows());
    for (const char* useless : {"", "<html>", R"([{"deviceid":"a")", R"({"deviceid":"a"})"})
        EXPECT_EQ(answerTo<Rows>(board, useless), std::nullopt);
    EXPECT_EQ(answerTo<Rows>(board, list, 500), std::nullopt);
}

// The result has a row for each star from 5 down to 1, whatever the server sends. Rating 6 is
// ignored, and of the two rows for 4 the later one wins, giving 2 and not 1 + 2 = 3.
TEST_F(DataServerTest, ReadsRatings) {
    const auto ask = [&](auto onDone) { client.getRatings("you", onDone); };
    EXPECT_EQ(
        answerTo<Ratings>(
            ask,
            R"([{"rating":"4","number":1}, {"rating":6,"number":9}, {"rating":4,"number":"2"}])"),
        (Ratings{{{5, 0}, {4, 2}, {3, 0}, {2, 0}, {1, 0}}}));
    // Index 4 is the last row, one star, which exists with a count of 0 even for an empty list.
    EXPECT_EQ(answerTo<Ratings>(ask, "[]")->at(4), (RatingRow{1, 0}));
    EXPECT_EQ(answerTo<Ratings>(ask, "?"), std::nullopt);
    EXPECT_EQ(answerTo<Ratings>(ask, "[]", 500), std::nullopt);
}

// Five rows go in and two come out: 8.5, "9','10" and a missing id are no whole numbers, so those
// rows are dropped. In a row that stays, an unusable field is blanked on its own.
TEST_F(DataServerTest, ReadsNotificationsWithoutTheirHarmfulParts) {
    const auto rows = answerTo<std::vector<NotificationRow>>(
                          [&](auto onDone) { client.getSystemNotifications(onDone); }, R"([
        {"id":"7", "fbonly":"1", "money":"500", "gold":"x", "building":"r1", "url":"https://a.example", "imageurl":"discord"},
        {"id":8, "fbonly":1, "building":"../x", "url":"file:///etc/passwd", "imageurl":"discord"},
        {"id":8.5}, {"id":"9','10"}, {}])")
                          .value();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(
        std::tuple(rows[0].id, rows[0].fbOnly, rows[0].money, rows[0].building, rows[0].imageurl),
        std::tuple(7, true, 500, "r1", "discord"));
    EXPECT_FALSE(rows[0].gold);
    // Only the text "1" switches fbOnly on; the number 1 in the second row does not.
    EXPECT_FALSE(rows[1].fbOnly);
    // The building holds a path and the link is a file address, so both are emptied. The picture
    // "discord", kept in the first row, goes along with its rejected link.
    EXPECT_EQ(rows[1].building + rows[1].url + rows[1].imageurl, "");
}

TEST_F(DataServerTest, ReadsTheGamesListAndBoundsItsPictures) {
    const auto games =
        answerTo<std::vector<GameRow>>([&](auto onDone) { client.getGames(onDone); }, R"([
        {"name":"Varnholt City 2"}, {"name":"A", "graphic":"a", "ios":"http://a.example"},
        {"name":"B", "graphic":"../b", "ios":"javascript:x"}])")
            .value();
    // The entry named after this game itself is left out, which makes "A" the first row and "B"
    // the second.
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].graphic + games[1].ios, "");

    const auto picture = [&](const GameRow& game, const std::string& body) {
        return answerTo<std::filesystem::path>(
            [&](auto onDone) { client.getGamePicture(game, onDone); }, body);
    };
    // The graphic "a" gives both the file name a.jpg in the temporary folder and the path
    // requested from the server.
    EXPECT_EQ(picture(games[0], "jpeg"), rig.services.files.temporaryPath("a.jpg"));
    EXPECT_EQ(server.requests().back().target, "/games/a.jpg");
    // 5 << 20 is 5,242,880 bytes, too large for a picture, so no path is returned. The game whose
    // graphic was blanked gets none either, but its callback still runs.
    EXPECT_FALSE(picture(games[0], std::string(5 << 20, 'x')));
    EXPECT_FALSE(picture(games[1], "jpeg"));
}

TEST_F(DataServerTest, TakesTheServersClockOnlyWhenItIsANumber) {
    // "inf" is listed because common number parsers accept it. The order matters as well: after
    // 1800000000 has been taken, a bad answer must put gameTime back to the rig's epoch and not
    // leave the earlier value standing.
    for (const auto& [answer, isTaken] :
         {std::pair{"1800000000\n", true}, {"soon", false}, {"inf", false}}) {
        replyWith(answer);
        client.getTime();
        rig.settle();
        EXPECT_EQ(stats.gameTime, isTaken ? 1'800'000'000 : test::CoreRig::epoch);
    }
}

TEST_F(DataServerTest, PollsTheOwnCountsUntilOffline) {
    // Moves the rig's scheduler forward and counts the requests that this caused. Each call starts
    // where the last one stopped, so the waits add up.
    const auto requestsAfter = [&](Millis wait) {
        rig.services.scheduler.advanceFrames(wait);
        return sent().size();
    };
    stats.myViews = 10;
    stats.myLikes = 2;
    std::vector<int> announced;
    replyWith(R"([{"views":"13"}])");
    client.getMyStats([&](int growth) { announced.push_back(growth); });
    // The first request leaves at once. Nothing more follows for 59 seconds, and the next one
    // falls within the 2 seconds after that, so the pause is about a minute.
    EXPECT_EQ(requestsAfter(0s), 1u);
    EXPECT_EQ(requestsAfter(59s), 0u);
    replyWith("", 500);
    EXPECT_EQ(requestsAfter(2s), 1u);
    replyWith(R"([{"views":1, "likes":1}])");
    // After the failed request the next try comes within 6 seconds instead of a full minute.
    EXPECT_EQ(requestsAfter(6s), 1u);
    // Going offline ends the polling for good: being online again does not restart it without
    // another getMyStats().
    stats._gameOnline = false;
    EXPECT_EQ(requestsAfter(61s), 0u);
    stats._gameOnline = true;
    EXPECT_EQ(requestsAfter(61s), 0u);
    // Only the first answer is announced, as 13 - 10 = 3. The later drop to 1 view is stored but
    // not reported as growth.
    EXPECT_THAT(announced, ElementsAre(3));
    EXPECT_EQ(stats.myViews, 1);
}

TEST_F(DataServerTest, FetchesALinkedCityWithoutTouchingTheOwnOne) {
    const auto ask = [&](auto onDone) { client.fetchLinkedCity("you", Provider::Apple, onDone); };
    EXPECT_EQ(answerTo<LinkedCity>(ask, R"({"xp":5})").value().record, R"({"xp":5})");
    // All four requests got the same reply, so only the record is compared above. Just the
    // linkgames request goes out under the own id; the others already use the linked one.
    EXPECT_THAT(sent(),
                UnorderedElementsAre(
                    "device:me linkgames.php?linkdid=you", "device:you get.php?you1700000000",
                    testing::MatchesRegex("device:you logevent.*=syncing with apple to you]"),
                    "device:you getmap.php?you1700000000"));
    // A record without xp counts as no city, just like a failed request.
    EXPECT_FALSE(answerTo<LinkedCity>(ask, "{}"));
    EXPECT_FALSE(answerTo<LinkedCity>(ask, R"({"xp":5})", 500));
    // The linked id is used for the requests only and must not remain in the stats.
    EXPECT_EQ(stats.deviceID, "me");
}

TEST(DataServerPages, OpenTheSitesPageOrWithoutASiteTheGamesOwnCopy) {
    test::CoreRig online{{.server = "https://example.org"}};
    online.dataServer.openPage(WebPage::Faq);
    // Given no server, this rig has to fall back to the pages that come with the game, and without
    // a noConnection warning.
    test::CoreRig offline;
    int warnings = 0;
    const Task listener = offline.dataServer.noConnection.connect([&] { ++warnings; });
    for (const WebPage page : {WebPage::Help, WebPage::Faq, WebPage::WhatsNew, WebPage::Privacy})
        offline.dataServer.openPage(page);

    EXPECT_THAT(online.services.device.opened(),
                ElementsAre("https://example.org/games/veverirudede2/FAQ.htm"));
    const Lines& opened = offline.services.device.opened();
    // Stops the test if the count is off, because the loop below indexes into the list.
    ASSERT_EQ(opened.size(), 4U);
    EXPECT_EQ(warnings, 0);
    const Lines pages{"help", "FAQ", "whatsnew", "privacy"};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // Only the two ends are compared, as the folder between them depends on the machine.
        EXPECT_THAT(opened[page], testing::StartsWith("file:///"));
        EXPECT_THAT(opened[page], testing::EndsWith("/site/" + pages[page] + ".htm"));
    }
}

}  // namespace
}  // namespace varnholt
