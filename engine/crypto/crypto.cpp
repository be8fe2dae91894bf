/*
 * Wraps OpenSSL's random, key derivation, digest, AES and Base64 functions for bytes held in
 * strings. Each wrapper sizes its buffer first, passes lengths through SizeOf where the library
 * wants an int, and trims the result if the buffer was larger. Require turns a failed status into
 * an Error.
 */
#include "engine/crypto/crypto.h"

#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <utility>

#include "engine/core/error.h"

namespace quorbit {
namespace {

constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kAesBlockSize = 16;
constexpr std::size_t kMd5Size = 16;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

int SizeOf(std::string_view bytes) {
  // OpenSSL takes int lengths and also returns them. Requiring twice the size to fit leaves room
  // for output that outgrows its input, such as Base64's four characters for every three bytes.
  if (!std::in_range<int>(2 * bytes.size())) throw Error("{0} bytes are too many at once", bytes.size());
  return static_cast<int>(bytes.size());
}

void Require(int status, const char* failure) {
  if (status == 1) return;
  // A failure left in the thread's queue would be blamed on its next TLS call.
  ERR_clear_error();
  throw Error(failure);
}

std::string RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
  if (key.size() != kAesKeySize || iv.size() != kAesBlockSize) throw Error("the key or the IV has the wrong length");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt),
          "AES is not available");
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and 16 bytes
  // also to 32.
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int tail = 0;
  Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)), "AES failed");
  // Writes after the part already produced. When decrypting, this is where the padding is checked,
  // so output must not be used before it succeeds.
  Require(EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail), "the ciphertext's length or padding is wrong");
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), SizeOf(bytes)), "the system gave no random bytes");
  return bytes;
}

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
  std::string key(length, '\0');
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), SizeOf(password), In(salt), SizeOf(salt), iterations, SizeOf(key),
                                 Out(key)),
          "the key could not be derived");
  return key;
}

std::string Md5Hex(std::string_view bytes) {
  std::string digest(kMd5Size, '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr), "MD5 is not available");
  std::string hex;
  // Reading each char as an unsigned byte keeps values from 0x80 upwards from turning negative.
  for (const std::uint8_t byte : digest) hex += ToText(byte, "X2");
  return ToLower(hex);
}

std::string EncryptAes256(std::string_view plain, std::string_view key, std::string_view iv) {
  return RunAes(plain, key, iv, true);
}

std::string DecryptAes256(std::string_view cipher, std::string_view key, std::string_view iv) {
  return RunAes(cipher, key, iv, false);
}

std::string ToBase64(std::string_view bytes) {
  // The extra byte takes the terminating zero that the library writes. For 5 bytes this reserves
  // 9, and the resize keeps the 8 characters.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::string();
  std::string bytes(text.size(), '\0');
  const int size = EVP_DecodeBlock(Out(bytes), In(text), SizeOf(text));
  if (size <= 0) return std::nullopt;
  // The library returns three bytes for every four characters and counts padding as zero bytes.
  // "TWE=" gives 3 - 1 = 2 bytes, and "TQ==" gives 3 - 1 - 1 = 1.
  bytes.resize(size - text.ends_with('=') - text.ends_with("=="));
  // The library reads a stray '=' as zero bits.
  if (ToBase64(bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace quorbit
