#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/signal.h"
#include "engine/motion/transition.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/video/video_player.h"
#include "game/flow/cells/base_cell_manager.h"

// Level scripts that judge an answer the player gives by tapping, picking, typing or shaking. Their handlers are bound
// to the level's buttons and props, each with its own argument.
namespace quorbit {

// A number typed or chosen: the submission that completes the count is compared with `answer`, and so is every one
// after it. Fewer submissions than `questionStepSize` are only counted, and nothing ever resets the count. With an
// `effectedObject` the right number plays its transitions first, after `finalTranstionStartTime`, and wins
// `finalTranstionEndTime` later; what is submitted meanwhile is not judged.
// A wrong number n may be answered by the scene: `wrongAnswer`'s chains are played by position, the n-th for n, and
// the last for a number past them or for anything that is not a number.
class NumberInputCellManager : public BaseCellManager {
 public:
  static void Describe(Type<NumberInputCellManager>& type);

  void NextStepWithValues(std::vector<std::string> values) override;

 protected:
  int answer = 0;
  Handle<SceneObject> effectedObject;
  Handle<SceneObject> wrongAnswer;
  float finalTranstionStartTime = 0.3f;
  float finalTranstionEndTime = 1.5f;

 private:
  void AnswerWrong(std::optional<int> number) const;

  bool answered = false;
};

// Shakes of the phone. Each shake counts a step; one that does not complete the count brings out `effectedObjects`,
// each of them playing its transitions as it appears.
class ShakeInputCellManager : public BaseCellManager {
 public:
  static void Describe(Type<ShakeInputCellManager>& type);

  void NextStep() override;

 protected:
  std::vector<Handle<SceneObject>> effectedObjects;
};

// Buttons tapped in an order. Each tapped button gets a badge with its place in the order; the buttons are named by
// their numbers, and the order must be `answer`. A wrong tap takes the badges off, raises `onWrong` for the scene's
// own answer to it, and starts again.
class OrderedInputCellManager : public BaseCellManager {
 public:
  static void Describe(Type<OrderedInputCellManager>& type);

  void SetNumberOnObject(Handle<SceneObject> button);
  void NextStep() override;

  Signal<> onWrong;

 protected:
  std::vector<int> answer;
  Handle<SceneObject> badge;
  Handle<SceneObject> hideText;
  float finalTranstionStartTime = 0.5f;
  float finalTranstionEndTime = 0.5f;
  Handle<SceneObject> finalTransitionObject;
  std::vector<int> orderList;
  std::vector<Handle<SceneObject>> numberBoxList;
  int order = 0;

 private:
  static constexpr float kBadgeRemovalDelay = 1;
  void Reset();
};

// Words picked to say what a mouth in a video says. Each pick is marked; a wrong sentence is shown as wrong for a
// moment and cleared, a right one wins.
class LipReadingCellManager : public BaseCellManager {
 public:
  static void Describe(Type<LipReadingCellManager>& type);

  void TryAnswer(int index);
  void NextStep() override;

 protected:
  void OnStart() override;

  std::vector<int> answer;
  Handle<VideoPlayer> videoPlayer;
  float finalTranstionWaitTime = 0.5f;
  std::vector<Handle<SceneObject>> selectedImages;
  std::vector<Handle<SceneObject>> wrongImages;
  std::vector<Handle<SceneObject>> trueImages;
  std::vector<Handle<Text>> wordTexts;
  Handle<Text> answerText;
  Handle<AudioSource> finalSfx;
  std::vector<int> orderList;
  bool protectFromClicking = false;

 private:
  static constexpr std::string_view kEmptySentence = "? ? ?";
  void ShowSentence();
  void ShowAll(const std::vector<Handle<SceneObject>>& marks, bool shown) const;
  Task C_WrongSentence();
  Task C_RightSentence();
};

// Two items put into two boxes: the first pick goes to the left box, the second to the right. `answers` names the
// right first and second item, counted from 1. With an `effectedObject`, the right couple plays its transitions and
// the level is won `finalTranstionEndTime` later; without one it is won at once.
class MatchCoupleCellManager : public BaseCellManager {
 public:
  static void Describe(Type<MatchCoupleCellManager>& type);

  void MoveToTarget(int index);
  void ResetValues() { counter = 0; }
  void Failure() override;

 protected:
  Handle<SceneObject> leftBox, rightBox;
  std::vector<int> answers;
  std::vector<Handle<SceneObject>> rectTransforms;
  Handle<SceneObject> effectedObject;
  float finalTranstionEndTime = 1;
  int counter = 0;

 private:
  static constexpr float kMoveTime = 0.1f;
  static constexpr float kJudgeDelay = 0.5f;
  static constexpr float kReturnDelay = 0.2f;
  static constexpr float kReturnTime = 0.2f;
  static constexpr int kPicks = 2;

  SceneObject& Item(int index) const;
  void CheckOrder();
  Task C_Return();

  std::array<Vec2, kPicks> tempPositions{};
  std::array<int, kPicks> tempIndex{};
};

// The two items that belong together, picked in either order. `answers1` and `answers2` are counted from 0.
class MatchPairsCellManager : public BaseCellManager {
 public:
  static void Describe(Type<MatchPairsCellManager>& type);

  void SelectPairObject(int index);
  void Failure() override;

 protected:
  int answers1 = 0;
  int answers2 = 0;
  std::vector<Handle<SceneObject>> rectTransforms;
  std::vector<Handle<Button>> buttons;
  bool cantClickNow = false;
  int clickCounter = 0;

 private:
  static constexpr float kJudgeDelay = 0.5f;
  static constexpr float kLookTime = 0.7f;
  static constexpr int kPicks = 2;

  void SetButtons(bool interactable) const;
  void PlayLook(int item, int child) const;
  Task C_Unpick();

  std::array<int, kPicks> tempIndex{};
};

// Find the proofs, then accuse. Props report each proof found to CompleteProof; an answer given before all
// `proofCount` proofs are found plays `showYourProof` and counts for nothing.
class WhoIsLyingCellManager : public BaseCellManager {
 public:
  static void Describe(Type<WhoIsLyingCellManager>& type);

  void CompleteProof(int index);
  void CorrectAnswer();
  void WrongAnswer();

  bool AreProofsComplete() const;

 protected:
  void OnStart() override;

  Handle<SceneObject> showYourProof;
  int proofCount = 1;
  std::vector<bool> proofCompletedList;
};

}  // namespace quorbit
