/*
 * Encrypts and decrypts store contents with a key derived anew for each salt. Encrypt puts the
 * 32-byte salt and the 32-byte IV in front of the ciphertext, and Decrypt cuts them off in that
 * order to derive the same key.
 */
#include "sdk/framework/storage/encryptor.h"

#include "engine/crypto/crypto.h"
#include "engine/crypto/rijndael.h"
#include "platform/deployment.h"

namespace quorbit::OrteliaGames::StorixModule {
namespace {

constexpr std::size_t kSaltSize = 32;
constexpr std::size_t kHeaderSize = kSaltSize + kRijndael256Size;

// A copy, because assets are for the main thread only.
struct PassPhrase {
  const std::string text = Deployment::Current().storePassPhrase;
};

std::string KeyFor(std::string_view salt) {
  return Pbkdf2HmacSha1(Encryptor::KEY_PHRASE(), salt, Encryptor::DerivationIterations, Encryptor::Keysize / 8);
}

}  // namespace

const std::string& Encryptor::KEY_PHRASE() { return The<PassPhrase>().text; }

std::string Encryptor::Encrypt(std::string_view plain) {
  // A fresh salt and IV on each call make equal contents give different stored bytes.
  const std::string salt = Generate256BitsOfRandomEntropy();
  const std::string iv = Generate256BitsOfRandomEntropy();
  return salt + iv + EncryptRijndael256(plain, KeyFor(salt), iv);
}

std::string Encryptor::Decrypt(std::string_view stored) {
  // Without this check, substr would throw a standard exception for input shorter than the header.
  if (stored.size() < kHeaderSize) throw Error("{0} bytes are too few for a store", stored.size());
  const std::string_view cipher = stored.substr(kHeaderSize);
  std::string plain =
      DecryptRijndael256(cipher, KeyFor(stored.substr(0, kSaltSize)), stored.substr(kSaltSize, kRijndael256Size));
  plain.resize(cipher.size());
  return plain;
}

std::string Encryptor::Generate256BitsOfRandomEntropy() { return SecureRandomBytes(256 / 8); }

}  // namespace quorbit::OrteliaGames::StorixModule
