#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::inline Utilities {

// Counts the number in a text smoothly from its old value to a new one. Its owner ticks it every frame.
class NumberAnimator {
 public:
  using Formatter = std::function<std::string(int)>;

  static std::string DefaultFormatter(int value);

  // The element is any component with a `text` field.
  template <class Element>
  NumberAnimator(Element& element, float updateDuration, Formatter formatter = {})
      : duration(updateDuration),
        setText([element = Handle<Element>(element)](std::string text) { element->text = std::move(text); }),
        textFormatter(formatter ? std::move(formatter) : &DefaultFormatter) {}

  // The number shown now.
  int Value() const { return value; }

  void InitializeValue(int shown);
  void UpdateValue(int target);
  void Tick(float deltaTime);

 private:
  float duration;
  std::function<void(std::string)> setText;
  Formatter textFormatter;
  bool animate = false;
  int from = 0;
  int to = 0;
  float t = 0;
  int value = 0;
};

}  // namespace quorbit::OrteliaGames::inline Utilities
