#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// Chooses where the bonus levels are entered from and how their panels look. With the map entry on, the map shows its
// bonus-level button (layout A or B) and the first home page keeps the lucky wheel; with it off, the map keeps the
// wheel's button and the first page shows the panels in layout A or B. The first tab's icon follows.
class BonusLevelPanelType : public Component {
 public:
  static void Describe(Type<BonusLevelPanelType>& type);

  // The entry button's tap, counted for analytics.
  void SendClickSpecialLevelPanelEvent();

  Handle<SceneObject> luckyWheel;
  Handle<SceneObject> specialLevelPanelA;
  Handle<SceneObject> specialLevelPanelB;
  Handle<SceneObject> luckyWheelMapButton;
  Handle<SceneObject> luckyWheelMap;
  Handle<SceneObject> specialLevelMapPanelA;
  Handle<SceneObject> specialLevelMapPanelB;
  Handle<Image> menuButtonImage;
  // The first tab's icon: the wheel's, then the panels' in layout A and in layout B.
  std::vector<PictureRef> menubuttonSprites;

 protected:
  void OnStart() override;
};

// Marks the bonus levels' tutorial in a scene; the tour itself is run by the map's tutorial.
class BonusLevelTutorial : public Component {
 public:
  static void Describe(Type<BonusLevelTutorial>& /*type*/) {}
};

}  // namespace quorbit
