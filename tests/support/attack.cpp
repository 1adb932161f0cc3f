#include "support/attack.h"

#include <fmt/core.h>

#include <algorithm>

namespace varnholt::test {
namespace {

/// Between two tries, and the step in which a client notices that the attack is over.
constexpr RawClient::Millis pause{50};

void sleepUnless(const std::atomic<bool>& isOver, RawClient::Millis time) {
    for (RawClient::Millis slept{0}; slept < time && !isOver; slept += pause)
        std::this_thread::sleep_for(std::min(pause, time - slept));
}

}  // namespace

Attack::Attack(int port, const Clients& clients) {
    int next = 0;
    const auto from = [&next] { return fmt::format("127.0.0.{}", 2 + next++ % 250); };
    for (int i = 0; i < clients.idle; ++i)
        if (RawClient client(port, from().c_str()); client.isOpen())
            idle.push_back(std::move(client));
    for (int i = 0; i < clients.slow; ++i)
        this->clients.emplace_back([this, port, address = from(), every = clients.dripEvery] {
            drip(port, address, every);
        });
    for (int i = 0; i < clients.flooding; ++i)
        this->clients.emplace_back([this, port, address = from(), bytes = clients.floodBytes] {
            flood(port, address, bytes);
        });
}

Attack::~Attack() {
    isOver = true;
    clients.clear();
}

int Attack::idleCount() const {
    return static_cast<int>(idle.size());
}

void Attack::drip(int port, const std::string& from, RawClient::Millis every) {
    const std::string request = protocolRequest("GET", "gettime.php", "slow");
    while (!isOver) {
        RawClient client(port, from.c_str());
        // Never the blank line that would end the header.
        for (std::size_t i = 0; client.isOpen() && !isOver && i + 2 < request.size(); ++i) {
            if (!client.send(request.substr(i, 1)))
                break;
            sleepUnless(isOver, every);
        }
        sleepUnless(isOver, pause);
    }
}

void Attack::flood(int port, const std::string& from, std::size_t maxBytes) {
    std::size_t sent = 0;
    while (!isOver && sent < maxBytes) {
        RawClient client(port, from.c_str());
        if (client.isOpen() && client.send("GET /veverirudede2/php/gettime.php HTTP/1.1\r\n")) {
            std::string lines;
            for (int line = 0; line < 1000; ++line)
                lines += fmt::format("X-{}: y\r\n", sent + line);
            while (!isOver && sent < maxBytes && client.send(lines))
                sent += lines.size();
        }
        sleepUnless(isOver, pause);
    }
}

}  // namespace varnholt::test
