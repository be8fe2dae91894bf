/*
 * Holds the engine's ciphers, hashes and Base64 against outside references. Both ciphers are run
 * both ways against mcrypt on random input: what the engine encrypts, mcrypt must decrypt to the
 * padded text, and the reverse. Since mcrypt adds and removes no padding, the test builds it
 * itself, which also lets it make badly padded messages.
 */
#include "engine/crypto/crypto.h"

#include <mcrypt.h>

#include "engine/crypto/rijndael.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

// An independent implementation. It takes whole blocks and knows no padding.
std::string Mcrypt(std::string algorithm, decltype(mcrypt_generic) run, std::string bytes, std::string key,
                   std::string iv) {
  // The library takes the mode as a writable char pointer, so a literal will not do. The text in
  // bytes is overwritten in place and returned.
  char mode[] = "cbc";
  const MCRYPT cipher = mcrypt_module_open(algorithm.data(), nullptr, mode, nullptr);
  mcrypt_generic_init(cipher, key.data(), static_cast<int>(key.size()), iv.data());
  run(cipher, bytes.data(), static_cast<int>(bytes.size()));
  mcrypt_generic_deinit(cipher);
  mcrypt_module_close(cipher);
  return bytes;
}

TEST(CryptoTest, CiphersAgreeWithMcryptBothWays) {
  const auto ciphers = {std::tuple("rijndael-256", 32, &EncryptRijndael256, &DecryptRijndael256),
                        std::tuple("rijndael-128", 16, &EncryptAes256, &DecryptAes256)};
  for (const auto& [name, block, encrypt, decrypt] : ciphers) {
    for (const int size : {0, 1, 31, 32, 33, 4096}) {
      SCOPED_TRACE(Format("{0}, {1} bytes", name, size));
      const std::string plain = SecureRandomBytes(size), key = SecureRandomBytes(32), iv = SecureRandomBytes(block);
      // Runs from 1 to a full block: with a block of 32, 33 bytes get 31 more and 32 bytes get
      // another 32.
      const int padding = block - size % block;
      const std::string padded = plain + std::string(padding, static_cast<char>(padding));
      EXPECT_EQ(Mcrypt(name, mdecrypt_generic, encrypt(plain, key, iv), key, iv), padded);
      EXPECT_EQ(decrypt(Mcrypt(name, mcrypt_generic, padded, key, iv), key, iv), plain);
    }

    const std::string key(32, 'k'), iv(block, 'i');
    // Padding must be a count from 1 to the block size, repeated that many times. 0 and 33 are out
    // of range, and 2 follows an x instead of another 2.
    for (const char last : {0, 2, 33}) {
      const std::string badlyPadded = Mcrypt(name, mcrypt_generic, std::string(31, 'x') + last, key, iv);
      EXPECT_THROW(decrypt(badlyPadded, key, iv), Error);
    }
    EXPECT_THROW(decrypt("", key, iv), Error);
    EXPECT_THROW(decrypt(std::string(33, 'x'), key, iv), Error);
    EXPECT_THROW(encrypt("", "short", iv), Error);
  }
}

TEST(CryptoTest, MatchesPublishedVectors) {
  // RFC 6070, RFC 1321 and RFC 4648.
  EXPECT_EQ(ToBase64(Pbkdf2HmacSha1("password", "salt", 4096, 20)), "SwX1MomtFMn+sDlATyrw6VZkDxR=");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  for (const char* text : {"Zg", "Zg=a", "====", "Z!==", "Zg==Zg=="}) EXPECT_FALSE(FromBase64(text)) << text;
}

}  // namespace
}  // namespace quorbit
