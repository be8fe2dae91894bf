#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/bonus/gamble/gamble.h"

namespace quorbit {

// The switches and actions a developer's options panel lists, grouped by category. The game has no such panel: they
// are reached by name, as the panel would, and the test driver's `set` and `call` steps do just that.
class DebugOptions : public Component {
 public:
  static constexpr std::string_view LevelOptions = "LevelOptions";
  static constexpr std::string_view DailyQuest = "DailyQuest";
  static constexpr std::string_view Gamble = "Gamble";
  static constexpr std::string_view DoubleInter = "DoubleInter";

  static void Describe(Type<DebugOptions>& type);

  // Nothing in the game reads it.
  static inline bool AlwaysAllowDoubleInterstitial = false;

  // In the category DoubleInter: the same switch.
  bool AllowDoubleInterWithoutCheckingNetwork() const { return AlwaysAllowDoubleInterstitial; }
  void AllowDoubleInterWithoutCheckingNetwork(bool value) { AlwaysAllowDoubleInterstitial = value; }

  // LevelOptions: a fresh profile, written and saved.
  void ClearAllProgress();
  // DailyQuest: today's quests start over.
  void RestDailyQuest();
  // Gamble: the game that OpenGamble opens, and opening it.
  GambleType TestGambleType = GambleType::Slot;
  void OpenGamble();

  // For a panel that follows the values. Setting one does not raise it.
  Event<const DebugOptions&, std::string_view> PropertyChanged;
};

}  // namespace quorbit
