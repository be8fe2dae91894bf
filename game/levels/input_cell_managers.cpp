/*
 * Both managers count into the same stepSize, which stops at questionStepSize, and act on a call
 * according to whether it finds the count full. A typed answer gets no response before that, while
 * a shake gets one only before that.
 */
#include "game/levels/input_cell_managers.h"

#include "engine/core/format.h"
#include "game/levels/level_script.h"

namespace quorbit {

void NumberInputCellManager::Describe(Type<NumberInputCellManager>& type) {
  type.Base<BaseCellManager>().Field("answer", &NumberInputCellManager::answer);
}

void NumberInputCellManager::NextStepWithValues(std::vector<std::string> values) {
  if (stepSize < questionStepSize) ++stepSize;
  // The step is taken before the list is looked at, so a submission with no value or with several
  // uses up a step without being judged.
  if (stepSize != questionStepSize || values.size() != 1) return;
  // Anything that is not a whole number is simply a wrong answer.
  const std::optional<int> number = Parse<int>(values.front());
  if (number && *number == answer) {
    ReportSuccess();
  } else {
    ReportFailure();
  }
}

void ShakeInputCellManager::Describe(Type<ShakeInputCellManager>& type) {
  type.Base<BaseCellManager>().Field("effectedObjects", &ShakeInputCellManager::effectedObjects);
}

void ShakeInputCellManager::NextStep() {
  if (stepSize < questionStepSize) ++stepSize;
  if (stepSize == questionStepSize) return ReportSuccess();
  for (const Handle<SceneObject>& object : effectedObjects) {
    // An object that is already showing is passed over, so another shake does not start its
    // transitions again.
    if (!object || object->IsActiveInHierarchy()) continue;
    object->SetActive(true);
    PlaySetOfFirstTransition(object);
  }
}

}  // namespace quorbit
