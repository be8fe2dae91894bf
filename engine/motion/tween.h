#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/motion/easing.h"

namespace quorbit {
namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

// A change that is spread over time. It starts by itself, at the next Phase::Animation, so it can be set up after
// it is made; it ends with its target. This is a handle, safe to copy and to use after the end. Awaiting it waits
// for that end. tweens.h makes the usual ones.
class Tween {
 public:
  static constexpr int kForever = -1;
  using Callback = std::function<void()>;

  Tween() = default;
  // `begin` runs once the delay is over, to note where things stand. `apply` gets the eased fraction of the way.
  Tween(const Object& target, float duration, std::function<void(float)> apply, Callback begin = {});

  // OutQuad unless it is set.
  const Tween& SetEase(Easing easing) const;
  const Tween& SetDelay(float seconds) const;
  // `count` is the number of passes in all.
  const Tween& SetLoops(int count, LoopType type = LoopType::Restart) const;
  const Tween& SetUnscaled() const;

  // A callback that throws is reported, and ends the tween.
  const Tween& OnStart(Callback callback) const;
  const Tween& OnUpdate(Callback callback) const;
  const Tween& OnStepComplete(Callback callback) const;
  const Tween& OnComplete(Callback callback) const;

  bool IsActive() const;
  bool IsPlaying() const;
  void Pause() const;
  void Play() const;

  // With `complete`, it jumps to its end first and its callbacks run. An endless one has no end to jump to.
  void Kill(bool complete = false) const;

  Wait operator co_await() const;

 protected:
  friend class Sequence;
  friend class TweenPlayer;

  template <class T>
  const Tween& Set(T detail::TweenState::*field, std::type_identity_t<T> value) const;

  std::weak_ptr<detail::TweenState> state;
};

// Tweens on one timeline. A tween is added before it has started, is complete in its set-up, and is not endless.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object& target);

  // After everything so far.
  const Sequence& Append(const Tween& tween) const;
  // Together with what was appended last.
  const Sequence& Join(const Tween& tween) const;
  const Sequence& Insert(float time, const Tween& tween) const;
  const Sequence& AppendInterval(float seconds) const;
  const Sequence& AppendCallback(Callback callback) const;
  const Sequence& InsertCallback(float time, Callback callback) const;

 private:
  Tween CallbackTween(Callback callback) const;
};

// Steps the tweens, oldest first.
class TweenPlayer {
 public:
  TweenPlayer();

  // A scene object stands for its components too. A tween inside a sequence goes by the sequence's target.
  void Kill(const Object& target, bool complete = false);
  bool IsTweening(const Object& target) const;

 private:
  friend class Tween;

  void Step();

  std::vector<std::shared_ptr<detail::TweenState>> tweens;
};

}  // namespace quorbit
