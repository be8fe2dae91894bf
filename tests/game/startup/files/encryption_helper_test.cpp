#include "game/startup/files/encryption_helper.h"

#include "engine/crypto/crypto.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using EncryptionHelperTest = RuntimeTest;

TEST_F(EncryptionHelperTest, MatchesTheDerivationAndCipherWorkedOutByHand) {
  // Key and IV from PBKDF2-HMAC-SHA1 over the UTF-16 salt, the text as UTF-16 with a surrogate pair, worked out with
  // independent tools.
  const std::string cipher = EncryptionHelper::Encrypt("Héllo 😀", "pässword", "salt");
  EXPECT_EQ(ToBase64(cipher), "QcoKRg6681CipRbmDIZGDUyvu0KH1hbXbXc5jHqDeHY=");
  EXPECT_EQ(EncryptionHelper::Encrypt("Héllo 😀", "pässword", "salt"), cipher);
  EXPECT_EQ(EncryptionHelper::Decrypt(cipher, "pässword", "salt"), "Héllo 😀");

  const std::string empty = EncryptionHelper::Encrypt("", "pässword", "salt");
  EXPECT_EQ(empty.size(), 16u);
  EXPECT_EQ(EncryptionHelper::TryDecrypt(empty, "pässword", "salt"), "");
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(EncryptionHelperTest, FailuresAreWarnedOfAndAnswerNothing) {
  EXPECT_EQ(EncryptionHelper::Encrypt("text", "password", "abc"), "");
  EXPECT_THAT(log, ElementsAre("Encrypt failed: the salt is 6 bytes long, and must be at least 8"));
  EXPECT_NE(EncryptionHelper::Encrypt("text", "password", "abcd"), "");
  const std::string cipher = EncryptionHelper::Encrypt("text", "password", "pepper");
  const std::pair<std::string, std::string> readings[] = {
      {cipher, "abc"},                   // a salt of 6 bytes
      {cipher, "salt"},                  // another salt: the padding does not check out
      {cipher.substr(0, 15), "pepper"},  // not whole blocks
      {"", "pepper"},
  };
  for (const auto& [bytes, salt] : readings) {
    log.clear();
    EXPECT_EQ(EncryptionHelper::TryDecrypt(bytes, "password", salt), std::nullopt) << salt;
    EXPECT_EQ(EncryptionHelper::Decrypt(bytes, "password", salt), "") << salt;
    EXPECT_THAT(log, ElementsAre(HasSubstr("Decrypt failed: "), HasSubstr("Decrypt failed: "))) << salt;
  }
  EXPECT_EQ(EncryptionHelper::Decrypt(cipher, "password", "pepper"), "text");
}

}  // namespace
}  // namespace quorbit
