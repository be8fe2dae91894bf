#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "sdk/engagement/promotion/cross_promo.h"

// The choices behind the game's promo cards: which game the map's button advertises, and which games a random card
// may show.
namespace quorbit::promo {

// The map button's targets, in the order of its pictures and of the distribution's shares.
inline constexpr std::array<std::string_view, 4> kMapTargets = {"qz1and", "qz2and", "tdand", "pvand"};

// The shares of the map button's four targets, out of 100.
using PromoDistribution = std::array<int, kMapTargets.size()>;
inline constexpr PromoDistribution kDefaultDistribution = {50, 50, 0, 0};

// "30,30,20,20". Fewer than four numbers, or a part that is not a whole number, give the default; parts past the
// fourth are not read.
PromoDistribution ParseDistribution(std::string_view text);

// The target for a draw `r` of 0 to 99: the first whose running total of shares reaches r. The last share is never
// read: the fourth target takes whatever the first three leave.
int ChooseTarget(const PromoDistribution& distribution, int r);

// The games that a random card does not show, because their own buttons advertise them.
bool IsExcludedFromRandomDraw(std::string_view title);

// One of the catalogue's promos that a random card may show, drawn evenly; none when there is no such promo.
std::optional<OrteliaGames::VantrelModule::CrossPromo> DrawEligiblePromo(
    const OrteliaGames::VantrelModule::CrossPromoData& catalogue, Random& random);

}  // namespace quorbit::promo
