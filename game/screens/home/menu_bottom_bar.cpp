/*
 * Runs the bottom bar, where one tab at a time stands popped: wider, with its icon raised and its
 * name shown. StartUp connects the buttons, waits a frame, measures the tabs into dropdowns and
 * pops the starting one. Taps then take two paths: page handlers for the named buttons, and OnPop
 * for the button found on each tab. Pop returns the earlier tab to its default look through Unpop,
 * and the bAnimated flags record which tab is up. The sizes and dropdowns must be filled before a
 * tab can pop.
 */
#include "game/screens/home/menu_bottom_bar.h"

#include "engine/motion/tweens.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/vibration/vibration.h"

namespace quorbit {
namespace {

constexpr std::string_view kIconPath = "Fore Canvas/Icon";
constexpr std::string_view kNamePath = "Fore Canvas/Tx Name";
// Where a popped tab's icon rises to.
constexpr float kPoppedIconY = 80;

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void MenuBottomBar::Describe(Type<MenuBottomBar>& type) {
  type.Field("rects", &MenuBottomBar::rects)
      .Field("parent", &MenuBottomBar::parent)
      .Field("currentIndex", &MenuBottomBar::currentIndex)
      .Field("animDuration", &MenuBottomBar::animDuration)
      .Field("animScale", &MenuBottomBar::animScale)
      .Field("highlight", &MenuBottomBar::highlight)
      .Field("bottomBarText", &MenuBottomBar::bottomBarText)
      .Field("luckyWheelBtn", &MenuBottomBar::luckyWheelBtn)
      .Field("cosmeticBtn", &MenuBottomBar::cosmeticBtn)
      .Field("playBtn", &MenuBottomBar::playBtn)
      .Field("marketBtn", &MenuBottomBar::marketBtn)
      .Field("settingsBtn", &MenuBottomBar::settingsBtn)
      .Field("fixedScroll", &MenuBottomBar::fixedScroll)
      .Handler("OnSpecialLevelsButtonClicked", &MenuBottomBar::OnSpecialLevelsButtonClicked)
      .Handler("OnCosmeticButtonClicked", &MenuBottomBar::OnCosmeticButtonClicked)
      .Handler("OnMapButtonClicked", &MenuBottomBar::OnMapButtonClicked)
      .Handler("OnShopButtonClicked", &MenuBottomBar::OnShopButtonClicked)
      .Handler("OnSettingsButtonClicked", &MenuBottomBar::OnSettingsButtonClicked)
      .Handler("PopWithIndex", &MenuBottomBar::PopWithIndex)
      .Handler("ToggleShop", &MenuBottomBar::ToggleShop);
}

void MenuBottomBar::OnCreate() { ToggleShop(true); }

void MenuBottomBar::OnStart() { StartTask(StartUp()); }

Task MenuBottomBar::StartUp() {
  stateComponent = StateComponent<HomeScene>::Instance();
  const std::array<std::pair<Handle<Button>, void (MenuBottomBar::*)()>, 5> buttons{{
      {luckyWheelBtn, &MenuBottomBar::OnSpecialLevelsButtonClicked},
      {cosmeticBtn, &MenuBottomBar::OnCosmeticButtonClicked},
      {playBtn, &MenuBottomBar::OnMapButtonClicked},
      {marketBtn, &MenuBottomBar::OnShopButtonClicked},
      {settingsBtn, &MenuBottomBar::OnSettingsButtonClicked},
  }};
  for (const auto& [button, click] : buttons) {
    if (button) button->onTap.Subscribe(this, click);
  }
  co_await NextFrame();

  // Stands before the check for tabs, so the request for the home page does not depend on the bar
  // having any.
  ScrollTo(FixedScrollRect::kHomePage);
  const auto count = static_cast<float>(rects.size());
  if (rects.empty() || !parent) co_return;
  const float width = parent->LocalRect().Size().x;
  // What the popped tab gains, the others give up in equal parts, so the row keeps its width. With
  // a width of 1000, 5 tabs and an ExpandSize of 80, the popped tab gets 280 and the others 200 -
  // 20 = 180: 280 + 4 * 180 = 1000. A lone tab has no others to divide by, hence the separate
  // case.
  targetWidth = width / count + ExpandSize;
  defWidth = count > 1 ? width / count - ExpandSize / (count - 1) : width;
  targetHeight = defHeight = rects[0]->LocalRect().Size().y;

  dropdowns.clear();
  dropdowns.reserve(rects.size());
  for (int index = 0; index < static_cast<int>(rects.size()); ++index) {
    SceneObject& tab = *rects[index];
    tab.size = {defWidth, defHeight};
    DropdownPrivate& dropdown = dropdowns.emplace_back();
    dropdown.rect = &tab;
    dropdown.index = index;
    dropdown.icon = tab.FindChild(kIconPath);
    dropdown.txObject = tab.FindChild(kNamePath);
    // Kept because Pop moves the icon away from this height, and Unpop needs it to bring the icon
    // back.
    dropdown.defaultY = dropdown.icon ? dropdown.icon->position.y : 0;
    dropdown.SetTxObjectActive(false);
    if (auto* button = tab.Find<Button>()) {
      // The tab is looked up by index at each tap, so the callback holds no reference into the
      // vector.
      button->onTap.Subscribe(this, [this, index] { OnPop(dropdowns[index]); });
    }
  }
  if (fixedScroll) {
    // The pager lights the tabs as pages change, so it is handed the bar's lists.
    fixedScroll->highlight = highlight;
    fixedScroll->bottomBarText = bottomBarText;
  }
  // The index is checked because it is a field set from outside this function. The start variant
  // of the pop skips the IsPlaying check, so the first tab pops whatever the home state.
  if (currentIndex >= 0 && currentIndex < static_cast<int>(dropdowns.size())) OnPopOnStart(dropdowns[currentIndex]);
}

void MenuBottomBar::ScrollTo(int page) {
  if (!IsPlaying()) return;
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  if (const auto controller = ScrollController::Instance(); controller && controller->_fixedScrollRect) {
    controller->_fixedScrollRect->ScrollToPage(page);
  }
}

void MenuBottomBar::OnPop(DropdownPrivate& target) {
  // The flag stays set for as long as the tab is popped, not just while it moves, so tapping the
  // popped tab again does nothing.
  if (!IsPlaying() || target.bAnimated) return;
  Pop(target);
}

void MenuBottomBar::OnPopOnStart(DropdownPrivate& target) {
  if (target.bAnimated) return;
  Pop(target);
}

void MenuBottomBar::PopWithIndex(int index) {
  if (dropdowns.empty()) return;
  const int count = static_cast<int>(dropdowns.size());
  // Wraps an index of either sign into range: with 5 tabs, 7 gives 2, and -1 gives (-1 + 5) % 5 =
  // 4. The check for an empty list above also prevents a remainder by zero.
  OnPop(dropdowns[((index % count) + count) % count]);
}

void MenuBottomBar::Pop(DropdownPrivate& target) {
  for (DropdownPrivate& other : dropdowns) {
    if (&other == &target || !other.bAnimated) continue;
    Unpop(other);
    // Stopping at the first is enough, as each pop returns the earlier tab before raising a new
    // one.
    break;
  }
  if (target.rect) {
    target.tween.Kill();
    target.tween = TweenTo(*target.rect, target.rect->size, Vec2(targetWidth, targetHeight), animDuration);
  }
  if (target.icon) {
    SceneObject& icon = *target.icon;
    TweenPlayer& tweens = The<TweenPlayer>();
    // Tweens left from an earlier pop or unpop would pull the icon against the new ones, so they
    // are killed first.
    tweens.Kill(icon);
    MoveTo(icon, {icon.position.x, kPoppedIconY}, animDuration * 0.5f);
    // The growth waits for the rise to finish: with an animDuration of 0.4, the icon rises for 0.2
    // seconds and then scales for 0.4, ending at 0.6.
    ScaleTo(icon, Vec2(animScale), animDuration).SetDelay(animDuration * 0.5f).SetEase(Ease::OutBack);
  }
  target.SetTxObjectActive(true);
  target.bAnimated = true;
}

void MenuBottomBar::Unpop(DropdownPrivate& tab) {
  if (tab.rect) {
    tab.tween.Kill();
    tab.tween = TweenTo(*tab.rect, tab.rect->size, Vec2(defWidth, defHeight), animDuration);
  }
  if (tab.icon) {
    SceneObject& icon = *tab.icon;
    The<TweenPlayer>().Kill(icon);
    MoveTo(icon, {icon.position.x, tab.defaultY}, animDuration);
    ScaleTo(icon, Vec2(1), animDuration);
  }
  tab.SetTxObjectActive(false);
  tab.bAnimated = false;
}

void MenuBottomBar::ToggleShop(bool isEnabled) {
  // The size checks matter because OnCreate calls this with whatever lists the scene has filled; a
  // list too short to have a shop tab is skipped.
  if (highlight.size() > kShopTab) SetActive(highlight[kShopTab], isEnabled);
  if (rects.size() > kShopTab) SetActive(rects[kShopTab], isEnabled);
}

}  // namespace quorbit
