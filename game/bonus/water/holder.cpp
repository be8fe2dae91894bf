/*
 * Fills, moves and pours the tubes of a liquid-sorting puzzle. A Holder keeps its Liquid segments
 * as a stack, bottom first, and its animations are coroutines built on one tween from 0 to 1. Init
 * fills the stack and records the resting point, StartPending lifts the tube, and then a pour, a
 * refused pour or ClearPending brings it back down. The water_sort functions decide amounts and
 * fullness from a copy of the stack. Target handles are tested again after waits, because a tube
 * can disappear while a tween runs.
 */
#include "game/bonus/water/holder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/startup/audio/audio_manager.h"

namespace quorbit {
namespace {

// Turns counterclockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1).
Vec2 Rotated(Vec2 v, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

namespace SimpleRoutine {

// Steps the value by speed times the frame time and clamps the last step, so the final callback
// gets exactly the end value. The first step runs before any wait for a frame. Equal start and end
// skip the frame callback and call only onFinished. The speed must be positive, or the end is
// never reached.
Task MoveTowardsEnumerator(float start, float end, std::function<void(float)> onCallOnFrame,
                           std::function<void()> onFinished, float speed) {
  if (std::abs(start - end) >= std::numeric_limits<float>::min()) {
    float value = start;
    const float direction = end > start ? 1.0f : -1.0f;
    while (true) {
      value += direction * speed * The<Clock>().DeltaTime();
      const bool reached = direction > 0 ? value >= end : value <= end;
      if (reached) value = end;
      if (onCallOnFrame) onCallOnFrame(value);
      if (reached) break;
      co_await NextFrame();
    }
  }
  if (onFinished) onFinished();
}

}  // namespace SimpleRoutine

namespace {

// From 0 to 1, as every tween of the tubes goes.
Task MoveTowards01(float speed, std::function<void(float)> onFrame) {
  // Over this unit range the speed is the inverse of the duration: a speed of 4 takes about a
  // quarter of a second, whatever distance the callback maps it to.
  return SimpleRoutine::MoveTowardsEnumerator(0, 1, std::move(onFrame), {}, speed);
}

}  // namespace

// --- Liquid ---

void Liquid::Describe(Type<Liquid>& type) {
  type.Field("_groupId", &Liquid::_groupId)
      .Field("_renderer", &Liquid::_renderer)
      .Field("_bottomRenderer", &Liquid::_bottomRenderer)
      .Field("_bottomRendererSize", &Liquid::_bottomRendererSize)
      .Field("_unitSize", &Liquid::_unitSize)
      .Field("_groupColors", &Liquid::_groupColors);
}

// An id outside the table throws, naming the object's path so that the faulty prefab or level can
// be found.
Color Liquid::ColorOf(int groupId) const {
  if (groupId < 0 || groupId >= static_cast<int>(_groupColors.size())) {
    throw Error("colour {0} is not in the colour table of {1}", groupId, Owner().Path());
  }
  return _groupColors[groupId];
}

void Liquid::SetGroupId(int id) {
  _groupId = id;
  const Color color = ColorOf(id);
  if (_renderer) _renderer->tint = color;
  if (_bottomRenderer) _bottomRenderer->tint = color;
}

void Liquid::SetIsBottomLiquid(bool isBottom) {
  _isBottomLiquid = isBottom;
  // Applies the same value again, because being the bottom segment changes how the height is split
  // between foot and body.
  SetValue(_value);
}

// The foot takes its height out of the body, so the top of the segment stays at unit size times
// value. With a unit size of 1, a foot of 0.25 and a value of 2, the body starts at 0.25 and is
// scaled to 1.75. At or below the threshold the foot is hidden and the body starts at 0.
void Liquid::SetValue(float value) {
  const bool foot = value > kFootThreshold && _isBottomLiquid;
  if (_bottomRenderer) _bottomRenderer->Owner().SetActive(foot);
  if (_renderer) {
    SceneObject& body = _renderer->Owner();
    body.SetLocalPosition(foot ? Vec2(body.LocalPosition().x, _bottomRendererSize) : Vec2(0));
    body.scale.y = std::max(0.0f, foot ? _unitSize * value - _bottomRendererSize : _unitSize * value);
  }
  _value = value;
}

// --- Holder ---

void Holder::Describe(Type<Holder>& type) {
  type.Field("_maxValue", &Holder::_maxValue)
      .Field("_popClip", &Holder::_popClip)
      .Field("_putClip", &Holder::_putClip)
      .Field("_liquidTemplate", &Holder::_liquidTemplate)
      .Field("_content", &Holder::_content)
      .Field("_leftSideDeliverPoint", &Holder::_leftSideDeliverPoint)
      .Field("_rightSideDeliverPoint", &Holder::_rightSideDeliverPoint)
      .Field("_transferNearOffset", &Holder::_transferNearOffset)
      .Field("_liquidLine", &Holder::_liquidLine)
      .Field("_liquidTransferClip", &Holder::_liquidTransferClip)
      .Field("_sortingGroup", &Holder::_sortingGroup)
      .Field("_rewardIcon", &Holder::_rewardIcon)
      .Field("_holderIcon", &Holder::_holderIcon)
      .Field("_successParticle", &Holder::_successParticle)
      .Field("_strawAndUmbrella", &Holder::_strawAndUmbrella);
}

// Each call refreshes the reward icon, but only the first one fills the tube. That call also takes
// the current position as the resting point, so the tube must already be in its place.
void Holder::Init(const std::vector<LiquidData>& liquidDatas) {
  if (_rewardIcon) _rewardIcon->SetActive(NeedsReward && !_rewardGiven);
  if (_initialized) return;
  for (const LiquidData& data : liquidDatas) AddLiquid(data.groupId, data.value);
  _originalPoint = Owner().WorldPosition();
  _pendingPoint = _originalPoint + Vec2(0, kLiftHeight);
  _initialized = true;
}

void Holder::AddLiquid(int groupId, float value) {
  SceneObject& parent = _content ? *_content : Owner();
  SceneObject& object = The<Resources>().Spawn(_liquidTemplate, &parent);
  Liquid* liquid = object.Find<Liquid>();
  if (!liquid) {
    // The spawned object is removed before the throw, so no stray child stays in the tube.
    object.Destroy();
    throw Error("{0} is no liquid", _liquidTemplate.name);
  }
  // The bottom test and GetTopPoint below both rely on the new segment not being in the list yet.
  // Adding it earlier would mean that no segment counts as the bottom one, and its own height
  // would raise its position.
  liquid->SetIsBottomLiquid(_liquids.empty());
  liquid->SetGroupId(groupId);
  object.SetWorldPosition(GetTopPoint());
  liquid->SetValue(value);
  _liquids.emplace_back(liquid);
}

Vec2 Holder::GetTopPoint() const {
  float height = 0;
  for (const Handle<Liquid>& liquid : _liquids) height += liquid->Size();
  const SceneObject& frame = _content ? *_content : Owner();
  // The heights are summed in the content's local frame and converted last, so the point follows
  // the tube when it is moved, scaled or tilted.
  return frame.ToWorld().Point(Vec2(0, height));
}

void Holder::AfterRewardedAdWatched() {
  _rewardGiven = true;
  if (_rewardIcon) _rewardIcon->SetActive(false);
}

void Holder::ResetRewardedStatus() {
  _rewardGiven = false;
  if (_rewardIcon) _rewardIcon->SetActive(true);
}

// A second lift without a ClearPending, pour or spill in between throws, since each of those
// clears the flag.
void Holder::StartPending() {
  if (_isPending) throw std::logic_error("the tube is lifted already");
  _isPending = true;
  SetIsFront(true);
  MoveTo(_pendingPoint, kLiftSpeed);
  PlayClipIfCan(_popClip, kTapVolume);
}

void Holder::ClearPending() {
  _isPending = false;
  SetIsFront(false);
  MoveTo(_originalPoint, kLiftSpeed);
  PlayClipIfCan(_putClip, kTapVolume);
}

void Holder::SetIsFront(bool front) {
  _isFront = front;
  if (_sortingGroup) _sortingGroup->sortingLayer = front ? kFrontLayer : 0;
}

// The stream has its own number so that it can be layered apart from the glass and its icon.
void Holder::SetDrawingOrder(int tube, int stream) {
  if (_sortingGroup) _sortingGroup->sortingOrder = tube;
  if (_holderIcon) _holderIcon->sortingOrder = tube;
  if (_liquidLine) _liquidLine->sortingOrder = stream;
}

// Jumps to the lifted or resting point without a tween. It stops only the move kept in
// _moveRoutine; the tasks of a pour or a spill are not kept there and belong to whoever started
// them.
void Holder::Settle() {
  StopMoveIfAlready();
  Owner().SetWorldPosition(_isPending ? _pendingPoint : _originalPoint);
  Owner().rotation = 0;
  if (_liquidLine) _liquidLine->Owner().SetActive(false);
}

void Holder::PlayClipIfCan(const std::string& clip, float /*volume*/) {
  // The tube's sounds are scored at the loudness they play at.
  if (!clip.empty() && AudioManager::IsCreated()) AudioManager::Instance()->PlaySFX(clip);
}

void Holder::PlaySuccess() {
  if (_successParticle) {
    _successParticle->Owner().SetActive(true);
    _successParticle->Play();
  }
}

void Holder::EnableWinningItems() {
  for (const Handle<SceneObject>& item : _strawAndUmbrella) {
    if (item) item->SetActive(true);
  }
}

void Holder::MoveTo(Vec2 point, float speed, std::function<void()> onFinished) {
  // Two tweens running at once would both write the position each frame, so the earlier one ends
  // first.
  StopMoveIfAlready();
  // The lambda captures nothing and takes everything as parameters, because a coroutine copies its
  // parameters into its frame, while captures would vanish with the temporary lambda.
  _moveRoutine = StartTask([](Holder& self, Vec2 to, float speed, std::function<void()> done) -> Task {
    co_await self.MoveToEnumerator(to, speed);
    if (done) done();
  }(*this, point, speed, std::move(onFinished)));
}

Task Holder::MoveToEnumerator(Vec2 toPoint, float speed) {
  const Vec2 from = Owner().WorldPosition();
  co_await MoveTowards01(speed,
                         [this, from, toPoint](float t) { Owner().SetWorldPosition(glm::mix(from, toPoint, t)); });
}

void Holder::StopMoveIfAlready() {
  if (_moveRoutine.IsRunning()) _moveRoutine.Stop();
}

void Holder::MoveHolderForSuccess(Vec2 point) { MoveTo(point, kSuccessMoveSpeed); }

void Holder::ReturnToOriginalPoint() {
  const float d = glm::distance(Owner().WorldPosition(), _originalPoint);
  // The speed is in tween fractions per second, so the floor of 3 brings the tube home in about a
  // third of a second at most. A distance of zero skips the distance formula.
  MoveTo(_originalPoint, d > 0 ? std::max(GetSpeedForDistance(d), 3.0f) : 3.0f);
}

// The point lies on the side the tube comes from, measured in the target's frame. An offset of
// (-2, 1) gives (2, 1) for a tube to the right; equal x counts as the left.
Vec2 Holder::NearPointFor(const Holder& target) const {
  const float side = Owner().WorldPosition().x > target.Owner().WorldPosition().x ? 1.0f : -1.0f;
  return target.Owner().ToWorld().Point(Vec2(side * std::abs(_transferNearOffset.x), _transferNearOffset.y));
}

Task Holder::MoveNearToHolderForTransfer(const Holder& target) {
  const Vec2 near = NearPointFor(target);
  const float d = glm::distance(Owner().WorldPosition(), near);
  // The lift begun by StartPending may still be running and would pull against this move.
  StopMoveIfAlready();
  if (d > 0) co_await MoveToEnumerator(near, std::max(GetSpeedForDistance(d), 3.0f));
}

// Plays a refused pour: the tube goes to the target, leans, swings back and returns to rest. No
// liquid changes hands.
Task Holder::SpillBack(Handle<Holder> holder) {
  _isPending = false;
  if (!holder) co_return;
  co_await MoveNearToHolderForTransfer(*holder);
  if (!holder) co_return;
  const bool toTheRight = holder->Owner().WorldPosition().x > Owner().WorldPosition().x;
  const float lean = toTheRight ? -kRefusedTilt : kRefusedTilt;
  co_await MoveTowards01(kTiltSpeed * 2, [&](float t) { Owner().rotation = lean * t; });
  PlayClipIfCan(_spillBackClip, kTapVolume);
  // Back from the brink, and a wobble the other way, as a hand pulls a glass back in time.
  co_await MoveTowards01(kTiltSpeed * 1.5f, [&](float t) {
    // The sine term is zero at both ends and largest halfway, so the tube rights itself faster
    // than a straight line would. A lean of 10 is 2 at the halfway point and 0 at the end.
    Owner().rotation = lean * (1 - t) - 0.3f * lean * std::sin(t * std::numbers::pi_v<float>);
  });
  Owner().rotation = 0;
  const float d = glm::distance(Owner().WorldPosition(), _originalPoint);
  if (d > 0) co_await MoveToEnumerator(_originalPoint, std::max(GetSpeedForDistance(d), 3.0f));
  SetDrawingOrder(0, -3);
  SetIsFront(false);
}

// Makes a copy, bottom first, so back() is the top segment; later pours do not alter a copy
// already taken.
TubeContents Holder::Contents() const {
  TubeContents contents;
  for (const Handle<Liquid>& liquid : _liquids) contents.emplace_back(liquid->GroupId(), liquid->Value());
  return contents;
}

float Holder::CurrentTotal() const { return water_sort::Total(Contents()); }

bool Holder::IsFull() const { return water_sort::IsFull(Contents(), _maxValue); }

bool Holder::IsFullAndSuccess() const { return water_sort::IsFullAndSuccess(Contents(), _maxValue); }

// The completion callback runs once the amounts are final but while the tube is still tilted, so
// the end of the task, not the callback, marks the tube's return. A pour that is not allowed, or
// whose target vanishes before the amounts settle, ends without calling it.
Task Holder::MoveAndTransferLiquid(Handle<Holder> holder, bool isExtendedVersion,
                                   std::function<void()> onLiquidTransferComplete) {
  // 1. The tube stays where it was lifted to; a pour the rules do not allow ends here.
  _isPending = false;
  if (!holder) co_return;
  const TubeContents target = holder->Contents();
  const bool sourceEmpty = _liquids.empty();
  // The empty test stands before the colour test, which reads the last segment and would be
  // undefined on an empty list. The extended version skips the colour test, so unlike colours can
  // be stacked.
  if (holder->IsFull() || sourceEmpty ||
      (!isExtendedVersion && !target.empty() && target.back().groupId != _liquids.back()->GroupId())) {
    if (isExtendedVersion) {
      LogInfo("ColorWaterSortNew: No transfer {0}, {1}, {2} ", holder->IsFull(), sourceEmpty, !target.empty());
    }
    co_return;
  }
  const Vec2 delivery = holder->Owner().ToWorld().Point(Vec2(0, kDeliveryHeight));

  // 2. Beside the target.
  co_await MoveNearToHolderForTransfer(*holder);
  if (!holder) co_return;

  // 3. Tilted toward the target until the lip is on the delivery point.
  const bool toTheRight = holder->Owner().WorldPosition().x > Owner().WorldPosition().x;
  const Handle<SceneObject> side = toTheRight ? _rightSideDeliverPoint : _leftSideDeliverPoint;
  const float angle = toTheRight ? -kPourAngle : kPourAngle;
  const Vec2 start = Owner().WorldPosition();
  const float startRotation = Owner().rotation;
  const Vec2 sidePoint = side ? side->WorldPosition() : start;
  // Turning the tube swings its lip around its origin, so the origin must end at the delivery
  // point plus the turned vector from lip to origin. With the origin at (0, 0), the lip at (1, 2)
  // and a turn of -90, that vector goes from (-1, -2) to (-2, 1). This counts on the tube being
  // upright at the start.
  const Vec2 goal = delivery + Rotated(start - sidePoint, angle);
  // Capturing by reference is sound here, since the locals live in this coroutine's frame until
  // the awaited tween ends.
  co_await MoveTowards01(kTiltSpeed, [&](float t) {
    Owner().SetWorldPosition(glm::mix(start, goal, t));
    Owner().rotation = glm::mix(startRotation, angle, t);
  });
  if (!holder) co_return;

  // 4. The top segment pours as much as the target has room for.
  const Handle<Liquid> moving = TopLiquid();
  const float a = moving->Value();
  const float amount = water_sort::TransferAmount(a, holder->_maxValue, holder->CurrentTotal());
  LogInfo("ColorWaterSortNew: transferValue = {0} ", amount);
  // An empty target gets its segment first, so that TopLiquid on the next line has one to return.
  // New segments start at 0 and grow with the pour.
  if (holder->_liquids.empty()) holder->AddLiquid(moving->GroupId(), 0);
  if (holder->TopLiquid()->GroupId() != moving->GroupId()) holder->AddLiquid(moving->GroupId(), 0);
  const Handle<Liquid> receiving = holder->TopLiquid();
  const float b = receiving->Value();
  if (_liquidLine) {
    SceneObject& stream = _liquidLine->Owner();
    stream.SetActive(true);
    stream.SetWorldPosition(side ? side->WorldPosition() : delivery);
    // It falls as far as the surface of what the target holds, and not over the target's front down to its foot.
    float filled = 0;
    for (const Handle<Liquid>& liquid : holder->Liquids()) filled += liquid->Size();
    const SceneObject& floor = holder->_content ? *holder->_content : holder->Owner();
    const float bottom = floor.ToWorld().Point(Vec2(0, filled)).y;
    // The stream spans from the lip to the surface: a lip at height 5 over a surface at 2 gives a
    // scale of 3. A surface above the lip gives 0 rather than a flipped stream.
    stream.scale.y = std::max(0.0f, (side ? side->WorldPosition().y : delivery.y) - bottom);
    // The stream falls straight down, however the tube is tilted.
    stream.rotation = -Owner().rotation;
    _liquidLine->tint = moving->Renderer() ? moving->Renderer()->tint : moving->ColorOf(moving->GroupId());
  }
  PlayClipIfCan(_liquidTransferClip, amount / 5);

  // 5. The pour itself.
  co_await MoveTowards01(kPourSpeed, [&](float t) {
    // Both values come from the amounts at the start, so their sum is constant: 2 and 1 with an
    // amount of 1 are both 1.5 halfway. The handles are tested each frame because a segment may be
    // destroyed during the pour.
    if (moving) moving->SetValue(a - amount * t);
    if (receiving) receiving->SetValue(b + amount * t);
  });
  if (!holder) co_return;

  // 6. The amounts settle to whole units, and the game looks at the tubes.
  if (moving->Value() <= water_sort::kEmptyEnough) {
    _liquids.pop_back();
    moving->Owner().Destroy();
  } else {
    moving->SetValue(water_sort::RoundUnits(moving->Value()));
  }
  if (_liquidLine) _liquidLine->Owner().SetActive(false);
  // Rounding keeps small float errors from building up over many pours and upsetting the fullness
  // tests. It precedes the callback, which therefore sees settled amounts.
  receiving->SetValue(water_sort::RoundUnits(receiving->Value()));
  if (onLiquidTransferComplete) onLiquidTransferComplete();

  // 7. Upright again.
  const Vec2 tilted = Owner().WorldPosition();
  // Runs the tilt backwards, to the same position and rotation it began from.
  co_await MoveTowards01(kTiltSpeed, [&](float t) {
    Owner().SetWorldPosition(glm::mix(tilted, start, t));
    Owner().rotation = glm::mix(angle, startRotation, t);
  });

  // 8. Home, and 9. back among the others.
  {
    const float d = glm::distance(Owner().WorldPosition(), _originalPoint);
    if (d > 0) co_await MoveToEnumerator(_originalPoint, std::max(GetSpeedForDistance(d), 3.0f));
  }
  // The order and front layer are reset only once the tube is home, so it keeps its place in front
  // of the others on the way.
  SetDrawingOrder(0, -3);
  SetIsFront(false);
}

}  // namespace quorbit
