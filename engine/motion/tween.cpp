/*
 * Plays timed changes on objects. A handle points weakly at a state that the player's list owns;
 * at each animation phase the player adds the frame's time to the state, Seek turns that time into
 * a pass and a position, and Show turns the position into an eased fraction or, in a sequence,
 * into seeks of its parts. Callbacks run in the middle of this and may kill or add tweens, so the
 * root's killed flag is checked along the way, and a step erases ended states only after its loop.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/scene_object.h"

namespace quorbit {
namespace detail {

struct TweenState {
  struct Part {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsAlive() const { return !killed && FindObject(target); }
  double TotalLength() const { return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops; }

  // A nested tween answers no, so the player's Kill does not pull single parts out of a sequence.
  bool IsAimedAt(const Object& object) const {
    if (nested || !IsAlive()) return false;
    const auto* component = dynamic_cast<const Component*>(FindObject(target));
    return target == object.Id() || (component && &component->Owner() == &object);
  }

  // Shows the tween as it is `time` after its start. Inside a sequence that loops, time also runs backwards.
  void Seek(double time, const TweenState& root) {
    const bool finished = time >= TotalLength() - Clock::kTolerance;
    // A sequence goes on seeking its parts after their ends. A finished part returns here, so its
    // callbacks do not run again.
    if (!IsAlive() || root.killed || (finished && done)) return;
    if (!finished && time < delay) return Rewind(root);

    // Runs once in a tween's life, even if it is rewound, so each pass of a looping sequence
    // starts from the same noted values.
    if (!std::exchange(begun, true)) {
      if (begin) begin();
      if (onStart) onStart();
    }
    const int lastPass = loops < 0 ? std::numeric_limits<int>::max() : loops - 1;
    // With a delay of 1 and passes of 2, a time of 5.5 falls in pass 2, counted from 0. At the
    // very end the division could give one pass too many, and without a duration it would divide
    // by zero.
    const int passNow = finished ? lastPass : duration > 0 ? static_cast<int>((time - delay) / duration) : pass;
    // A long frame may span several passes. Each is shown at its end, so its step callback is not
    // skipped.
    for (; pass < passNow && !root.killed; ++pass) {
      ShowPass(duration, root);
      if (onStepComplete) onStepComplete();
      // Puts a sequence's parts back before their start, which clears their done flags so that
      // they can play again.
      if (loopType == LoopType::Restart) Show(-1, root);
    }
    pass = passNow;
    ShowPass(finished ? duration : time - delay - pass * duration, root);
    moved = true;
    if (onUpdate && !root.killed) onUpdate();

    done = finished && !root.killed;
    if (done && onStepComplete) onStepComplete();
    if (done && onComplete) onComplete();
  }

  void Rewind(const TweenState& root) {
    // Without a Seek since the last rewind there is nothing to undo, and before the first one
    // begin has noted no starting value.
    if (std::exchange(moved, false)) Show(-1, root);
    pass = 0;
    done = false;
  }

  void ShowPass(double time, const TweenState& root) {
    // Odd passes run backwards: 0.5 into a pass of 2 shows position 1.5. Without a length, going
    // back means being before the start.
    const bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
    Show(backwards ? (duration > 0 ? duration - time : -1) : time, root);
  }

  // A negative position is before the start, where even a tween of no length has not happened.
  void Show(double position, const TweenState& root) {
    if (root.killed) return;
    if (apply) apply(easing(position < 0 ? 0.0f : duration > 0 ? static_cast<float>(position / duration) : 1.0f));
    // Going back, later parts are undone first, so that an earlier one on the same value has the last word.
    const bool forwards = std::exchange(shown, position) <= position;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // A copy, because a callback may insert parts and so move the vector's storage.
      const Part part = parts[forwards ? i : parts.size() - 1 - i];
      part.tween->Seek(position - part.start, root);
    }
  }

  void Advance(double seconds) {
    elapsed += seconds;
    seeking = true;
    const bool sound = Guard("a tween", [&] { Seek(elapsed, *this); });
    seeking = false;
    killed |= done || !sound;
  }

  void Kill(bool complete) {
    // Adding the whole length overshoots, which Seek treats as the end: 1 elapsed of 3 becomes 4.
    // A callback that kills its own tween during a seek must not start another seek inside it.
    if (complete && IsAlive() && loops >= 0 && !seeking) Advance(TotalLength());
    killed = true;
  }

  ObjectId target;
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Easing easing = Ease::OutQuad;
  bool unscaled = false;
  std::function<void(float)> apply;
  Tween::Callback begin;
  Tween::Callback onStart;
  Tween::Callback onUpdate;
  Tween::Callback onStepComplete;
  Tween::Callback onComplete;

  std::vector<Part> parts;  // Of a sequence, by their start.
  double lastAppended = 0;

  double elapsed = 0;
  double shown = 0;
  int pass = 0;
  bool nested = false;
  bool paused = false;
  bool begun = false;
  bool moved = false;
  bool seeking = false;
  bool done = false;
  bool killed = false;
};

}  // namespace detail

using detail::TweenState;

Tween::Tween(const Object& target, float duration, std::function<void(float)> apply, Callback begin) {
  // The list holds the only strong reference at first, so handles expire once the player erases
  // the state.
  state = The<TweenPlayer>().tweens.emplace_back(
      std::make_shared<TweenState>(TweenState{.target = target.Id(),
                                              .duration = std::max(duration, 0.0f),
                                              .apply = std::move(apply),
                                              .begin = std::move(begin)}));
}

template <class T>
const Tween& Tween::Set(T TweenState::*field, std::type_identity_t<T> value) const {
  if (const auto held = state.lock()) (*held).*field = std::move(value);
  return *this;
}

const Tween& Tween::SetEase(Easing easing) const { return Set(&TweenState::easing, std::move(easing)); }
const Tween& Tween::SetDelay(float seconds) const { return Set(&TweenState::delay, std::max(seconds, 0.0f)); }
const Tween& Tween::SetUnscaled() const { return Set(&TweenState::unscaled, true); }
const Tween& Tween::OnStart(Callback callback) const { return Set(&TweenState::onStart, std::move(callback)); }
const Tween& Tween::OnUpdate(Callback callback) const { return Set(&TweenState::onUpdate, std::move(callback)); }
const Tween& Tween::OnStepComplete(Callback callback) const {
  return Set(&TweenState::onStepComplete, std::move(callback));
}
const Tween& Tween::OnComplete(Callback callback) const { return Set(&TweenState::onComplete, std::move(callback)); }

const Tween& Tween::SetLoops(int count, LoopType type) const {
  return Set(&TweenState::loops, count == 0 ? 1 : count).Set(&TweenState::loopType, type);
}

bool Tween::IsActive() const {
  const auto held = state.lock();
  return held && held->IsAlive();
}

bool Tween::IsPlaying() const { return IsActive() && !state.lock()->paused; }
void Tween::Pause() const { Set(&TweenState::paused, true); }
void Tween::Play() const { Set(&TweenState::paused, false); }

void Tween::Kill(bool complete) const {
  if (const auto held = state.lock()) held->Kill(complete);
}

Wait Tween::operator co_await() const {
  return Wait::UnlessOver([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Object& target) : Tween(target, 0, {}) {}

const Sequence& Sequence::Append(const Tween& tween) const {
  // With a tween of 1 in place, appending one of 2 starts it at 1 and makes the length 3. A Join
  // after that starts at 1 too.
  if (const auto self = state.lock()) self->lastAppended = self->duration;
  return Join(tween);
}

const Sequence& Sequence::Join(const Tween& tween) const {
  const auto self = state.lock();
  return self ? Insert(static_cast<float>(self->lastAppended), tween) : *this;
}

const Sequence& Sequence::Insert(float time, const Tween& tween) const {
  const auto self = state.lock();
  const auto part = tween.state.lock();
  if (!self || !part) return *this;
  if (part->loops < 0 || part->nested || part == self) throw Error("this tween cannot be put in a sequence");
  part->nested = true;
  // The upper bound puts a tween behind others with the same start, so they play in the order of
  // adding.
  self->parts.insert(std::ranges::upper_bound(self->parts, time, {}, &TweenState::Part::start), {time, part});
  // Measured now, with delay and passes, so later changes to the part's set-up do not lengthen the
  // sequence.
  self->duration = std::max(self->duration, time + part->TotalLength());
  return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
  if (const auto self = state.lock()) self->lastAppended = std::exchange(self->duration, self->duration + seconds);
  return *this;
}

const Sequence& Sequence::AppendCallback(Callback callback) const { return Append(CallbackTween(std::move(callback))); }

const Sequence& Sequence::InsertCallback(float time, Callback callback) const {
  return Insert(time, CallbackTween(std::move(callback)));
}

Tween Sequence::CallbackTween(Callback callback) const {
  // A tween of no length completes once the sequence's time reaches it. For an ended sequence the
  // handle is empty, and Insert ignores it.
  return IsActive() ? Tween(*FindObject(state.lock()->target), 0, {}).OnComplete(std::move(callback)) : Tween();
}

TweenPlayer::TweenPlayer() {
  Runtime::Current().On(Phase::Animation).Subscribe([this] { Step(); });
  Runtime::Current().closing.Subscribe([this] { tweens.clear(); });
}

void TweenPlayer::Kill(const Object& target, bool complete) {
  // By index here and in Step: callbacks make new tweens.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (tweens[i]->IsAimedAt(target)) tweens[i]->Kill(complete);
  }
}

bool TweenPlayer::IsTweening(const Object& target) const {
  return std::ranges::any_of(tweens, [&](const auto& tween) { return tween->IsAimedAt(target); });
}

void TweenPlayer::Step() {
  const Clock& clock = The<Clock>();
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    // The state itself stays in place when a callback adds a tween and the list's storage moves.
    TweenState& tween = *tweens[i];
    if (tween.nested || tween.paused || !tween.IsAlive()) continue;
    tween.Advance(tween.unscaled ? clock.PreciseRealDeltaTime() : clock.PreciseDeltaTime());
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->nested || !tween->IsAlive(); });
}

}  // namespace quorbit
