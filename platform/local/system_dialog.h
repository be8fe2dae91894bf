#pragma once

#include <string_view>

#include "engine/core/future.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// A sheet that the phone itself would show over the game. Its buttons call `root.Answer(n)`, which closes it.
class SystemDialog : public Component {
 public:
  static void Describe(Type<SystemDialog>& type) { type.Handler("Answer", &SystemDialog::Answer); }

  // Spawns the template, above every scene.
  static Future<int> Show(std::string_view address);

 private:
  void Answer(int choice);

  Promise<int> answer;
};

}  // namespace quorbit
