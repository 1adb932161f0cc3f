#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnholt::server {

/// Ends a request with a 4xx status, or a 503, and undoes what it has changed.
struct Refusal : std::runtime_error {
    enum Status {
        BadRequest = 400,
        Forbidden = 403,
        NotFound = 404,
        WrongMethod = 405,
        TooLarge = 413,
        Busy = 503
    };

    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}

    Status status;
};

/// What a game has sent. Each accessor throws a Refusal when its value is missing or malformed.
class Request {
public:
    /// `form` is the query or the body, which is decoded where it stands: an upload is megabytes.
    /// `device` and `hash` are the two headers.
    Request(std::string form, std::string device, std::string hash);
    // The values are views of the form.
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    /// The city that the headers name, once `hash` is found to be its digest.
    const std::string& city() const;
    /// As `city`, for a request that names it once more under `key`.
    const std::string& city(std::string_view key) const;

    bool has(std::string_view key) const { return find(key) != nullptr; }
    std::string_view text(std::string_view key, std::size_t maxBytes = 256) const;
    double number(std::string_view key) const;
    std::string_view gameId(std::string_view key) const;
    /// From the form 'a','b'; empty when the key is missing.
    std::vector<std::string> gameIds(std::string_view key) const;

private:
    /// The first value under `key`, or null.
    const std::string_view* find(std::string_view key) const;

    std::string form;
    std::vector<std::pair<std::string_view, std::string_view>> values;
    std::string device;
    std::string hash;
};

}  // namespace varnholt::server
