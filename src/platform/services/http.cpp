/*
 * Runs HTTP requests on libcurl's multi interface, without a thread of its own. Each request
 * becomes a transfer in a shared list; `pump` lets libcurl move the bytes and stores an answer in
 * each transfer that has ended, and `poll` alone hands stored answers to handlers. Failures found
 * while starting are stored the same way, so callers meet one path for every outcome. The libcurl
 * session is made by the first request, and code that touches it relies on a non-empty list to
 * know that it exists.
 */
#include "platform/services/http.h"

#include "platform/services/files.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

namespace varnholt {

namespace {

// Gives an empty string when the URL lacks the part. The text is libcurl's, so it is copied before
// it is freed.
std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    std::string result = curl_url_get(url, part, &text, 0) == CURLUE_OK ? text : "";
    curl_free(text);
    return result;
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "[::1]";
}

// `Loopback` covers both http and https to this machine, and also decides that no proxy is used.
enum class Route { Refused, Secure, Loopback };

Route routeTo(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (address.find('\0') != std::string::npos ||
        curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return Route::Refused;
    const std::string scheme = partOf(url.get(), CURLUPART_SCHEME);
    if ((scheme == "http" || scheme == "https") && isLoopback(partOf(url.get(), CURLUPART_HOST)))
        return Route::Loopback;
    return scheme == "https" ? Route::Secure : Route::Refused;
}

// A line break in a name or value would end the header early and let the rest pass as further
// headers.
bool hasBrokenHeader(const HttpRequest& request) {
    return std::ranges::any_of(request.headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

}  // namespace

struct Http::Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session() {
        // The multi handle must go before libcurl's global state does.
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
};

// `easy` is set only while libcurl works on the request, `answer` once it has ended, and `isOver`
// once it is answered or cancelled.
struct Http::Transfer : Activity {
    ~Transfer() override { disconnect(); }

    // The connection goes at once; the entry stays in the list, skipped, until `poll` sweeps it
    // out.
    void cancel() override {
        isOver = true;
        disconnect();
    }

    void start(CURLM* session, const HttpRequest& request) {
        const Route route = routeTo(request.url);
        if (route == Route::Refused)
            return end({true, "the address is not allowed"});
        if (hasBrokenHeader(request))
            return end({true, "a header holds a line break"});

        multi = session;
        easy = curl_easy_init();
        maxBytes = request.maxAnswerBytes;
        for (const auto& header : request.headers)
            headers = curl_slist_append(headers, (header.first + ": " + header.second).c_str());
        // Without this a large upload first waits for the server's go-ahead.
        headers = curl_slist_append(headers, "Expect:");

        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // libcurl keeps only a pointer to this list, so `headers` must live as long as the easy
        // handle.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Lets `pump` find its way from a finished easy handle back to the transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        // An empty proxy name also overrides proxies set in the environment.
        if (route == Route::Loopback)
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (request.body) {
            // The size must come before the copy, or libcurl would measure the body with strlen
            // and cut it at a NUL. It is copied because the caller's request may be gone before
            // the upload ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
        }
        if (curl_multi_add_handle(multi, easy) != CURLM_OK)
            end({true, "the request could not be started"});
    }

    // A write error means that `receive` refused data. Redirects are not followed, so a 302 ends
    // as an error, while a 204 succeeds with an empty text.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_WRITE_ERROR)
            end({true, "the answer is too long"});
        else if (result != CURLE_OK)
            end({true, curl_easy_strerror(result)});
        else if (status < 200 || status > 299)
            end({true, fmt::format("status {}", status)});
        else
            end({false, std::move(received)});
    }

    // Stores the outcome without calling the handler; that is left to `poll`.
    void end(HttpAnswer result) {
        disconnect();
        answer = std::move(result);
    }

    // May run repeatedly, since both pointers are cleared. The headers are freed last, because the
    // easy handle refers to them.
    void disconnect() {
        if (easy) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(std::exchange(easy, nullptr));
        }
        curl_slist_free_all(std::exchange(headers, nullptr));
    }

    // Returning fewer bytes than were given makes libcurl abort. With a limit of 10 and 8
    // received, 2 more are taken but 3 are refused.
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.received.size() + count > self.maxBytes)
            return 0;
        self.received.append(data, count);
        return count;
    }

    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::size_t maxBytes = 0;
    std::string received;
    std::optional<HttpAnswer> answer;
    Handler onAnswer;
};

Http::Http(Scheduler& scheduler) : scheduler(scheduler) {}

// Defined here, where `Session` and `Transfer` are complete types. The list is destroyed before
// the session, as it is declared after it.
Http::~Http() = default;

Task Http::request(const HttpRequest& request, Handler onAnswer) {
    // Made on demand: most runs are offline.
    if (!session)
        session = std::make_unique<Session>();
    const auto transfer = transfers.emplace_back(std::make_shared<Transfer>());
    transfer->onAnswer = std::move(onAnswer);
    transfer->start(session->multi, request);
    return Task(transfer);
}

// An error leaves the file alone. Unlike in `request`, the handler must not be empty, for it is
// called unchecked.
Task Http::download(const HttpRequest& request, std::filesystem::path file, Handler onAnswer) {
    return this->request(
        request, [file = std::move(file), onAnswer = std::move(onAnswer)](const HttpAnswer& got) {
            const bool isLost = !got.isError && !replaceFile(file, got.text);
            onAnswer(isLost ? HttpAnswer{true, "the download could not be stored"} : got);
        });
}

void Http::pump() {
    if (transfers.empty())
        return;
    int count = 0;
    curl_multi_perform(session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is copied into the call, since `message` is no longer valid once `finish`
        // removes the handle.
        transfer->finish(message->data.result);
    }
}

void Http::poll() {
    pump();
    // Handlers start and cancel requests.
    const auto present = transfers;
    for (const auto& transfer : present) {
        if (transfer->isOver || !transfer->answer)
            continue;
        // Set before the call, so that a handler that throws is not called again and
        // `pendingCount` no longer includes this request.
        transfer->isOver = true;
        if (transfer->onAnswer)
            scheduler.protect([&] { transfer->onAnswer(*transfer->answer); });
    }
    std::erase_if(transfers, [](const auto& transfer) { return transfer->isOver; });
}

bool Http::waitForTransfers(Millis limit) {
    constexpr int sliceMillis = 10;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        pump();
        // An empty list also returns here, before the session, perhaps not made yet, is used
        // below.
        if (std::ranges::none_of(transfers, [](const auto& transfer) { return transfer->easy; }))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        curl_multi_poll(session->multi, nullptr, 0, sliceMillis, nullptr);
    }
}

// A transfer that has already ended keeps the answer it has.
void Http::fail(const Task& request) {
    for (const auto& transfer : transfers)
        if (request.isFor(*transfer) && transfer->easy)
            transfer->end({true, "cancelled"});
}

void Http::failAll() {
    for (const auto& transfer : transfers)
        fail(Task(transfer));
}

std::size_t Http::pendingCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(transfers, [](const auto& transfer) { return !transfer->isOver; }));
}

}  // namespace varnholt
