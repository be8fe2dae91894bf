#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// The frame of the offers shown between levels: it holds back its no-thanks button for a moment, spans the screen's
// width, and closes itself, releasing the popup gate after the same delay as its own removal.
class PassPopupsControl : public Component {
 public:
  static void Describe(Type<PassPopupsControl>& type);

  // The no-thanks button: nothing while the frame is not interactable.
  void ExitButton(float delayTime);
  // The same, whether interactable or not.
  void ClosePassPopups(float delayTime);
  // At once.
  void Exit();
  // Begins every transition of one set; the offer inside calls it.
  void TransitionEventPlay(int index);

  bool isInteractable = true;
  std::vector<Handle<SceneObject>> events;
  Handle<SceneObject> noThanksButton;

  // The reference height that the width is reckoned for.
  static constexpr float kReferenceHeight = 2778;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  Task ShowNoThanksLater();
  Task DestroyAfter(float delayTime);
  void CloseAfter(float delayTime);
};

}  // namespace quorbit
