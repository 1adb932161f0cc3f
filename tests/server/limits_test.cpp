#include "server/database.h"
#include "server/server.h"
#include "support/attack.h"
#include "support/folders.h"
#include "support/rawclient.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <future>

namespace varnholt {
namespace {

using namespace std::chrono_literals;
using test::RawClient;
using Clock = std::chrono::steady_clock;

/// Short times, so that a client can be seen to be cut off.
server::Limits shortLimits() {
    server::Limits limits;
    limits.idle = 500ms;
    limits.header = 1s;
    limits.body = 1s;
    limits.answer = 1s;
    return limits;
}

const std::string timeRequest = test::protocolRequest("GET", "gettime.php", "player");

/// An upload of a city's summary alone, which is stored without a save.
std::string summaryUpload(const std::string& id) {
    return test::protocolRequest("POST", "set.php", id,
                                 "did=" + id +
                                     "&name=x&res=1&com=1&xp=1&lev=1&hap=1&net=1&mon=1&gol=1&eco=1"
                                     "&ind=1&ver=1&gpid=0&appleid=0&rating=0&pla=Win");
}

/// The header of an upload that announces `bytes` of body.
std::string announcedUpload(std::size_t bytes, bool asks = false) {
    return fmt::format("POST /veverirudede2/php/set.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                       "Content-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: {}\r\n{}\r\n",
                       bytes, asks ? "Expect: 100-continue\r\n" : "");
}

struct LimitsTest : testing::Test {
    void restart(const server::Limits& limits) {
        host.reset();
        host.emplace(server::Options{.database = file, .limits = limits});
    }

    int port() const { return std::stoi(host->url().substr(host->url().rfind(':') + 1)); }

    /// The status of `request` from `from`, or 0 when it is not answered within `wait`.
    int ask(const std::string& request = timeRequest, const char* from = "127.0.0.1",
            RawClient::Millis wait = 1s) {
        RawClient client(port(), from);
        if (!client.send(request))
            return 0;
        return test::statusOf(client.receive(wait));
    }

    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "cities.db";
    std::optional<server::Server> host{server::Options{.database = file, .limits = shortLimits()}};
};

/// Sends `bytes` over and over, a byte every 100 ms, until the server closes or `within` is over.
bool isCutOffWhileDripping(RawClient& client, std::string_view bytes, RawClient::Millis within) {
    for (const auto end = Clock::now() + within; Clock::now() < end;) {
        for (const char byte : bytes)
            if (!client.send({&byte, 1}) || client.isClosedWithin(100ms))
                return true;
    }
    return false;
}

TEST_F(LimitsTest, AnswersWhileOthersWaitDripAndFlood) {
    const test::Attack attack(port(), {.idle = 100, .slow = 30, .flooding = 3, .dripEvery = 100ms});
    ASSERT_EQ(attack.idleCount(), 100);
    for (int round = 0; round < 5; ++round)
        EXPECT_EQ(ask(), 200) << round;
}

TEST_F(LimitsTest, CutsOffAClientThatTakesTooLongAsAWhole) {
    EXPECT_TRUE(RawClient(port(), "127.0.0.2").isClosedWithin(1500ms)) << "idle";

    RawClient header(port(), "127.0.0.3");
    ASSERT_TRUE(header.send("GET /veverirudede2/php/gettime.php HTTP/1.1\r\n"));
    EXPECT_TRUE(isCutOffWhileDripping(header, "X: y\r\n", 3s)) << "header";

    RawClient body(port(), "127.0.0.4");
    const std::string upload = test::protocolRequest("POST", "logevent.php", "ann",
                                                     "device=d&event=" + std::string(100, 'e'));
    ASSERT_TRUE(body.send(upload.substr(0, upload.find("\r\n\r\n") + 10)));
    EXPECT_TRUE(isCutOffWhileDripping(body, "e", 3s)) << "body";
}

TEST_F(LimitsTest, BoundsConnectionsInAllAndFromOneAddress) {
    server::Limits limits;
    limits.connections = 12;
    limits.connectionsPerAddress = 8;
    restart(limits);

    const auto held = [&](const char* from, int count) {
        std::vector<RawClient> clients;
        for (int i = 0; i < count; ++i)
            clients.emplace_back(port(), from);
        return clients;
    };
    std::vector<RawClient> fromOne = held("127.0.0.2", limits.connectionsPerAddress);
    EXPECT_FALSE(fromOne.back().isClosedWithin(200ms));
    EXPECT_TRUE(RawClient(port(), "127.0.0.2").isClosedWithin(1s)) << "one too many from there";

    std::vector<RawClient> fromAnother = held("127.0.0.3", 4);
    EXPECT_FALSE(fromAnother.back().isClosedWithin(200ms));
    EXPECT_TRUE(RawClient(port(), "127.0.0.4").isClosedWithin(1s)) << "one too many in all";

    fromOne.clear();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(ask(), 200);
}

TEST_F(LimitsTest, RefusesEndlessHeaderLinesEarly) {
    RawClient client(port(), "127.0.0.2");
    ASSERT_TRUE(client.send("GET /veverirudede2/php/gettime.php HTTP/1.1\r\n"));
    std::string lines;
    for (int line = 0; line < 1000; ++line)
        lines += fmt::format("X-{}: y\r\n", line);

    // A few steps at a time, so that the answer is read before the server lets go.
    constexpr std::size_t floodBytes = 1 << 20;
    std::size_t sent = 0;
    std::string answer;
    while (answer.empty() && sent < floodBytes && client.send(lines)) {
        sent += lines.size();
        answer = client.receive(50ms);
    }
    EXPECT_EQ(test::statusOf(answer), 431);
    EXPECT_LT(sent, 256u << 10);
    EXPECT_EQ(ask(), 200);
}

TEST_F(LimitsTest, BoundsTheBodiesThatAreReadAtOnceInAllAndFromOneAddress) {
    server::Limits limits;
    limits.bodyBytes = 100'000;
    limits.bodyBytesPerAddress = 80'000;
    restart(limits);
    const auto post = [](std::size_t bytes) {
        return test::protocolRequest("POST", "logevent.php", "ann",
                                     "device=d&event=" + std::string(bytes, 'e'));
    };

    RawClient holding(port(), "127.0.0.2");
    const std::string large = post(60'000);
    ASSERT_TRUE(holding.send(large.substr(0, large.size() - 1)));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(ask(post(50'000)), 503);
    EXPECT_EQ(ask(post(30'000), "127.0.0.2"), 503) << "more than its address's share";
    EXPECT_EQ(ask(post(30'000)), 200);

    ASSERT_TRUE(holding.send(large.substr(large.size() - 1)));
    EXPECT_EQ(test::statusOf(holding.receive(1s)), 200);
    EXPECT_EQ(ask(post(50'000)), 200) << "given back";
}

TEST_F(LimitsTest, CountsWhatBodiesHaveSentRatherThanWhatTheyAnnounce) {
    restart({});
    // Each announces the largest upload and sends nothing, as often as it is dropped.
    std::vector<RawClient> holding;
    for (int i = 0; i < 16; ++i) {
        holding.emplace_back(port(), "127.0.0.2");
        ASSERT_TRUE(holding.back().send(announcedUpload(8 << 20, /*asks=*/i % 2 == 1)));
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(ask(summaryUpload("ann"), "127.0.0.3"), 200);
    EXPECT_EQ(ask(test::protocolRequest("POST", "getfriends.php", "ann", "&t=1"), "127.0.0.3"),
              200);
    EXPECT_EQ(server::Database(file).query("SELECT deviceid FROM cities").size(), 1u);
}

TEST_F(LimitsTest, RefusesABodyWhereTheClientThatSendsItAtOnceSeesIt) {
    server::Limits limits = shortLimits();
    limits.bodyBytes = 1 << 20;
    restart(limits);
    const std::string tooLarge = announcedUpload((8 << 20) + 1) + std::string((8 << 20) + 1, 'x');
    EXPECT_EQ(ask(tooLarge), 413);

    const std::string held =
        test::protocolRequest("POST", "set.php", "bob", std::string(900'000, 'x'));
    RawClient holding(port(), "127.0.0.2");
    ASSERT_TRUE(holding.send(held.substr(0, held.size() - 1)));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(ask(announcedUpload(700'000) + std::string(700'000, 'x')), 503);
    EXPECT_EQ(ask(summaryUpload("ann")), 200) << "what was refused is given back";
}

TEST_F(LimitsTest, RefusesMalformedChunks) {
    for (const char* size : {"-5", "10000000000000001", "x"}) {
        const std::string request =
            fmt::format("POST /veverirudede2/php/logevent.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                        "Transfer-Encoding: chunked\r\n\r\n{}\r\nabc\r\n0\r\n\r\n",
                        size);
        EXPECT_EQ(ask(request), 400) << size;
    }
}

TEST_F(LimitsTest, ShareAMapBeingSentUntilTheCitySavesAndBoundWhatTheyHold) {
    server::Limits limits;
    limits.answerBytes = 12 << 20;
    restart(limits);
    // Too large for the system to take it whole from a client that does not read.
    const std::string large = server::Json(400, server::Json(400, std::string(40, 'a'))).dump();
    const std::string small = server::Json(10, server::Json(10, "47,1")).dump();
    for (const char* id : {"ann", "bob"})
        ASSERT_EQ(ask(test::cityUpload(id, large), "127.0.0.1", 10s), 200);
    const auto map = [](const char* id) {
        return test::protocolRequest("GET", fmt::format("getmap.php?{}1", id), id);
    };

    std::optional<RawClient> holding(std::in_place, port(), "127.0.0.2");
    ASSERT_TRUE(holding->send(map("ann")));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(ask(map("ann")), 200) << "shared";
    EXPECT_EQ(ask(map("bob")), 503) << "more than the answers may hold";

    ASSERT_EQ(ask(test::cityUpload("ann", small), "127.0.0.1", 10s), 200);
    RawClient reader(port());
    ASSERT_TRUE(reader.send(map("ann")));
    EXPECT_THAT(reader.receive(1s), testing::EndsWith("\r\n\r\n" + small)) << "saved since";

    holding.reset();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(ask(map("bob")), 200) << "given back";
}

TEST_F(LimitsTest, StopsWhateverClientsHoldAndKeepsWhatItAcknowledged) {
    restart({});
    ASSERT_EQ(ask(test::protocolRequest("POST", "logevent.php", "ann", "event=kept&device=d")),
              200);

    // Made before the attack, and so awaited after it has ended: a server that waits for the
    // attackers still stops in the end.
    std::future<void> stopping;
    const test::Attack attack(port(), {.idle = 20, .slow = 20, .dripEvery = 100ms});
    std::this_thread::sleep_for(300ms);
    const auto start = Clock::now();
    stopping = std::async(std::launch::async, [this] { host.reset(); });
    EXPECT_EQ(stopping.wait_for(5s), std::future_status::ready);
    EXPECT_LT(Clock::now() - start, 5s);

    const server::Json logs = server::Database(file).query("SELECT text FROM logs");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["text"], "[d] kept");
}

}  // namespace
}  // namespace varnholt
