#pragma once

#include <array>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/screens/home/fixed_scroll_rect.h"
#include "game/screens/home/home_state.h"

namespace quorbit {

// One tab of the bar, as the bar animates it. A popped tab raises its icon and shows its name.
struct DropdownPrivate {
  void SetTxObjectActive(bool value) {
    if (txObject) txObject->SetActive(value);
  }

  Handle<SceneObject> rect;
  Handle<SceneObject> icon;
  bool bAnimated = false;
  int index = 0;
  Tween tween;
  Handle<SceneObject> txObject;
  float defaultY = 0;
};

// The five tabs below the home pages, one for each page, left to right. A tap scrolls the pager to its page and pops
// the tab; both happen only while the home screen is PLAYING.
class MenuBottomBar : public Component {
 public:
  static constexpr float ExpandSize = 0.0f;
  static constexpr int kShopTab = 3;

  static void Describe(Type<MenuBottomBar>& type);

  void OnSpecialLevelsButtonClicked() { ScrollTo(0); }
  void OnCosmeticButtonClicked() { ScrollTo(1); }
  void OnMapButtonClicked() { ScrollTo(2); }
  void OnShopButtonClicked() { ScrollTo(3); }
  void OnSettingsButtonClicked() { ScrollTo(4); }
  void ScrollTo(int page);

  // A popped tab is left as it is.
  void OnPop(DropdownPrivate& target);
  // The same, whatever the home screen is doing.
  void OnPopOnStart(DropdownPrivate& target);
  void PopWithIndex(int index);
  void ToggleShop(bool isEnabled);
  bool IsShopEnabled() const { return true; }

  const std::vector<DropdownPrivate>& Dropdowns() const { return dropdowns; }

  std::vector<Handle<SceneObject>> rects;
  Handle<SceneObject> parent;
  int currentIndex = 1;
  float animDuration = 0.25f;
  float animScale = 1.5f;
  std::vector<Handle<SceneObject>> highlight;  // One for each tab.
  std::vector<Handle<Text>> bottomBarText;
  Handle<Button> luckyWheelBtn, cosmeticBtn, playBtn, marketBtn, settingsBtn;
  Handle<FixedScrollRect> fixedScroll;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Task StartUp();
  bool IsPlaying() const { return stateComponent && stateComponent->GetState() == HomeScene::PLAYING; }
  void Pop(DropdownPrivate& target);
  void Unpop(DropdownPrivate& tab);

  float defWidth = 0, defHeight = 0, targetHeight = 0, targetWidth = 0;
  std::vector<DropdownPrivate> dropdowns;
  Handle<StateComponent<HomeScene>> stateComponent;
};

}  // namespace quorbit
