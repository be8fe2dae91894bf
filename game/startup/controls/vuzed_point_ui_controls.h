#pragma once

#include <string>

#include "engine/text/text.h"

namespace quorbit {

// Shows how many brain points the player owns, in the text of its own object, and keeps it up to date while enabled.
class VuzedPointUIControls : public Component {
 public:
  static void Describe(Type<VuzedPointUIControls>& type);

  // Reads the balance afresh when the item is the brain point; other items leave the counter alone.
  void UpdateText(const std::string& itemId, int quantity);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<Text> pointText;
};

}  // namespace quorbit
