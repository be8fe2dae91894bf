#pragma once

#include <vector>

#include "engine/motion/transition.h"
#include "engine/render/image.h"
#include "game/levels/level_script.h"

// The riddles solved by carrying things onto others: a key into a lock, a knife onto an onion, clouds pushed aside.
// The listeners on the level's draggable "Player" objects report each pair they meet; these scripts answer with a
// transition of one of the two, count, and at the end play the level's ending. Most never report the result
// themselves: a transition of the level's own ends it.
namespace quorbit {

// What a thing is dropped on answers with its own first transition: the lock turns for the key, the dog sits for
// the bone. Nine riddles follow this one rule, each with a picture and a joke of its own.
class Level177CellManager : public TargetAnswersCellManager {
 public:
  static void Describe(Type<Level177CellManager>& type) { type.Base<TargetAnswersCellManager>(); }
};
class Level181CellManager : public TargetAnswersCellManager {
 public:
  static void Describe(Type<Level181CellManager>& type) { type.Base<TargetAnswersCellManager>(); }
};
class Level202CellManager : public TargetAnswersCellManager {
 public:
  static void Describe(Type<Level202CellManager>& type) { type.Base<TargetAnswersCellManager>(); }
};
class Level237CellManager : public TargetAnswersCellManager {
 public:
  static void Describe(Type<Level237CellManager>& type) { type.Base<TargetAnswersCellManager>(); }
};
class Level241CellManager : public TargetAnswersCellManager {
 public:
  static void Describe(Type<Level241CellManager>& type) { type.Base<TargetAnswersCellManager>(); }
};
class Level319CellManager : public TargetAnswersCellManager {
 public:
  static void Describe(Type<Level319CellManager>& type) { type.Base<TargetAnswersCellManager>(); }
};
class Level3254CellManager : public TargetAnswersCellManager {
 public:
  static void Describe(Type<Level3254CellManager>& type) { type.Base<TargetAnswersCellManager>(); }
};
class Level3260CellManager : public TargetAnswersCellManager {
 public:
  static void Describe(Type<Level3260CellManager>& type) { type.Base<TargetAnswersCellManager>(); }
};
class Level3281CellManager : public TargetAnswersCellManager {
 public:
  static void Describe(Type<Level3281CellManager>& type) { type.Base<TargetAnswersCellManager>(); }
};

// Babies carried to where they belong, each crying until it is set down. A drop on a "Target" plays the baby's own
// first transition; a baby let go goes back to where it started and its tears fade. The ending is the level's: once
// the proof is complete, the right button clears `disabledObjects` away.
class Level104CellManager : public DragToTargetCellManager {
 public:
  static constexpr float kTime = 0.5f;

  static void Describe(Type<Level104CellManager>& type);

  Level104CellManager() { tagTest = true; }

  // Shows `cry` (an object with an image) as the tears of the moment.
  void SetCryImage(Handle<SceneObject> cry);
  void OnEndDrag(int index);
  void CompleteProof() { isCompleted = true; }
  void CorrectButtonClick();

  bool IsCompleted() const { return isCompleted; }

 protected:
  void OnStart() override;
  void OnDrop(SceneObject& player, SceneObject& other) override;

 private:
  std::vector<Handle<SceneObject>> babyTransforms;
  std::vector<Handle<SceneObject>> disabledObjects;
  std::vector<Vec2> babyDefaultPositions;
  Handle<Image> currentImage;
  bool isCompleted = false;
};

// Clouds pushed aside to let the sun through: each drop on a "Target" plays the dropped thing's first transition and
// counts, and the fourth starts `finalTransitions` half a second later. The count is its own, not the step count.
class Level123CellManager : public DragToTargetCellManager {
 public:
  static constexpr int kFinalCount = 4;
  static constexpr float kFinalDelay = 0.5f;
  static constexpr float kCloudX = 700;
  static constexpr float kCloudTime = 0.5f;

  static void Describe(Type<Level123CellManager>& type);

  Level123CellManager() { tagTest = true; }

  // Sends a cloud off to the side it is on: right of the middle to x 700, else to -700.
  void MoveCloud(Handle<SceneObject> cloud);

  int Counter() const { return counter; }

 protected:
  void OnDrop(SceneObject& player, SceneObject& other) override;

 private:
  Handle<Transition> finalTransitions;
  int counter = 0;
};

// Things dropped in place for good, one step each: a drop on a "Target" takes the thing's drag away and plays the
// first transition of its second child (the thing as it looks in place). After `questionStepSize` such drops the
// ending plays half a second later, and a transition of it calls GameSuccess.
class Level3164CellManager : public DragToTargetCellManager {
 public:
  static constexpr float kFinalDelay = 0.5f;

  static void Describe(Type<Level3164CellManager>& type);

  Level3164CellManager() { tagTest = true; }

  void GameSuccess() { ReportSuccessOnce(); }

  int Counter() const { return counter; }

 protected:
  void OnDrop(SceneObject& player, SceneObject& other) override;

 private:
  Handle<Transition> finalTransitions;
  int counter = 0;
};

// A level with a fixed number of moves: every pair reported counts one step, whether it meets a "Target" or not, and
// once `questionStepSize` are used nothing more is heard. A pair that meets a "Target" fixes the thing there (no more
// drag, no more collider on the target) and plays the first transitions found on the thing or below it. A
// transition of the level calls GameWin.
class Level3189CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3189CellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;
  void GameWin() { ReportSuccessOnce(); }
};
class Level3193CellManager : public Level3189CellManager {
 public:
  static void Describe(Type<Level3193CellManager>& type) { type.Base<Level3189CellManager>(); }
};

// A keyed pair: the player's key counts only on its own lock, and nothing else counts on that lock; other things
// dropped elsewhere answer as usual, with the first transition of what they meet.
class KeyedPairCellManager : public DragToTargetCellManager {
 public:
  static void Describe(Type<KeyedPairCellManager>& type) { type.Base<DragToTargetCellManager>(); }

  // Whether the pair is one that counts: the key on its lock, or anything else somewhere else.
  static bool IsKeyedPair(const SceneObject& player, const SceneObject& other, const SceneObject* key,
                          const SceneObject* lock);

 protected:
  // A drag's hint, shown the first time that drag starts.
  static void Once(bool& started, const Handle<Transition>& transition);
  virtual const SceneObject* Key() const = 0;
  virtual const SceneObject* Lock() const = 0;
  void OnDrop(SceneObject& player, SceneObject& other) final;
};

// A key for its lock, and a magnifier that may be dragged about to look closer; each shows its hint once.
class Level195CellManager : public KeyedPairCellManager {
 public:
  static void Describe(Type<Level195CellManager>& type);

  void StartDragKey() { Once(keyStarted, startKeyDrag); }
  void StartDragZoom() { Once(zoomStarted, startZoomDrag); }

 protected:
  const SceneObject* Key() const override { return playerKey.Get(); }
  const SceneObject* Lock() const override { return targetKey.Get(); }

 private:
  Handle<SceneObject> playerKey;
  Handle<SceneObject> targetKey;
  Handle<Transition> startKeyDrag;
  Handle<Transition> startZoomDrag;
  bool keyStarted = false;
  bool zoomStarted = false;
};

// A knife and the one thing it must cut; the onion's hint shows the first time it is dragged.
class Level196CellManager : public KeyedPairCellManager {
 public:
  static void Describe(Type<Level196CellManager>& type);

  void StartDragOnion() { Once(onionStarted, startDragOnion); }

 protected:
  const SceneObject* Key() const override { return playerKnife.Get(); }
  const SceneObject* Lock() const override { return targetKnife.Get(); }

  Handle<SceneObject> playerKnife;
  Handle<SceneObject> targetKnife;
  Handle<Transition> startDragOnion;
  bool onionStarted = false;
};

// As the knife level, with a lighter whose hint shows the first time it is dragged.
class Level197CellManager : public Level196CellManager {
 public:
  static void Describe(Type<Level197CellManager>& type);

  void StartZippoDrag() { Once(zippoStarted, startDragOnion); }

 private:
  bool zippoStarted = false;
};

// Contacts counted up to `maxCollideNumber`, whatever meets whatever: the one that reaches it plays the set of
// `finalTransitions`, and the level is won `gameWinDuration` later, once.
class Level3016CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3016CellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;

  bool IsFinished() const { return isFinished; }
  int TargetCounter() const { return targetCounter; }

 private:
  Handle<Transition> finalTransitions;
  float gameWinDuration = 0.5f;
  float maxCollideNumber = 1;
  bool isFinished = false;
  int targetCounter = 0;
};

}  // namespace quorbit
