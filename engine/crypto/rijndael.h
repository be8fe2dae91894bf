#pragma once

#include <string>
#include <string_view>

// Rijndael with a block and a key of 256 bits, in CBC mode with PKCS7 padding. AES is the same cipher with half the
// block, and the only size that OpenSSL has.
namespace quorbit {

// Of the block, the key and the IV, in bytes.
inline constexpr std::size_t kRijndael256Size = 32;

std::string EncryptRijndael256(std::string_view plain, std::string_view key, std::string_view iv);

// Throws an Error for a broken length or padding, which is how a wrong key nearly always shows.
std::string DecryptRijndael256(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace quorbit
