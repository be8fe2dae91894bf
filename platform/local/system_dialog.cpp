/*
 * Spawns a dialog from a template and hands the caller a future, which the pressed button
 * resolves.
 */
#include "platform/local/system_dialog.h"

#include "engine/input/input.h"
#include "engine/scene/resources.h"

namespace quorbit {

Future<int> SystemDialog::Show(std::string_view address) {
  SceneObject& object = The<Resources>().Spawn(address);
  // A scene change would otherwise take the sheet away with its promise unanswered.
  object.KeepAcrossScenes();
  auto& dialog = object.Get<SystemDialog>();
  The<Input>().CaptureBack(dialog);
  return dialog.answer.GetFuture();
}

void SystemDialog::Answer(int choice) {
  Owner().Destroy();
  answer.Resolve(choice);
}

}  // namespace quorbit
