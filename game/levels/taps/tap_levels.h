#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/input/draggable.h"
#include "engine/motion/transition.h"
#include "engine/physics/colliders.h"
#include "engine/ui/button.h"
#include "game/levels/level_script.h"

// The levels solved by one right action: tapping the right bird or door, a hidden thing, a button pressed twice, a
// curtain swiped aside, books moved far enough. And the small props that only answer a tap with a sound or a picture.
namespace quorbit {

// Birds to tap. A tap takes the bird's button away, plays the bird and shows its hidden picture; a second later the
// bird is judged: `correctBirdIndex` wins, once, and any other hides its picture again. Once won, taps do nothing.
class Level3012CellManager : public BaseCellManager {
 public:
  static constexpr int kReveal = 0;
  static constexpr int kHide = 1;
  static constexpr float kJudgeDelay = 1;

  static void Describe(Type<Level3012CellManager>& type);

  void OnBirdClick(int birdIndex);

  bool IsFinalized() const { return isFinalized; }

 private:
  Task C_Judge(int birdIndex);

  std::vector<Handle<Button>> birdButtons;
  std::vector<Handle<Transition>> birds;
  std::vector<Handle<SceneObject>> hiddenBirds;
  int correctBirdIndex = 2;
  bool isFinalized = false;
};

// Doors to open. The right one calls Success, which plays each of `finalTransitions` and wins, once.
class Level3116CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3116CellManager>& type);

  void Success();

 private:
  std::vector<Handle<Transition>> finalTransitions;
};

// A door or a lid: a tap opens it when closed and closes it when open, by the first and second transitions of
// `transitionObject`. Opening the right one (`isCorrectClickable`) tells its level.
class Level3116Clickable : public Component {
 public:
  static constexpr int kOpen = 0;
  static constexpr int kClose = 1;

  static void Describe(Type<Level3116Clickable>& type);

  void OnClickOpen();
  void OnClickClose();

  bool IsOpen() const { return isOpen; }

 protected:
  void OnStart() override;

 private:
  void Play(int which) const;

  bool isCorrectClickable = false;
  Handle<SceneObject> transitionObject;
  Handle<Level3116CellManager> cellManager;
  std::vector<Handle<Transition>> transitions;
  bool isOpen = false;
};

// Plays its sounds one a tap, in order, and then no more.
class Level236SFXControl : public Component {
 public:
  static void Describe(Type<Level236SFXControl>& type);

  void TapObject();

 private:
  int count = 0;
  std::vector<Handle<Transition>> sounds;
};

// Plays its first two sounds in turn, one a tap; with a single sound, that one every time.
class Level238SFXControl : public Component {
 public:
  static constexpr int kInTurn = 2;

  static void Describe(Type<Level238SFXControl>& type);

  void TapObject();

 private:
  int count = 0;
  std::vector<Handle<Transition>> sounds;
};

// Takes away what the asset names; nothing for what is already gone.
class Level3201CellManager : public Component {
 public:
  static void Describe(Type<Level3201CellManager>& type);

  void DestroyObject(Handle<SceneObject> destroyObj);
};

// A wrong move that a transition of the asset ends on.
class Level112Helper : public Component {
 public:
  static void Describe(Type<Level112Helper>& type);

  void OnFailure();
};

// Something hidden to tap: it wins half a second later.
class Level3069CellManager : public BaseCellManager {
 public:
  static constexpr float kWinDelay = 0.5f;

  static void Describe(Type<Level3069CellManager>& type);

  void OnHiddenObjectClick();
};

// A TV that is on and a button that switches it: off first, with `tvCloseTransition` and the button's closed picture;
// on again with `tvOpenTransition` and the picture going, which wins half a second later. Then the button is dead.
class Level3071CellManager : public BaseCellManager {
 public:
  static constexpr int kClosedShows = 0;
  static constexpr int kClosedGoes = 1;
  static constexpr float kWinDelay = 0.5f;

  static void Describe(Type<Level3071CellManager>& type);

  void OnButtonClick();

  bool IsTvOpen() const { return isTvOpen; }

 protected:
  void OnStart() override;

 private:
  Handle<Transition> tvCloseTransition;
  Handle<Transition> tvOpenTransition;
  Handle<SceneObject> tvButtonClosedImage;
  std::vector<Handle<Transition>> closedImageTransitions;
  bool isFinalized = false;
  bool isTvOpen = true;
};

// A curtain opened by a swipe to the left, wired from a swipe listener; behind it a boy, who wins the level when he
// is carried out (Success): each of `finalTransitions` plays, and the level is won half a second later, once.
class Level3040CellManager : public BaseCellManager {
 public:
  static constexpr char kOpeningWay[] = "W";
  static constexpr float kWinDelay = 0.5f;

  static void Describe(Type<Level3040CellManager>& type);

  void OnFingerSwipe(std::string swipeDirection, int areaIndex);
  void Success();

  bool IsFinalized() const { return isFinalized; }

 private:
  Handle<Transition> swipeTransition;
  std::vector<Handle<Transition>> finalTransitions;
  bool isFinalized = false;
};

// The boy behind the curtain: he stands up at his first drag, and wherever he is carried into, the level is won.
class Level3040BoyInside : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3040BoyInside>& type);

  void OnDragBegin();

 protected:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Handle<Level3040CellManager> cellManager;
  bool isBoyStandingUp = false;
};

// Books to move aside. Carried more than `kProofDistance` from where they started, they show what they hid: let go
// then, they stay, and the level is won half a second later; let go short of it, they go back.
class Level3065CellManager : public BaseCellManager {
 public:
  static constexpr float kProofDistance = 100;
  static constexpr int kAccepted = 0;
  static constexpr int kReturned = 1;
  static constexpr float kWinDelay = 0.5f;

  static void Describe(Type<Level3065CellManager>& type);

  void OnBookDragBegin();
  void OnBookDragEnd();

  bool IsProofFound() const { return isProofFound; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void LookBehindBooks();

  Handle<SceneObject> books;
  Vec2 bookOriginalPosition{0};
  bool isDragging = false;
  bool isProofFound = false;
  bool isFinalized = false;
};

}  // namespace quorbit
