#include "support/rawclient.h"

#include "platform/services/codings.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace varnholt::test {
namespace {

sockaddr_in loopback(const char* address, int port) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, address, &where.sin_addr);
    return where;
}

}  // namespace

RawClient::RawClient(int port, const char* from)
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Binding to this address makes the server see the client come from it; port 0 lets the system
    // choose a free port.
    const sockaddr_in local = loopback(from, 0);
    const sockaddr_in server = loopback("127.0.0.1", port);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        close(socket);
        socket = -1;
    }
}

RawClient::~RawClient() {
    if (socket >= 0)
        close(socket);
}

// The source is left with -1, so only one of the two closes the socket.
RawClient::RawClient(RawClient&& other) noexcept : socket(std::exchange(other.socket, -1)) {}

bool RawClient::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // Without the flag, a peer that has closed would raise SIGPIPE and end the process. The
        // call may take only part of the bytes, hence the loop.
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string RawClient::receive(Millis wait) {
    using Clock = std::chrono::steady_clock;
    std::string answer;
    std::array<char, 65536> chunk{};
    const auto end = Clock::now() + wait;
    // Runs at least once, so a wait of zero still fetches what has arrived. A complete answer does
    // not end it: while the peer keeps the connection open, the full wait is spent.
    do {
        pollfd readable{socket, POLLIN, 0};
        // Kept from going below zero, which poll() takes as a wait without end.
        const auto left =
            std::max(Millis(0), std::chrono::duration_cast<Millis>(end - Clock::now()));
        if (poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            break;
        const ssize_t got = recv(socket, chunk.data(), chunk.size(), 0);
        if (got <= 0)
            break;
        answer.append(chunk.data(), static_cast<std::size_t>(got));
    } while (Clock::now() < end);
    return answer;
}

bool RawClient::isClosedWithin(Millis wait) {
    using Clock = std::chrono::steady_clock;
    std::array<char, 4096> chunk{};
    // What an answer says before the close does not matter here.
    for (const auto end = Clock::now() + wait; Clock::now() < end;) {
        pollfd readable{socket, POLLIN, 0};
        const auto left = std::chrono::duration_cast<Millis>(end - Clock::now());
        // The cast rounds down, so with 0.4 ms left the timeout would be 0 and the answer false
        // too early; the extra millisecond prevents that.
        if (poll(&readable, 1, static_cast<int>(left.count()) + 1) <= 0)
            return false;
        // Zero is an orderly close and a negative value an error such as a reset; both count as
        // closed.
        if (recv(socket, chunk.data(), chunk.size(), 0) <= 0)
            return true;
    }
    return false;
}

std::string protocolRequest(std::string_view method, std::string_view endpoint, std::string_view id,
                            std::string_view body) {
    std::string text = fmt::format("{} /veverirudede2/php/{} HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                   "device: {}\r\nhash: {}\r\n",
                                   method, endpoint, id, md5Hex(id));
    // Only a POST announces its length; a body given with another method goes out unannounced.
    if (method == "POST")
        text +=
            fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n",
                        body.size());
    return text + "\r\n" + std::string(body);
}

std::string cityUpload(std::string_view id, std::string_view map) {
    // The id and the map are inserted as they are, so the caller must encode characters such as &
    // or % beforehand.
    return protocolRequest(
        "POST", "set.php", id,
        fmt::format("did={}&name=x&res=1&com=1&xp=1&lev=10&hap=1&net=1&mon=1&gol=1&eco=1&ind=1"
                    "&ver=1&gpid=0&appleid=0&rating=0&pla=Win&data={{}}&map={}",
                    id, map));
}

int statusOf(std::string_view answer) {
    constexpr std::string_view start = "HTTP/1.1 ";
    // Stays 0 when the start or the digits are missing. "HTTP/1.1 404 Not Found" gives 404, as the
    // parsing stops at the space.
    int status = 0;
    if (answer.starts_with(start))
        std::from_chars(answer.data() + start.size(), answer.data() + answer.size(), status);
    return status;
}

}  // namespace varnholt::test
