/*
 * Turns a form-encoded body and two header values into checked arguments, throwing a Refusal for
 * what does not pass. Construction splits and decodes the form once, inside the request's own
 * buffer; the lookups then hand out views into it, so they hold only while that buffer stays
 * unchanged. The typed getters build on the plain text lookup and refuse a missing key as
 * malformed, except the list of ids, which is then empty. The city is the device header, accepted
 * once its MD5 matches the hash header.
 */
#include "server/request.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace varnholt::server {
namespace {

Refusal malformed(std::string_view what) {
    return {Refusal::BadRequest, fmt::format("{} is missing or malformed", what)};
}

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> found;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator, `find` gives npos, which `min` turns into the end of the
        // text.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            found.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

/// The first `c` from `from` on, or `end`.
const char* findOrEnd(const char* from, const char* end, char c) {
    const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
}

/// Decodes a form's value where it stands, which it never outgrows, and gives what it now holds.
/// A "%" without two hexadecimal digits stands for itself. The runs without escapes, which are
/// nearly all of an upload, are found by memchr and moved whole, and not at all before the first
/// escape.
std::string_view decodeInPlace(char* begin, const char* end) {
    char* out = begin;
    const char* in = begin;
    const char* percent = findOrEnd(in, end, '%');
    const char* plus = findOrEnd(in, end, '+');
    while (in < end) {
        // Both positions are kept between rounds and searched again only once passed, so a value
        // full of one escape does not rescan for the other each time.
        if (percent < in)
            percent = findOrEnd(in, end, '%');
        if (plus < in)
            plus = findOrEnd(in, end, '+');
        const char* run = std::min(percent, plus);
        if (out != in)
            std::memmove(out, in, static_cast<std::size_t>(run - in));
        out += run - in;
        in = run;
        if (in == end)
            break;
        unsigned char byte = 0;
        // What is written is not read again: "%2541" becomes "%41", not "A". A "%" among the last
        // two bytes fails the length test and is copied as it stands.
        if (*in == '%' && end - in > 2 && std::from_chars(in + 1, in + 3, byte, 16).ptr == in + 3) {
            *out++ = static_cast<char>(byte);
            in += 3;
        } else {
            *out++ = *in == '+' ? ' ' : *in;
            ++in;
        }
    }
    return {begin, static_cast<std::size_t>(out - begin)};
}

// Neither quotes nor commas pass, which lets `gameIds` split its list before it looks at the
// quotes. The character is taken unsigned because `isalnum` is undefined for negative values.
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

Request::Request(std::string form, std::string device, std::string hash)
    : form(std::move(form)), device(std::move(device)), hash(std::move(hash)) {
    constexpr int maxPairs = 64;
    const char* const formEnd = this->form.data() + this->form.size();
    const char* separator = this->form.data();
    // Counted before anything is split: 63 separators, so 64 pairs, pass and the 64th is refused.
    // Empty pieces count too.
    for (int separators = 0; (separator = findOrEnd(separator, formEnd, '&')) != formEnd;
         ++separator)
        if (++separators >= maxPairs)
            throw malformed("the form");
    char* const start = this->form.data();
    // All pieces are cut before the first is decoded, so a "%26" that becomes "&" splits nothing.
    for (const std::string_view pair : pieces(this->form, '&')) {
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        // Each value is decoded within its own bytes, so the pieces still to come stand.
        char* const value = start + (pair.data() - start) + equals + 1;
        // Keys stay undecoded. The value starts after the first "=", so "a=b=c" gives "b=c" for
        // "a".
        values.emplace_back(pair.substr(0, equals),
                            decodeInPlace(value, pair.data() + pair.size()));
    }
}

const std::string_view* Request::find(std::string_view key) const {
    // Of a repeated key, the first one wins.
    const auto found = std::ranges::find(values, key, &decltype(values)::value_type::first);
    return found == values.end() ? nullptr : &found->second;
}

const std::string& Request::city() const {
    if (!isGameId(device))
        throw malformed("the device header");
    // The hash may come in upper or lower case, while `md5Hex` writes lower.
    if (strcasecmp(hash.c_str(), md5Hex(device).c_str()) != 0)
        throw Refusal(Refusal::Forbidden, "the hash is not the device's");
    return device;
}

const std::string& Request::city(std::string_view key) const {
    if (city() != gameId(key))
        throw Refusal(Refusal::Forbidden, fmt::format("{} is not the device of the headers", key));
    return device;
}

std::string_view Request::text(std::string_view key, std::size_t maxBytes) const {
    const std::string_view* found = find(key);
    // The limit applies to the decoded bytes: "%41%42" counts as 2. An empty value is found and
    // passes.
    if (!found || found->size() > maxBytes)
        throw malformed(key);
    return *found;
}

double Request::number(std::string_view key) const {
    const std::string_view digits = text(key);
    const char* end = digits.data() + digits.size();
    double value = 0;
    const auto result = std::from_chars(digits.data(), end, value);
    // Trailing characters, as in "12x", leave `ptr` short of the end. `from_chars` also reads
    // "inf" and "nan", which only the last test refuses.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        throw malformed(key);
    return value;
}

std::string_view Request::gameId(std::string_view key) const {
    const std::string_view id = text(key);
    if (!isGameId(id))
        throw malformed(key);
    return id;
}

std::vector<std::string> Request::gameIds(std::string_view key) const {
    std::vector<std::string> ids;
    if (!has(key))
        return ids;
    for (const std::string_view quoted : pieces(text(key, std::string::npos), ',')) {
        // A lone quote is its own front and back, but leaves an empty id here, which `isGameId`
        // refuses.
        const std::string_view id = quoted.substr(1, quoted.size() - 2);
        if (quoted.front() != '\'' || quoted.back() != '\'' || !isGameId(id))
            throw malformed(key);
        ids.emplace_back(id);
    }
    return ids;
}

}  // namespace varnholt::server
