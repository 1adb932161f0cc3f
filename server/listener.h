#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace varnholt::server {

/// What one client may cost. Each time is a deadline for the whole step, not for each read.
struct Limits {
    using Millis = std::chrono::milliseconds;

    /// From the connection to its first byte. A connection that only waits holds no thread.
    Millis idle{5'000};
    /// For the whole header, then for the whole body, then for sending the answer.
    Millis header{10'000};
    Millis body{10'000};
    Millis answer{10'000};
    /// Connections at once, in all and from one address.
    int connections = 2'000;
    int connectionsPerAddress = 64;
    /// The request line and all header lines together, which bounds their number too.
    std::uint32_t headerBytes = 16 << 10;
    /// The bodies that are being read or answered at once, together and from one address, counted
    /// as their bytes arrive, so that a length that is only announced holds nothing.
    std::size_t bodyBytes = 128 << 20;
    std::size_t bodyBytesPerAddress = 32 << 20;
    /// The answers of saved cities that are held at once, each counted once however many clients
    /// it goes to.
    std::size_t answerBytes = 64 << 20;
    /// How long a stop waits for the requests that were read in full to be answered.
    Millis stop{3'000};
};

/// A request whose header has been read; its body is there once `bodyLimit` has allowed one.
struct Incoming {
    std::string method;
    std::string target;
    std::string device;
    std::string hash;
    std::string contentType;
    std::optional<std::string> body;
};

/// Shared, so that the answers of one saved city to many clients hold one copy.
using Bytes = std::shared_ptr<const std::string>;

inline Bytes bytesOf(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

struct Reply {
    int status = 200;
    Bytes content = bytesOf({});
    std::string type = "text/plain";
};

/// What the listener serves. `answer` runs on a pool of threads of its own and may wait.
struct Service {
    /// The largest body that is read for the request, or nothing when it is answered without.
    std::function<std::optional<std::size_t>(const Incoming&)> bodyLimit;
    std::function<Reply(Incoming&&)> answer;
};

/// HTTP/1.1 on one port, plain or TLS, one request for each connection.
class Listener {
public:
    struct Where {
        std::string address;
        /// 0 takes a free one.
        int port = 0;
        /// PEM files. With a certificate it speaks TLS only; the key may be in the same file.
        std::string certificate;
        std::string key;
    };

    /// Throws std::runtime_error when the certificate or the port cannot be used.
    Listener(const Where& where, const Limits& limits, Service service);
    /// Takes no new connections, drops those that have not sent a whole request, and answers the
    /// others within the limit's time.
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace varnholt::server
