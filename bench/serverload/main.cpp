// Puts a data server under the load of a busy hour, and then under attack, and prints what it
// holds. It starts the server program that it is given on a database of its own, so that two
// builds can be measured one after the other in one run:
//
//     varnholt-serverload build/release/varnholt-server [seconds]
//
// All traffic stays on the loopback; the attackers come from 127.0.0.2 and up, so that the limits
// for one address do not keep them out as a whole.

#include "city/model/savedmap.h"
#include "city/model/terrain.h"
#include "core/constants.h"
#include "core/server/upload.h"
#include "platform/services/codings.h"
#include "support/attack.h"
#include "support/densecity.h"
#include "support/rawclient.h"
#include "support/serverprocess.h"
#include "support/storedcity.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace varnholt::test {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int busyUploaders = 12;
constexpr int busyReaders = 4;
constexpr int idleClients = 300;
constexpr int slowClients = 30;
constexpr int floodClients = 3;
constexpr std::chrono::milliseconds dripEvery{3000};
/// Each flooding client sends at most this much, so that a server without bounds does not take
/// the machine down with it.
constexpr std::size_t floodBytes = 40 << 20;

/// The status of the answer, or 0 when none came within `wait`.
int exchange(int port, const std::string& request, Seconds wait = Seconds(10)) {
    RawClient client(port);
    if (!client.isOpen() || !client.send(request))
        return 0;
    return statusOf(client.receive(std::chrono::duration_cast<RawClient::Millis>(wait)));
}

/// The game's own uploads of a city, one for each uploading client. With a second city, the map's
/// columns are taken from each in turn.
std::vector<std::string> uploadBodies(const std::function<void(StoredCity&)>& build,
                                      const std::function<void(StoredCity&)>& second = {}) {
    TempFolder home;
    StoredCity game(home.path());
    build(game);
    TempFolder otherHome;
    StoredCity other(otherHome.path());
    if (second)
        second(other);
    std::string map = "[";
    for (int x = 1; x <= _maxTilesX; ++x)
        map += (x > 1 ? "," : "") + encodeColumn(second && x % 2 == 0 ? other.city : game.city, x);
    map += "]";
    game.stats.level = 100;
    game.stats.residential = 50'000;
    std::vector<std::string> bodies;
    for (int i = 0; i < busyUploaders; ++i) {
        game.stats.deviceID = fmt::format("load{}", i);
        game.records.saveData();
        bodies.push_back(uploadBody(game.stats, game.services.device, map));
    }
    return bodies;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

/// Uploads and reads of the `kq` leaderboard, each client one after the other as fast as it can.
void busyHour(const ServerProcess& server, const std::vector<std::string>& bodies, int uploaders,
              int readers, Seconds length) {
    const int port = server.port();
    const Seconds processorBefore = server.processorTime();
    std::mutex mutex;
    std::vector<double> uploadTimes;
    std::vector<double> readTimes;
    std::atomic<int> failures = 0;
    const auto end = Clock::now() + length;
    const auto timed = [&](const std::string& text, std::vector<double>& times) {
        const auto start = Clock::now();
        const int status = exchange(port, text);
        const double millis = Seconds(Clock::now() - start).count() * 1000;
        if (status != 200)
            ++failures;
        const std::scoped_lock lock(mutex);
        times.push_back(millis);
    };

    std::vector<std::jthread> clients;
    for (int i = 0; i < uploaders; ++i)
        clients.emplace_back([&, i] {
            const std::string text =
                protocolRequest("POST", "set.php", fmt::format("load{}", i), bodies[i]);
            while (Clock::now() < end)
                timed(text, uploadTimes);
        });
    for (int i = 0; i < readers; ++i)
        clients.emplace_back([&] {
            const std::string text = protocolRequest("GET", "getleaderboard.php?sort=kq", "reader");
            while (Clock::now() < end)
                timed(text, readTimes);
        });
    clients.clear();
    const double processorMillis = (server.processorTime() - processorBefore).count() * 1000;

    if (uploaders > 0)
        fmt::print("  {} clients upload {:.0f} KiB: {:.0f} a second, {:.0f} ms median, {:.0f} ms "
                   "at the 99th percentile\n",
                   uploaders, bodies[0].size() / 1024.0, uploadTimes.size() / length.count(),
                   percentile(uploadTimes, 0.5), percentile(uploadTimes, 0.99));
    if (readers > 0)
        fmt::print("  {} clients read kq{}: {:.0f} a second, {:.1f} ms median, {:.1f} ms at the "
                   "99th percentile\n",
                   readers, uploaders > 0 ? " meanwhile" : " alone",
                   readTimes.size() / length.count(), percentile(readTimes, 0.5),
                   percentile(readTimes, 0.99));
    fmt::print("  the server's processor time: {:.2f} ms a request; {} failed requests\n",
               processorMillis / static_cast<double>(uploadTimes.size() + readTimes.size()),
               failures.load());
}

void underAttack(ServerProcess& server, Seconds length) {
    const std::string time = protocolRequest("GET", "gettime.php", "player");
    std::atomic<double> peak = 0;
    {
        // Until 2 s after the attackers have left.
        const std::jthread sampler([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                peak = std::max(peak.load(), server.residentMegabytes());
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        std::vector<double> times;
        int unanswered = 0;
        {
            const Attack attack(server.port(),
                                {idleClients, slowClients, floodClients, dripEvery, floodBytes});
            for (const auto end = Clock::now() + length; Clock::now() < end;) {
                const auto start = Clock::now();
                const int status = exchange(server.port(), time, Seconds(5));
                times.push_back(Seconds(Clock::now() - start).count() * 1000);
                unanswered += status != 200;
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
            }
            fmt::print("  {} idle, {} slow and {} flooding clients: gettime.php {:.0f} ms at the "
                       "median, {:.0f} ms at worst, {} of {} unanswered within 5 s\n",
                       attack.idleCount(), slowClients, floodClients, percentile(times, 0.5),
                       percentile(times, 1), unanswered, times.size());
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    fmt::print("  resident memory: {:.0f} MB at the peak, {:.0f} MB 2 s after they left\n",
               peak.load(), server.residentMegabytes());
}

/// The server's memory at its peak while `attack` runs, and 2 s after it has ended.
void printMemory(const ServerProcess& server, const std::string& what,
                 const std::function<void()>& attack) {
    std::atomic<double> peak = 0;
    {
        const std::jthread sampler([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                peak = std::max(peak.load(), server.residentMegabytes());
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        attack();
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    fmt::print("  {}: {:.0f} MB at the peak, {:.0f} MB 2 s after\n", what, peak.load(),
               server.residentMegabytes());
}

/// Clients that ask for a map of 7.6 MiB and never read it, that upload it from many addresses at
/// once, and that announce the largest upload and send nothing while a player uploads.
void memoryAttacks(const ServerProcess& server, Seconds length) {
    const std::string map =
        nlohmann::json(400, nlohmann::json(400, "47,1,c107,1,10,1700000000,4,,,15,1700000000,8,1"))
            .dump();
    {
        RawClient client(server.port());
        client.send(cityUpload("big", map));
        client.receive(std::chrono::seconds(10));
    }
    for (const int addresses : {1, 2})
        printMemory(server, fmt::format("{} unread answers of the map", 64 * addresses), [&] {
            std::vector<RawClient> readers;
            for (int from = 0; from < addresses; ++from)
                for (int i = 0; i < 64; ++i) {
                    readers.emplace_back(server.port(),
                                         fmt::format("127.0.0.{}", 2 + from).c_str());
                    readers.back().send(protocolRequest("GET", "getmap.php?big1", "big"));
                }
            std::this_thread::sleep_for(std::chrono::seconds(2));
        });

    constexpr int uploadingAddresses = 32;
    std::atomic<int> stored = 0;
    std::atomic<int> refused = 0;
    printMemory(server, fmt::format("{} addresses that upload it", uploadingAddresses), [&] {
        std::vector<std::jthread> uploaders;
        const auto end = Clock::now() + length;
        for (int i = 0; i < uploadingAddresses; ++i)
            uploaders.emplace_back([&, i] {
                const std::string request = cityUpload(fmt::format("up{}", i), map);
                while (Clock::now() < end) {
                    RawClient client(server.port(), fmt::format("127.0.0.{}", 2 + i).c_str());
                    client.send(request);
                    const int status = statusOf(client.receive(std::chrono::seconds(10)));
                    (status == 200 ? stored : refused) += 1;
                }
            });
    });
    fmt::print("  of their uploads {} were stored, {} refused or unanswered\n", stored.load(),
               refused.load());

    std::atomic<bool> isOver = false;
    std::jthread holder([&] {
        while (!isOver) {
            std::vector<RawClient> holding;
            for (int i = 0; i < 16; ++i) {
                holding.emplace_back(server.port(), "127.0.0.200");
                holding.back().send(
                    "POST /veverirudede2/php/set.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                    "Content-Length: 8388608\r\n\r\n");
            }
            while (!isOver && !holding.front().isClosedWithin(std::chrono::milliseconds(100))) {
            }
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<double> times;
    int answered = 0;
    for (int i = 0; i < 10; ++i) {
        const auto start = Clock::now();
        answered += exchange(server.port(), cityUpload("player", map)) == 200;
        times.push_back(Seconds(Clock::now() - start).count() * 1000);
    }
    isOver = true;
    fmt::print("  a player's upload beside 16 connections that announce 8 MiB: {} of 10 stored, "
               "{:.0f} ms at the median\n",
               answered, percentile(times, 0.5));
}

void stopWhileHeld(ServerProcess& server) {
    // Slow clients alone, which hold their connections longest.
    const Attack attack(server.port(), {.slow = slowClients, .dripEvery = dripEvery});
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double seconds = server.stop(Seconds(10));
    fmt::print("  SIGTERM while clients hold it: {}\n",
               !server.isRunning() ? fmt::format("ended in {:.1f} s", seconds)
                                   : "still running after 10 s");
}

}  // namespace
}  // namespace varnholt::test

int main(int argc, char** argv) {
    using namespace varnholt::test;
    if (argc < 2) {
        fmt::print(stderr, "usage: {} SERVER-PROGRAM... [--seconds N] [--load-only]\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<std::string> programs(argv + 1, argv + argc);
    Seconds length(10);
    if (const auto found = std::ranges::find(programs, "--seconds");
        found != programs.end() && found + 1 != programs.end()) {
        // Bounded, so that a run always ends.
        length = Seconds(std::clamp(std::atof((found + 1)->c_str()), 1.0, 60.0));
        programs.erase(found, found + 2);
    }
    // For servers that the attacks would take too far.
    const bool isLoadOnly = std::erase(programs, "--load-only") > 0;
    // A new player's island, and the largest city that a player is likely to build.
    const std::vector<std::string> islands =
        uploadBodies([](StoredCity& game) { generateIsland(game.city, game.services.files); });
    const std::vector<std::string> denseCities =
        uploadBodies([](StoredCity& game) { buildDenseCity(game.city); });
    // Between the two, in the middle of what players upload.
    const std::vector<std::string> mixedCities =
        uploadBodies([](StoredCity& game) { generateIsland(game.city, game.services.files); },
                     [](StoredCity& game) { buildDenseCity(game.city); });
    for (const std::string& program : programs) {
        fmt::print("{}\n", program);
        TempFolder folder;
        {
            ServerProcess server(program, folder.path());
            busyHour(server, islands, busyUploaders, busyReaders, length);
            busyHour(server, denseCities, busyUploaders, busyReaders, length);
            busyHour(server, mixedCities, busyUploaders, busyReaders, length);
            busyHour(server, mixedCities, busyUploaders, 0, length);
            busyHour(server, mixedCities, 0, busyReaders, length);
        }
        if (!isLoadOnly) {
            ServerProcess server(program, folder.path());
            underAttack(server, length);
            memoryAttacks(server, length);
            stopWhileHeld(server);
        }
        std::fflush(stdout);
    }
}
