#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/signal.h"
#include "engine/motion/transition.h"
#include "engine/physics/colliders.h"
#include "engine/text/text.h"
#include "game/levels/level_script.h"

// The levels played against a clock or with a gesture of the whole arm: a can shaken before its timer runs out, a fan
// swung to blow a boat along, a scale pressed down and held, and a marker that lets the player tap only while it is
// in the right place.
namespace quorbit {

class Level3300CellManager;

// A can that counts shakes while it is dragged: up past `distance` above where it started, then down past `distance`
// below, twice, with more than `maxShakeTime` of game time between two counted shakes. The last one finishes it: its
// level script hears of it and `successEvent` plays.
class Level3300Coke : public Component {
 public:
  static constexpr int kSlots = 4;

  static void Describe(Type<Level3300Coke>& type);

  // Whether the player holds it: wired to its drag's begin and end.
  void Activate(bool value) { isActive = value; }
  // Back to no shakes at all, not finished and not held.
  void DefaultVariables();

  bool IsFinish() const { return isFinish; }
  bool IsActive() const { return isActive; }
  int CountedShakes() const;
  Vec2 StartPosition() const { return startPosition; }

 protected:
  void OnEnable() override { isActive = false; }
  void OnStart() override;
  void OnUpdate() override;

 private:
  // The middle of its top edge, in the world: where its shakes are measured from.
  Vec2 Top() const;
  // Whether slot `index` is met where the can is now: even slots up, odd slots down.
  bool IsMet(int index) const;
  void Finish();

  bool isFinish = false;
  bool isActive = false;
  float distance = 100;
  double lastShakeTime = 0;
  float maxShakeTime = 0.5f;
  std::vector<bool> shakeCounter = std::vector<bool>(kSlots, false);
  Vec2 startPosition{0};
  Handle<Transition> successEvent;
};

// Shake the can before the timer runs out. The timer is `loopTransition`, which tells this script when it has run
// out (SetUpdateFail(true)) and when its failure has been shown (SetUpdateFail(false)); the next attempt's timer starts
// 3 s after that. Running out while the can is held undoes its shakes; the level itself is never failed. A finished
// can plays `successTransition`, which calls Correct to win.
class Level3300CellManager : public BaseCellManager {
 public:
  static constexpr float kLoopRestart = 3;

  static void Describe(Type<Level3300CellManager>& type);

  void SetUpdateFail(bool value);
  void SetFail(bool value) { isFail = value; }
  void Correct() { ReportSuccess(); }
  // The can's report of its last shake.
  void Success();
  void Fail();

  bool IsFail() const { return isFail; }
  bool IsSuccess() const { return isSuccess; }

 protected:
  void OnUpdate() override;

 private:
  static bool IsWon();

  Handle<Transition> loopTransition;
  Handle<Transition> failTransition;
  Handle<Transition> successTransition;
  Handle<Level3300Coke> coke;
  bool isFail = false;
  bool isSuccess = false;
  bool updateFail = false;
};

// A thing that swings with the pointer once pressed, and pushes `target` sideways as it leans: the pointer on its
// left leans it left by up to 45 degrees, on its right to the right. Close to upright the push grows with how far the
// pointer has gone since the press; leaning fully it is `kFullPush` a frame. Letting go straightens it at once, and
// nothing moves again until the next press on it.
class level296CellManager : public Component {
 public:
  static constexpr float kLean = 45;
  static constexpr float kDistanceDivisor = 300;
  static constexpr float kFullPush = 8;
  static constexpr float kTurnRate = 5;

  static void Describe(Type<level296CellManager>& type);

  // Wired to a press on the thing: it swings from now on.
  void OnPointerDown() { SetEnabled(true); }

  // The pointer's bearing from the thing, in degrees, with 0 straight above it and 90 to its left, in (-180, 180].
  static float PointerAngle(Vec2 object, Vec2 pointer);
  // The lean for that bearing, and how far it pushes the target in x for a pointer `distance` from its press.
  struct Swing {
    float lean = 0;
    float push = 0;
    bool moves = false;
  };
  static Swing SwingFor(float angle, float distance);

 protected:
  void OnUpdate() override;

 private:
  void TurnTowards(float degrees);

  bool clicked = true;
  float distance = 0;
  Vec2 mouseTransform{0};
  Handle<SceneObject> target;
};

// The swing level's listener: what the pushed thing meets plays its first transition, as long as the level is not
// done. The goal's transition ends the level.
class level296CellManagerCollider : public TargetAnswersCellManager {
 public:
  static void Describe(Type<level296CellManagerCollider>& type);
};

// A button that is held down: while it is, the value on `weigherValue` climbs from 65 by 8 a second; let go before
// 75 and it drops back to 65. At 75 it stays, `correctControl` comes on and `finalTransitions` play, and the button
// does nothing more. `sound` plays over and over while the value climbs.
class Level3242HoldButton : public BaseCellManager {
 public:
  static constexpr float kStartValue = 65;
  static constexpr float kTargetValue = 75;
  static constexpr float kRate = 8;

  static void Describe(Type<Level3242HoldButton>& type);

  void holdControl();
  void holdControl2();

  float HoldValue() const { return holdValue; }

 protected:
  void OnUpdate() override;

 private:
  bool IsCorrect() const { return correctControl && correctControl->IsActive(); }
  void ShowValue();

  Handle<Transition> finalTransitions;
  Handle<AudioSource> sound;
  bool soundActive = false;
  Handle<Text> weigherValue;
  bool holdClick = false;
  float holdValue = kStartValue;
  Handle<SceneObject> correctControl;
};

// A moving marker's trigger: a "Player" place it enters shows `TapButton`, a "Target" place hides it, so the button
// can be tapped only while the marker is over the right place.
class Level3215BarControl : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3215BarControl>& type);

 protected:
  void OnTriggerEnter(Collider& other) override;

 private:
  Handle<SceneObject> TapButton;
};

// Counts the taps of the marker level that carry index 1; the level's ending is the asset's own.
class Level3215CellManager : public Component {
 public:
  static constexpr int kCountedIndex = 1;

  static void Describe(Type<Level3215CellManager>& type);

  void IncreaseSteps(int index);

  int StepCounter() const { return stepCounter; }

 private:
  int stepCounter = 0;
};

}  // namespace quorbit
