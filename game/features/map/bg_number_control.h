#pragma once

#include <vector>

#include "game/features/map/number_button_controls.h"

namespace quorbit {

// One tile of the map road: a stretch of land whose road joins the tiles above and below it, with its level
// buttons in order. The road numbers the buttons when it creates the tile.
class BgNumberControl : public Component {
 public:
  static void Describe(Type<BgNumberControl>& type);

  // Button i shows level base + i; each is handed to the road, which locks or unlocks it and keeps it.
  void SetBaseNumber(int base);
  int BaseNumber() const { return baseNumber; }
  // The first bonus level of the tile. The bonus buttons themselves are not on the tiles yet.
  void SetBaseNumberForBonusLevel(int base) { _baseNumberForBonusLevel = base; }
  int BaseNumberForBonusLevel() const { return _baseNumberForBonusLevel; }

  Handle<NumberButtonControls> GetNumberButton(int number) const;
  Vec2 GetNumberPosition(int number) const;
  int GetNumberCount() const { return static_cast<int>(numberButtons.size()); }
  int GetbonusLevelNumberCount() const { return 0; }

  std::vector<Handle<NumberButtonControls>> numberButtons;

 private:
  int baseNumber = 0;
  int _baseNumberForBonusLevel = 0;
};

}  // namespace quorbit
