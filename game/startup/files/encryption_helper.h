#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

// Enciphers a text under a password and a salt text, for the files that a password protects. The key comes from the
// password and the salt alone, and the IV from the same derivation, so the same text always gives the same bytes and
// nothing but the ciphertext is kept. The stores have their own cipher; this one is only for such files.
//
// The salt must be at least 4 characters long (8 bytes as UTF-16). Every call makes its own key, so any thread may
// call, and a failure is never thrown: it is written to the engine log as a warning.
struct EncryptionHelper {
  // The ciphertext, a whole number of 16-byte blocks; no bytes when it could not be made.
  static std::string Encrypt(std::string_view text, std::string_view password, std::string_view salt);
  // The text again; "" when the bytes do not decipher under this password and salt.
  static std::string Decrypt(std::string_view bytes, std::string_view password, std::string_view salt);
  // The same, but empty on a failure, so that it is told apart from a text that was empty.
  static std::optional<std::string> TryDecrypt(std::string_view bytes, std::string_view password,
                                               std::string_view salt);
};

// Holds nothing; it belongs with the helper.
struct Encryption {};

}  // namespace quorbit
