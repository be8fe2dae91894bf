/*
 * Numbers a tile's level buttons and bonus buttons from two separate bases and finds a level
 * button, or its position, by level number. Each setter gives a button its number or data before
 * handing it on to the road or the manager. Lookups subtract the level base, so SetBaseNumber has
 * to run first.
 */
#include "game/features/map/bg_number_control.h"

#include <algorithm>

#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/unlock/bonus_level_button.h"
#include "game/features/map/map_road_controls.h"

namespace quorbit {

void BgNumberControl::Describe(Type<BgNumberControl>& type) {
  type.Field("numberButtons", &BgNumberControl::numberButtons)
      .Field("specialLevelButtons", &BgNumberControl::specialLevelButtons);
}

void BgNumberControl::SetBaseNumber(int base) {
  baseNumber = base;
  const Handle<MapRoadControls> road = MapRoadControls::Instance();
  for (std::size_t i = 0; i < numberButtons.size(); ++i) {
    numberButtons[i]->SetButtonNumber(base + static_cast<int>(i));
    if (road) road->CheckToAddNumberButton(*numberButtons[i]);
  }
}

void BgNumberControl::SetBaseNumberForBonusLevel(int base) {
  _baseNumberForBonusLevel = base;
  BonusLevelManager& manager = BonusLevelManager::Instance();
  const std::vector<BonusLevelData>& levels = manager.Levels();
  for (std::size_t i = 0; i < specialLevelButtons.size(); ++i) {
    // An empty slot still uses up its number, so the buttons after it keep theirs.
    if (!specialLevelButtons[i]) continue;
    const int levelNo = base + static_cast<int>(i);
    const auto found = std::ranges::find_if(levels, [levelNo](const auto& level) { return level.levelNo == levelNo; });
    specialLevelButtons[i]->SetLevelData(found != levels.end() ? *found : BonusLevelData{});
    manager.CheckAndAddBonusLevelButton(specialLevelButtons[i].Get());
  }
}

Handle<NumberButtonControls> BgNumberControl::GetNumberButton(int number) const {
  const int index = number - baseNumber;
  // With base 11 and five buttons, level 13 is index 2, while 16 gives 5 and so null.
  if (index < 0 || index >= GetNumberCount()) return nullptr;
  return numberButtons[index];
}

Vec2 BgNumberControl::GetNumberPosition(int number) const {
  const Handle<NumberButtonControls> button = GetNumberButton(number);
  // A level not on this tile gives (0, 0), which looks the same as a button at the origin.
  return button ? button->Owner().WorldPosition() : Vec2(0);
}

}  // namespace quorbit
