#pragma once

#include "engine/motion/transition.h"
#include "engine/render/image.h"
#include "game/features/map/map_button_click_manager.h"

namespace quorbit {

// The mascot on the map, standing over the button of the player's current level. A tap on him opens the popup of
// that level, whichever level was selected before.
class MapPointerControl : public MapButtonClickManager {
 public:
  static void Describe(Type<MapPointerControl>& type);

  // The last marker created.
  static Handle<MapPointerControl> Instance() { return The<Record>().instance; }

  void OnClick() override;

  Handle<Image> spCharacter;
  int CurrentLevelIndex = 0;

 protected:
  void OnCreate() override { The<Record>().instance = this; }
  void OnStart() override;

 private:
  struct Record {
    Handle<MapPointerControl> instance;
  };
};

// One of the two arrows at the map's top and bottom edges that show while the mascot is out of view; a tap brings
// the camera back to him.
class MapUpDownPointerControls : public MapButtonClickManager {
 public:
  static void Describe(Type<MapUpDownPointerControls>& type);

  void ShowCharacter();
  void HideCharacter();
  // Shows the mascot's own picture on the arrow.
  void SetCharacterImage();
  void OnClick() override;

  Handle<Image> spCharacter;
  Handle<SceneObject> characterPanel;
};

// A figure along the road that stays covered until the player has opened enough levels, five for each figure.
class MapCharacterConrols : public MapButtonClickManager {
 public:
  static void Describe(Type<MapCharacterConrols>& type);

  void OnClick() override {}

  int infoCardIndex = 0;
  Handle<Transition> transition;
  Handle<SceneObject> hiddenImage;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void OnInfoCardOpen(int index);
};

}  // namespace quorbit
