/*
 * Sends real requests to a server on the loopback interface and collects the answers in a list.
 * Transfers run on their own, but a handler is called only from poll, so a test first waits and
 * then polls. Failures of every tested kind arrive through the same handler as good answers,
 * marked as errors.
 */
#include "platform/services/files.h"
#include "platform/services/http.h"
#include "support/folders.h"
#include "support/loopbackserver.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

struct HttpTest : testing::Test {
    Http::Handler keep() {
        return [this](const HttpAnswer& answer) { answers.push_back(answer); };
    }
    // Waiting alone delivers nothing; the poll after it calls the handlers.
    void settle() {
        ASSERT_TRUE(http.waitForTransfers(20s));
        http.poll();
    }

    // The path picks the behaviour: /broken answers with status 500, /hang does not finish, and
    // others echo the body with status 200.
    LoopbackServer server{[](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        return {.body = "echo " + request.body,
                .status = request.target == "/broken" ? 500 : 200,
                .hangs = request.target == "/hang"};
    }};
    Scheduler scheduler;
    Http http{scheduler};
    std::vector<HttpAnswer> answers;
};

TEST_F(HttpTest, PostsHeadersAndALargeBodyAndAnswersFromPoll) {
    const std::string body(300'000, 'x');
    http.request({.url = server.url() + "/set?a=1", .headers = {{"device", "d1"}}, .body = body},
                 keep());
    http.waitForTransfers(20s);
    // The transfer is over by now, but the answer is held back until the poll.
    EXPECT_TRUE(answers.empty());
    http.poll();

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isError);
    EXPECT_EQ(answers[0].text, "echo " + body);
    const auto sent = server.requests().at(0);
    EXPECT_EQ(sent.method + sent.target + sent.headers.at("device"), "POST/set?a=1d1");
    EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(HttpTest, EveryKindOfTroubleIsANetworkError) {
    const std::vector<HttpRequest> requests{
        {.url = server.url() + "/broken"},
        {.url = server.url() + "/hang", .timeout = 50ms},
        {.url = server.url(), .maxAnswerBytes = 2},
        {.url = server.url(), .headers = {{"device", "a\r\nhash: b"}}},
        {.url = "http://127.0.0.1.example.org/"},
        {.url = "file:///etc/passwd"},
        {.url = "no address"},
    };
    for (const HttpRequest& request : requests) {
        // Keeps the count to the answer of this request alone.
        answers.clear();
        http.request(request, keep());
        settle();
        ASSERT_EQ(answers.size(), 1u) << request.url;
        EXPECT_TRUE(answers[0].isError) << request.url;
    }
}

TEST_F(HttpTest, ACancelledRequestIsSilentAndAFailedOneIsAnswered) {
    const HttpRequest hang{.url = server.url() + "/hang"};
    const Task cancelled = http.request(hang, keep());
    const Task failed = http.request(hang, keep());
    http.request(hang, keep());
    // Three requests hang, so the wait runs out and says so.
    EXPECT_FALSE(http.waitForTransfers(20ms));

    cancelled.cancel();
    http.fail(failed);
    http.poll();
    // Only the failed request has answered: the cancelled one stays silent for good, and the third
    // is pending until all are failed.
    EXPECT_EQ(answers.size(), 1u);
    http.failAll();
    http.poll();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].isError && answers[1].isError);
}

TEST_F(HttpTest, OnlyAGoodDownloadIsStored) {
    const TempFolder folder;
    http.download({.url = server.url()}, folder.path() / "good", keep());
    http.download({.url = server.url() + "/broken"}, folder.path() / "bad", keep());
    settle();
    EXPECT_EQ(readFile(folder.path() / "good"), "echo ");
    // The answer with status 500 has a body too, but no file may be left of it.
    EXPECT_EQ(readFile(folder.path() / "bad"), std::nullopt);
}

}  // namespace
}  // namespace varnholt::test
