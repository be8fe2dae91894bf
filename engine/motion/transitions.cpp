/*
 * Defines what each kind of authored step does when its chain is played. Timed steps share one
 * Build, which asks the class for its tween through Animate and then applies ease and repeats,
 * while instant steps wrap an action that runs when their turn comes. Targets are handles that are
 * tested again at that point, so a step whose object has gone does nothing. Each Describe marks
 * one field with the Verb that the short form is read by.
 */
#include "engine/motion/transitions.h"

#include "engine/ui/control.h"

namespace quorbit {

void TimedTransition::Describe(Type<TimedTransition>& type) {
  type.Base<Transition>()
      .Field("in", &TimedTransition::duration)
      .Field("ease", &TimedTransition::ease)
      .Field("times", &TimedTransition::times)
      .Field("back", &TimedTransition::back);
}

void TimedTransition::CheckContent() const {
  if (!target) throw Error("expected an object for the step to act on");
  if (times < 1) throw Error("expected times to be 1 or more; `repeat: true` on the first step goes on for ever");
}

Tween TimedTransition::Build() {
  // CheckContent has required a target, but the object may be gone by the time the chain is
  // played.
  if (!target) return {};
  const Tween tween = Animate(*target);
  if (ease) tween.SetEase(*ease);
  // Going back is a pass of its own, so `times: 3` with `back` makes 6 loops: there and back three
  // times.
  return back ? tween.SetLoops(2 * times, LoopType::Yoyo) : tween.SetLoops(times);
}

void MoveTransition::Describe(Type<MoveTransition>& type) {
  type.Base<ValueTransition>()
      .Field("target", &MoveTransition::target, Verb{"move"})
      .Field("onto", &MoveTransition::onto)
      .Field("path", &MoveTransition::path);
}

Tween MoveTransition::Animate(SceneObject& object) {
  // A path goes before `onto`, and `onto` before `from`, `to` and `by`, which are not read when
  // either of the others is set.
  if (!path.empty()) return MoveAlong(object, path, duration);
  if (!onto) return Change(object, object.position);
  return TweenProperty(
      object, [&object] { return object.WorldPosition(); }, [&object](Vec2 point) { object.SetWorldPosition(point); },
      [this](Vec2 start) { return onto ? onto->WorldPosition() : start; }, duration);
}

void ScaleTransition::Describe(Type<ScaleTransition>& type) {
  type.Base<ValueTransition>().Field("target", &ScaleTransition::target, Verb{"scale"});
}

void TurnTransition::Describe(Type<TurnTransition>& type) {
  type.Base<ValueTransition>().Field("target", &TurnTransition::target, Verb{"turn"});
}

void FadeTransition::Describe(Type<FadeTransition>& type) {
  type.Base<ValueTransition>().Field("target", &FadeTransition::target, Verb{"fade"});
}

Tween FadeTransition::Animate(SceneObject& object) {
  // The alpha belongs to a CanvasGroup, so an object without one is given it here, when the chain
  // is built.
  CanvasGroup& group = object.GetOrAdd<CanvasGroup>();
  return Change(group, group.alpha);
}

void TintTransition::Describe(Type<TintTransition>& type) {
  type.Base<ValueTransition>().Field("target", &TintTransition::target, Verb{"tint"});
}

void TintTransition::CheckContent() const {
  // This comes first because it throws for an empty target, which the next line follows.
  ValueTransition::CheckContent();
  if (!target->Find<Graphic>()) throw Error("expected \"{0}\" to have something to tint", target->name);
}

Tween TintTransition::Animate(SceneObject& object) {
  Graphic& graphic = object.Get<Graphic>();
  return Change(graphic, graphic.tint);
}

void ShakeTransition::Describe(Type<ShakeTransition>& type) {
  type.Base<TimedTransition>()
      .Field("target", &ShakeTransition::target, Verb{"shake"})
      .Field("by", &ShakeTransition::by);
}

void PunchTransition::Describe(Type<PunchTransition>& type) {
  type.Base<TimedTransition>()
      .Field("target", &PunchTransition::target, Verb{"punch"})
      .Field("by", &PunchTransition::by);
}

void SwapTransition::Describe(Type<SwapTransition>& type) {
  type.Base<Transition>().Field("target", &SwapTransition::target, Verb{"swap"}).Field("to", &SwapTransition::to);
}

Tween SwapTransition::Build() {
  return Instantly([this] {
    // Read when the action runs, not when the chain is built, so the handle is tested at that
    // moment.
    if (target) target->art = to;
  });
}

Tween SwitchTransition::Build() {
  return Instantly([this] {
    for (const Handle<SceneObject>& target : targets) {
      if (target) Switch(*target);
    }
  });
}

void ShowTransition::Describe(Type<ShowTransition>& type) {
  // The targets are inherited from SwitchTransition, but each class describes them itself, since
  // the word that marks them differs.
  type.Base<Transition>().Field("targets", &ShowTransition::targets, Verb{"show"});
}

void HideTransition::Describe(Type<HideTransition>& type) {
  type.Base<Transition>().Field("targets", &HideTransition::targets, Verb{"hide"});
}

void EnableTransition::Describe(Type<EnableTransition>& type) {
  type.Base<Transition>().Field("targets", &EnableTransition::targets, Verb{"enable"});
}

void DisableTransition::Describe(Type<DisableTransition>& type) {
  type.Base<Transition>().Field("targets", &DisableTransition::targets, Verb{"disable"});
}

void EnableTransition::Switch(SceneObject& object) {
  for (Control* control : object.FindAll<Control>()) {
    // Both switches are set, so a control that was made non-interactable elsewhere also responds
    // again. Disabling clears just the enabled one.
    control->SetInteractable(true);
    control->SetEnabled(true);
  }
}

void DisableTransition::Switch(SceneObject& object) {
  for (Control* control : object.FindAll<Control>()) control->SetEnabled(false);
}

void CallTransition::Describe(Type<CallTransition>& type) {
  type.Base<Transition>().Field("calls", &CallTransition::calls, Verb{"call"});
}

void WaitTransition::Describe(Type<WaitTransition>& type) {
  type.Base<Transition>().Field("seconds", &WaitTransition::seconds, Verb{"wait"});
}

}  // namespace quorbit
