#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace varnholt::test {

/// A data server's program on a database of its own, for as long as this lives, so that what it
/// costs can be read from /proc.
class ServerProcess {
public:
    using Seconds = std::chrono::duration<double>;

    /// Throws std::runtime_error when it does not start.
    ServerProcess(const std::string& program, const std::filesystem::path& folder);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return listening; }
    bool isRunning() const { return pid > 0; }

    double residentMegabytes() const;
    /// User and system time that it has taken.
    Seconds processorTime() const;
    /// Seconds from SIGTERM to its end, at most `wait`.
    double stop(Seconds wait);

private:
    pid_t pid = 0;
    int listening = 0;
};

}  // namespace varnholt::test
