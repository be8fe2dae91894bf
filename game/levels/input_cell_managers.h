#pragma once

#include <string>
#include <vector>

#include "game/flow/cells/base_cell_manager.h"

// Level scripts that judge an answer the player gives by typing or by shaking.
namespace quorbit {

// A number typed or chosen: the submission that completes the count is compared with `answer`, and so is every one
// after it. Fewer submissions than `questionStepSize` are only counted, and nothing ever resets the count.
class NumberInputCellManager : public BaseCellManager {
 public:
  static void Describe(Type<NumberInputCellManager>& type);

  void NextStepWithValues(std::vector<std::string> values) override;

 protected:
  int answer = 0;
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

}  // namespace quorbit
