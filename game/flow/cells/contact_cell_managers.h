#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/motion/transition.h"
#include "game/flow/cells/base_cell_manager.h"

// Level scripts that make steps of contacts: what the player drags, and what it meets. Each arrives from a collision
// listener as the pair [dragged object, what it touched]. Once the count is complete each plays its `effectedObject`
// and wins a moment later; a contact after that starts the ending again, which the game manager takes as one win.
namespace quorbit {

// Every contact of a dragged object counts: the dragged object is consumed and plays its transitions.
class CollisionInputCellManager : public BaseCellManager {
 public:
  static void Describe(Type<CollisionInputCellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;
  // Shows the failure effect but keeps the count: each object counted is consumed and cannot be dragged again.
  void Failure() override;

 protected:
  Handle<SceneObject> effectedObject;
  float finalTransitionTime = 3;

 private:
  static constexpr float kFinalStartTime = 1;
};

// Every drop on a place counts: the place is consumed and plays its transitions, or only its own first one.
class DragTargetCollisionCellManager : public BaseCellManager {
 public:
  static void Describe(Type<DragTargetCollisionCellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;
  // Shows the failure effect but keeps the count: each place counted is consumed and cannot be met again.
  void Failure() override;

 protected:
  float finalTranstionStartTime = 3;
  float finalTranstionEndTime = 3;
  Handle<SceneObject> effectedObject;
  Handle<AudioSource> dropSfxSource;
  bool isSingleTransition = false;
};

// One drag that shows the trick of an illusion, marked once it has been made. Written as a plain true or false.
struct PreStep {
  bool done = false;
};

template <>
struct Codec<PreStep> {
  static PreStep Read(const Node& node, NodeReader& reader) { return {reader.Read<bool>(node)}; }
  static Node Write(const PreStep& step) { return Node::Plain(step.done ? "true" : "false"); }
};

// A picture that fools the eye, and a number to type. The drags that show the trick are counted and marked in
// `preSteps`; the right number typed before they are all done plays `showYourProofTransitions` instead of winning.
// A wrong number plays `wrongAnswerTransitions`, if there are any, with the failure.
class IllusionCellManager : public BaseCellManager {
 public:
  static void Describe(Type<IllusionCellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;
  void NextStepWithValues(std::vector<std::string> values) override;

 protected:
  int answer = 0;
  float finalTranstionStartTime = 1;
  float finalTranstionEndTime = 1;
  Handle<SceneObject> effectedObject;
  Handle<SceneObject> showYourProofTransitions;
  Handle<SceneObject> wrongAnswerTransitions;
  std::vector<PreStep> preSteps;
};

// Pieces dropped into slots. A piece fits the slot that shows the same picture: it settles there, turning into place.
// In another slot it turns about, goes back to how it was, and after a moment can be dragged again.
class PuzzleCellManager : public BaseCellManager {
 public:
  static void Describe(Type<PuzzleCellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;

 protected:
  void OnStart() override;

  float finalTranstionStartTime = 1;
  float finalTranstionEndTime = 1;
  Handle<SceneObject> effectedObject;
  SoundRef rotationSfx;
  Handle<AudioSource> firstSfxSource;

 private:
  static constexpr float kTurnBackTime = 0.5f;
  static constexpr float kWrongPause = 1;
  static constexpr float kDragAgainDelay = 2;

  void Fit(SceneObject& piece, SceneObject& slot);
  void Refuse(SceneObject& piece, SceneObject& slot);
  Task C_Refused(Handle<SceneObject> piece);
};

// Takes from a dragged object its body, its box collider and its drag, so that it can neither move nor touch again.
void Consume(SceneObject& object);
// The first transition chain on the object or on any object below it.
Transition* FirstTransitionOnOrBelow(const SceneObject& object);

}  // namespace quorbit
