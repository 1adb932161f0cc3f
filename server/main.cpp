#include "server/server.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <csignal>

int main(int argc, char** argv) {
    varnholt::server::Options options;
    CLI::App app("The data server of Varnholt City 2");
    app.add_option("--port", options.port, "The port to listen on; 0 takes a free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    app.add_option("--database", options.database, "The SQLite file, made when missing")
        ->required();
    app.add_option("--listen", options.address, "The address to listen on")->capture_default_str();
    auto* certificate =
        app.add_option("--certificate", options.certificate, "Serve TLS with this PEM chain");
    app.add_option("--key", options.key, "The certificate's PEM key")->needs(certificate);
    CLI11_PARSE(app, argc, argv);

    // A map of megabytes has pages of its own, which go back to the system as soon as it is
    // freed. By default each such free raises the size from which glibc does so, until all come
    // from arenas that keep what they once held. Smaller uploads reuse the arenas' pages, which
    // are not given back at each free, as they are by default, to be taken again at the next
    // upload, but by the loop below. The arenas keep their default number: four of them, shared
    // by the answering threads, made uploads and reads wait on each other's locks.
    constexpr int ownPagesFrom = 1 << 20;
    constexpr int keptAtTheTop = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
    mallopt(M_TRIM_THRESHOLD, keptAtTheTop);

    // Each connection takes a descriptor, and the usual soft limit is below the server's own.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    // Blocked before the server's threads start, so that only this one hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const varnholt::server::Server server(options);
        fmt::print("listening on {}\n", server.url());
        std::fflush(stdout);
        constexpr timespec trimEvery{.tv_sec = 1, .tv_nsec = 0};
        while (sigtimedwait(&stopSignals, nullptr, &trimEvery) < 0)
            malloc_trim(0);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "varnholt-server: {}\n", failure.what());
        return 1;
    }
}
