/*
 * Holds the draws behind the promo cards, without any state of its own. ParseDistribution turns
 * text into four shares, and ChooseTarget maps a number onto them. DrawEligiblePromo picks from a
 * catalogue after IsExcludedFromRandomDraw has filtered it.
 */
#include "game/features/promo/cross_promo_draw.h"

#include <charconv>
#include <vector>

#include "engine/core/text_utilities.h"

namespace quorbit::promo {
namespace {

using OrteliaGames::VantrelModule::CrossPromo;

constexpr std::array<std::string_view, 2> kExcludedTitles = {"Tindrel", "Plumvex"};

std::optional<int> ReadWholeNumber(std::string_view part) {
  const std::string_view trimmed = Trim(part);
  int value = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
  // Rejects an empty part, a number too large for int, and trailing characters such as the sign in
  // "30%".
  if (trimmed.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

PromoDistribution ParseDistribution(std::string_view text) {
  PromoDistribution shares{};
  std::size_t read = 0;
  while (read < shares.size()) {
    const std::size_t comma = text.find(',');
    const std::optional<int> share = ReadWholeNumber(text.substr(0, comma));
    // One unreadable share discards those already read, so given and default shares are never
    // mixed.
    if (!share) return kDefaultDistribution;
    shares[read++] = *share;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return read < shares.size() ? kDefaultDistribution : shares;
}

// With shares 30, 30, 20, 20 the running totals are 30, 60 and 80: a draw of 30 gives target 0, 31
// gives 1, 80 gives 2 and 81 gives 3.
int ChooseTarget(const PromoDistribution& distribution, int r) {
  int reached = 0;
  for (std::size_t target = 0; target + 1 < distribution.size(); ++target) {
    reached += distribution[target];
    if (r <= reached) return static_cast<int>(target);
  }
  return static_cast<int>(distribution.size()) - 1;
}

bool IsExcludedFromRandomDraw(std::string_view title) {
  for (const std::string_view excluded : kExcludedTitles) {
    // Matches part of a title, with case, so a longer title containing one of the names is
    // excluded too.
    if (title.find(excluded) != std::string_view::npos) return true;
  }
  return false;
}

std::optional<CrossPromo> DrawEligiblePromo(const OrteliaGames::VantrelModule::CrossPromoData& catalogue,
                                            Random& random) {
  // These point into the catalogue, so just the promo drawn is copied.
  std::vector<const CrossPromo*> eligible;
  for (const auto& [key, promo] : catalogue.Promos) {
    if (!IsExcludedFromRandomDraw(promo.title)) eligible.push_back(&promo);
  }
  if (eligible.empty()) return std::nullopt;
  return *random.Pick(eligible);
}

}  // namespace quorbit::promo
