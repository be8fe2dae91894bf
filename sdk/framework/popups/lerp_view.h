/*
 * Animates a popup with a task that hands a progress to SetOpen or SetClose once a frame. Open and
 * Close set the direction flags, raise the begin event and start the task; at its end
 * OnOpenComplete or OnCloseComplete puts the final value, the state and the blockers in place. The
 * fade and scale classes decide what SetOpen changes, and Evaluate decides the value, so either
 * can follow a straight line or a curve.
 */
#pragma once

#include "engine/motion/curve.h"
#include "engine/render/graphic.h"
#include "sdk/framework/popups/base_view.h"

namespace quorbit::OrteliaGames::inline BasaltoCore {

// Opens and closes by interpolation over `Duration`, on scaled time. Turning round midway starts the other way from
// its beginning.
template <class TModel = void>
class LerpView : public BaseView<TModel> {
 public:
  static void Describe(Type<LerpView>& type) {
    type.template Base<BaseView<TModel>>().Field("duration", &LerpView::duration);
  }

  float Duration() const { return duration; }

  // The animated value at a progress from 0 to 1.
  virtual float Evaluate(float lerp) const = 0;

  void ResetView() override {
    this->Settle(false);
    SetOpen(0);
  }

  void Open() override {
    // IsOpen stays true until a close has completed, so the direction flags are needed to let a
    // call turn the view round midway. Opening a view that is open or already opening does
    // nothing.
    if ((this->IsOpen && !isClosing) || (this->IsAnimating && isOpening)) return;
    Begin(true);
    this->ContentEnabled(true);
    this->BindModel();
    this->OnOpenBegin.Raise();
    // A listener may have called Close during the event. That has cleared isOpening and started
    // its own task, which Run would stop.
    if (isOpening) Run(true);
  }

  void Close() override {
    if ((!this->IsOpen && !isOpening) || (this->IsAnimating && isClosing)) return;
    Begin(false);
    this->UnbindModel();
    this->OnCloseBegin.Raise();
    if (isClosing) Run(false);
  }

 protected:
  virtual void SetOpen(float lerp) = 0;
  virtual void SetClose(float lerp) { SetOpen(1 - lerp); }

  void OnOpenComplete() override {
    // The flag is cleared first, so a further call raises the event but does not settle the view
    // again.
    if (std::exchange(isOpening, false)) {
      SetOpen(1);
      this->Settle(true);
      this->InputLock(false);
    }
    this->OnOpenEnd.Raise();
  }

  void OnCloseComplete() override {
    if (std::exchange(isClosing, false)) {
      SetClose(1);
      this->Settle(false);
      this->SwitchAll(false);
    }
    this->OnCloseEnd.Raise();
  }

 private:
  void Begin(bool opening) {
    this->IsAnimating = true;
    isOpening = opening;
    isClosing = !opening;
    this->InputLock(true);
    this->BgLock(true);
  }

  void Run(bool opening) {
    // Two tasks running at once would both write the animated value.
    interpolation.Stop();
    interpolation = this->StartTask(Interpolate(opening));
  }

  Task Interpolate(bool opening) {
    double elapsed = 0;
    // Time is added after each step, so the first one shows progress 0. With a duration of 0.5 and
    // frames of 0.1 the steps are 0, 0.2, 0.4, 0.6 and 0.8, and the completion then sets 1. A
    // duration of 0 gives one step at 0 before completion.
    do {
      co_await NextFrame();
      if (!this->Owner().IsActiveInHierarchy()) co_return;
      const float progress = duration > 0 ? static_cast<float>(elapsed / duration) : 0;
      opening ? SetOpen(progress) : SetClose(progress);
      elapsed += The<Clock>().PreciseDeltaTime();
    } while (elapsed < duration - Clock::kTolerance);
    opening ? OnOpenComplete() : OnCloseComplete();
  }

  float duration = 0.5f;
  bool isOpening = false;
  bool isClosing = false;
  TaskHandle interpolation;
};

// Fades the graphic on its content root.
template <class TModel = void>
class LerpFadeView : public LerpView<TModel> {
 protected:
  void OnCreate() override {
    if (!this->contentRoot) this->contentRoot = this->Owner();
    element = this->contentRoot->template Find<Graphic>();
    if (!element) throw Error("There is no suitable component with color element.");
  }

  void SetOpen(float lerp) override {
    if (element) element->tint.a = this->Evaluate(lerp);
  }

 private:
  Handle<Graphic> element;
};

// Scales its content root.
template <class TModel = void>
class LerpScaleView : public LerpView<TModel> {
 protected:
  void SetOpen(float lerp) override {
    if (this->contentRoot) this->contentRoot->scale = Vec2(this->Evaluate(lerp));
  }
};

// Makes a fading or scaling view follow the curve in its asset.
template <class TView>
class AlongCurve : public TView {
 public:
  static void Describe(Type<AlongCurve>& type) {
    type.template Base<TView>().Field("animationCurve", &AlongCurve::animationCurve);
  }

  // Closing reads the curve backwards, because SetClose passes on 1 - lerp: a close at 0.25 takes
  // the curve's value at 0.75.
  float Evaluate(float lerp) const override { return animationCurve.Evaluate(lerp); }

 private:
  Curve animationCurve;
};

template <class TModel = void>
class FadedView : public LerpFadeView<TModel> {
 public:
  float Evaluate(float lerp) const override { return lerp; }
};

template <class TModel = void>
class ScaledView : public LerpScaleView<TModel> {
 public:
  float Evaluate(float lerp) const override { return lerp; }
};

template <class TModel = void>
class CurveFadeView : public AlongCurve<LerpFadeView<TModel>> {};

template <class TModel = void>
class CurveScaleView : public AlongCurve<LerpScaleView<TModel>> {};

}  // namespace quorbit::OrteliaGames::inline BasaltoCore
