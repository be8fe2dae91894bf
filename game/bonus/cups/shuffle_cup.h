#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"

namespace quorbit {

// One cup of the shuffle. It takes taps only while the game lets it, and a tap only asks for the cup: whether it is
// opened is the game's to decide once the pick is paid for.
class ShuffleCup : public Component {
 public:
  // Its animator's triggers, and the bool that marks the cup with the prize.
  static constexpr std::string_view kOpenTrigger = "Open";
  static constexpr std::string_view kCloseTrigger = "Close";
  static constexpr std::string_view kFullBool = "IsFull";

  static void Describe(Type<ShuffleCup>& type);

  // Its place, as the shuffle reads and moves it.
  SceneObject& Rt() const { return Owner(); }

  bool IsClickable() const { return _isClickable; }
  // Also the button's, so that a locked cup looks it.
  void SetClickable(bool clickable);

  // Lifts the cup as a paid pick; the full cup then tells that it was found.
  void OpenAsPick();

  // With the cup's ID, when a tap asks for it.
  Event<int> CupClicked;
  Event<> FullCupFound;

  int ID = 0;
  Handle<Animator> animator;  // Its own object's, when not given.
  bool IsFull = false;
  Handle<Button> _cupButton;  // Its own object's, when not given.

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnTapped();

  bool _isClickable = false;
};

// Hands the cups' animators their triggers and bools, to every cup or by ID. An ID that no cup has is ignored, and of
// two cups with one ID the first is the one reached.
class CupAnimationController {
 public:
  explicit CupAnimationController(const std::vector<Handle<ShuffleCup>>& cups);

  void SetTrigger(std::string_view trigger);
  void SetTrigger(int cupID, std::string_view trigger);
  void SetBool(std::string_view name, bool value);
  void SetBool(int cupID, std::string_view name, bool value);

 private:
  static Animator* AnimatorOf(const Handle<ShuffleCup>& cup);

  std::map<int, Handle<ShuffleCup>> _shuffleCups;
};

}  // namespace quorbit
