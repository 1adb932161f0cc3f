/*
 * Answers HTTP on a loopback port by recording each request and asking the caller's function for
 * the reply. GET and POST share one lambda, and the mutex guards the record between the server's
 * threads and the test. The constructor returns once the server runs or the bind has failed.
 */
#include "support/loopbackserver.h"

#include <httplib.h>

#include <future>

namespace varnholt::test {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::promise<void> closing;
    std::mutex mutex;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> reply)
    : state(std::make_unique<State>()) {
    // The future is shared, so that several hanging requests can wait for the one promise.
    const auto answer = [this, reply, closed = state->closing.get_future().share()](
                            const httplib::Request& in, std::string body, httplib::Response& out) {
        std::unique_lock lock(state->mutex);
        state->requests.push_back(
            {in.method, in.target, {in.headers.begin(), in.headers.end()}, std::move(body)});
        // Runs under the lock, so calls of the reply function never overlap; one that called
        // requests() would deadlock.
        const Reply result = reply(state->requests.back());
        // Unlocked before the wait, or one hanging reply would block the other handlers and
        // requests().
        lock.unlock();
        if (result.hangs)
            closed.wait();
        out.status = result.status;
        out.set_content(result.body, "text/plain");
    };
    state->server.Get(".*", [answer](const auto& in, auto& out) { answer(in, "", out); });
    // Read by hand, as the library would refuse a form as large as a city.
    state->server.Post(".*", [answer](const httplib::Request& in, httplib::Response& out,
                                      const httplib::ContentReader& read) {
        std::string body;
        read([&](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        });
        answer(in, std::move(body), out);
    });
    state->server.set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    while (state->port > 0 && !state->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Comes first, as a handler still waiting for the promise would keep join() from returning.
    state->closing.set_value();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::url() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

}  // namespace varnholt::test
