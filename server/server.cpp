/*
 * Turns the requests that the listener hands over into replies. A path under the script folder is
 * looked up in the endpoint tables, and any other is left to the site's pages. `answer` checks the
 * method, the form and the city before an endpoint's work runs in a read or a transaction, and
 * `respond` makes a status of whatever it throws. `State` ties the database, the shared answers
 * and the listener together, and the listener calls back into both of the others.
 */
#include "server/server.h"

#include "server/endpoints.h"
#include "server/sharedanswers.h"
#include "server/site.h"

#include <fmt/core.h>

#include <charconv>

namespace varnholt::server {
namespace {

constexpr std::string_view scriptFolder = "/veverirudede2/php/";
constexpr const char* jsonType = "application/json";

// The rest of the path must equal a name exactly: "gettime.php" is found, "gettime.php/" is not.
// The first match wins, so a name must not appear in two groups.
const Endpoint* findEndpoint(std::string_view path) {
    if (path.starts_with(scriptFolder))
        for (const auto group : {cityEndpoints(), socialEndpoints(), serviceEndpoints()})
            for (const Endpoint& endpoint : group)
                if (endpoint.name == path.substr(scriptFolder.size()))
                    return &endpoint;
    return nullptr;
}

/// A "%" without two hexadecimal digits stands for itself, and "+" is a plus in a path.
std::string pathOf(std::string_view target) {
    // Without a "?" `find` gives npos, and the whole target is kept.
    target = target.substr(0, target.find('?'));
    std::string path;
    for (std::size_t i = 0; i < target.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = target.data() + i + 1;
        // The digits count only when `from_chars` has read both: "%41" becomes "A", while "%4g"
        // stops after one digit and keeps its "%". The bound on `i` keeps the second digit inside
        // the target.
        if (target[i] == '%' && i + 2 < target.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            path += static_cast<char>(byte);
            i += 2;
        } else {
            path += target[i];
        }
    }
    return path;
}

std::string_view queryOf(std::string_view target) {
    const auto mark = target.find('?');
    return mark == std::string_view::npos ? "" : target.substr(mark + 1);
}

/// Nothing but the requests that the protocol posts have a body.
std::optional<std::size_t> bodyLimit(const Incoming& in) {
    // Decoded as in `answer`, so that the limit and the reply are settled by the same endpoint.
    const Endpoint* endpoint = findEndpoint(pathOf(in.target));
    if (in.method == "POST" && endpoint && endpoint->method == Endpoint::Method::Post)
        return endpoint->maxBodyBytes;
    return std::nullopt;
}

Reply answer(Incoming&& in, Database& database, SharedAnswers& shared) {
    const std::string path = pathOf(in.target);
    const Endpoint* endpoint = findEndpoint(path);
    const bool wantsPost = endpoint && endpoint->method == Endpoint::Method::Post;
    // A path without an endpoint takes GET, so a POST to an unknown one ends here with 405, not
    // 404.
    if (in.method != (wantsPost ? "POST" : "GET"))
        throw Refusal(Refusal::WrongMethod, "wrong method");

    if (!endpoint) {
        Document document;
        database.read([&](Connection& connection) { document = sitePage(path, connection); });
        return {.content = bytesOf(std::move(document.content)), .type = document.type};
    }
    if (in.contentType.starts_with("multipart/form-data"))
        throw Refusal(Refusal::BadRequest, "the body is not a form");
    // The body becomes the request's, and is decoded where it stands.
    const Request request(in.body ? std::move(*in.body) : std::string(queryOf(in.target)),
                          std::move(in.device), std::move(in.hash));
    // Called for its Refusal alone: a city whose digest does not match stops here, before `check`
    // and before the database is asked.
    if (endpoint->needsCity)
        request.city();
    if (endpoint->check)
        endpoint->check(request);

    const auto made = [&] {
        std::string content;
        const auto work = [&](Connection& connection) {
            content = endpoint->answer(request, connection);
        };
        if (endpoint->effect == Endpoint::Effect::Writes)
            database.transaction(work);
        else
            database.read(work);
        return content;
    };
    // Kept under the endpoint's name and the city only, so nothing else in the request may alter a
    // shared answer. `changed` below is not reached from here, which suits endpoints that only
    // read.
    if (endpoint->isShared)
        return {.content = shared.get(endpoint->name, request.city(), made), .type = jsonType};
    // Made before `changed` is called, so the transaction has ended by then; if it throws, the
    // city's shared answers stay as they are.
    Reply reply{.content = bytesOf(made()), .type = jsonType};
    // What a city's requests write may be its save.
    if (endpoint->effect == Endpoint::Effect::Writes && endpoint->needsCity)
        shared.changed(request.city());
    return reply;
}

// A Refusal is itself a std::exception and so must be caught first. Its reason goes to the client,
// while other failures are printed here and leave the client a bare 500.
Reply respond(Incoming&& in, Database& database, SharedAnswers& shared) {
    try {
        return answer(std::move(in), database, shared);
    } catch (const Refusal& refusal) {
        return {.status = refusal.status, .content = bytesOf(refusal.what())};
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return {.status = 500};
    }
}

}  // namespace

struct Server::State {
    // The listener comes after the two members that its callback uses, so a request may arrive as
    // soon as it exists. `url` is made later still, and the callback must not read it.
    explicit State(const Options& options)
        : database(options.database), shared(options.limits.answerBytes),
          listener({options.address, options.port, options.certificate, options.key},
                   options.limits, {.bodyLimit = bodyLimit, .answer = [this](Incoming&& in) {
                                        return respond(std::move(in), database, shared);
                                    }}) {}

    // The listener answers from the database until it is gone, and its clients hold what the
    // shared answers gave.
    Database database;
    SharedAnswers shared;
    Listener listener;
    std::string url;
};

Server::Server(const Options& options) : state(std::make_unique<State>(options)) {
    const bool isIPv6 = options.address.find(':') != std::string::npos;
    state->url =
        fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                    isIPv6 ? "[" + options.address + "]" : options.address, state->listener.port());
}

// Defined here because the unique_ptr can delete a `State` only where that type is complete.
Server::~Server() = default;

std::string Server::url() const {
    return state->url;
}

}  // namespace varnholt::server
