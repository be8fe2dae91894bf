#include "platform/local/system_dialog.h"

#include "engine/scene/resources.h"

namespace quorbit {

Future<int> SystemDialog::Show(std::string_view address) {
  SceneObject& object = The<Resources>().Spawn(address);
  object.KeepAcrossScenes();
  return object.Get<SystemDialog>().answer.GetFuture();
}

void SystemDialog::Answer(int choice) {
  Owner().Destroy();
  answer.Resolve(choice);
}

}  // namespace quorbit
