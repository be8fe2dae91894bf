#include "platform/local/consent_strings.h"

#include <algorithm>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/crypto/crypto.h"

namespace quorbit {
namespace {

constexpr int kVersion = 2;
constexpr int kPolicyVersion = 4;
// The local platform is on no register, so it takes an id that none has been given.
constexpr int kCmpId = 4095;
constexpr int kPurposeCount = 24;
constexpr int kHighestVendorId = 0xFFFF;  // A vendor id has sixteen bits.

class BitWriter {
 public:
  void Number(std::uint64_t value, int width) {
    while (width-- > 0) {
      if (count % 8 == 0) bytes += '\0';
      bytes.back() |= static_cast<char>((value >> width & 1) << (7 - count++ % 8));
    }
  }

  void Letters(std::string_view capitals) {
    for (const char letter : capitals) Number(letter - 'A', 6);
  }

  void BitField(const std::set<int>& ids, int width) {
    for (int id = 1; id <= width; ++id) Number(ids.contains(id), 1);
  }

  // In the shorter of the two encodings.
  void Vendors(const std::set<int>& ids) {
    const int highest = ids.empty() ? 0 : *ids.rbegin();
    const bool asRanges = 12 + 17 * std::ssize(ids) < highest;
    Number(highest, 16);
    Number(asRanges, 1);
    if (!asRanges) return BitField(ids, highest);
    Number(ids.size(), 12);
    for (const int id : ids) {
      Number(false, 1);  // One id, not a span.
      Number(id, 16);
    }
  }

  std::string ToBase64Url() const {
    return ReplaceAll(ReplaceAll(ReplaceAll(ToBase64(bytes), "+", "-"), "/", "_"), "=", "");
  }

 private:
  std::string bytes;
  int count = 0;
};

// The vendors that the string can name. Any other id is left out, and said so.
std::set<int> Writable(const std::set<int>& vendors) {
  std::set<int> ids;
  for (const int id : vendors) {
    if (id >= 1 && id <= kHighestVendorId) {
      ids.insert(id);
    } else {
      LogError("The TC string cannot hold vendor id {0}, which is not from 1 to {1}: it is left out", id,
               kHighestVendorId);
    }
  }
  return ids;
}

std::string Dotted(const std::set<std::uint64_t>& ids) {
  std::vector<std::string> texts;
  for (const std::uint64_t id : ids) texts.push_back(ToText(id));
  return Join(texts, ".");
}

}  // namespace

std::string WriteTcString(DateTime chosenAt, const std::set<int>& purposes, const std::set<int>& vendors) {
  const auto deciseconds = static_cast<std::uint64_t>(std::max(0.0, chosenAt.Date().UnixSeconds())) * 10;
  BitWriter bits;
  bits.Number(kVersion, 6);
  bits.Number(deciseconds, 36);  // Created.
  bits.Number(deciseconds, 36);  // Last updated.
  bits.Number(kCmpId, 12);
  bits.Number(1, 12);  // The platform's version.
  bits.Number(1, 6);   // The screen.
  bits.Letters("EN");
  bits.Number(1, 12);  // The vendor list's version.
  bits.Number(kPolicyVersion, 6);
  bits.Number(true, 1);  // For this game alone.
  bits.Number(true, 1);  // The texts are our own.
  bits.Number(0, 12);    // Special features.
  bits.BitField(purposes, kPurposeCount);
  bits.BitField({}, kPurposeCount);
  bits.Number(false, 1);  // Purpose one is treated like the rest.
  bits.Letters("AA");     // The publisher's country is not given.
  bits.Vendors(Writable(vendors));
  bits.Vendors({});
  bits.Number(0, 12);  // Publisher restrictions.
  return bits.ToBase64Url();
}

std::string WriteAcString(const std::set<std::uint64_t>& consented, const std::set<std::uint64_t>& refused) {
  return Format("2~{0}~dv.{1}", Dotted(consented), Dotted(refused));
}

}  // namespace quorbit
