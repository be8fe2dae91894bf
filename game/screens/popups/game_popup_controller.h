#pragma once

#include <string>
#include <string_view>

#include "game/flow/game_manager.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "sdk/framework/popups/basalto.h"

namespace quorbit {

// The shared body of the game's popups, each of which is a `<Name>Model` of observable values, a `<Name>View` that
// binds them and a `<Name>Controller` derived from this. A caller mounts the controller with Basalto, writes the
// model's values and the controller's fields, and calls Open; later it calls Close, and nothing else.
//
// Opening shows a hidden popup from its closed look: its first showing runs the creation hook, which registers the
// handlers once for the life of the controller. A popup then closes in one of four ways: unmounted once the view's
// closing has played (CloseAndUnmountAfter), hidden and kept for the next opening (HideAndKeep), unmounted at once
// (CloseAndUnmount), or unmounted when the view reports the end of its own closing (CloseAndUnmountWhenClosed).
//
// A popup that the back key closes names its screen to the constructor. Opening then pushes that name on the screen
// history, every way of closing takes it off again (unless another screen has taken its place), and while the
// controller is enabled the back key with that name closes it.
//
// A popup over the map or in the end-of-level flow holds the popup gate with SetPopupGate while it is open; one opened
// from inside another popup's flow leaves the gate to that one.
template <class TView, class TModel = void>
class GamePopupController : public OrteliaGames::BasaltoCore::Controller<TView, TModel> {
 public:
  using PopupBase = OrteliaGames::BasaltoCore::Controller<TView, TModel>;

  // A popup that is open already only opens its view again: a scaling view ignores that, an animated one binds again.
  void Open() override {
    ShowObject();
    PopupBase::Open();
    EnterScreen();
  }

  const std::string& ScreenName() const { return screenName; }

 protected:
  explicit GamePopupController(std::string_view screenName = {}) : screenName(screenName) {}

  // A hidden popup goes back to its closed look, then shows its object.
  void ShowObject() {
    if (this->Owner().IsActive()) return;
    this->ResetController();
    this->Owner().SetActive(true);
  }

  void CloseAndUnmountAfter(double seconds) {
    LeaveScreen();
    StartClosing(UnmountAfter(seconds));
  }

  // After the view's own Duration, for the views that scale or fade.
  void CloseAndUnmountAfterClosing() requires requires(const TView& view) { view.Duration(); }
  { CloseAndUnmountAfter(this->View().Duration()); }

  // The view closes a frame after the call; then the object is hidden and the popup gate released.
  void HideAndKeep() {
    LeaveScreen();
    StartClosing(Hide());
  }

  // Also releases the popup gate.
  void CloseAndUnmount() {
    LeaveScreen();
    PopupBase::Close();
    OrteliaGames::BasaltoCore::Unmount(*this);
    SetPopupGate(false);
  }

  void CloseAndUnmountWhenClosed() {
    LeaveScreen();
    if (!this->View().OnCloseEnd.IsSubscribed(this, &GamePopupController::OnViewClosed)) {
      this->View().OnCloseEnd.Subscribe(this, &GamePopupController::OnViewClosed);
    }
    PopupBase::Close();
  }

  // The one that a close started, if it is still running.
  void StopClosing() { closing.Stop(); }

  // The game manager's gate, which the end of a level and the map's level buttons wait on.
  static void SetPopupGate(bool active) { GameManager::Instance()->SetIsPopupActive(active); }

  void EnterScreen() {
    if (!screenName.empty()) UIManager::Instance()->History.PushUI(screenName);
  }

  void LeaveScreen() {
    if (!screenName.empty()) UIManager::Instance()->History.TryPopUI(screenName);
  }

  void OnEnable() override {
    if (!screenName.empty()) UIManager::BackButtonClicked().Subscribe(this, &GamePopupController::OnBackButtonClicked);
  }

  void OnDisable() override {
    UIManager::BackButtonClicked().Unsubscribe(this, &GamePopupController::OnBackButtonClicked);
  }

  // Any other name is meant for another screen.
  virtual void OnBackButtonClicked(const std::string& uiName) {
    if (uiName == screenName) this->Close();
  }

 private:
  void StartClosing(Task task) {
    closing.Stop();
    closing = this->StartTask(std::move(task));
  }

  Task UnmountAfter(double seconds) {
    PopupBase::Close();
    co_await Seconds(seconds);
    OrteliaGames::BasaltoCore::Unmount(*this);
  }

  Task Hide() {
    co_await NextFrame();
    PopupBase::Close();
    this->Owner().SetActive(false);
    SetPopupGate(false);
  }

  void OnViewClosed() {
    this->View().OnCloseEnd.Unsubscribe(this, &GamePopupController::OnViewClosed);
    OrteliaGames::BasaltoCore::Unmount(*this);
  }

  std::string screenName;
  TaskHandle closing;
};

}  // namespace quorbit
