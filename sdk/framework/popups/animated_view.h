/*
 * Drives a popup's opening and closing from an Animator and keeps the view's state in step with
 * it. Open and Close only bind or unbind the model and set a trigger; the rest waits for the
 * animator. As it enters and finishes a state, the behaviour there calls back through
 * IAnimatedView, and those callbacks set the flags, switch the blockers and raise the events.
 */
#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "sdk/framework/popups/base_view.h"

namespace quorbit::OrteliaGames::inline BasaltoCore {

// Has no model parameter, so one behaviour class can find and call an animated view of any model
// type.
class IAnimatedView {
 public:
  virtual void OnOpenAnimationStart() = 0;
  virtual void OnOpenAnimationEnd() = 0;
  virtual void OnCloseAnimationStart() = 0;
  virtual void OnCloseAnimationEnd() = 0;

 protected:
  ~IAnimatedView() = default;
};

// Opens and closes through an Animator whose two states carry an OpenBehaviour and a CloseBehaviour.
template <class TModel = void>
class AnimatedView : public BaseView<TModel>, public IAnimatedView {
 public:
  static void Describe(Type<AnimatedView>& type) {
    type.template Base<BaseView<TModel>>()
        .Field("defaultResetFirst", &AnimatedView::defaultResetFirst)
        .Field("openTrigger", &AnimatedView::openTrigger)
        .Field("closeTrigger", &AnimatedView::closeTrigger)
        .Field("idleStateName", &AnimatedView::idleStateName)
        .Field("animatorComp", &AnimatedView::animatorComp);
  }

  // The one that the asset names, or else the one on the view's own object.
  Handle<Animator> CachedAnimator() {
    if (!animatorComp) animatorComp = this->Owner().template Find<Animator>();
    return animatorComp;
  }

  void ResetView() override {
    ResetAnimation(idleStateName);
    this->Settle(false);
  }

  void Open(bool forceOpen) {
    // Forces a reset even where defaultResetFirst is off.
    if (forceOpen) ResetView();
    Open();
  }

  void Open() override {
    // The model is bound before the content is switched on, so the view does not appear with
    // unbound contents. SwitchAll also turns on the input lock, which OnOpenAnimationEnd releases.
    this->BindModel();
    if (defaultResetFirst) ResetView();
    this->SwitchAll(true);
    SetTrigger(true);
  }

  void Close() override {
    this->UnbindModel();
    SetTrigger(false);
  }

  void OnOpenAnimationStart() final {
    this->IsAnimating = true;
    this->OnOpenBegin.Raise();
  }

  void OnOpenAnimationEnd() final {
    this->Settle(true);
    this->InputLock(false);
    this->OnOpenEnd.Raise();
  }

  void OnCloseAnimationStart() final {
    this->IsAnimating = true;
    this->InputLock(true);
    this->OnCloseBegin.Raise();
  }

  void OnCloseAnimationEnd() final {
    this->Settle(false);
    // The content stays on until here, so that it is visible while the closing state plays.
    this->SwitchAll(false);
    this->OnCloseEnd.Raise();
  }

 private:
  void ResetAnimation(const std::string& state) {
    const Handle<Animator> animator = CachedAnimator();
    if (!animator || (!std::is_void_v<TModel> && !animator->Owner().IsActive())) return;
    // A trigger still pending from an earlier call would otherwise take the animator out of the
    // idle state again.
    animator->ResetTrigger(openTrigger);
    animator->ResetTrigger(closeTrigger);
    animator->Play(state);
  }

  void SetTrigger(bool isOpen) {
    const Handle<Animator> animator = CachedAnimator();
    if (!animator) return;
    animator->SetTrigger(isOpen ? openTrigger : closeTrigger);
    // Clears the opposite request if it is still pending. After Open and then Close before the
    // animator has reacted, only the close trigger is left.
    animator->ResetTrigger(isOpen ? closeTrigger : openTrigger);
  }

  bool defaultResetFirst = true;
  std::string openTrigger = "Open";
  std::string closeTrigger = "Close";
  std::string idleStateName = "Idle";
  Handle<Animator> animatorComp;
};

// Tells the nearest animated view, on the animator's object or above it, of the start and the end of a state.
template <void (IAnimatedView::*kStart)(), void (IAnimatedView::*kEnd)()>
class ViewStateBehaviour : public StateBehaviour {
 protected:
  void OnStateEnter(Animator&) override {
    // Without a view the state counts as complete from the start, so no end is reported either.
    isComplete = !AttachedView();
    if (!isComplete) (AttachedView()->*kStart)();
  }

  void OnStateUpdate(Animator& animator) override {
    if (animator.NormalizedTime() >= 1) Complete();
  }

  // A state left early, say at a normalized time of 0.4, still reports its end.
  void OnStateExit(Animator&) override { Complete(); }

 private:
  IAnimatedView* AttachedView() const { return Owner().template FindInParents<IAnimatedView>(); }

  void Complete() {
    // The flag is set before the call, so later updates and the exit do not report the same end
    // again. The view is looked up afresh because it may have gone since the start.
    if (!std::exchange(isComplete, true) && AttachedView()) (AttachedView()->*kEnd)();
  }

  bool isComplete = true;
};

class OpenBehaviour
    : public ViewStateBehaviour<&IAnimatedView::OnOpenAnimationStart, &IAnimatedView::OnOpenAnimationEnd> {};
class CloseBehaviour
    : public ViewStateBehaviour<&IAnimatedView::OnCloseAnimationStart, &IAnimatedView::OnCloseAnimationEnd> {};

}  // namespace quorbit::OrteliaGames::inline BasaltoCore
