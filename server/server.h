#pragma once

#include "server/listener.h"

#include <filesystem>
#include <memory>
#include <string>

namespace varnholt::server {

struct Options {
    std::filesystem::path database;
    /// 0 takes a free one.
    int port = 0;
    std::string address = "127.0.0.1";
    /// PEM files. With a certificate the server speaks TLS only; the key may be in the same file.
    std::string certificate;
    std::string key;
    Limits limits;
};

/// Serves the game's protocol and web pages, on threads of its own, for as long as it lives.
class Server {
public:
    /// Throws std::runtime_error when the database, the certificate or the port cannot be used.
    explicit Server(const Options& options);
    /// Answers the requests that have come in whole, within the limit's time, and drops the others.
    ~Server();

    /// What the game's --server is to be given.
    std::string url() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace varnholt::server
