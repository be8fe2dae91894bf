#include "game/features/map/bg_number_control.h"

#include "game/features/map/map_road_controls.h"

namespace quorbit {

void BgNumberControl::Describe(Type<BgNumberControl>& type) {
  type.Field("numberButtons", &BgNumberControl::numberButtons);
}

void BgNumberControl::SetBaseNumber(int base) {
  baseNumber = base;
  const Handle<MapRoadControls> road = MapRoadControls::Instance();
  for (std::size_t i = 0; i < numberButtons.size(); ++i) {
    numberButtons[i]->SetButtonNumber(base + static_cast<int>(i));
    if (road) road->CheckToAddNumberButton(*numberButtons[i]);
  }
}

Handle<NumberButtonControls> BgNumberControl::GetNumberButton(int number) const {
  const int index = number - baseNumber;
  if (index < 0 || index >= GetNumberCount()) return nullptr;
  return numberButtons[index];
}

Vec2 BgNumberControl::GetNumberPosition(int number) const {
  const Handle<NumberButtonControls> button = GetNumberButton(number);
  return button ? button->Owner().WorldPosition() : Vec2(0);
}

}  // namespace quorbit
