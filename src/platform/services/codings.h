#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

/// The standard alphabet, padded, on one line.
std::string base64Encode(std::string_view bytes);
/// Nothing when `text` is not base64. A line end after it is allowed.
std::optional<std::string> base64Decode(std::string_view text);

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
/// `digits` hexadecimal digits that nobody can guess.
std::string secureRandomHex(std::size_t digits);

/// AES-256-CBC with PKCS#7 padding under a key of 32 bytes. A fresh random initialisation vector of
/// 16 bytes stands in front of the ciphertext.
std::string aesEncrypt(std::string_view plain, std::string_view key);
std::optional<std::string> aesDecrypt(std::string_view sealed, std::string_view key);

/// Writes every byte as %XX, except letters, digits, "-._~" and the characters of `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});
/// As `percentEncode`, but a blank becomes "+", as in a web form.
std::string formEncode(std::string_view text);

/// The number as "%.14g" writes it in the C locale: 12, 0.5, 1e+15.
std::string numberText(double value);
/// The finite decimal number that makes up all of `text`, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

}  // namespace varnholt
