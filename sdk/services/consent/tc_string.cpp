/*
 * Unpacks the core segment of a consent string into lists of purpose and vendor ids. Decode moves
 * one BitReader through the fields, and nothing marks where a field begins, so each must be read
 * or skipped in order and at its exact width. Bad input throws, so a caller gets complete lists or
 * none.
 */
#include "sdk/services/consent/tc_string.h"

namespace quorbit::OrteliaGames::DataUsageConsent {
namespace {

constexpr std::string_view kBase64Url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kBitsPerLetter = 6;

// Widths, in bits.
constexpr int kVersion = 6;
constexpr int kDatesToSpecialFeatures = 146;
constexpr int kPurposes = 24;
constexpr int kPurposeOneAndCountry = 13;
constexpr int kVendorId = 16;
constexpr int kRangeCount = 12;

class BitReader {
 public:
  explicit BitReader(std::string_view letters) : letters(letters) {
    // Checked once here, so that the find in Bit always gives a value from 0 to 63.
    if (letters.find_first_not_of(kBase64Url) != std::string_view::npos) throw Error("the TC string is not Base64");
  }

  void Skip(int width) { position += width; }

  bool Bit() {
    const std::size_t index = position / kBitsPerLetter;
    if (index >= letters.size()) throw Error("the TC string is cut short");
    // The highest bit of a letter comes first. At position 8 the index is 1 and the shift is 5 - 2
    // = 3; for a P, which is 15 or 001111, that gives 1.
    return kBase64Url.find(letters[index]) >> (kBitsPerLetter - 1 - position++ % kBitsPerLetter) & 1;
  }

  int Number(int width) {
    int value = 0;
    while (width-- > 0) value = value << 1 | Bit();
    // Built from the highest bit down: 1, 0, 1 becomes 1, then 2, then 5.
    return value;
  }

 private:
  const std::string_view letters;
  std::size_t position = 0;
};

std::vector<int> ReadBitField(BitReader& bits, int width) {
  std::vector<int> ids;
  // Ids count from 1, so the first bit stands for id 1.
  for (int id = 1; id <= width; ++id) {
    if (bits.Bit()) ids.push_back(id);
  }
  return ids;
}

std::vector<int> ReadRanges(BitReader& bits, int highest) {
  std::vector<std::pair<int, int>> ranges(bits.Number(kRangeCount));
  for (auto& [first, last] : ranges) {
    const bool isSpan = bits.Bit();
    first = bits.Number(kVendorId);
    last = isSpan ? bits.Number(kVendorId) : first;
    if (first < 1 || last < first || last > highest)
      throw Error("the TC string has a vendor range {0}-{1}", first, last);
  }

  // Ranges may overlap and come in any order.
  std::ranges::sort(ranges);
  std::vector<int> ids;
  for (const auto& [first, last] : ranges) {
    // Starting after the last id added avoids duplicates: 2-5 and 4-7 give 2 to 5, then 6 and 7. A
    // range inside an earlier one adds nothing.
    for (int id = ids.empty() ? first : std::max(first, ids.back() + 1); id <= last; ++id) ids.push_back(id);
  }
  return ids;
}

std::vector<int> ReadVendors(BitReader& bits) {
  const int highest = bits.Number(kVendorId);
  return bits.Bit() ? ReadRanges(bits, highest) : ReadBitField(bits, highest);
}

}  // namespace

void TcfConsents::Describe(Type<TcfConsents>& type) {
  type.Field("VendorConsents", &TcfConsents::VendorConsents)
      .Field("VendorLegitimateInterests", &TcfConsents::VendorLegitimateInterests)
      .Field("PurposeConsents", &TcfConsents::PurposeConsents)
      .Field("PurposeLegitimateInterests", &TcfConsents::PurposeLegitimateInterests);
}

TcfConsents TcfConsents::Decode(std::string_view tcString) {
  // With neither character present, find_first_of returns npos and the whole string is kept.
  BitReader bits(tcString.substr(0, tcString.find_first_of(".=")));
  if (const int version = bits.Number(kVersion); version != 2) throw Error("the TC string is of version {0}", version);

  TcfConsents consents;
  bits.Skip(kDatesToSpecialFeatures);
  consents.PurposeConsents = ReadBitField(bits, kPurposes);
  consents.PurposeLegitimateInterests = ReadBitField(bits, kPurposes);
  bits.Skip(kPurposeOneAndCountry);
  consents.VendorConsents = ReadVendors(bits);
  consents.VendorLegitimateInterests = ReadVendors(bits);
  return consents;
}

}  // namespace quorbit::OrteliaGames::DataUsageConsent
