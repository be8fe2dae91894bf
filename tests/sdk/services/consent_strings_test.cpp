/*
 * Checks the reading and writing of two consent formats: a string of six-bit characters packed
 * with purpose and vendor bits, and a list of provider ids parted by dots and tildes. CoreString
 * spells the packed kind from readable bits, so that tests can state their vendor sections
 * exactly. Strings from the local platform's writers are checked by reading them back.
 */
#include "platform/local/consent_strings.h"

#include "sdk/services/consent/ac_string.h"
#include "sdk/services/consent/tc_string.h"
#include "tests/support/runtime_test.h"

namespace quorbit::OrteliaGames::DataUsageConsent {
namespace {

// Spells a core string from its vendor sections, with purposes 1 and 24 by consent and 2 by legitimate interest.
std::string CoreString(std::string_view vendorBits) {
  const std::string zeros(22, '0');
  // The version takes six bits, and the runs of ones fill fields that the tests do not check. The
  // vendor sections therefore start at bit 213, after 6 + 146 + 24 + 24 + 13.
  std::string bits = "000010" + std::string(146, '1') + "1" + zeros + "1" + "01" + zeros + std::string(13, '1') +
                     ReplaceAll(vendorBits, " ", "");
  // Rounds up to whole characters of six bits: 213 bits and 18 more make 231, which becomes 234,
  // or 39 characters.
  bits.resize((bits.size() + 5) / 6 * 6, '0');
  std::string text;
  for (std::size_t i = 0; i < bits.size(); i += 6) {
    text +=
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"[std::stoi(bits.substr(i, 6), nullptr, 2)];
  }
  return text;
}

TEST(TcString, ReadsBitFieldsAndRanges) {
  // Consents cover vendors up to 5 as a bit field, where 01001 means 2 and 5. Legitimate interests
  // hold three entries, 755 alone, 7 to 9 and 8 to 10, and the overlap must count once. The
  // segment after the dot adds nothing.
  const TcfConsents consents = TcfConsents::Decode(CoreString("0000000000000101 0 01001"
                                                              "0000001011110011 1 000000000011"
                                                              "0 0000001011110011"
                                                              "1 0000000000000111 0000000000001001"
                                                              "1 0000000000001000 0000000000001010") +
                                                   ".YAAAAAAAAAAA");
  EXPECT_THAT(consents.PurposeConsents, ElementsAre(1, 24));
  EXPECT_THAT(consents.PurposeLegitimateInterests, ElementsAre(2));
  EXPECT_THAT(consents.VendorConsents, ElementsAre(2, 5));
  EXPECT_THAT(consents.VendorLegitimateInterests, ElementsAre(7, 8, 9, 10, 755));
}

TEST(TcString, RefusesWhatIsNotAWholeVersion2String) {
  // A leading B is 000001, so version 1. The vendor sections fail by promising 255 bits and giving
  // one, by a range that runs backwards, and by one that reaches past the declared maximum of 9.
  const std::pair<std::string, std::string> cases[] = {
      {"", "cut short"},
      {"not a string!", "not Base64"},
      {"B" + std::string(60, 'A'), "version 1"},
      {CoreString("0000000011111111 0 1"), "cut short"},
      {CoreString("0000000000001001 1 000000000001 1 0000000000001001 0000000000000111"), "range 9-7"},
      {CoreString("0000000000001001 1 000000000001 1 0000000000000001 1111111111111111"), "range 1-65535"},
  };
  for (const auto& [text, error] : cases) EXPECT_THAT(ErrorFrom([&] { TcfConsents::Decode(text); }), HasSubstr(error));
}

TEST(TcString, TheLocalPlatformWritesBothEncodings) {
  for (const std::set<int>& vendors : {std::set<int>{}, {1, 2, 9}, {32, 755}}) {
    const std::string text = WriteTcString(DateTime::From(2026, 3, 1), {1, 7, 10}, vendors);
    // Sixty characters hold 360 bits, so vendor 755 fits only as a range and not in a bit field of
    // 755 bits.
    EXPECT_LT(text.size(), 60);
    EXPECT_THAT(TcfConsents::Decode(text).VendorConsents, testing::ElementsAreArray(vendors));
    EXPECT_THAT(TcfConsents::Decode(text).PurposeConsents, ElementsAre(1, 7, 10));
  }
}

using TcStringWriting = RuntimeTest;

TEST_F(TcStringWriting, LeavesOutVendorIdsThatDoNotFitInSixteenBits) {
  const std::string text = WriteTcString(DateTime::From(2026, 3, 1), {1}, {-1, 0, 1, 65535, 65536, 70000});
  EXPECT_THAT(TcfConsents::Decode(text).VendorConsents, ElementsAre(1, 65535));
  for (const std::string_view id : {"-1", "0", "65536", "70000"}) {
    EXPECT_THAT(log, Contains(HasSubstr(Format("cannot hold vendor id {0},", id))));
  }
}

TEST(AcString, ListsConsentedAndDisclosedProviders) {
  // Ids keep their order of appearance without repeats, negatives or non-numbers, so 35.x.1.35.-4
  // gives 35 and 1. A disclosed id that also has consent is left out, which is why dv.9.35 leaves
  // 9.
  const struct {
    std::string text;
    std::vector<std::uint64_t> ids;
    std::vector<std::string> disclosedOnly;
  } cases[] = {
      {"2~1.35~dv.9.35", {1, 35}, {"9"}},
      {"2~35.x.1.35.-4~dv.", {35, 1}, {}},
      {"2~1.35~", {1, 35}, {}},
      {"2~dv.9", {}, {"9"}},
      {"1~1.35", {}, {}},
      {WriteAcString({89, 1301}, {7}), {89, 1301}, {"7"}},
  };
  for (const auto& [text, ids, disclosedOnly] : cases) {
    EXPECT_EQ(AdditionalConsent::Read(text).value().ProviderIds(), ids) << text;
    EXPECT_EQ(AdditionalConsent::Read(text).value().disclosedOnly, disclosedOnly) << text;
  }
  EXPECT_FALSE(AdditionalConsent::Read("2~1~2~3"));
  EXPECT_FALSE(AdditionalConsent::Read("2"));
}

}  // namespace
}  // namespace quorbit::OrteliaGames::DataUsageConsent
