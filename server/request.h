#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::server {

/// Ends a request with a 4xx status, and undoes what it has changed.
struct Refusal : std::runtime_error {
    enum Status {
        BadRequest = 400,
        Forbidden = 403,
        NotFound = 404,
        WrongMethod = 405,
        TooLarge = 413
    };

    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}

    Status status;
};

/// What a game has sent. Each accessor throws a Refusal when its value is missing or malformed.
class Request {
public:
    /// `form` is the query or the body; `device` and `hash` are the two headers.
    Request(std::string_view form, std::string device, std::string hash);

    /// The city that the headers name, once `hash` is found to be its digest.
    const std::string& city() const;
    /// As `city`, for a request that names it once more under `key`.
    const std::string& city(const std::string& key) const;

    bool has(const std::string& key) const { return values.contains(key); }
    const std::string& text(const std::string& key, std::size_t maxBytes = 256) const;
    double number(const std::string& key) const;
    const std::string& gameId(const std::string& key) const;
    /// From the form 'a','b'; empty when the key is missing.
    std::vector<std::string> gameIds(const std::string& key) const;

private:
    std::map<std::string, std::string> values;
    std::string device;
    std::string hash;
};

}  // namespace varnholt::server
