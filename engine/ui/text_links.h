#pragma once

#include <string>

#include "engine/ui/pointer.h"

namespace quorbit {

// Makes the links in the texts on and below its object tappable. A touch beside them goes on up the tree.
class TextLinks : public Component, public IPressHandler {
 public:
  static void Describe(Type<TextLinks>& type) { type.Field("onLink", &TextLinks::onLink, Shorthand{}); }

  bool TakesPress(const PointerEvent& event) const override;
  void OnPointerClick(const PointerEvent& event) override;

  Signal<std::string> onLink;  // With what the link's tag names.

 protected:
  void OnStart() override;
};

}  // namespace quorbit
