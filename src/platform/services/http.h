#pragma once

#include "platform/time/scheduler.h"

#include <filesystem>
#include <optional>

namespace varnholt {

struct HttpRequest {
    /// https, or http to this machine; anything else ends as a network error.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    /// A request with a body is a POST.
    std::optional<std::string> body;
    Millis timeout = 30s;
    std::size_t maxAnswerBytes = std::size_t{16} << 20;
};

struct HttpAnswer {
    /// No connection, a time-out, a status outside 2xx, too long an answer, or `failAll`.
    bool isError = false;
    /// The answer, or what went wrong.
    std::string text;
};

/// Requests that run in the background and are answered from `poll`, never from the call that
/// starts them. Cancelling a request's Task drops it without an answer.
class Http {
public:
    using Handler = std::function<void(const HttpAnswer&)>;

    /// Handlers run inside the scheduler's event boundary.
    explicit Http(Scheduler& scheduler);
    ~Http();

    /// `onAnswer` may be empty.
    Task request(const HttpRequest& request, Handler onAnswer = {});
    /// As `request`, but a good answer is written to `file` before the handler runs.
    Task download(const HttpRequest& request, std::filesystem::path file, Handler onAnswer);

    /// Moves the transfers on and calls the handlers of those that have ended.
    void poll();
    /// Blocks for at most `limit` of real time, until every transfer has ended, and says whether
    /// they have. Their answers wait for the next `poll`.
    bool waitForTransfers(Millis limit);
    /// Breaks off one request, or all: the next `poll` answers them with a network error.
    void fail(const Task& request);
    void failAll();

    /// Requests that have not been answered yet.
    std::size_t pendingCount() const;

private:
    struct Transfer;
    struct Session;

    void pump();

    Scheduler& scheduler;
    std::unique_ptr<Session> session;
    std::vector<std::shared_ptr<Transfer>> transfers;
};

}  // namespace varnholt
