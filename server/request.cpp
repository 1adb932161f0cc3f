#include "server/request.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace varnholt::server {
namespace {

Refusal malformed(std::string_view what) {
    return {Refusal::BadRequest, fmt::format("{} is missing or malformed", what)};
}

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> found;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            found.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

/// A "%" without two hexadecimal digits stands for itself. An upload is megabytes of form, so the
/// runs without escapes are copied whole.
std::string formDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        const std::size_t escape = std::min(text.find_first_of("%+"), text.size());
        decoded.append(text.substr(0, escape));
        text.remove_prefix(escape);
        if (text.empty())
            break;
        unsigned char byte = 0;
        const char* digits = text.data() + 1;
        if (text[0] == '%' && text.size() > 2 &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            text.remove_prefix(3);
        } else {
            decoded += text[0] == '+' ? ' ' : text[0];
            text.remove_prefix(1);
        }
    }
    return decoded;
}

bool isGameId(std::string_view text) {
    constexpr std::size_t maxLength = 64;
    return !text.empty() && text.size() <= maxLength &&
           std::ranges::all_of(
               text, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::string md5Hex(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    std::string hex;
    for (const unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace

Request::Request(std::string_view form, std::string device, std::string hash)
    : device(std::move(device)), hash(std::move(hash)) {
    constexpr std::ptrdiff_t maxPairs = 64;
    if (std::ranges::count(form, '&') >= maxPairs)
        throw malformed("the form");
    for (const std::string_view pair : pieces(form, '&'))
        if (const auto equals = pair.find('='); equals != std::string_view::npos)
            values.emplace(pair.substr(0, equals), formDecode(pair.substr(equals + 1)));
}

const std::string& Request::city() const {
    if (!isGameId(device))
        throw malformed("the device header");
    if (strcasecmp(hash.c_str(), md5Hex(device).c_str()) != 0)
        throw Refusal(Refusal::Forbidden, "the hash is not the device's");
    return device;
}

const std::string& Request::city(const std::string& key) const {
    if (city() != gameId(key))
        throw Refusal(Refusal::Forbidden, key + " is not the device of the headers");
    return device;
}

const std::string& Request::text(const std::string& key, std::size_t maxBytes) const {
    const auto found = values.find(key);
    if (found == values.end() || found->second.size() > maxBytes)
        throw malformed(key);
    return found->second;
}

double Request::number(const std::string& key) const {
    const std::string& digits = text(key);
    const char* end = digits.data() + digits.size();
    double value = 0;
    const auto result = std::from_chars(digits.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        throw malformed(key);
    return value;
}

const std::string& Request::gameId(const std::string& key) const {
    if (!isGameId(text(key)))
        throw malformed(key);
    return text(key);
}

std::vector<std::string> Request::gameIds(const std::string& key) const {
    std::vector<std::string> ids;
    if (!has(key))
        return ids;
    for (const std::string_view quoted : pieces(text(key, std::string::npos), ',')) {
        const std::string_view id = quoted.substr(1, quoted.size() - 2);
        if (quoted.front() != '\'' || quoted.back() != '\'' || !isGameId(id))
            throw malformed(key);
        ids.emplace_back(id);
    }
    return ids;
}

}  // namespace varnholt::server
