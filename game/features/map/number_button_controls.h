#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/motion/transition.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "game/features/map/map_button_click_manager.h"

namespace quorbit {

// One numbered level button on a tile of the map road. A tap on an opened level selects it and opens its level
// popup; a tap on a locked one only shakes it. A level that carries an unopened map gift shows a small box.
class NumberButtonControls : public MapButtonClickManager {
 public:
  static void Describe(Type<NumberButtonControls>& type);

  int ButtonNumber() const { return buttonNumber; }
  // The tile numbers its buttons: the text shows the number and takes it as its object's name.
  void SetButtonNumber(int number);

  void UnlockLevel();
  void LockLevel();
  bool IsPassed() const { return isPassed; }
  bool HaveGift() const { return haveGift; }
  Handle<SceneObject> GiftBox() const { return giftBox; }

  void OnClick() override;

  // The preferences key that marks the gift of a level as collected: "PlayerPrefKeyMapGiftsLevel0012".
  static std::string MapGiftKey(int level);

  Handle<Transition> unlockedLevelTransitions;
  Handle<Transition> lockedLevelTransitions;
  Handle<SceneObject> lockedLevel;
  TemplateRef giftTemplate;
  Handle<Text> numberText;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void OnMapGiftOpen(int levelNo);
  void PlaceGiftBox();

  int buttonNumber = 0;
  bool haveGift = false;
  bool isPassed = false;
  Handle<SceneObject> giftBox;
};

}  // namespace quorbit
