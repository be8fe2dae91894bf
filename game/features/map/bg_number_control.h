#pragma once

#include <vector>

#include "game/features/map/number_button_controls.h"

namespace quorbit {
class BonusLevelButton;
}

namespace quorbit {

// One tile of the map road: a stretch of land whose road joins the tiles above and below it, with its level
// buttons in order and, beside the road, its bonus-level buttons. The road numbers both when it creates the tile.
class BgNumberControl : public Component {
 public:
  static void Describe(Type<BgNumberControl>& type);

  // Button i shows level base + i; each is handed to the road, which locks or unlocks it and keeps it.
  void SetBaseNumber(int base);
  int BaseNumber() const { return baseNumber; }
  // Bonus button i shows bonus level base + i, or an empty level where the configuration has none; each is
  // registered with the bonus-level manager, which refreshes it after an unlock or a finished level.
  void SetBaseNumberForBonusLevel(int base);
  int BaseNumberForBonusLevel() const { return _baseNumberForBonusLevel; }

  Handle<NumberButtonControls> GetNumberButton(int number) const;
  Vec2 GetNumberPosition(int number) const;
  int GetNumberCount() const { return static_cast<int>(numberButtons.size()); }
  int GetbonusLevelNumberCount() const { return static_cast<int>(specialLevelButtons.size()); }

  std::vector<Handle<NumberButtonControls>> numberButtons;
  std::vector<Handle<BonusLevelButton>> specialLevelButtons;

 private:
  int baseNumber = 0;
  int _baseNumberForBonusLevel = 0;
};

}  // namespace quorbit
