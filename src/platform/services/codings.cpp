/*
 * Converts bytes to and from base64 and AES ciphertext, writes them as hexadecimal or
 * percent-encoded text, and turns numbers into text and back. OpenSSL does the base64, digest,
 * cipher and random work, and the functions share no state. Malformed input to a decoder gives
 * nothing, while a key of the wrong length or a failing random source throws.
 */
#include "platform/services/codings.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace varnholt {

namespace {

constexpr std::size_t aesBlockSize = 16;
constexpr std::size_t aesKeySize = 32;
constexpr std::string_view blanks = " \t\r\n";

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string toHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes)
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bufferOf(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("the system gives no random numbers");
    return bytes;
}

std::optional<std::string> runCipher(std::string_view input, std::string_view key,
                                     std::string_view vector, bool encrypt) {
    // OpenSSL gets bare pointers and reads 32 key bytes and 16 vector bytes whatever the views
    // hold. The key is checked here; the vector's length is up to the callers.
    if (key.size() != aesKeySize)
        throw std::invalid_argument("an AES-256 key has 32 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input need room for 32.
    std::string output(input.size() + aesBlockSize, '\0');
    int length = 0;
    int tail = 0;
    // The final step writes the padding when encrypting, and checks and strips it when decrypting.
    // Input that is no whole number of blocks, or that ends in bad padding, therefore gives
    // nothing.
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key), bytesOf(vector),
                           encrypt) ||
        !EVP_CipherUpdate(cipher.get(), bufferOf(output), &length, bytesOf(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), bufferOf(output) + length, &tail))
        return std::nullopt;
    output.resize(static_cast<std::size_t>(length + tail));
    return output;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 5 bytes give (5 + 2) / 3 * 4 = 8.
    // OpenSSL also writes a zero after them, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    text = trimmed(text);
    // OpenSSL takes "=" anywhere and counts the padding as bytes.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The first "=" must belong to the padding at the end. "QQ==" passes, as 2 is not below 4 - 2;
    // "Q=Q=" fails, as 1 is below 4 - 1. Without any "=", `find` gives the largest value and
    // passes.
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding)
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    // A character outside the alphabet makes the length negative, which matches no size.
    if (length != static_cast<int>(bytes.size()))
        return std::nullopt;
    // "QQ==" decodes to three bytes, of which the two that stand for padding go, leaving "A".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string md5Hex(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), bufferOf(digest), &length, EVP_md5(), nullptr))
        throw std::runtime_error("the system has no MD5");
    digest.resize(length);
    return toHex(digest);
}

// An odd count is rounded up to whole bytes and then cut: 5 digits come from 3 bytes, or 6 digits.
std::string secureRandomHex(std::size_t digits) {
    return toHex(secureRandomBytes((digits + 1) / 2)).substr(0, digits);
}

std::string aesEncrypt(std::string_view plain, std::string_view key) {
    const std::string vector = secureRandomBytes(aesBlockSize);
    // `value` throws if the cipher fails, so a caller never gets a vector with no ciphertext
    // behind it.
    return vector + runCipher(plain, key, vector, true).value();
}

std::optional<std::string> aesDecrypt(std::string_view sealed, std::string_view key) {
    // Even an empty text is padded to a full block, so the shortest valid input is the vector and
    // one block, 32 bytes.
    if (sealed.size() < 2 * aesBlockSize)
        return std::nullopt;
    return runCipher(sealed.substr(aesBlockSize), key, sealed.substr(0, aesBlockSize), false);
}

std::string percentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view unreserved = "-._~";
    std::string encoded;
    for (const char c : text) {
        if (isLetterOrDigit(c) || unreserved.find(c) != std::string_view::npos ||
            keep.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

// Blanks pass through the first step untouched, while a real "+" is already "%2B" by then, so the
// two stay distinct: "a +b" becomes "a+%2Bb".
std::string formEncode(std::string_view text) {
    std::string encoded = percentEncode(text, " ");
    for (char& c : encoded)
        if (c == ' ')
            c = '+';
    return encoded;
}

std::string numberText(double value) {
    return fmt::format("{:.14g}", value + 0.0);  // Adding 0 turns -0 into 0.
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    double value = 0;
    const char* end = text.data() + text.size();
    // `from_chars` ignores the locale and takes no leading "+". "12px" fails because reading stops
    // before the end, "1e999" because it is out of range, and "inf" because it is not finite.
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace varnholt
