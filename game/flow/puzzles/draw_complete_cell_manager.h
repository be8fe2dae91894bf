#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/motion/transition.h"
#include "engine/render/image.h"
#include "game/flow/cells/base_cell_manager.h"
#include "game/flow/puzzles/single_touch_controller.h"

namespace quorbit {

enum class DRAW_COMPLETE_MODE {
  None = 0,
  StartToFinish = 1,
  Circular = 2,
  CircularStartToFinish = 3,
  CircularAndInLineWithTarget = 4
};

enum class DRAW_COMPLETE_STATE {
  None = 0,
  InputStarted = 1,
  InputSuccess = 2,
  InputFailed = 3,
  TargetsCollected = 4,
  SuccessFinal = 5,
  FailureFinal = 6,
  Final = 7,
  Interrupted = 8,
};

// The level script of the riddles answered with one stroke, drawn through the DrawLineController on the same object
// and judged against circles of the level: targets to pass through, limits to stay inside, forbidden places to keep
// out of, or a target that a drawn loop must point at. A right stroke plays every transition of the object and wins;
// a wrong one plays the first, shows the failure, and lets the player draw again. Where the stroke went wrong inside
// one of the `FailurePlaces` (circles too, the first that holds it), that place's own first transition plays instead.
class DrawCompleteCellManager : public BaseCellManager {
 public:
  static void Describe(Type<DrawCompleteCellManager>& type);

  bool CheckForLimits(bool aCheckLastPositionIfThereIsNoInput) const;
  bool CheckFoundTargetIndex(int aTargetIndex) const;
  void PopupActiveActions(bool isPopupActive);

  DRAW_COMPLETE_STATE CurrentState = DRAW_COMPLETE_STATE::None;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  virtual void UpdateCycleNoneState();
  virtual void UpdateCycleInputStartedState();
  virtual void UpdateCycleTargetsCollectedState();
  virtual void UpdateCycleInputSuccessState();
  virtual void UpdateCycleInputFailedState();

  Handle<AudioSource> firstSfxSource;
  std::vector<Handle<Image>> LimitCircles;
  std::vector<Handle<Image>> ForbiddenCircles;
  std::vector<Handle<Image>> TargetCircles;
  std::vector<Handle<Image>> FailurePlaces;
  DRAW_COMPLETE_MODE DrawCompleteMode = DRAW_COMPLETE_MODE::None;
  std::string TargetDirection = "U";
  float CircleMaxAcceptableDistanceOfStartAndFinish = 180;
  bool GiveFailImmediately = false;

  Handle<DrawLineController> DrawLineControllerComponent;
  std::vector<float> LimitCircleRadius, ForbiddenCircleRadius, TargetCircleRadius, FailurePlaceRadius;
  int FailedPlaceIndex = -1;  // Of the place where the stroke went wrong, or -1 for none.
  Vec2 StartingPoint{0};
  int CurrentTargetIndex = -1;
  std::vector<int> CompletedTargetIndexList;
  float UpdateTimer = 0;
  std::vector<Transition*> MethodTransitions;

 private:
  static constexpr float kOutcomeTime = 0.6f;

  bool IsHeld() const { return DrawLineControllerComponent && DrawLineControllerComponent->IsInputOn(); }
  bool IsInside(const Handle<Image>& circle, float radius, bool lastKnown = false) const;
  void Fail(bool forgetTarget = false);
  bool IsLoopInLineWithTarget() const;
  void SetDrawing(bool enabled) const;
};

}  // namespace quorbit
