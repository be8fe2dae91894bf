/*
 * Drives a horizontal scroll view as a pager whose positions run from 0 to 1 in equal steps. Tab
 * calls, swipes and lifted fingers end in ScrollTo, which announces the page as it sets off and
 * eases towards it. OnScrollCompleted then records the resting position in from, which
 * ScrollToDirection counts from, and sets the home state to PLAYING. State changes come back
 * through OnStateChange, which locks or unlocks the pager. The pager starts out Static, so
 * Initialize must run before ScrollTo accepts anything.
 */
#include "game/screens/home/fixed_scroll_rect.h"

#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/motion/tweens.h"
#include "engine/render/screen.h"
#include "game/flow/game_manager.h"
#include "game/screens/map/bonus_level_popup_controller.h"

namespace quorbit {
namespace {

// The share of the pages' distance within which a lifted finger is taken to be near a page.
constexpr float kNearPage = 0.5f;
// A drag on any page but the map must be this close to the horizontal, in the share of its length: about 18 degrees.
constexpr float kHorizontalEnough = 0.95f;
// A drag shorter than this counts as having no direction, which also avoids a division by zero.
constexpr float kNoMovement = 0.00001f;
// Page positions come out of sums of steps, so a page is read a hair short of where it lies.
constexpr float kPageTolerance = 0.0001f;
constexpr int kTabCount = 5;

}  // namespace

void FixedScrollRect::Describe(Type<FixedScrollRect>& type) {
  type.Base<ScrollView>()
      .Field("onPageUpdated", &FixedScrollRect::onPageUpdated)
      .Field("onPageAnimCompleted", &FixedScrollRect::onPageAnimCompleted)
      .Field("animationDuration", &FixedScrollRect::animationDuration)
      .Field("highlight", &FixedScrollRect::highlight)
      .Field("bottomBarText", &FixedScrollRect::bottomBarText)
      .Field("pageIndex", &FixedScrollRect::pageIndex)
      .Field("fingerSwipes", &FixedScrollRect::fingerSwipes)
      .Field("sensivity", &FixedScrollRect::sensivity)
      .Handler("ScrollToPage", &FixedScrollRect::ScrollToPage)
      .Handler("ScrollToPageInstant", &FixedScrollRect::ScrollToPageInstant)
      .Handler("ScrollToDirection", &FixedScrollRect::ScrollToDirection)
      .Handler("SwipeInput", &FixedScrollRect::SwipeInput)
      .Handler("SetInteractable", &FixedScrollRect::SetInteractable);
}

// --- Life cycle ---

void FixedScrollRect::OnCreate() {
  ScrollView::OnCreate();
  Initialize();
}

void FixedScrollRect::Initialize() {
  horizontal = true;
  vertical = false;
  contentSize = static_cast<float>(content->ChildCount() - 1);
  totalIndex = content->ChildCount() - 1;
  interactable = false;
  scrollState = ScrollState::Static;
  // The distance between neighbouring pages: five pages give 1 / 4 = 0.25, so page 2 lies at 0.5.
  // A single page gives 0, which ScrollToDirection checks before it divides.
  step = contentSize > 0 ? 1 / contentSize : 0;
  SetPosition(0.5f);
  scrollState = ScrollState::Idle;
  interactable = true;
  from = 0.5f;
}

// The state holder may come to life after the pager, so it is looked for once both exist.
void FixedScrollRect::OnStart() { SubscribeToState(); }

void FixedScrollRect::SubscribeToState() {
  if (stateComponent) return;
  stateComponent = StateComponent<HomeScene>::Instance();
  if (!stateComponent) return;
  // The callback holds a handle and checks it, so a state change after the pager is gone does
  // nothing.
  const Handle<FixedScrollRect> self = this;
  stateComponent->Subscribe([self](HomeScene previous, HomeScene current) {
    if (self) self->OnStateChange(previous, current);
  });
}

void FixedScrollRect::OnEnable() {
  Fingers& fingers = The<Fingers>();
  fingers.down.Subscribe(this, &FixedScrollRect::OnFingerDown);
  fingers.updated.Subscribe(this, &FixedScrollRect::OnFingerUpdate);
  fingers.up.Subscribe(this, &FixedScrollRect::OnFingerUp);
}

void FixedScrollRect::OnDisable() {
  ScrollView::OnDisable();
  Fingers& fingers = The<Fingers>();
  fingers.down.Unsubscribe(this, &FixedScrollRect::OnFingerDown);
  fingers.updated.Unsubscribe(this, &FixedScrollRect::OnFingerUpdate);
  fingers.up.Unsubscribe(this, &FixedScrollRect::OnFingerUp);
}

// --- Scrolling ---

int FixedScrollRect::PageIndexOf(float position) const {
  // Adding a step before the cut to a whole number lifts a position just short of a page on to it.
  // With five pages, 0.5 gives 2 + 0.25, cut to 2, while 0.72 gives 2.88 + 0.25 = 3.13, cut to 3.
  return static_cast<int>(std::lerp(0.0f, static_cast<float>(totalIndex), std::clamp(position, 0.0f, 1.0f)) + step);
}

void FixedScrollRect::ScrollToPage(int page) {
  ScrollTo(step * static_cast<float>(page));
  if (page >= 0 && page < kTabCount) HighlightAndTextChange(page);
}

void FixedScrollRect::ScrollToDirection(int direction) {
  // Counts from the last resting position, not from where a drag has left the view, so the length
  // of the drag adds nothing to the move.
  const float target = from + step * static_cast<float>(direction);
  ScrollTo(target);
  if (step <= 0) return;
  const float pages = target / step;
  // With five pages, going on from 0.75 gives 1 / 0.25 = 4 and lights the last tab. Going on from
  // 1 gives 5, which is out of range: the tabs stay as they are and ScrollTo clamps its goal to 1.
  if (pages >= -kPageTolerance && pages <= kTabCount - 1 + kPageTolerance) {
    HighlightAndTextChange(static_cast<int>(std::ceil(pages - kPageTolerance)));
  }
}

void FixedScrollRect::ScrollTo(float target) {
  if (!interactable || scrollState == ScrollState::Static) {
    LogWarning("Fixed Scroll Rect is not interactable yet you are trying to interact with it.");
    return;
  }
  scrollState = ScrollState::Scrolling;
  const float to = std::clamp(target, 0.0f, 1.0f);
  // A running scroll is ended before the start is read, so the new one sets off from where the old
  // one was going.
  CompleteTween();
  const float start = Position();
  tween =
      Tween(*this, animationDuration, [this, start, to](float fraction) { OnValueUpdate(Mix(start, to, fraction)); })
          .SetEase(Ease::OutCirc)
          .OnComplete([this, to] { OnScrollCompleted(to); });
  UpdatePage(to);
  oldTarget = target;
}

void FixedScrollRect::OnValueUpdate(float value) {
  try {
    SetPosition(value);
  } catch (const std::exception& error) {
    LogError("Error on scroll rect {0}", error.what());
  }
}

// Works on a locked pager too: nothing here checks the lock, and OnScrollCompleted leaves the
// pager Idle and interactable.
void FixedScrollRect::ScrollToPageInstant(int targetIndex) {
  const float position = std::clamp(step * static_cast<float>(targetIndex), 0.0f, 1.0f);
  SetPosition(position);
  UpdatePage(position);
  oldTarget = static_cast<float>(targetIndex);
  OnScrollCompleted(position);
  // Lines the page up with the view exactly, whatever the sums of steps left over.
  if (targetIndex >= 0 && targetIndex < content->ChildCount()) {
    const SceneObject& page = content->Child(targetIndex);
    const Rect view = content->Parent()->LocalRect();
    // The page's centre goes through the page's transform and then the content's, into the space
    // where the view is measured. A page centre at 3 against a view centre at 0 moves the content
    // by -3.
    const float pageCentre = content->ToParent().Point(page.ToParent().Point(page.LocalRect().Center())).x;
    content->position.x += view.Center().x - pageCentre;
  }
  if (targetIndex >= 0 && targetIndex < kTabCount) HighlightAndTextChange(targetIndex);
}

void FixedScrollRect::UpdatePage(float position) {
  const int fromPage = pageIndex;
  pageIndex = PageIndexOf(position);
  // Raised even when the page stays the same, as when a short drag falls back; the game-wide event
  // below needs a real change.
  onPageUpdated.Raise(pageIndex);
  if (fromPage != pageIndex) InvokePageChange(fromPage, pageIndex, 0);
}

void FixedScrollRect::InvokePageChange(int fromPage, int toPage, int soundNumb) {
  if (OnPageChange().HasSubscribers()) OnPageChange().Raise(fromPage, toPage, soundNumb);
}

void FixedScrollRect::OnScrollCompleted(float value) {
  scrollState = ScrollState::Idle;
  // This also opens a pager that was locked during the scroll: entering IDLE from DIALOGUE starts
  // a scroll and locks at once, and the arrival unlocks it.
  interactable = true;
  if (stateComponent) stateComponent->SetState(HomeScene::PLAYING);
  from = value;
  tween = {};
  onPageAnimCompleted.Raise(pageIndex);
  if (onPageAnimFinished) onPageAnimFinished(pageIndex);
}

void FixedScrollRect::CompleteTween() {
  if (!tween.IsActive()) return;
  // Its completion clears the handle, so it is taken first.
  const Tween running = std::exchange(tween, {});
  running.Kill(true);
}

void FixedScrollRect::SetInteractable(bool value) {
  // Both guards are set together because the callers differ: ScrollTo refuses on either,
  // OnFingerUpdate looks at Static, and the other two finger handlers look at interactable.
  interactable = value;
  scrollState = value ? ScrollState::Idle : ScrollState::Static;
}

void FixedScrollRect::ScrollToHomePageForIntro() {
  scrollState = ScrollState::Scrolling;
  CompleteTween();
  const float start = Position();
  constexpr float kHomePosition = 0.5f;
  // Unlike ScrollTo, this sets no completion, so its arrival does not reach OnScrollCompleted,
  // which would turn DIALOGUE into PLAYING.
  tween = Tween(*this, animationDuration, [this, start](float fraction) {
            OnValueUpdate(Mix(start, kHomePosition, fraction));
          }).SetEase(Ease::OutCirc);
  // With five pages, 4 * 0.5 + 0.25 = 2.25 is cut to 2, the home page.
  pageIndex = static_cast<int>(static_cast<float>(totalIndex) * kHomePosition + step);
  onPageUpdated.Raise(pageIndex);
}

// --- The tabs and the home state ---

void FixedScrollRect::HighlightAndTextChange(int page) {
  // A popup hidden while the player went to another page hears where the pager goes.
  if (GameManager::IsCreated() && GameManager::Instance()->IsPopupActive()) {
    BonusLevelPopupController::PageChanged().Raise(page);
  }
  // The shorter list sets the range, so neither is read past its end, even while one is still
  // empty.
  const int tabs = static_cast<int>(std::min(highlight.size(), bottomBarText.size()));
  for (int tab = 0; tab < tabs; ++tab) {
    const Handle<SceneObject>& light = highlight[tab];
    const Handle<Text>& label = bottomBarText[tab];
    if (!light || !label) continue;
    light->SetActive(tab == page);
    label->SetEnabled(tab == page);
  }
}

void FixedScrollRect::OnStateChange(HomeScene previous, HomeScene current) {
  switch (current) {
    case HomeScene::IDLE:
      if (previous == HomeScene::NONE || previous == HomeScene::DIALOGUE) {
        // ScrollTo refuses a locked pager, so it is opened for this scroll and locked again below.
        SetInteractable(true);
        ScrollTo(step * kHomePage);
        HighlightAndTextChange(kHomePage);
      }
      SetInteractable(false);
      break;
    case HomeScene::OLDMAP: SetInteractable(false); break;
    case HomeScene::PLAYING:
    case HomeScene::POPUP: SetInteractable(true); break;
    case HomeScene::DIALOGUE:
      ScrollToHomePageForIntro();
      // The lock comes last, since ending a running scroll in the call above makes the pager
      // interactable again.
      SetInteractable(false);
      break;
    case HomeScene::NONE: break;
  }
}

// --- Fingers ---

void FixedScrollRect::OnFingerDown(Finger& finger) {
  if (!finger.StartedOn(Owner())) return;
  // A touch takes a running scroll straight to its goal, so the drag begins from a page at rest.
  if (interactable) CompleteTween();
}

void FixedScrollRect::OnFingerUpdate(Finger& finger) {
  if (scrollState == ScrollState::Static || !finger.StartedOn(Owner())) return;
  const Vec2 way = finger.SwipeDelta();
  const float length = glm::length(way);
  const Vec2 share = length > kNoMovement ? glm::abs(way) / length : Vec2(0);
  // The home page needs only more sideways than vertical movement. A drag of (30, 10) has a length
  // of 31.6 and an x share of 0.949: it is followed there, but falls just short on the other
  // pages.
  const bool follows = pageIndex == kHomePage ? share.x > share.y : share.x > kHorizontalEnough;
  if (!follows) return;
  const float width = The<Screen>().Size().x;
  // Moving the finger left raises the position. With five pages and a sensivity of 2, a move of a
  // tenth of the screen's width gives 2 * 0.25 * 0.1 = 0.05, a fifth of a step. The clamp lets the
  // view go past either end by the elasticity.
  const float moved = Position() + sensivity * step * (-finger.Delta().x / width);
  SetPosition(std::clamp(moved, -elasticity, 1 + elasticity));
}

bool FixedScrollRect::IsSwipeUnderway() const {
  for (const Finger* finger : The<Fingers>().All()) {
    if (!finger->swipe) continue;
    for (const Handle<SwipeDetector>& detector : fingerSwipes) {
      if (detector && detector->Accepts(finger->position - finger->startPosition)) return true;
    }
  }
  return false;
}

void FixedScrollRect::OnFingerUp(Finger& finger) {
  if (!interactable || scrollState == ScrollState::Scrolling || !finger.StartedOn(Owner())) return;
  // An accepted swipe takes precedence, so the same gesture does not also go through the choice of
  // page below.
  if (IsSwipeUnderway()) {
    LogInfo("OnFinger up ignored there is a swipe input. returning.");
    return;
  }
  const float position = Position();
  for (int page = 0; page <= totalIndex; ++page) {
    // Resting at 0.5 with a step of 0.25, a release at 0.6 is still within 0.125 of page 2 and
    // goes back. At 0.65 page 3 is the near one, so the direction is 1; at 0.95 it is page 4, but
    // the move is still one page.
    if (std::abs(static_cast<float>(page) * step - position) >= step * kNearPage) continue;
    const int direction = page == pageIndex ? 0 : (position - from >= 0 ? 1 : -1);
    ScrollToDirection(direction);
    return;
  }
}

}  // namespace quorbit
