#pragma once

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// Builds the bonus levels' page: one copy of the panel template for each bonus level the game offers, one under
// another, a tenth of a second apart so that the page fills in as it slides into view. It waits while a level is in
// play, when the page is not seen.
class BonusLevelPanelCreate : public Component {
 public:
  static void Describe(Type<BonusLevelPanelCreate>& type);

  Handle<SceneObject> scrollTransform;  // The scrolling content, which grows with the list.
  Handle<SceneObject> buttonTemplate;
  Handle<SceneObject> buttonsParent;
  float scrollDefaultHeight = 0;  // Room above the first panel and below the last, half each.
  float buttonHeight = 0;         // From the top of one panel to the top of the next.

 protected:
  void OnStart() override;

 private:
  Task C_WaitForMenu();
  Task C_CreateButtons();
};

}  // namespace quorbit
