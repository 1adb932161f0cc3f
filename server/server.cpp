#include "server/server.h"

#include "server/endpoints.h"
#include "server/site.h"

#include <fmt/core.h>
#include <httplib.h>

namespace varnholt::server {
namespace {

constexpr std::string_view scriptFolder = "/veverirudede2/php/";

const Endpoint* findEndpoint(std::string_view path) {
    if (path.starts_with(scriptFolder))
        for (const auto group : {cityEndpoints(), socialEndpoints(), serviceEndpoints()})
            for (const Endpoint& endpoint : group)
                if (endpoint.name == path.substr(scriptFolder.size()))
                    return &endpoint;
    return nullptr;
}

std::string queryOf(const httplib::Request& in) {
    const auto mark = in.target.find('?');
    return mark == std::string::npos ? "" : in.target.substr(mark + 1);
}

/// Counted as it arrives: a chunked or compressed body does not say beforehand how long it is.
std::string bodyOf(const httplib::Request& in, const httplib::ContentReader& read,
                   std::size_t maxBytes) {
    if (in.is_multipart_form_data())
        throw Refusal(Refusal::BadRequest, "the body is not a form");
    std::string body;
    const bool isWhole = read([&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= maxBytes;
    });
    if (body.size() > maxBytes)
        throw Refusal(Refusal::TooLarge, "the body is too large");
    if (!isWhole)
        throw Refusal(Refusal::BadRequest, "the body is cut off");
    return body;
}

/// `read` is null unless the request is a POST.
Document answer(const httplib::Request& in, const httplib::ContentReader* read,
                Database& database) {
    const Endpoint* endpoint = findEndpoint(in.path);
    const bool wantsPost = endpoint && endpoint->method == Endpoint::Method::Post;
    if (in.method != (wantsPost ? "POST" : "GET"))
        throw Refusal(Refusal::WrongMethod, "wrong method");

    Document document;
    if (!endpoint) {
        database.transaction([&] { document = sitePage(in.path, database); });
        return document;
    }
    const Request request(read ? bodyOf(in, *read, endpoint->maxBodyBytes) : queryOf(in),
                          in.get_header_value("device"), in.get_header_value("hash"));
    if (endpoint->needsCity)
        request.city();
    database.transaction([&] { document.content = endpoint->answer(request, database); });
    return document;
}

void respond(const httplib::Request& in, const httplib::ContentReader* read, httplib::Response& out,
             Database& database) {
    // Answers are always whole. The library would copy one once for every range that is asked for.
    const_cast<httplib::Request&>(in).ranges.clear();
    try {
        const Document document = answer(in, read, database);
        out.status = 200;
        out.set_content(document.content, document.type);
    } catch (const Refusal& refusal) {
        out.status = refusal.status;
        out.set_content(refusal.what(), "text/plain");
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        out.status = 500;
    }
}

std::unique_ptr<httplib::Server> makeListener(const Options& options) {
    if (options.certificate.empty())
        return std::make_unique<httplib::Server>();
    const std::string& key = options.key.empty() ? options.certificate : options.key;
    auto listener = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), key.c_str());
    if (!listener->is_valid())
        throw std::runtime_error("cannot use the certificate " + options.certificate +
                                 " with the key " + key);
    return listener;
}

/// Returns the port.
int bind(httplib::Server& listener, const Options& options) {
    // The library's own choice, SO_REUSEPORT, would let a second server share the port unnoticed.
    int descriptor = -1;
    listener.set_socket_options([&descriptor](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        descriptor = socket;
    });
    int port = options.port;
    if (port == 0)
        port = listener.bind_to_any_port(options.address);
    else if (!listener.bind_to_port(options.address, port))
        port = -1;
    listener.set_socket_options(nullptr);
    if (port < 0)
        throw std::runtime_error(
            fmt::format("cannot listen on {} port {}", options.address, options.port));

    // Its queue of five is less than what a single game sends at its start.
    ::listen(descriptor, SOMAXCONN);
    return port;
}

}  // namespace

struct Server::State {
    explicit State(const Options& options)
        : database(options.database), listener(makeListener(options)) {}

    Database database;
    std::unique_ptr<httplib::Server> listener;
    std::string url;
    std::thread thread;
};

Server::Server(const Options& options) : state(std::make_unique<State>(options)) {
    httplib::Server& listener = *state->listener;
    Database& database = state->database;

    // Answered before the library reads a body that nobody has asked for.
    listener.set_pre_routing_handler(
        [&database](const httplib::Request& in, httplib::Response& out) {
            if (in.method == "POST" && findEndpoint(in.path))
                return httplib::Server::HandlerResponse::Unhandled;
            respond(in, nullptr, out, database);
            return httplib::Server::HandlerResponse::Handled;
        });
    listener.Post(".*", [&database](const httplib::Request& in, httplib::Response& out,
                                    const httplib::ContentReader& read) {
        respond(in, &read, out, database);
    });
    // An idle connection would hold a thread, and a refused body would pass for the next request.
    listener.set_keep_alive_max_count(1);

    const int port = bind(listener, options);
    const bool isIPv6 = options.address.find(':') != std::string::npos;
    state->url = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                             isIPv6 ? "[" + options.address + "]" : options.address, port);
    state->thread = std::thread([&listener] { listener.listen_after_bind(); });
    // `stop` does nothing until then.
    while (!listener.is_running())
        std::this_thread::yield();
}

Server::~Server() {
    state->listener->stop();
    state->thread.join();
}

std::string Server::url() const {
    return state->url;
}

}  // namespace varnholt::server
