#pragma once

#include "support/rawclient.h"

#include <atomic>
#include <thread>
#include <vector>

namespace varnholt::test {

/// Clients that cost a server what they can, from 127.0.0.2 and up, for as long as it lives.
class Attack {
public:
    struct Clients {
        /// Connect and send nothing.
        int idle = 0;
        /// Send a request's header a byte at a time, and begin again when they are dropped.
        int slow = 0;
        /// Send header lines without end, and begin again when they are dropped.
        int flooding = 0;
        RawClient::Millis dripEvery{3000};
        /// What each flooding client sends at most, so that a server without bounds does not take
        /// the machine down with it.
        std::size_t floodBytes = 40 << 20;
    };

    Attack(int port, const Clients& clients);
    ~Attack();
    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;

    /// Those that the server let in.
    int idleCount() const;

private:
    void drip(int port, const std::string& from, RawClient::Millis every);
    void flood(int port, const std::string& from, std::size_t maxBytes);

    std::atomic<bool> isOver = false;
    std::vector<RawClient> idle;
    std::vector<std::jthread> clients;
};

}  // namespace varnholt::test
