#pragma once

#include <optional>
#include <vector>

#include "engine/motion/transition.h"
#include "engine/motion/tweens.h"
#include "engine/render/image.h"

// The vocabulary of authored animation. The comment above each class is its short form.
namespace quorbit {

// A step that takes time over an object: `in` seconds, with an `ease`. `times` repeats it, and `back` returns after
// each pass.
class TimedTransition : public Transition {
 public:
  static void Describe(Type<TimedTransition>& type);
  void CheckContent() const override;

 protected:
  Tween Build() final;
  virtual Tween Animate(SceneObject& object) = 0;

  Handle<SceneObject> target;
  float duration = 0.4f;

 private:
  std::optional<Easing> ease;
  int times = 1;
  bool back = false;
};

// A value that goes `to` somewhere or `by` some amount, from where it is or `from` somewhere. With only `from`, it
// comes back to where it is.
template <class T>
class ValueTransition : public TimedTransition {
 public:
  static void Describe(Type<ValueTransition>& type) {
    type.template Base<TimedTransition>().Field("from", &ValueTransition::from).Field("to", &ValueTransition::to);
    if constexpr (kAdds) type.Field("by", &ValueTransition::by);
  }

 protected:
  Tween Change(const Object& holder, T& field) {
    const auto goal = [this, &field](T start) {
      if constexpr (kAdds) {
        if (by) return start + *by;
      }
      return to.value_or(field);
    };
    return TweenProperty(
        holder, [this, &field] { return from.value_or(field); }, [&field](T value) { field = value; }, goal, duration);
  }

 private:
  static constexpr bool kAdds = requires(T value) { value + value; };

  std::optional<T> from;
  std::optional<T> to;
  std::optional<T> by;
};

// {move: Cat, to: [0, 200]}, {move: Cat, onto: Basket}, {move: Cat, path: [[50, 100], [100, 0]]}
class MoveTransition : public ValueTransition<Vec2> {
 public:
  static void Describe(Type<MoveTransition>& type);

 private:
  Tween Animate(SceneObject& object) override;

  Handle<SceneObject> onto;
  std::vector<Vec2> path;
};

// {scale: Sun, to: 1.3}
class ScaleTransition : public ValueTransition<Vec2> {
 public:
  static void Describe(Type<ScaleTransition>& type);

 private:
  Tween Animate(SceneObject& object) override { return Change(object, object.scale); }
};

// {turn: Wheel, by: -720}
class TurnTransition : public ValueTransition<float> {
 public:
  static void Describe(Type<TurnTransition>& type);

 private:
  Tween Animate(SceneObject& object) override { return Change(object, object.rotation); }
};

// {fade: Ghost, to: 0}: the object and all below it.
class FadeTransition : public ValueTransition<float> {
 public:
  static void Describe(Type<FadeTransition>& type);

 private:
  Tween Animate(SceneObject& object) override;
};

// {tint: Sky, to: $ink}
class TintTransition : public ValueTransition<Color> {
 public:
  static void Describe(Type<TintTransition>& type);
  void CheckContent() const override;

 private:
  Tween Animate(SceneObject& object) override;
};

// {shake: Snowman}, {shake: Ground, by: [0, 40]}
class ShakeTransition : public TimedTransition {
 public:
  static void Describe(Type<ShakeTransition>& type);

 private:
  Tween Animate(SceneObject& object) override { return ShakePosition(object, by, duration); }

  Vec2 by{28, 6};
};

// {punch: Jelly}: a springy swell.
class PunchTransition : public TimedTransition {
 public:
  static void Describe(Type<PunchTransition>& type);

 private:
  Tween Animate(SceneObject& object) override { return PunchScale(object, by, duration, 3); }

  Vec2 by{0.25f};
};

// {swap: Face, to: grinning-face}
class SwapTransition : public Transition {
 public:
  static void Describe(Type<SwapTransition>& type);

 private:
  Tween Build() override;

  Handle<Image> target;
  PictureRef to;
};

// A step that does one thing to each of some objects, in no time.
class SwitchTransition : public Transition {
 protected:
  Tween Build() final;
  virtual void Switch(SceneObject& object) = 0;

  std::vector<Handle<SceneObject>> targets;
};

// {show: Ghost}
class ShowTransition : public SwitchTransition {
 public:
  static void Describe(Type<ShowTransition>& type);

 private:
  void Switch(SceneObject& object) override { object.SetActive(true); }
};

// {hide: [Lid, Label]}
class HideTransition : public SwitchTransition {
 public:
  static void Describe(Type<HideTransition>& type);

 private:
  void Switch(SceneObject& object) override { object.SetActive(false); }
};

// {enable: Key}: the player may now tap or drag it.
class EnableTransition : public SwitchTransition {
 public:
  static void Describe(Type<EnableTransition>& type);

 private:
  void Switch(SceneObject& object) override;
};

// {disable: Cloud}. A drag that is under way ends.
class DisableTransition : public SwitchTransition {
 public:
  static void Describe(Type<DisableTransition>& type);

 private:
  void Switch(SceneObject& object) override;
};

// {call: root.NextStep}
class CallTransition : public Transition {
 public:
  static void Describe(Type<CallTransition>& type);

 private:
  Tween Build() override {
    return Instantly([this] { calls.Raise(); });
  }

  Signal<> calls;
};

// {wait: 0.5}
class WaitTransition : public Transition {
 public:
  static void Describe(Type<WaitTransition>& type);

 private:
  Tween Build() override { return Tween(*this, seconds, {}); }

  float seconds = 0;
};

}  // namespace quorbit
