#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard primitives over bytes in a std::string. They run on any thread, and throw an Error for what they cannot do.
namespace quorbit {

// From the system's generator, so never repeatable: for salts and keys, not for play.
std::string SecureRandomBytes(std::size_t count);

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);

// The digest as 32 lower-case hex digits. It tells files apart; it does not resist forgery.
std::string Md5Hex(std::string_view bytes);

// CBC mode with PKCS7 padding, a key of 32 bytes and an IV of 16.
std::string EncryptAes256(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAes256(std::string_view cipher, std::string_view key, std::string_view iv);

// RFC 4648, padded. Decoding answers nothing for any other text.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace quorbit
