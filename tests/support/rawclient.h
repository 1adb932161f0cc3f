#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace varnholt::test {

/// A TCP client that sends bytes as it is told, as a misbehaving one would. Addresses from
/// 127.0.0.2 up stand for other machines. It closes its connection when it goes.
class RawClient {
public:
    using Millis = std::chrono::milliseconds;

    /// To a loopback port, from the address `from`; `isOpen` tells whether it worked.
    explicit RawClient(int port, const char* from = "127.0.0.1");
    ~RawClient();
    RawClient(RawClient&& other) noexcept;
    RawClient& operator=(RawClient&&) = delete;
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool isOpen() const { return socket >= 0; }
    /// False once the server has closed or reset the connection.
    bool send(std::string_view bytes);
    /// What the server sends until it closes the connection, or until `wait` has passed; with no
    /// wait, what has come.
    std::string receive(Millis wait);
    /// Whether the server has closed the connection within `wait`.
    bool isClosedWithin(Millis wait);

private:
    int socket = -1;
};

/// A request of the game's protocol, as the game's client sends it, for the city `id`.
std::string protocolRequest(std::string_view method, std::string_view endpoint, std::string_view id,
                            std::string_view body = "");

/// An upload of the city `id` with an empty record and `map`, which must hold no % + or &.
std::string cityUpload(std::string_view id, std::string_view map);

/// The status of an HTTP answer, or 0 when it is none.
int statusOf(std::string_view answer);

}  // namespace varnholt::test
