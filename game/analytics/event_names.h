#pragma once

#include <string_view>

namespace quorbit {

// The names of the game's attribution events, each of which has a row in the analytics event table. The call sites
// write them as literals; this list is the one place that names them all. The level events are the names that
// KestruneUtility::GetLevelEventName builds, "level12_show" and "level12_complete", and are not repeated here.
struct EventNames {
  // Rewarded videos, by what they reward.
  static constexpr std::string_view RwHint = "rw_hint";
  static constexpr std::string_view RwSkip = "rw_skip";
  static constexpr std::string_view RwComplement25 = "rw_complement_25";
  static constexpr std::string_view RwComplementPointer25X = "rw_complement_pointer_25x";
  static constexpr std::string_view RwComplementPointer50X = "rw_complement_pointer_50x";
  static constexpr std::string_view RwGiftbox1 = "rw_giftbox1";
  static constexpr std::string_view RwGiftbox2 = "rw_giftbox2";
  static constexpr std::string_view RwComplement50 = "rw_complement_50";
  static constexpr std::string_view RwLuckywheel = "rw_luckywheel";
  static constexpr std::string_view RwBrainpoint = "rw_brainpoint";
  static constexpr std::string_view RWTrivia = "rw_trivia";
  static constexpr std::string_view RWShopKey = "rw_shop_key";
  static constexpr std::string_view RWComplimentKey = "rw_compliment_key";
  static constexpr std::string_view RWGameplayHint = "rw_gameplay_hint";
  static constexpr std::string_view RWGameplayKey = "rw_gameplay_key";
  static constexpr std::string_view RWGameplayVuzedPoint = "rw_gameplay_brainpoint";
  static constexpr std::string_view RWBonusLevelPanel = "rw_bonuslevelpanel";
  static constexpr std::string_view RWDailyReward = "rw_dailyreward";

  // Revenue milestones.
  static constexpr std::string_view Cpmgreaterthan10 = "CPMgreaterthan10";
  static constexpr std::string_view Cpmgreaterthan50 = "CPMgreaterthan50";
  static constexpr std::string_view Cpmgreaterthan100 = "CPMgreaterthan100";
  static constexpr std::string_view Cpmgreaterthan500 = "CPMgreaterthan500";
  static constexpr std::string_view Cpmgreaterthan1000 = "CPMgreaterthan1000";
  static constexpr std::string_view twoDaysRetentionCPMGreaterThan10 = "twoDaysRetentionCPMGreaterThan10";
  static constexpr std::string_view HintRvCPMgreaterthan1 = "HintRvCPMgreaterthan1";
  static constexpr std::string_view HintRvCPMgreaterthan10 = "HintRvCPMgreaterthan10";
};

}  // namespace quorbit
