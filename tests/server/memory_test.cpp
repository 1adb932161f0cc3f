#include "support/folders.h"
#include "support/rawclient.h"
#include "support/serverprocess.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace varnholt {
namespace {

using namespace std::chrono_literals;
using test::RawClient;
using Clock = std::chrono::steady_clock;

/// The largest map there can be, 7.6 MiB in all.
const std::string largestMap =
    nlohmann::json(400, nlohmann::json(400, "47,1,c107,1,10,1700000000,4,,,15,1700000000,8,1"))
        .dump();

std::string upload(const std::string& id) {
    return test::cityUpload(id, largestMap);
}

/// The server's program, whose memory is its own, with what it held at the most.
struct MemoryTest : testing::Test {
    /// Samples the server's memory until it goes.
    struct Peak {
        explicit Peak(const test::ServerProcess& server)
            : sampler([this, &server](const std::stop_token& stop) {
                  while (!stop.stop_requested()) {
                      megabytes = std::max(megabytes.load(), server.residentMegabytes());
                      std::this_thread::sleep_for(20ms);
                  }
              }) {}

        std::atomic<double> megabytes = 0;
        std::jthread sampler;
    };

    /// Waits for the memory to fall below `megabytes`, for at most `wait`.
    bool isBackUnder(double megabytes, RawClient::Millis wait) {
        for (const auto end = Clock::now() + wait; Clock::now() < end;) {
            if (server.residentMegabytes() < megabytes)
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    test::TempFolder folder;
    test::ServerProcess server{VARNHOLT_SERVER_PROGRAM, folder.path()};
};

/// What the server may hold at most, and soon after: a sanitized build takes a third more.
constexpr double mostMegabytes = 300;
constexpr double idleMegabytes = 100;
/// The bodies' budget, one copy that the database makes of a map, and what a sanitizer adds.
constexpr double uploadingMegabytes = 250;

TEST_F(MemoryTest, AnswersThatAreNeverReadShareTheirCity) {
    ASSERT_EQ(test::statusOf([&] {
                  RawClient client(server.port());
                  client.send(upload("big"));
                  return client.receive(10s);
              }()),
              200);
    const Peak peak(server);
    {
        // From one address and from two, as many as each may open.
        std::vector<RawClient> readers;
        for (const char* from : {"127.0.0.2", "127.0.0.3"})
            for (int i = 0; i < 64; ++i) {
                readers.emplace_back(server.port(), from);
                readers.back().send(test::protocolRequest("GET", "getmap.php?big1", "big"));
            }
        std::this_thread::sleep_for(1500ms);
        EXPECT_EQ(test::statusOf(readers.back().receive(5s)), 200) << "the last is answered";
    }
    EXPECT_LT(peak.megabytes, mostMegabytes);
    EXPECT_TRUE(isBackUnder(idleMegabytes, 3s)) << server.residentMegabytes() << " MB";
}

TEST_F(MemoryTest, LargeUploadsAtOnceHoldOnlyTheirBodies) {
    const Peak peak(server);
    {
        std::vector<std::jthread> uploaders;
        std::atomic<int> stored = 0;
        const auto end = Clock::now() + 4s;
        for (int i = 0; i < 32; ++i)
            uploaders.emplace_back([&, i] {
                const std::string request = upload(fmt::format("up{}", i));
                while (Clock::now() < end) {
                    RawClient client(server.port(), fmt::format("127.0.0.{}", 2 + i).c_str());
                    client.send(request);
                    stored += test::statusOf(client.receive(10s)) == 200;
                }
            });
        uploaders.clear();
        EXPECT_GT(stored, 0);
    }
    EXPECT_LT(peak.megabytes, uploadingMegabytes);
    EXPECT_TRUE(isBackUnder(idleMegabytes, 2s)) << server.residentMegabytes() << " MB";
}

}  // namespace
}  // namespace varnholt
