#pragma once

#include <string>
#include <vector>

#include "engine/render/graphic.h"

namespace quorbit {

// The badge on the map's wheel button: it fades in when a spin is added, and goes as soon as the wheel spins.
class LuckyWheelNotify : public Component {
 public:
  static constexpr float kFadeTime = 1;

  static void Describe(Type<LuckyWheelNotify>& type);

  void OnItemAdded(const std::string& itemid, int quantity);
  void OnSpin();

  // Two looks of the badge; the first while the map shows its bonus-level button, which it does not yet.
  std::vector<Handle<Graphic>> notifyImageObjects;
  Handle<Graphic> notifyImage;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quorbit
