/*
 * Turns the party's setting text into numbers and settles which gift a claim opens. Parse splits
 * the text at its commas and hands each part to ParseInt; one bad part rejects the whole setting.
 * DecideTovansPartyGift yields an index that TovansPartyGiftOf looks up in kGifts, so the offsets
 * and the order of that table must change together.
 */
#include "game/features/party/tovans_party_rules.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace quorbit {
namespace {

constexpr int kVariants = 3;
constexpr int kSmallGifts = 3;       // Small gift of a variant: variant + 3.
constexpr int kLargeAfterSmall = 6;  // The rest of the prize after a small gift: variant + 6.

// Rows i + 3 and i + 6 together hold exactly what row i holds, so claiming the small gift first
// neither adds to the prize nor takes from it.
constexpr std::array<TovansPartyGift, 9> kGifts{{
    {.brainPoints = 150, .keys = 3, .skips = 1, .hints = 3, .cosmetic = true},
    {.skips = 1, .hints = 3, .cosmetic = true},
    {.brainPoints = 150, .keys = 3},
    {.skips = 1, .hints = 3},
    {.hints = 3},
    {.keys = 3},
    {.brainPoints = 150, .keys = 3, .cosmetic = true},
    {.skips = 1, .cosmetic = true},
    {.brainPoints = 150},
}};

std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars accepts a minus sign but not a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters, as in "5x"; a number too large for int comes back
  // as an error.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TovansPartySetting> TovansPartySetting::Parse(std::string_view text) {
  std::vector<int> parts;
  std::size_t begin = 0;
  while (true) {
    const std::size_t comma = text.find(',', begin);
    const std::optional<int> part =
        ParseInt(text.substr(begin, comma == std::string_view::npos ? comma : comma - begin));
    if (!part) return std::nullopt;
    parts.push_back(*part);
    if (comma == std::string_view::npos) break;
    begin = comma + 1;
  }
  // A trailing comma adds an empty part, which has already failed in ParseInt.
  if (parts.size() != 3 || parts[0] == 0 || parts[1] == 0) return std::nullopt;
  return TovansPartySetting{.startLevel = parts[0], .targetLevelCount = parts[1], .durationHours = parts[2]};
}

TovansPartyGift TovansPartyGiftOf(int type) {
  return type >= 0 && type < std::ssize(kGifts) ? kGifts[static_cast<std::size_t>(type)] : TovansPartyGift{};
}

// For variant 1 the small claim gives 4; the main claim gives 7 if the small gift is active,
// otherwise 1.
int DecideTovansPartyGift(int variant, bool isSmall, bool smallGiftActive) {
  const bool valid = variant >= 0 && variant < kVariants;
  if (isSmall && valid) return variant + kSmallGifts;
  if (smallGiftActive) return valid ? variant + kLargeAfterSmall : 0;
  return valid ? variant : 0;
}

}  // namespace quorbit
