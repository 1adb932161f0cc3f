/*
 * Runs the server as a child process and learns its port from the first line that it prints, over
 * a pipe. The constructor blocks until that line or the end of the output comes. From then on the
 * child is known by its process id alone, which serves for the /proc figures, the signals and the
 * reaping.
 */
#include "support/serverprocess.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace varnholt::test {

ServerProcess::ServerProcess(const std::string& program, const std::filesystem::path& folder) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("no pipe");
    pid = fork();
    if (pid == 0) {
        // Ends with this program, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        // A sanitized build would otherwise keep what is freed aside, and seem to hold it.
        const char* sanitizing = std::getenv("ASAN_OPTIONS");
        const std::string options =
            fmt::format("{}{}quarantine_size_mb=0:allocator_release_to_os_interval_ms=100",
                        sanitizing ? sanitizing : "", sanitizing && *sanitizing ? ":" : "");
        setenv("ASAN_OPTIONS", options.c_str(), 1);
        const std::string database = (folder / "cities.db").string();
        execl(program.c_str(), program.c_str(), "--port", "0", "--database", database.c_str(),
              nullptr);
        // Reached only when execl fails. _exit skips the exit handlers and buffers that the child
        // has copied from its parent.
        _exit(127);
    }
    // With this copy of the write end open, the loop below would never see the end of the output
    // if the child died without a line.
    close(output[1]);
    std::string line;
    char c = 0;
    while (read(output[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(output[0]);
    // What follows the last colon is the port, so a line ending in ":8123" gives 8123; an empty
    // line gives 0 and is refused.
    listening = std::atoi(line.substr(line.rfind(':') + 1).c_str());
    if (listening <= 0)
        throw std::runtime_error("the server did not start: " + line);
}

ServerProcess::~ServerProcess() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

double ServerProcess::residentMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    // The kernel counts in kB: "VmRSS: 20480 kB" gives 20. Without such a line the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

ServerProcess::Seconds ServerProcess::processorTime() const {
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    std::string stat;
    std::getline(file, stat);
    // The name in brackets may hold blanks; user and system time are the 12th and 13th fields
    // after it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 0; i < 13 && fields >> field; ++i)
        if (i >= 11)
            ticks += std::atof(field.c_str());
    // At 100 ticks a second, 200 user and 50 system ticks make 2.5 seconds.
    return Seconds(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

double ServerProcess::stop(Seconds wait) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    kill(pid, SIGTERM);
    while (Clock::now() - start < wait) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            // Once reaped, the id may pass to another process, so the destructor must not signal
            // it. If the wait runs out first, the id stays and the destructor kills the child.
            pid = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Seconds(Clock::now() - start).count();
}

}  // namespace varnholt::test
