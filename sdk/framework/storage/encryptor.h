#pragma once

#include <string>
#include <string_view>

namespace quorbit::OrteliaGames::StorixModule {

// The cipher of the stores. Stored bytes are a salt, an IV and the Rijndael-256 ciphertext, under a key derived from
// the pass phrase and that salt. It hides the contents, but carries no proof that they are unchanged.
class Encryptor {
 public:
  static constexpr int Keysize = 256;
  static constexpr int DerivationIterations = 1000;

  // The deployment's pass phrase. Once the main thread has asked for it, all of this class works on any thread.
  static const std::string& KEY_PHRASE();

  static std::string Encrypt(std::string_view plain);
  // The plain bytes, filled up with zeros to the ciphertext's length. Throws an Error when they cannot be had.
  static std::string Decrypt(std::string_view stored);

  static std::string Generate256BitsOfRandomEntropy();
};

}  // namespace quorbit::OrteliaGames::StorixModule
