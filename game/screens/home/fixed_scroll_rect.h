#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/input/finger_listener.h"
#include "engine/motion/tween.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "game/screens/home/home_state.h"

namespace quorbit {

// The home pager: full-screen pages side by side, of which it always comes to rest on exactly one. It follows a
// finger across the pages and, when the finger lifts, eases on to the page in the direction of the drag once it has
// crossed half a page, or back to the page it rested on; a flick goes one page. Every change of page is announced.
//
// It hears the fingers of the whole screen rather than taking a drag of its own, so that a page below may take the
// same finger for a drag of its own, as the map's vertical one does. It follows only fingers that landed on it, not
// those on the bar, a popup or the gameplay screen above it.
//
// Positions are those of the scroll view, along x: 0 shows the first page, 1 the last.
class FixedScrollRect : public ScrollView {
 public:
  enum class ScrollState { Idle = 0, Scrolling = 1, Touching = 2, Static = 3 };
  // (fromPage, toPage, soundNumb)
  using PageChangeEvent = Event<int, int, int>;
  using IntEvent = Signal<int>;

  static void Describe(Type<FixedScrollRect>& type);

  // The pages, left to right: the special levels, the cosmetics, the map (the home page), the shop, the settings.
  static constexpr int kSpecialLevelsPage = 0;
  static constexpr int kCosmeticsPage = 1;
  static constexpr int kHomePage = 2;

  // Heard by feature screens for the life of the game.
  static PageChangeEvent& OnPageChange() { return The<Events>().pageChange; }

  void ScrollToPage(int page);
  void ScrollToPageInstant(int targetIndex);
  // Refused, with a line in the log, while the pager is not interactable or is Static.
  void ScrollTo(float target);
  // One page on (1), back (-1), or to the page it rests on (0).
  void ScrollToDirection(int direction);
  void SwipeInput(int direction) { ScrollToDirection(direction); }
  void SetInteractable(bool value);

  // It takes no drag of its own: the fingers drive it.
  bool TakesDrag(const PointerEvent&) const override { return false; }

  void OnFingerDown(Finger& finger);
  void OnFingerUpdate(Finger& finger);
  void OnFingerUp(Finger& finger);

  // Lights the tab of the page and puts out the others.
  void HighlightAndTextChange(int page);
  void OnStateChange(HomeScene previous, HomeScene current);
  void ScrollToHomePageForIntro();

  // The page that a position lies on, rounded up from a step short of it.
  int PageIndexOf(float position) const;
  float Position() const { return NormalizedPosition(kHorizontal); }
  ScrollState State() const { return scrollState; }
  bool IsInteractable() const { return interactable; }
  float Step() const { return step; }

  IntEvent onPageUpdated;        // With the page, as soon as a scroll sets off for it.
  IntEvent onPageAnimCompleted;  // With the page, once a scroll has come to rest.
  std::function<void(int)> onPageAnimFinished;

  float animationDuration = 0.15f;
  std::vector<Handle<SceneObject>> highlight;  // One for each tab.
  std::vector<Handle<Text>> bottomBarText;
  int pageIndex = kHomePage;
  int totalIndex = 0;
  std::vector<Handle<SwipeDetector>> fingerSwipes;
  float sensivity = 2;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Events {
    PageChangeEvent pageChange;
  };

  void Initialize();
  void SubscribeToState();
  void SetPosition(float value) { SetNormalizedPosition(kHorizontal, value); }
  void InvokePageChange(int fromPage, int toPage, int soundNumb);
  // Sets pageIndex for a position and announces it.
  void UpdatePage(float position);
  void OnScrollCompleted(float value);
  void OnValueUpdate(float value);
  // Ends a running scroll as if it had arrived.
  void CompleteTween();
  bool IsSwipeUnderway() const;

  ScrollState scrollState = ScrollState::Static;
  bool interactable = true;
  Handle<StateComponent<HomeScene>> stateComponent;
  float contentSize = 0;
  float step = 0;
  float from = 0.5f;
  Tween tween;
  float oldTarget = 0;
};

}  // namespace quorbit
