#pragma once

#include <vector>

#include "engine/motion/transition.h"
#include "engine/physics/colliders.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/flow/cells/choice_cell_managers.h"

// The who-is-lying levels whose proofs come from a mechanism of their own. The verdicts are those of a
// WhoIsLyingCellManager: they count only once every proof is marked, and before that ask for the proof.
namespace quorbit {

// A darts match. A cursor sweeps to and fro above the board; each player's button throws that player's arrow to where
// the cursor is, and each throw is a proof. After a throw the option buttons are given their verdicts anew: the
// player whose arrow landed closest to the dart is the right answer, every other one a wrong answer.
class Level3158CellManager : public WhoIsLyingCellManager {
 public:
  static constexpr float kFlightTime = 0.5f;

  static void Describe(Type<Level3158CellManager>& type);

  void ThrowToDart(int index);
  // Judges the arrows where they lie: the lowest index of those nearest the dart is the right option.
  void CheckCorrectAnswer();

  bool IsArrowMoving() const { return arrowMoving; }
  bool IsCursorGoingRight() const { return cursorDirectionRight; }
  const std::vector<float>& Offsets() const { return offsets; }
  int ClosestArrow() const { return closest; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Gives every option button one verdict, the right one to `right` (none when it is -1), in place of those before.
  void SetVerdicts(int right);

  Handle<SceneObject> cursorTransform;
  Handle<SceneObject> dartTransform;
  float cursorStart = 0;
  float cursorEnd = 0;
  std::vector<Handle<SceneObject>> arrows;
  std::vector<Handle<Button>> options;  // Parallel to arrows.
  std::vector<float> offsets;
  bool cursorDirectionRight = true;
  bool arrowMoving = false;
  float cursorSpeed = 1000;

  std::vector<Subscription> verdicts;  // Parallel to options.
  int closest = -1;
};

// A counted reveal. Steps of the contract, taken by the level, uncover the culprit once `stepToAnimation` are
// counted: that marks the proof and plays the reveal. After it the culprit's own verdict, Correct, wins at once.
class Level3002CellManager : public WhoIsLyingCellManager {
 public:
  static void Describe(Type<Level3002CellManager>& type);

  void Correct();

  bool IsRevealed() const { return isVampireTransitionPlayed; }

 protected:
  void OnUpdate() override;

 private:
  int stepToAnimation = 0;
  Handle<Transition> vampireTransition;
  bool isVampireTransitionPlayed = false;
};

// A four-digit keypad that holds the proof. Each digit fills the next place of the lock; the fourth is judged. The
// right code marks the proof of `lyingCellManager` and plays `finalTransitions`, and the keypad then takes no more
// digits. A wrong code is a failure of that level, and the lock empties half a second later, taking no digit meanwhile.
class Level3210CellManager : public Component {
 public:
  static constexpr int kDigits = 4;
  static constexpr float kResetDelay = 0.5f;
  static constexpr std::string_view kSuccessText = "Success";
  static constexpr std::string_view kWrongText = "Wrong";

  static void Describe(Type<Level3210CellManager>& type);

  void NumberButtonClick(int numb);
  void PasswordReset();

  bool IsComplete() const { return isComplete; }
  int TextIndex() const { return textIndex; }

 private:
  bool IsCodeRight() const;

  std::vector<Handle<Image>> lockSphere;
  std::vector<Handle<Text>> lockText;
  std::vector<int> controlPass;
  Handle<Text> message;
  int textIndex = 0;
  bool isComplete = false;
  bool isResetting = false;
  Handle<WhoIsLyingCellManager> lyingCellManager;
  Handle<Transition> finalTransitions;
};

// Two switches whose roles are found by pressing them: the first one pressed becomes the light switch, the other the
// water switch. Switching one on switches the other off; every press marks the proof of its switch, and the first time
// the water is switched on or off `finalTransition` plays, once the fades are over.
class Level129CellManager : public BaseCellManager {
 public:
  static constexpr int kSwitches = 2;
  static constexpr float kFadeTime = 0.75f;

  static void Describe(Type<Level129CellManager>& type);

  void ButtonOnClick(int index);
  void OpenLights(bool isOn);
  void OpenWater(bool isOn);

  int LightIndex() const { return lightIndex; }
  bool IsOn(int index) const { return isClicked[index]; }

 private:
  void Fade(const Handle<Image>& image, bool isOn) const;
  Task C_Final();

  Handle<WhoIsLyingCellManager> whoIsLyingCellManager;
  Handle<Image> light_1, light_2, water;
  Handle<Transition> finalTransition;
  std::vector<Handle<Transition>> openSwitch, closeSwitch;  // One of each per switch.
  int lightIndex = -1;
  bool isFirstTick = true;
  bool found = false;
  bool isClicked[kSwitches] = {false, false};
};

// Belongings given back to their owners. An item dropped so that it touches its owner goes to its place on him and
// fades; if that owner is the left man, it marks the proof of its own index. An item released elsewhere stays where it
// was let go and is placed as soon as it touches its owner, until another item is dropped.
class Level152CellManager : public BaseCellManager {
 public:
  enum class Target { LeftMan = 0, RightMan = 1 };

  struct Item {
    static void Describe(Type<Item>& type);

    Handle<BoxCollider> collider;
    Handle<SceneObject> rectTransform;
    Handle<Image> image;
    Target target = Target::LeftMan;
    Vec2 defaultPos;
    Vec2 targetPos;
    Handle<Transition> finalTransitions;
  };

  static constexpr int kNone = 2;
  static constexpr float kPlaceTime = 0.5f;

  static void Describe(Type<Level152CellManager>& type);

  void OnEndDrag(int index);

  int ActiveIndex() const { return activeIndex; }

 protected:
  void OnUpdate() override;

 private:
  void Place(Item& item, int index);

  std::vector<Item> items;
  Handle<WhoIsLyingCellManager> optionControls;
  Handle<BoxCollider> leftMan, rightMan;
  int activeIndex = kNone;
};

}  // namespace quorbit
