#pragma once

#include "sdk/framework/popups/controller.h"

// The ready-made views. Each takes the model it is bound to, or none. They show and hide through their content and
// blockers, and never activate or deactivate their own object.
namespace quorbit::OrteliaGames::inline BasaltoCore {

template <class TModel = void>
class BaseView : public View<TModel> {
 public:
  static void Describe(Type<BaseView>& type) {
    type.template Base<View<>>()
        .Field("contentRoot", &BaseView::contentRoot)
        .Field("backgroundBlocker", &BaseView::backgroundBlocker)
        .Field("foregroundBlocker", &BaseView::foregroundBlocker);
  }

 protected:
  void InputLock(bool locked) { Switch(foregroundBlocker, locked); }
  void BgLock(bool locked) { Switch(backgroundBlocker, locked); }
  void ContentEnabled(bool enabled) { Switch(contentRoot, enabled); }

  virtual void OnOpenComplete() {
    Settle(true);
    this->OnOpenEnd.Raise();
  }

  virtual void OnCloseComplete() {
    Settle(false);
    this->OnCloseEnd.Raise();
  }

  void Settle(bool open) {
    this->IsAnimating = false;
    this->IsOpen = open;
  }

  // Both blockers and the content, on or off.
  void SwitchAll(bool on) {
    InputLock(on);
    BgLock(on);
    ContentEnabled(on);
  }

  Handle<SceneObject> contentRoot;

 private:
  static void Switch(Handle<SceneObject> object, bool active) {
    if (object) object->SetActive(active);
  }

  Handle<SceneObject> backgroundBlocker;  // Keeps touches from what is behind the popup.
  Handle<SceneObject> foregroundBlocker;  // Keeps touches from the popup while it moves.
};

// Opens and closes in an instant.
class EmptyView : public BaseView<> {
 public:
  void ResetView() override { Show(false); }

  void Open() override {
    if (IsOpen) return;
    OnOpenBegin.Raise();
    Show(true);
    OnOpenEnd.Raise();
  }

  void Close() override {
    if (!IsOpen) return;
    OnCloseBegin.Raise();
    Show(false);
    OnCloseEnd.Raise();
  }

 private:
  void Show(bool open) {
    ContentEnabled(open);
    IsOpen = open;
  }
};

}  // namespace quorbit::OrteliaGames::inline BasaltoCore
