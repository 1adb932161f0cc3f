#include "server/listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

namespace varnholt::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Address = asio::ip::address;

/// Sockets wait without threads; these only move bytes and run the TLS handshakes.
constexpr int networkThreads = 4;
/// Answers wait for the disk, and reads are not to queue behind a batch of uploads.
constexpr int answerThreads = 32;
/// After the answer, what the client still sends is read and dropped, for this long and up to this
/// much, so that closing does not reset the connection before the client has read the answer.
constexpr std::chrono::seconds linger{1};
constexpr std::size_t lingerBytes = 64 << 10;
/// The same for the rest of a body that was refused, within the body's deadline: a client that
/// sends its body at once, as the game's does, reads its answer only after it has sent it all.
constexpr std::size_t refusedBodyBytes = 16 << 20;
/// The header comes in a buffer of its own, then the body through it.
constexpr std::size_t bufferBytes = 64 << 10;

class Client;

/// What all clients share: the limits, the counts and the threads that answer.
struct Hub {
    Hub(const Limits& limits, Service service) : limits(limits), service(std::move(service)) {}

    /// Counts a new connection in, unless it is one too many.
    bool admit(const Address& address) {
        const std::scoped_lock lock(mutex);
        Source& source = sources[address];
        if (isStopping || total >= limits.connections ||
            source.connections >= limits.connectionsPerAddress) {
            if (source.connections == 0)
                sources.erase(address);
            return false;
        }
        ++source.connections;
        ++total;
        return true;
    }

    void leave(const Address& address) {
        const std::scoped_lock lock(mutex);
        if (--sources[address].connections == 0)
            sources.erase(address);
        --total;
    }

    /// A request that has come in whole, until its answer has been sent: a stop waits for these.
    void beginAnswer() {
        const std::scoped_lock lock(mutex);
        ++answering;
    }
    void endAnswer() {
        const std::scoped_lock lock(mutex);
        --answering;
        answered.notify_all();
    }

    /// Counts bytes of a body in as they arrive from an admitted address; false when they would
    /// take more than is allowed in all or from there.
    bool takeBody(const Address& address, std::size_t bytes) {
        const std::scoped_lock lock(mutex);
        Source& source = sources.at(address);
        if (bytes > limits.bodyBytes - bodyBytes ||
            bytes > limits.bodyBytesPerAddress - source.bodyBytes)
            return false;
        bodyBytes += bytes;
        source.bodyBytes += bytes;
        return true;
    }
    void giveBackBody(const Address& address, std::size_t bytes) {
        const std::scoped_lock lock(mutex);
        bodyBytes -= bytes;
        sources.at(address).bodyBytes -= bytes;
    }

    const Limits limits;
    const Service service;
    asio::thread_pool answerers{answerThreads};

    /// What one address holds, while it has connections.
    struct Source {
        int connections = 0;
        std::size_t bodyBytes = 0;
    };

    std::mutex mutex;
    std::condition_variable answered;
    bool isStopping = false;
    int total = 0;
    int answering = 0;
    std::size_t bodyBytes = 0;
    std::map<Address, Source> sources;
};

/// One connection, from its first byte to its close. Everything it does runs on its own strand.
class Client : public std::enable_shared_from_this<Client> {
public:
    Client(Hub& hub, const Address& address) : hub(hub), address(address) {}
    virtual ~Client() {
        giveBackBody();
        hub.leave(address);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    virtual void start() = 0;

protected:
    /// Counts in what has arrived of the body; false when it is more than the budget allows.
    bool takeBody(std::size_t arrived) {
        if (arrived > taken && !hub.takeBody(address, arrived - taken))
            return false;
        taken = std::max(taken, arrived);
        return true;
    }
    void giveBackBody() {
        if (taken)
            hub.giveBackBody(address, std::exchange(taken, 0));
    }

    Hub& hub;
    const Address address;

private:
    /// Of the body budget.
    std::size_t taken = 0;
};

template <class Stream>
class ClientOf final : public Client {
public:
    static constexpr bool isTls = !std::is_same_v<Stream, beast::tcp_stream>;

    template <class... Arguments>
    ClientOf(Hub& hub, const Address& address, Arguments&&... arguments)
        : Client(hub, address), stream(std::forward<Arguments>(arguments)...) {}

    void start() override {
        if constexpr (isTls) {
            deadline(hub.limits.header);
            stream.async_handshake(asio::ssl::stream_base::server,
                                   [self = self()](beast::error_code failure) {
                                       if (!failure)
                                           self->awaitFirstByte();
                                   });
        } else {
            awaitFirstByte();
        }
    }

private:
    std::shared_ptr<ClientOf> self() {
        return std::static_pointer_cast<ClientOf>(shared_from_this());
    }

    void deadline(Limits::Millis time) { beast::get_lowest_layer(stream).expires_after(time); }

    /// Waiting costs a socket and this small buffer, no thread.
    void awaitFirstByte() {
        constexpr std::size_t firstRead = 4096;
        deadline(hub.limits.idle);
        stream.async_read_some(buffer.prepare(firstRead),
                               [self = self()](beast::error_code failure, std::size_t size) {
                                   self->buffer.commit(size);
                                   if (!failure)
                                       self->readHeader();
                               });
    }

    void readHeader() {
        parser.header_limit(hub.limits.headerBytes);
        // Until the endpoint is known, which sets it. Not `none`, which this version of the
        // library takes for a limit of nothing.
        parser.body_limit(std::numeric_limits<std::uint64_t>::max());
        deadline(hub.limits.header);
        http::async_read_header(
            stream, buffer, parser,
            [self = self()](beast::error_code failure, std::size_t) { self->onHeader(failure); });
    }

    void onHeader(beast::error_code failure) {
        if (failure == http::error::header_limit)
            return refuse(431, "the header is too large");
        if (failure == beast::error::timeout || failure == asio::error::operation_aborted ||
            failure == http::error::end_of_stream || failure == http::error::partial_message ||
            failure == asio::error::eof)
            return;
        if (failure)
            return refuse(400, "the request is malformed");

        const auto& head = parser.get();
        incoming.method = std::string(head.method_string());
        incoming.target = std::string(head.target());
        incoming.device = std::string(head["device"]);
        incoming.hash = std::string(head["hash"]);
        incoming.contentType = std::string(head[http::field::content_type]);
        const std::optional<std::size_t> limit = hub.service.bodyLimit(incoming);
        if (!limit)
            return answer();

        isBodyRefused = true;
        const auto length = parser.content_length();
        if (length && *length > *limit)
            return refuse(413, "the body is too large");
        parser.body_limit(*limit);
        deadline(hub.limits.body);
        if (beast::iequals(head[http::field::expect], "100-continue"))
            return sendContinue();
        readBody();
    }

    /// For clients that ask before they send a body. The game's own sends its body at once.
    void sendContinue() {
        auto goOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
        http::async_write(stream, *goOn,
                          [self = self(), goOn](beast::error_code failure, std::size_t) {
                              if (!failure)
                                  self->readBody();
                          });
    }

    /// A piece at a time, so that the body budget counts what has come rather than what was
    /// announced.
    void readBody() {
        http::async_read_some(
            stream, buffer, parser,
            [self = self()](beast::error_code failure, std::size_t) { self->onBodyPart(failure); });
    }

    void onBodyPart(beast::error_code failure) {
        if (!takeBody(parser.get().body().size()))
            return refuse(503, "the server is busy");
        if (failure == http::error::body_limit)
            return refuse(413, "the body is too large");
        if (isCutOff(failure))
            return;
        if (failure)
            return refuse(400, "the request is malformed");
        if (!parser.is_done())
            return readBody();
        isBodyRefused = false;
        incoming.body = std::move(parser.get().body());
        answer();
    }

    /// The client has gone, or has taken too long.
    static bool isCutOff(beast::error_code failure) {
        return failure == beast::error::timeout || failure == asio::error::operation_aborted ||
               failure == http::error::end_of_stream || failure == http::error::partial_message ||
               failure == asio::error::eof || failure == asio::error::connection_reset;
    }

    void answer() {
        hub.beginAnswer();
        asio::post(hub.answerers, [self = self()] {
            Reply reply;
            try {
                reply = self->hub.service.answer(std::move(self->incoming));
            } catch (const std::exception& failure) {
                fmt::print(stderr, "{}\n", failure.what());
                reply = {.status = 500};
            }
            asio::post(self->stream.get_executor(), [self, reply = std::move(reply)]() mutable {
                self->send(std::move(reply));
            });
        });
    }

    void refuse(int status, const char* reason) {
        hub.beginAnswer();
        send({.status = status, .content = bytesOf(reason)});
    }

    void send(Reply reply) {
        incoming.body.reset();
        std::string().swap(parser.get().body());
        giveBackBody();
        content = std::move(reply.content);
        response.result(static_cast<unsigned>(reply.status));
        response.version(11);
        response.set(http::field::content_type, reply.type);
        response.keep_alive(false);
        response.body() = {content->data(), content->size()};
        response.prepare_payload();
        deadline(hub.limits.answer);
        http::async_write(stream, response,
                          [self = self()](beast::error_code failure, std::size_t) {
                              self->hub.endAnswer();
                              // Whatever the client does next, the kernel has all of it.
                              self->response.body() = {};
                              self->content.reset();
                              if (failure)
                                  return;
                              if (!self->isBodyRefused)
                                  return self->close();
                              self->deadline(self->hub.limits.body);
                              self->dropBody();
                          });
    }

    /// Reads the rest of a refused body and drops it, until the client has sent all that it
    /// announced or has stopped, so that closing does not reset the connection under the answer.
    void dropBody(std::size_t dropped = 0) {
        const auto left = parser.content_length_remaining();
        if (buffer.size() > 0) {
            dropped += buffer.size();
            buffer.consume(buffer.size());
        }
        if ((left && dropped >= *left) || dropped >= refusedBodyBytes)
            return close();
        // Not beyond the body, which would wait for a next request that never comes.
        const std::size_t wanted =
            left ? std::min<std::size_t>(scrap.size(), *left - dropped) : scrap.size();
        stream.async_read_some(
            asio::buffer(scrap.data(), wanted),
            [self = self(), dropped](beast::error_code failure, std::size_t size) {
                if (failure)
                    return self->close();
                self->dropBody(dropped + size);
            });
    }

    void close() {
        deadline(linger);
        if constexpr (isTls) {
            stream.async_shutdown([self = self()](beast::error_code) {});
        } else {
            beast::error_code ignored;
            stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            if (!parser.is_done())
                drain();
        }
    }

    void drain(std::size_t dropped = 0) {
        stream.async_read_some(
            asio::buffer(scrap),
            [self = self(), dropped](beast::error_code failure, std::size_t size) {
                if (!failure && dropped + size < lingerBytes)
                    self->drain(dropped + size);
            });
    }

    Stream stream;
    beast::flat_buffer buffer{bufferBytes};
    http::request_parser<http::string_body> parser;
    Incoming incoming;
    /// Until the kernel has taken all of it.
    Bytes content;
    http::response<http::span_body<const char>> response;
    /// Whether the request's body, if any, will not be read whole: what the client goes on
    /// sending is dropped after the answer.
    bool isBodyRefused = false;
    std::array<char, 4096> scrap{};
};

asio::ssl::context tlsContext(const Listener::Where& where) {
    asio::ssl::context context(asio::ssl::context::tls_server);
    const std::string& key = where.key.empty() ? where.certificate : where.key;
    try {
        context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                            asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                            asio::ssl::context::no_tlsv1_1);
        context.use_certificate_chain_file(where.certificate);
        context.use_private_key_file(key, asio::ssl::context::pem);
    } catch (const std::exception&) {
        throw std::runtime_error("cannot use the certificate " + where.certificate +
                                 " with the key " + key);
    }
    return context;
}

}  // namespace

struct Listener::State {
    State(const Where& where, const Limits& limits, Service service)
        : hub(limits, std::move(service)),
          tls(where.certificate.empty() ? std::nullopt : std::optional(tlsContext(where))),
          acceptor(asio::make_strand(network)) {
        try {
            const tcp::endpoint endpoint(asio::ip::make_address(where.address),
                                         static_cast<std::uint16_t>(where.port));
            acceptor.open(endpoint.protocol());
            // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
            acceptor.set_option(tcp::acceptor::reuse_address(true));
            acceptor.bind(endpoint);
            // A single game sends several requests at its start.
            acceptor.listen(asio::socket_base::max_listen_connections);
        } catch (const std::exception&) {
            throw std::runtime_error(
                fmt::format("cannot listen on {} port {}", where.address, where.port));
        }
    }

    void accept() {
        acceptor.async_accept(
            asio::make_strand(network), [this](beast::error_code failure, tcp::socket socket) {
                if (failure == asio::error::operation_aborted || !acceptor.is_open())
                    return;
                if (failure) {
                    // Out of descriptors, most likely: wait for some to be given back.
                    constexpr std::chrono::milliseconds pause{100};
                    retry.expires_after(pause);
                    retry.async_wait([this](beast::error_code) { accept(); });
                    return;
                }
                beast::error_code unknown;
                const Address address = socket.remote_endpoint(unknown).address();
                if (!unknown && hub.admit(address)) {
                    std::shared_ptr<Client> client;
                    if (tls)
                        client = std::make_shared<ClientOf<beast::ssl_stream<beast::tcp_stream>>>(
                            hub, address, std::move(socket), *tls);
                    else
                        client = std::make_shared<ClientOf<beast::tcp_stream>>(hub, address,
                                                                               std::move(socket));
                    client->start();
                }
                accept();
            });
    }

    /// The connections that have not sent a whole request go with the network.
    void stop() {
        {
            const std::scoped_lock lock(hub.mutex);
            hub.isStopping = true;
        }
        asio::post(acceptor.get_executor(), [this] {
            beast::error_code ignored;
            acceptor.close(ignored);
            retry.cancel();
        });
        {
            std::unique_lock lock(hub.mutex);
            hub.answered.wait_for(lock, hub.limits.stop, [this] { return hub.answering == 0; });
        }
        network.stop();
        for (std::thread& thread : threads)
            thread.join();
        hub.answerers.join();
    }

    // The clients leave the hub, and let go of their TLS context, when the network goes.
    Hub hub;
    std::optional<asio::ssl::context> tls;
    asio::io_context network{networkThreads};
    tcp::acceptor acceptor;
    asio::steady_timer retry{acceptor.get_executor()};
    std::vector<std::thread> threads;
};

Listener::Listener(const Where& where, const Limits& limits, Service service)
    : state(std::make_unique<State>(where, limits, std::move(service))) {
    state->accept();
    for (int i = 0; i < networkThreads; ++i)
        state->threads.emplace_back([this] { state->network.run(); });
}

Listener::~Listener() {
    state->stop();
}

int Listener::port() const {
    return state->acceptor.local_endpoint().port();
}

}  // namespace varnholt::server
