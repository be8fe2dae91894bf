#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/motion/particles.h"
#include "engine/render/graphic.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "game/bonus/water/water_sort_rules.h"

// One tube of the water-sort game and its colour segments, with the animated pour from one tube into another. The
// rules of when a tube is lifted and when it pours are the game controller's; this is the tube's own state, shape,
// timing and the arithmetic of a pour.
namespace quorbit {

// One colour segment of a tube: a body stretched to its amount, and a rounded foot when it is the lowest.
class Liquid : public Component {
 public:
  static void Describe(Type<Liquid>& type);

  const std::vector<Color>& GroupColors() const { return _groupColors; }
  Color ColorOf(int groupId) const;
  int GroupId() const { return _groupId; }
  void SetGroupId(int id);
  bool IsBottomLiquid() const { return _isBottomLiquid; }
  void SetIsBottomLiquid(bool isBottom);
  float Value() const { return _value; }
  // Reshapes the segment: a foot once it holds more than a trace, at the bottom of its tube.
  void SetValue(float value);
  float Size() const { return _value * _unitSize; }
  Handle<Graphic> Renderer() const { return _renderer; }

  int _groupId = 0;
  Handle<Graphic> _renderer;
  Handle<Graphic> _bottomRenderer;
  float _bottomRendererSize = 0.3f;
  float _unitSize = 0.8f;
  std::vector<Color> _groupColors;

 private:
  static constexpr float kFootThreshold = 0.9f;

  float _value = 0;
  bool _isBottomLiquid = false;
};

// One tube: a stack of segments, lifted and lowered by taps, and the source of the pours into other tubes.
class Holder : public Component {
 public:
  static constexpr float kLiftHeight = 0.5f;
  static constexpr float kLiftSpeed = 5;
  static constexpr float kPourAngle = 82;
  static constexpr float kDeliveryHeight = 5;
  static constexpr float kTiltSpeed = 2;
  static constexpr float kPourSpeed = 2;
  static constexpr float kSuccessMoveSpeed = 2;
  static constexpr float kTapVolume = 0.35f;
  // How far a tube leans over one it may not pour into before the juice sloshes back.
  static constexpr float kRefusedTilt = 38;
  // The front layer, on which a lifted or pouring tube is drawn over the others.
  static constexpr int kFrontLayer = 1;

  static void Describe(Type<Holder>& type);

  // Builds the segments once; a second call only shows or hides the lock.
  void Init(const std::vector<LiquidData>& liquidDatas);
  void AddLiquid(int groupId, float value);
  // The top of the liquid column, in the scene.
  Vec2 GetTopPoint() const;

  void AfterRewardedAdWatched();
  void ResetRewardedStatus();
  // Lifts the tube. A lifted tube cannot be lifted again.
  void StartPending();
  void ClearPending();
  void PlaySuccess();
  void EnableWinningItems();

  void MoveTo(Vec2 point, float speed, std::function<void()> onFinished = {});
  static float GetSpeedForDistance(float distance) { return 5 / distance; }
  void StopMoveIfAlready();
  void MoveHolderForSuccess(Vec2 point);
  void ReturnToOriginalPoint();
  // The point beside `target` that a pour into it starts from.
  Vec2 NearPointFor(const Holder& target) const;
  // Beside the target, on the side this tube comes from, at a speed that takes at most a third of a second.
  Task MoveNearToHolderForTransfer(const Holder& target);
  // Pours into `holder` as one sequence: approach, tilt, pour, settle (where `onLiquidTransferComplete` runs),
  // tilt back and return.
  Task MoveAndTransferLiquid(Handle<Holder> holder, bool isExtendedVersion,
                             std::function<void()> onLiquidTransferComplete);

  // A pour the rules do not allow: the tube leans over `holder`, the juice sloshes back before it spills, and the
  // tube wobbles upright and goes home.
  Task SpillBack(Handle<Holder> holder);

  // The tube's contents as the rules see them.
  TubeContents Contents() const;
  const std::vector<Handle<Liquid>>& Liquids() const { return _liquids; }
  Handle<Liquid> TopLiquid() const { return _liquids.empty() ? nullptr : _liquids.back(); }
  float CurrentTotal() const;
  bool IsFull() const;
  bool IsFullAndSuccess() const;
  int MAXValue() const { return _maxValue; }
  bool IsRewardGiven() const { return _rewardGiven; }
  bool IsPending() const { return _isPending; }
  bool Initialized() const { return _initialized; }
  Vec2 PendingPoint() const { return _pendingPoint; }
  Vec2 OriginalPoint() const { return _originalPoint; }
  bool IsFront() const { return _isFront; }
  void SetIsFront(bool front);
  // Puts the tube where it rests or is lifted, at once, with no pour in the air.
  void Settle();
  Handle<SortingGroup> GetSortingGroup() const { return _sortingGroup; }
  Handle<Sprite> HolderIcon() const { return _holderIcon; }
  Handle<Sprite> LiquidLine() const { return _liquidLine; }

  int _maxValue = water_sort::kCapacity;
  std::string _popClip = "water_pop";
  std::string _putClip = "water_put";
  TemplateRef _liquidTemplate;
  Handle<SceneObject> _content;
  Handle<SceneObject> _leftSideDeliverPoint;
  Handle<SceneObject> _rightSideDeliverPoint;
  Vec2 _transferNearOffset{1.6f, 2.6f};
  Handle<Sprite> _liquidLine;
  std::string _liquidTransferClip = "water_pour";
  std::string _spillBackClip = "slosh";
  Handle<SortingGroup> _sortingGroup;
  Handle<SceneObject> _rewardIcon;
  Handle<Sprite> _holderIcon;
  Handle<Particles> _successParticle;
  std::vector<Handle<SceneObject>> _strawAndUmbrella;
  bool NeedsReward = false;

 private:
  Task MoveToEnumerator(Vec2 toPoint, float speed);
  static void PlayClipIfCan(const std::string& clip, float volume);
  void SetDrawingOrder(int tube, int stream);

  std::vector<Handle<Liquid>> _liquids;
  TaskHandle _moveRoutine;
  bool _isFront = false;
  bool _rewardGiven = false;
  bool _isPending = false;
  bool _initialized = false;
  Vec2 _pendingPoint{0};
  Vec2 _originalPoint{0};
};

// The frame-stepped tweens of the tubes.
namespace SimpleRoutine {

// Runs `onCallOnFrame` with a value going from `start` to `end` at `speed` a second, first in the frame it starts,
// ending exactly on `end`; then `onFinished`. Two ends closer than the smallest float only finish.
Task MoveTowardsEnumerator(float start, float end, std::function<void(float)> onCallOnFrame,
                           std::function<void()> onFinished, float speed);

}  // namespace SimpleRoutine

}  // namespace quorbit
