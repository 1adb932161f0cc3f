#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace varnholt::test {

/// A real HTTP server on a free loopback port, on threads of its own, that keeps what it is sent.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// Path and query, as they were on the wire.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        std::string body;
        int status = 200;
        /// Answers only when the server goes.
        bool hangs = false;
    };

    explicit LoopbackServer(std::function<Reply(const Request&)> reply);
    ~LoopbackServer();

    /// "http://127.0.0.1:" and the port.
    std::string url() const;
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace varnholt::test
