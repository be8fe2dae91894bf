#pragma once

namespace quorbit {

// The kinds of haptic feedback. None is a second name for SelectionChange.
enum class VibrationTypes {
  SelectionChange = 0,
  ImpactLight = 1,
  ImpactMedium = 2,
  ImpactHeavy = 3,
  Success = 4,
  Warning = 5,
  Failure = 6,
  None = 0,
};

// The game's one way to buzz the phone. It buzzes only when the player's vibrate setting, the remote haptics switch
// and the phone all allow it: a light buzz for ImpactLight, a medium one for ImpactMedium and the strongest for every
// other kind. Before the boot has loaded the game's configuration the switch is unknown, and nothing buzzes.
class Vibration {
 public:
  static void Vibrate(VibrationTypes type);

 private:
  // Older systems cannot set a buzz's strength.
  static constexpr int kFirstApiLevelWithStrength = 26;
};

}  // namespace quorbit
